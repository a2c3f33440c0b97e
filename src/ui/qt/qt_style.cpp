#include "ui/qt/qt_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <memory>

#include "ui/qt/qt_form.h"

namespace ui::qt {

namespace {

// Faint markings of a rink seen from above, fitted into `area`.
void PaintRinkLines(QPainter& p, const QRectF& area) {
  const QRectF rink = area.adjusted(area.width() * 0.04, area.height() * 0.08, -area.width() * 0.04,
                                    -area.height() * 0.08);
  const qreal corner = rink.height() * 0.28;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 34), 2));
  p.drawRoundedRect(rink, corner, corner);

  const qreal cx = rink.center().x();
  const qreal cy = rink.center().y();
  p.setPen(QPen(QColor(220, 60, 60, 46), 3));
  p.drawLine(QPointF(cx, rink.top()), QPointF(cx, rink.bottom()));
  p.setPen(QPen(QColor(90, 150, 255, 48), 4));
  for (qreal f : {0.33, 0.67}) {
    const qreal x = rink.left() + rink.width() * f;
    p.drawLine(QPointF(x, rink.top()), QPointF(x, rink.bottom()));
  }
  p.setPen(QPen(QColor(220, 60, 60, 30), 1.5));
  for (qreal f : {0.08, 0.92}) {
    const qreal x = rink.left() + rink.width() * f;
    p.drawLine(QPointF(x, rink.top() + corner * 0.3), QPointF(x, rink.bottom() - corner * 0.3));
  }
  const qreal r = rink.height() * 0.17;
  p.setPen(QPen(QColor(120, 170, 255, 40), 1.5));
  p.drawEllipse(QPointF(cx, cy), r, r);
  p.setPen(QPen(QColor(220, 60, 60, 34), 1.5));
  for (qreal fx : {0.18, 0.82}) {
    for (qreal fy : {0.3, 0.7}) {
      const QPointF centre(rink.left() + rink.width() * fx, rink.top() + rink.height() * fy);
      p.drawEllipse(centre, r * 0.8, r * 0.8);
      p.setBrush(QColor(220, 60, 60, 40));
      p.drawEllipse(centre, 3, 3);
      p.setBrush(Qt::NoBrush);
    }
  }
}

}  // namespace

void PaintBackdrop(QPainter& p, const QRect& area, Backdrop backdrop) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  switch (backdrop) {
    case Backdrop::Rink:
      sky.setColorAt(0, QColor(0x0B, 0x1E, 0x3F));
      sky.setColorAt(1, QColor(0x16, 0x34, 0x63));
      break;
    case Backdrop::Ice:
      sky.setColorAt(0, QColor(0x1B, 0x3A, 0x58));
      sky.setColorAt(1, QColor(0x2A, 0x52, 0x74));
      break;
    case Backdrop::Night:
      sky.setColorAt(0, QColor(0x0A, 0x0F, 0x1C));
      sky.setColorAt(1, QColor(0x1C, 0x24, 0x3C));
      break;
  }
  p.fillRect(area, sky);
  // A soft light from above, as over an arena's centre ice.
  QRadialGradient light(QPointF(area.center().x(), area.top()), area.width() * 0.7);
  light.setColorAt(0, QColor(255, 255, 255, 26));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(area, light);
  switch (backdrop) {
    case Backdrop::Rink:
      PaintRinkLines(p, area);
      break;
    case Backdrop::Ice: {
      // Skate marks: long faint arcs.
      p.setPen(QPen(QColor(255, 255, 255, 22), 1));
      QRandomGenerator marks(7);
      for (int i = 0; i < 18; ++i) {
        const qreal x = area.left() + marks.bounded(area.width());
        const qreal y = area.top() + marks.bounded(area.height());
        QPainterPath arc(QPointF(x, y));
        arc.cubicTo(x + 60, y - 20, x + 120, y + 10, x + 190, y - 6);
        p.drawPath(arc);
      }
      break;
    }
    case Backdrop::Night: {
      QRandomGenerator stars(11);
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 255, 20 + stars.bounded(40)));
        p.drawEllipse(QPointF(area.left() + stars.bounded(area.width()),
                              area.top() + stars.bounded(area.height())),
                      1.1, 1.1);
      }
      break;
    }
  }
  p.restore();
}

namespace {

// Two chevrons pointing right (or down), in the palette's text colour.
QIcon Chevrons(bool down, const QColor& colour) {
  QIcon icon;
  for (int size : {16, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (down) {
      p.translate(size, 0);
      p.rotate(90);
    }
    const qreal u = size / 16.0;
    p.setPen(QPen(colour, 1.5 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qreal x : {4.0, 9.0}) {
      p.drawPolyline(
          QPolygonF{QPointF(x * u, 4 * u), QPointF((x + 3.5) * u, 8 * u), QPointF(x * u, 12 * u)});
    }
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// Fusion, with the menu bar's overflow button painted instead of read from an
// image file: the first image read makes Qt look through every image-format
// plug-in, and the main window would pay for that before it is shown, for a
// button that a window as wide as its menus never shows.
class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
      const QPalette palette = widget != nullptr ? widget->palette() : standardPalette();
      return Chevrons(icon == SP_ToolBarVerticalExtensionButton,
                      palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

QStyle* CreateStyle() { return new Style; }

void PaintAppIcon(QPainter& p, qreal s) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 0, s);
  back.setColorAt(0, QColor(0x1E, 0x4A, 0x8C));
  back.setColorAt(1, QColor(0x0B, 0x1E, 0x3F));
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawRoundedRect(QRectF(0, 0, s, s).adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03), s * 0.2,
                    s * 0.2);
  // The face-off circle with its red spot.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xF2, 0xF6, 0xFF), s * 0.07));
  p.drawEllipse(QPointF(s * 0.5, s * 0.44), s * 0.28, s * 0.28);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0x3C, 0x3C));
  p.drawEllipse(QPointF(s * 0.5, s * 0.44), s * 0.07, s * 0.07);
  // The puck, seen at an angle.
  const QRectF top(s * 0.26, s * 0.64, s * 0.48, s * 0.16);
  p.setBrush(QColor(0x10, 0x10, 0x12));
  p.drawRect(QRectF(top.left(), top.center().y(), top.width(), s * 0.09));
  p.drawEllipse(top.translated(0, s * 0.09));
  p.setBrush(QColor(0x3A, 0x3A, 0x40));
  p.drawEllipse(top);
}

QPixmap AppIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  PaintAppIcon(p, size);
  return pixmap;
}

QIcon AppIcon() {
  // Built once: every window shares it, and the window system is sent these
  // sizes only (title bars, task bars and switchers use 16 to 64 pixels; a
  // larger size is scaled from the 64).
  static const QIcon icon = [] {
    QIcon built;
    for (int size : {16, 24, 32, 48, 64}) built.addPixmap(AppIconPixmap(size));
    return built;
  }();
  return icon;
}

namespace {

QString BackdropKey(Backdrop backdrop, QSize size, qreal ratio) {
  return QStringLiteral("rinkdesk-backdrop-%1-%2x%3@%4")
      .arg(static_cast<int>(backdrop))
      .arg(size.width())
      .arg(size.height())
      .arg(ratio);
}

// Pictures being painted on the thread pool, by key; touched on the GUI
// thread only.
std::map<QString, std::shared_future<QImage>>& Pending() {
  static std::map<QString, std::shared_future<QImage>> pending;
  return pending;
}

// Starts painting the picture of a backdrop at `size` and `ratio` on the thread
// pool, unless it is cached or under way, and gives its key. On a pool thread
// Qt paints large fills in that thread alone; on the GUI thread it would hand
// their rows out to new pool threads and wait for each.
QString Prepare(Backdrop backdrop, QSize size, qreal ratio) {
  const QString key = BackdropKey(backdrop, size, ratio);
  if (QPixmapCache::find(key, nullptr) || Pending().contains(key)) return key;
  auto promise = std::make_shared<std::promise<QImage>>();
  Pending().emplace(key, promise->get_future().share());
  QThreadPool::globalInstance()->start([promise, size, ratio, backdrop] {
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter p(&picture);
    PaintBackdrop(p, QRect(QPoint(0, 0), size), backdrop);
    p.end();
    promise->set_value(std::move(picture));
  });
  return key;
}

}  // namespace

void PrepareBackdrop(QWidget* widget, Backdrop backdrop) {
  Prepare(backdrop, widget->size(), widget->devicePixelRatioF());
}

void DrawBackdrop(QPainter& painter, QWidget* widget, const QRect& dirty, Backdrop backdrop) {
  const QSize size = widget->size();
  const qreal ratio = widget->devicePixelRatioF();
  const QString key = Prepare(backdrop, size, ratio);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = QPixmap::fromImage(Pending().at(key).get());
    QPixmapCache::insert(key, picture);
    // A picture prepared for a size the widget left before its paint is kept
    // too, once ready, rather than held here.
    for (auto it = Pending().begin(); it != Pending().end();) {
      if (it->first == key) {
        it = Pending().erase(it);
      } else if (it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        QPixmapCache::insert(it->first, QPixmap::fromImage(it->second.get()));
        it = Pending().erase(it);
      } else {
        ++it;
      }
    }
  }
  const QRect area = dirty.intersected(QRect(QPoint(0, 0), size));
  painter.drawPixmap(area, picture,
                     QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void BackdropWidget::showEvent(QShowEvent* event) {
  PrepareBackdrop(this, backdrop_);
  QWidget::showEvent(event);
}

void BackdropWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  DrawBackdrop(painter, this, event->rect(), backdrop_);
}

QColor ToColor(ui::Rgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

ui::Rgb FromColor(const QColor& color) {
  return (static_cast<ui::Rgb>(color.red()) << 16) | (static_cast<ui::Rgb>(color.green()) << 8) |
         static_cast<ui::Rgb>(color.blue());
}

QString ToQt(const std::string& text) {
  QString out = QString::fromStdString(text);
  out.replace(QChar(0), QChar(' '));
  return out;
}

std::string FromQt(const QString& text) { return text.toStdString(); }

namespace {

double ApplicationPoints() {
  const double points = QFontInfo(QApplication::font()).pointSizeF();
  return points > 0 ? points : kDrawnPoints;
}

int ScaledEdge(int edge, double scale) { return static_cast<int>(std::lround(edge * scale)); }

}  // namespace

double TextScale() { return std::max(1.0, ApplicationPoints() / kDrawnPoints); }

int Scaled(int length) { return ScaledEdge(length, TextScale()); }

QRect Scaled(const QRect& drawn) {
  if (drawn.isNull()) return drawn;
  const double scale = TextScale();
  const int left = ScaledEdge(drawn.left(), scale), top = ScaledEdge(drawn.top(), scale);
  // The edge past the box, so that a box ending where the next begins still does.
  const int right = ScaledEdge(drawn.left() + drawn.width(), scale);
  const int bottom = ScaledEdge(drawn.top() + drawn.height(), scale);
  return QRect(left, top, right - left, bottom - top);
}

QSize Scaled(QSize drawn) { return QSize(Scaled(drawn.width()), Scaled(drawn.height())); }

double Points(double points) { return points * ApplicationPoints() / kDrawnPoints; }

void SetFont(QWidget* widget, double points, bool bold) {
  QFont font = widget->font();
  if (points > 0) font.setPointSizeF(Points(points));
  font.setBold(bold);
  widget->setFont(font);
}

void PaintCaption(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToColor(ui::kYellow));
  label->setPalette(palette);
}

void StyleToggle(QAbstractButton* button) {
  button->setStyleSheet(
      // Off: the desktop's own button colours, light or dark. On: gold with dark
      // text, which reads the same on either.
      "QPushButton { background: palette(button); color: palette(button-text);"
      " border: 1px solid palette(mid); border-radius: 4px; }"
      "QPushButton:checked { background: #ffd23f; color: #1a1a1a; border: 1px solid #b08a00; }");
}

}  // namespace ui::qt
