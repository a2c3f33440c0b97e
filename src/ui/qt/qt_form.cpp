#include "ui/qt/qt_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "ui/qt/qt_controls.h"
#include "ui/qt/qt_style.h"

namespace ui::qt {

namespace {

// Room shown around a control scrolled into view: its caption beside or above it.
constexpr QSize kFocusRoom(48, 32);
// The property naming the area a control brings into view with it.
constexpr char kRevealWith[] = "qt_revealWith";

// Scrolls a control that takes the focus into view, unless the focus came with
// the window's opening or activation.
class FocusFollower : public QObject {
 public:
  FocusFollower(QScrollArea* area, QWidget* canvas) : QObject(area), area_(area), canvas_(canvas) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Opening gives the first control the focus before the window is active.
    if (event->type() == QEvent::FocusIn && area_->window()->isActiveWindow() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && canvas_->isAncestorOf(widget)) Reveal(*widget);
    }
    return false;
  }

 private:
  // The whole control with room around it where the view holds it; else the
  // part of it that has the focus (a list's current row), as Qt finds it.
  void Reveal(QWidget& widget) {
    QRect shown(widget.mapTo(canvas_, QPoint(0, 0)), widget.size());
    const QVariant with = widget.property(kRevealWith);
    if (with.isValid()) shown = shown.united(with.toRect());
    const QRect wanted = shown.adjusted(-kFocusRoom.width(), -kFocusRoom.height(),
                                        kFocusRoom.width(), kFocusRoom.height());
    const QSize view = area_->viewport()->size();
    if (wanted.width() <= view.width() && wanted.height() <= view.height())
      area_->ensureVisible(wanted.center().x(), wanted.center().y(), wanted.width() / 2,
                           wanted.height() / 2);
    else
      area_->ensureWidgetVisible(&widget, kFocusRoom.width(), kFocusRoom.height());
  }

  QScrollArea* area_;
  QWidget* canvas_;
};

// What the window's frame and title take on the screen, besides its content.
constexpr QSize kFrameRoom(16, 48);

}  // namespace

QtForm::QtForm(QWidget* parent, QSize size, Backdrop backdrop)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ControlForm(this),
      backdrop_(backdrop) {
  setFixedSize(Scaled(size));
  setModal(true);
  setSizeGripEnabled(false);
}

QtForm::QtForm(QWidget* parent, Backdrop backdrop)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ControlForm(this),
      backdrop_(backdrop),
      laidOut_(true) {
  setModal(true);
  setSizeGripEnabled(true);
}

QtForm::~QtForm() = default;

void QtForm::RevealWith(QWidget* control, QRect area) {
  control->setProperty(kRevealWith, Scaled(area));
}

void QtForm::SetShrinkable() {
  shrinkable_ = true;
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
}

QLabel* QtForm::AddLabel(std::string_view name, int index, QRect geometry, const QString& text,
                         const QString& accessible) {
  return Controls().AddLabel(this, name, index, geometry, text, accessible);
}

QListWidget* QtForm::AddList(std::string_view name, int index, QRect geometry,
                             const QString& accessible) {
  return Controls().AddList(this, name, index, geometry, accessible);
}

QLineEdit* QtForm::AddText(std::string_view name, int index, QRect geometry,
                           const QString& accessible) {
  return Controls().AddText(this, name, index, geometry, accessible);
}

QPushButton* QtForm::AddButton(std::string_view name, int index, QRect geometry,
                               const QString& caption, const QString& accessible) {
  return Controls().AddButton(this, name, index, geometry, caption, accessible);
}

QAbstractButton* QtForm::AddCheck(std::string_view name, int index, QRect geometry,
                                  const QString& caption, const QString& accessible, bool picture) {
  return Controls().AddToggle(this, name, index, geometry, caption, accessible, false,
                              picture ? ToggleStyle::Picture : ToggleStyle::Standard);
}

TableWidget* QtForm::AddTable(std::string_view name, int index, QRect geometry,
                              const QString& accessible) {
  return Controls().AddTable(this, name, index, geometry, accessible);
}

QChartView* QtForm::AddChart(std::string_view name, int index, QRect geometry,
                             const QString& accessible) {
  return Controls().AddChart(this, name, index, geometry, accessible);
}

QAbstractButton* QtForm::AddOption(std::string_view name, int index, QRect geometry,
                                   const QString& caption, const QString& accessible,
                                   bool picture) {
  return Controls().AddToggle(this, name, index, geometry, caption, accessible, true,
                              picture ? ToggleStyle::Picture : ToggleStyle::Standard);
}

QPushButton* QtForm::AddFileButton(QRect geometry) {
  auto* button = new QPushButton(QStringLiteral("&File"), this);
  button->setObjectName(QStringLiteral("cmdFile"));
  if (geometry.isValid()) button->setGeometry(Scaled(geometry));
  button->setAutoDefault(false);
  button->setAccessibleName(QStringLiteral("File"));
  button->setToolTip(QStringLiteral("Copy, print or export (Alt+F)"));
  auto* menu = new QMenu(button);
  menu->setObjectName(QStringLiteral("FileMenu"));
  button->setMenu(menu);
  return button;
}

QAction* QtForm::AddMenuItem(std::string_view name, QPushButton* fileButton, const QString& caption,
                             const QKeySequence& shortcut, const QString& tip) {
  QAction* action = fileButton->menu()->addAction(caption);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  if (!tip.isEmpty()) action->setToolTip(tip);
  // The window holds the action too, so that its shortcut works with the menu closed.
  addAction(action);
  Controls().AddMenu(name, action);
  return action;
}

void QtForm::SetCaption(const std::string& caption) { setWindowTitle(ToQt(caption)); }
std::string QtForm::Caption() const { return FromQt(windowTitle()); }

void QtForm::Close() {
  if (unloading_) return;
  unloading_ = true;
  if (OnUnload) {
    const Handler unload = OnUnload;
    unload();
  }
  done(QDialog::Rejected);
}

void QtForm::reject() {
  if (unloading_) return;
  // Ask before anything is discarded; the window class may say no (Cancel).
  if (OnQueryUnload) {
    const std::function<bool()> query = OnQueryUnload;
    if (!query()) return;
  }
  Close();
}

void QtForm::closeEvent(QCloseEvent* event) {
  // The close box: QDialog turns it into reject(), and ignores the event when
  // the window is still open afterwards.
  QDialog::closeEvent(event);
}

void QtForm::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  DrawBackdrop(painter, this, event->rect(), backdrop_);
}

void QtForm::ScrollWithin(QSize room) {
  scrolls_ = true;
  const QSize natural = size();
  // The content: the window's own background at the window's own size, so
  // that it looks the same as when it fits.
  auto* canvas = new BackdropWidget(backdrop_);
  canvas->setObjectName("qt_canvas");
  // Reparenting loses the focus and the Tab order the builder set: keep both.
  QWidget* focused = focusWidget();
  QList<QWidget*> chain;
  for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain())
    if (next->focusPolicy() & Qt::TabFocus) chain << next;
  const QObjectList children = this->children();  // a copy: reparenting changes the list
  for (QObject* child : children) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    const bool hidden = widget->isHidden();
    widget->setParent(canvas);  // keeps its geometry, but hides it
    widget->setHidden(hidden);
  }
  canvas->setFixedSize(natural);
  auto* area = new QScrollArea(this);
  area->setObjectName("qt_scroller");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(canvas);
  area->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  area->show();  // now: the layout would show it only once events are processed
  for (qsizetype k = 1; k < chain.size(); ++k) setTabOrder(chain[k - 1], chain[k]);
  if (focused != nullptr) focused->setFocus();

  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QSize shown = natural.boundedTo(room);
  // A bar across takes room from the height, and one down from the width.
  if (shown.width() < natural.width())
    shown.rheight() = std::min(room.height(), shown.height() + bar);
  if (shown.height() < natural.height())
    shown.rwidth() = std::min(room.width(), shown.width() + bar);
  // Resizable up to its own size, where nothing scrolls any more, and the
  // bars' room beside that while one direction still scrolls: a window cut
  // to the screen's width keeps its whole height under the bar across.
  QSize most = natural;
  if (shown.width() < natural.width()) most.rheight() += bar;
  if (shown.height() < natural.height()) most.rwidth() += bar;
  setMinimumSize(QSize(200, 150).boundedTo(natural));
  setMaximumSize(most);
  setSizeGripEnabled(true);
  resize(shown);

  // A control reached by Tab, an Alt key or a click is brought into view; the
  // window opens at its top left whatever control has the focus.
  qApp->installEventFilter(new FocusFollower(area, canvas));
}

void QtForm::showEvent(QShowEvent* event) {
  unloading_ = false;
  const QScreen* screen = this->screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  // The screen less room for a frame and a title.
  const QSize room = available.size() - kFrameRoom;
  if (laidOut_ && !sized_) {
    // The first time: the layout's size, within the screen.
    sized_ = true;
    QSize wanted = sizeHint().expandedTo(minimumSizeHint());
    if (screen != nullptr) wanted = wanted.boundedTo(room).expandedTo(minimumSizeHint());
    resize(wanted);
  } else if (!laidOut_ && !scrolls_ && screen != nullptr) {
    if (shrinkable_ || width() > room.width() || height() > room.height()) ScrollWithin(room);
  }
  QRect area;
  if (QWidget* owner = parentWidget()) {
    area = owner->window()->frameGeometry();
  } else {
    area = available;
  }
  if (area.isValid()) {
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    // A window larger than its parent still stays on the screen.
    if (screen != nullptr) {
      frame.moveLeft(
          std::max(available.left(), std::min(frame.left(), available.right() - frame.width())));
      frame.moveTop(
          std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height())));
    }
    move(frame.topLeft());
  }
  if (!scrolls_) PrepareBackdrop(this, backdrop_);
  QDialog::showEvent(event);
}

}  // namespace ui::qt
