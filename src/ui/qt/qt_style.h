#pragma once
// The program's own look, painted in code: window backgrounds and the
// application icon.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

#include "ui/ui.h"

class QAbstractButton;
class QLabel;
class QPainter;
class QStyle;

namespace ui::qt {

enum class Backdrop;

// Paints a backdrop from scratch into `area`.
void PaintBackdrop(QPainter& painter, const QRect& area, Backdrop backdrop);
// The part `dirty` of a widget's backdrop, drawn from a picture painted once
// for each backdrop, size and pixel ratio (windows of one kind share it).
void DrawBackdrop(QPainter& painter, QWidget* widget, const QRect& dirty, Backdrop backdrop);
// Starts painting that picture for the widget's present size in the
// background, so that its first paint finds it ready (a window calls it when
// it is shown, before its content is filled in).
void PrepareBackdrop(QWidget* widget, Backdrop backdrop);

// A plain widget showing a backdrop: its picture is started when it is shown
// and drawn from the cache when it is painted.
class BackdropWidget : public QWidget {
 public:
  explicit BackdropWidget(Backdrop backdrop, QWidget* parent = nullptr)
      : QWidget(parent), backdrop_(backdrop) {}

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Backdrop backdrop_;
};

// The program's widget style: Fusion, with the menu bar's overflow chevrons
// painted rather than read from an image file at start-up.
QStyle* CreateStyle();

// A puck on a face-off circle, in every size the desktop asks for.
// The drawing is one painting routine: the program's icon, the installed PNG
// sizes and the installed SVG are all painted by it.
void PaintAppIcon(QPainter& painter, qreal size);
QIcon AppIcon();
QPixmap AppIconPixmap(int size);

// The windows are drawn for a 9-point system font. A larger one makes them
// grow in proportion, so that their text keeps its room; a smaller one leaves
// them at their drawn size.
inline constexpr double kDrawnPoints = 9;
// The application font's size over the drawn one; 1 at most sizes up to 9 points.
double TextScale();
// Lengths, places and sizes as drawn, grown by TextScale (the edges are
// rounded, so that boxes that touch as drawn still touch and do not overlap).
int Scaled(int length);
QRect Scaled(const QRect& drawn);
QSize Scaled(QSize drawn);
// A type size drawn as `points` beside the 9-point font, in proportion to the
// application's font.
double Points(double points);

// A widget's type size (as drawn, see Points; 0 keeps it) and weight.
void SetFont(QWidget* widget, double points, bool bold);
// Yellow text: the colour of every fixed caption over the dark backgrounds.
void PaintCaption(QLabel* label);

// Picture-style check boxes and option buttons: a ticked one stands out in gold.
void StyleToggle(QAbstractButton* button);

QColor ToColor(ui::Rgb rgb);
ui::Rgb FromColor(const QColor& color);

// UTF-8 from the window classes; a stored NUL shows as a blank.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

}  // namespace ui::qt
