/*
 * Drives a Qt Charts view for ui::Chart. NewChartView makes the transparent chart, and QtChart
 * adds line series whose x values are seconds, stored as milliseconds for a date axis. Clear,
 * AddSeries and SetValueRange each end in Refit. Refit makes the axes when there are none,
 * attaches each new series to them, stretches the dates over all series and applies the stored
 * value range. The view is held by a guarded pointer, and Clear, AddSeries and the visibility
 * calls do nothing once the widget is gone.
 */
#include "ui/qt/qt_chart.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "ui/qt/qt_style.h"

namespace ui::qt {

namespace {

// The lines stand out on the dark windows: gold for the first, ice blue next.
const QColor kLineColors[] = {QColor(0xFF, 0xD7, 0x40), QColor(0x7F, 0xD4, 0xFF),
                              QColor(0xFF, 0x8A, 0x80)};
const QColor kText(0xFF, 0xFF, 0xC0);
// White at about a quarter opacity (0x40 of 0xFF), so the grid stays faint.
const QColor kGrid(0xFF, 0xFF, 0xFF, 0x40);

// Gives an axis the chart's text colour, the faint grid and 8-point labels scaled through Points.
void StyleAxis(QAbstractAxis* axis) {
  axis->setLabelsColor(kText);
  axis->setLinePenColor(kGrid);
  axis->setGridLineColor(kGrid);
  QFont font = axis->labelsFont();
  font.setPointSizeF(Points(8));
  axis->setLabelsFont(font);
}

}  // namespace

QChartView* NewChartView(QWidget* parent) {
  auto* chart = new QChart;
  chart->setBackgroundVisible(false);
  chart->setPlotAreaBackgroundVisible(false);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setLabelColor(kText);
  QFont font = chart->legend()->font();
  font.setPointSizeF(Points(9));
  chart->legend()->setFont(font);
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setStyleSheet("background: transparent");
  view->setFrameShape(QFrame::NoFrame);
  return view;
}

QtChart::QtChart(QChartView* view) : view_(view) {}
QtChart::~QtChart() = default;

// The constructor takes only a QChartView, which this cast hands back. The result is null once the
// widget is deleted.
QChartView* QtChart::View() const { return static_cast<QChartView*>(view_.data()); }

void QtChart::SetVisible(bool visible) {
  if (view_) view_->setVisible(visible);
}
bool QtChart::Visible() const { return view_ && !view_->isHidden(); }
void QtChart::SetToolTip(const std::string& tip) {
  if (view_) view_->setToolTip(ToQt(tip));
}

void QtChart::Clear() {
  if (!view_) return;
  QChart* chart = View()->chart();
  // Removing an axis gives it back to the caller, so each one is deleted here. The next AddSeries
  // makes fresh axes through Refit.
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  Refit();
}

void QtChart::AddSeries(const std::string& name, const std::vector<ui::ChartPoint>& points) {
  if (!view_) return;
  QChart* chart = View()->chart();
  auto* series = new QLineSeries;
  series->setName(ToQt(name));
  for (const ui::ChartPoint& p : points) {
    // Time is in seconds, while QDateTimeAxis reads x as milliseconds since the epoch.
    series->append(static_cast<qreal>(p.Time) * 1000.0, p.Value);
  }
  const auto count = chart->series().size();
  // The colour follows the series' place, counted before it is added. The first is gold, and the
  // fourth wraps back to gold.
  QPen pen(kLineColors[count % std::size(kLineColors)]);
  pen.setWidthF(2);
  series->setPen(pen);
  // A season of one sim day is one point: it must still show.
  series->setPointsVisible(true);
  chart->addSeries(series);
  Refit();
}

void QtChart::SetValueRange(double low, double high) {
  low_ = low;
  high_ = high;
  Refit();
}

void QtChart::Refit() {
  QChart* chart = View()->chart();
  const auto series = chart->series();
  std::int64_t first = 0, last = 0;
  QStringList spoken;
  bool any = false;
  for (QAbstractSeries* s : series) {
    const auto* line = static_cast<QLineSeries*>(s);
    const auto shown = line->points();
    if (shown.isEmpty()) continue;
    // The span is read from the first and last points, so each series' points are expected in time
    // order.
    const auto from = static_cast<std::int64_t>(shown.front().x() / 1000);
    const auto to = static_cast<std::int64_t>(shown.back().x() / 1000);
    first = any ? std::min(first, from) : from;
    last = any ? std::max(last, to) : to;
    any = true;
    // Each series is spoken as its name and its first and last values, such as "Overall 60 to 72".
    spoken << QStringLiteral("%1 %2 to %3")
                  .arg(line->name())
                  .arg(shown.front().y())
                  .arg(shown.back().y());
  }
  view_->setAccessibleDescription(spoken.join(QStringLiteral("; ")));
  // With no series, the description is cleared and nothing else changes.
  if (series.isEmpty()) return;
  // The axes are made once and kept while series come and go. Only Clear deletes them.
  if (chart->axes().isEmpty()) {
    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("MMM d"));
    StyleAxis(dates);
    auto* values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%d"));
    StyleAxis(values);
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
  }
  for (QAbstractSeries* s : series) {
    // Only a series added since the last Refit has no axes. The older ones already hang on both.
    if (s->attachedAxes().isEmpty()) {
      for (QAbstractAxis* axis : chart->axes()) s->attachAxis(axis);
    }
  }
  // One day's points sit in the middle of a day's width, not on the edge.
  if (last - first < 86400) {
    first -= 43200;
    last += 43200;
  }
  auto* dates = static_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).front());
  dates->setRange(QDateTime::fromSecsSinceEpoch(first), QDateTime::fromSecsSinceEpoch(last));
  // One tick per day plus one, kept between 2 and 6: a 3-day span gets 4 ticks, a month gets 6.
  dates->setTickCount(std::clamp(static_cast<int>((last - first) / 86400) + 1, 2, 6));
  auto* values = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
  // The range stays 0 to 100 until SetValueRange changes it.
  values->setRange(low_, high_);
  values->setTickCount(6);
}

}  // namespace ui::qt
