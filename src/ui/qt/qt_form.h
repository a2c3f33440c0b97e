#pragma once
// The Qt side of ui::Form. A window's form builds its widgets at fixed
// positions (the windows are fixed-size), names each one after its control
// ("lblPlayer(5)"), and the window class reaches them through ui::Form.

#include <QDialog>
#include <QKeySequence>
#include <QRect>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/qt/qt_controls.h"
#include "ui/ui.h"

namespace ui::qt {

// Backgrounds painted in code, one look per window family.
enum class Backdrop { Rink, Ice, Night };

class QtForm : public QDialog, public ControlForm {
 public:
  // A fixed-size window (no resizing, no minimise or maximise buttons), opened
  // centred on its parent. Where the screen is too small for it, it opens as
  // large as the screen allows and its content scrolls.
  QtForm(QWidget* parent, QSize size, Backdrop backdrop);
  // A resizable window whose builder lays its widgets out: it opens at the size
  // its layout asks for, made smaller where the screen is smaller.
  QtForm(QWidget* parent, Backdrop backdrop);
  ~QtForm() override;
  // A fixed-size window the GM may still make smaller, at any scale: its
  // content then scrolls (and follows the focus).
  void SetShrinkable();
  // In a scrolling window, a control that takes the focus brings `area` (as
  // drawn, around it) into view with it: a list and the figures beside it.
  void RevealWith(QWidget* control, QRect area);

  // ---- building (used by each window's form builder) ----
  // A label (white, transparent over the background); its accessible name is the
  // text it shows, unless `accessible` names it (a label that shows a picture).
  // Set its text through the control (GetLabel(...).SetCaption) afterwards.
  QLabel* AddLabel(std::string_view name, int index, QRect geometry, const QString& text = {},
                   const QString& accessible = {});
  QListWidget* AddList(std::string_view name, int index, QRect geometry, const QString& accessible);
  QLineEdit* AddText(std::string_view name, int index, QRect geometry, const QString& accessible);
  // Picture-style buttons carry a caption that says what they do, and an accessible name.
  QPushButton* AddButton(std::string_view name, int index, QRect geometry, const QString& caption,
                         const QString& accessible);
  // `picture`: a checkable push button (a picture-style check box or option button)
  // instead of a box or a round button. Option buttons of one form are exclusive
  // among themselves unless the builder groups them otherwise.
  QAbstractButton* AddCheck(std::string_view name, int index, QRect geometry,
                            const QString& caption, const QString& accessible,
                            bool picture = false);
  // A table of rows under header captions; the window class sets the captions.
  TableWidget* AddTable(std::string_view name, int index, QRect geometry,
                        const QString& accessible);
  // A line chart; the window class gives it its series.
  QChartView* AddChart(std::string_view name, int index, QRect geometry, const QString& accessible);
  QAbstractButton* AddOption(std::string_view name, int index, QRect geometry,
                             const QString& caption, const QString& accessible,
                             bool picture = false);
  // A "File" button whose menu holds the window's commands that take its
  // contents out of the program (copy, print, export).
  QPushButton* AddFileButton(QRect geometry);
  // A command of that menu: the menu shows its shortcut, which works anywhere
  // in the window.
  QAction* AddMenuItem(std::string_view name, QPushButton* fileButton, const QString& caption,
                       const QKeySequence& shortcut, const QString& tip = {});

  // ---- ui::Form ----
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  // OnUnload, then the window closes (exec() returns).
  void Close() override;

  // Escape and the close box end here: OnQueryUnload may keep the window open,
  // else the same way as Close().
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // A fixed-size window larger than the screen (a high scale on a small screen)
  // shows its content, at its own size, in a scrolling area within `room`.
  void ScrollWithin(QSize room);

  Backdrop backdrop_;
  bool unloading_ = false;
  bool laidOut_ = false, sized_ = false;
  bool scrolls_ = false;
  bool shrinkable_ = false;
};

}  // namespace ui::qt
