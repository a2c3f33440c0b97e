/*
 * Builds the About dialog as a Qt form: a 440 by 310 form on the night backdrop holding an icon
 * label, six caption labels styled through Style, a two-pixel divider and the System Info and OK
 * buttons. Each declared control is added under its about-box name.
 */
#include "ui/qt/about_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/about_box_controls.h"
#include "ui/qt/qt_style.h"

namespace ui::qt {

namespace ctl = app::about_box_controls;

namespace {

void Style(QLabel* label, double points, bool bold, bool wrap = false) {
  SetFont(label, points, bold);
  PaintCaption(label);
  label->setWordWrap(wrap);
  // Wrapping labels align to the top so extra lines run down the box; one-line labels centre
  // vertically.
  label->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
}

}  // namespace

std::unique_ptr<QtForm> BuildAboutForm(QWidget* parent) {
  auto form = std::make_unique<QtForm>(parent, QSize(440, 310), Backdrop::Night);
  form->setObjectName("AboutORB");
  // A dialog with a parent stays out of the task bar.

  QLabel* icon = form->AddLabel(ctl::kIcon, -1, QRect(14, 14, 48, 48), {},
                                "Rink Desk icon: click for our thanks");
  icon->setPixmap(AppIconPixmap(40));
  icon->setAlignment(Qt::AlignCenter);
  // Autofill makes the palette's pale yellow paint behind the 40-pixel icon, which sits centred in
  // its 48-pixel square.
  icon->setAutoFillBackground(true);
  QPalette pale = icon->palette();
  pale.setColor(QPalette::Window, ToColor(ui::kPaleYellow));
  icon->setPalette(pale);
  icon->setCursor(Qt::PointingHandCursor);

  Style(form->AddLabel(ctl::kTitle, -1, QRect(78, 12, 340, 26)), 12, true);
  Style(form->AddLabel(ctl::kVersion, -1, QRect(78, 40, 340, 18)), 8.25, true);
  Style(form->AddLabel(ctl::kBeta, -1, QRect(78, 58, 340, 18)), 8.25, true);
  Style(form->AddLabel(ctl::kCredit, -1, QRect(78, 82, 346, 36)), 8.25, true, true);
  Style(form->AddLabel(ctl::kCopyright, -1, QRect(78, 120, 346, 18)), 8.25, true);
  Style(form->AddLabel(ctl::kDisclaimer, -1, QRect(14, 148, 412, 96)), 8.25, false, true);

  const QColor lines[] = {Qt::white, Qt::gray};
  // Two 1-pixel frames at y 254 and 255, white over grey, draw the divider; they are plain QFrames
  // named Line1(0) and Line1(1), not declared controls.
  for (int i = 0; i < 2; ++i) {
    auto* line = new QFrame(form.get());
    line->setObjectName(QStringLiteral("Line1(%1)").arg(i));
    line->setGeometry(Scaled(QRect(14, 254 + i, 412, 1)));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, lines[i]);
    line->setPalette(palette);
  }

  form->AddButton(ctl::kSysInfo, -1, QRect(14, 266, 130, 30), "&System Info...", {});
  QPushButton* ok = form->AddButton(ctl::kOk, -1, QRect(316, 266, 110, 30), "&OK", {});
  ok->setDefault(true);
  ok->setAutoDefault(true);
  ok->setFocus();
  return form;
}

}  // namespace ui::qt
