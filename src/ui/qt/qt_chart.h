#pragma once
// The Qt side of ui::Chart: Qt Charts' view of line series over a date axis,
// drawn in the colours of the dark windows it sits on.

#include <QPointer>
#include <QString>
#include <string>
#include <vector>

#include "ui/chart.h"

QT_BEGIN_NAMESPACE
class QChartView;
class QWidget;
QT_END_NAMESPACE

namespace ui::qt {

// A chart view ready for QtChart: no series yet, transparent over the window.
QChartView* NewChartView(QWidget* parent);

class QtChart : public ui::Chart {
 public:
  explicit QtChart(QChartView* view);
  ~QtChart() override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetToolTip(const std::string& tip) override;
  void Clear() override;
  void AddSeries(const std::string& name, const std::vector<ui::ChartPoint>& points) override;
  void SetValueRange(double low, double high) override;
  QChartView* View() const;  // nullptr once the window is gone

 private:
  // The axes fitted to every series, and what a screen reader says of them.
  void Refit();

  QPointer<QWidget> view_;  // the QChartView, held by what the header needs of it
  double low_ = 0, high_ = 100;
};

}  // namespace ui::qt
