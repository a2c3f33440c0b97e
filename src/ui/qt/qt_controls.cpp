/*
 * Wraps Qt widgets in the ui control interfaces that the window classes use. ClickLabel,
 * ListWidget and LineEdit turn mouse and key events into std::function callbacks. Each Qt* adapter
 * sets those callbacks, or connects a Qt signal, in its constructor to raise its On* handlers. It
 * clears them, or disconnects, in its destructor, so a widget that outlives its adapter calls
 * nothing stale. ControlSet builds and places each widget, files its adapter in a map under
 * ControlName and records it in built_. Its lookups end the program with qFatal when a name is
 * missing, and ControlForm forwards the ui Get* calls to it.
 */
#include "ui/qt/qt_controls.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QDataStream>
#include <QDrag>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QtGlobal>

#include "ui/qt/qt_style.h"
#include "ui/qt/qt_table.h"
#include "ui/table.h"

namespace ui::qt {

namespace {

// Handlers may replace themselves while they run: call a copy.
template <class F, class... Args>
void Fire(const F& handler, Args... args) {
  if (!handler) return;
  // The copy keeps the callable alive if the handler reassigns the original, for example clearing
  // its own OnClick, while it runs.
  F copy = handler;
  copy(args...);
}

// The letter after a single '&' ("E&xit": 'x'); none without one.
QChar MnemonicOf(const QString& caption) {
  // Stopping before the last character skips a trailing '&' that has no letter after it. In
  // "A&&B&c" the pair is passed over and the answer is 'c'.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    ++i;  // "&&" shows a plain '&'
  }
  return {};
}

// The window classes set plain captions ("Exit"); the button keeps the Alt key
// its form gave it when the new caption has that letter.
QString KeepMnemonic(const QString& caption, QChar key) {
  // A caption with its own '&' keeps it. Otherwise the first match of the key, in either case,
  // gets one: "Exit" with 'x' becomes "E&xit".
  if (key.isNull() || caption.contains('&')) return caption;
  const qsizetype at = caption.indexOf(key, 0, Qt::CaseInsensitive);
  if (at < 0) return caption;
  return caption.left(at) + '&' + caption.mid(at);
}

// A label travels as its widget's address; a drop takes it only from its own window.
constexpr const char* kLabelMime = "application/x-rinkdesk-label";

// Each list entry keeps its int data and its original text under user roles, beside Qt's display
// text.
constexpr int kDataRole = Qt::UserRole;
constexpr int kTextRole = Qt::UserRole + 1;  // the text as the window class gave it

}  // namespace

// ---- widgets -----------------------------------------------------------------

QMimeData* LabelMimeData(const ClickLabel* label) {
  // The QDrag takes this data. It holds the label's pointer value as a quint64, plus the label's
  // text as plain text.
  auto* mime = new QMimeData;
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream << static_cast<quint64>(reinterpret_cast<quintptr>(label));
  mime->setData(kLabelMime, bytes);
  mime->setText(label->text());
  return mime;
}

// Both ends switch together: the label then starts drags and accepts drops.
void ClickLabel::SetDragDrop(bool on) {
  dragDrop_ = on;
  setAcceptDrops(on);
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  // A drag begins only from a left press on a label with drag-drop on, once the mouse has moved at
  // least the system's drag distance.
  if (!dragDrop_ || !pressed_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - pressAt_).manhattanLength() <
      QApplication::startDragDistance())
    return;
  // A drag is no click.
  pressed_ = false;
  auto* drag = new QDrag(this);
  drag->setMimeData(LabelMimeData(this));
  drag->exec(Qt::MoveAction, Qt::MoveAction);
}

// The id is matched only against labels alive in this window with drag-drop on, so an address from
// elsewhere comes back as null.
ClickLabel* ClickLabel::DraggedLabel(const QDropEvent* event) const {
  const QMimeData* mime = event->mimeData();
  if (!mime->hasFormat(kLabelMime)) return nullptr;
  QByteArray bytes = mime->data(kLabelMime);
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  quint64 id = 0;
  stream >> id;
  for (ClickLabel* label : window()->findChildren<ClickLabel*>())
    if (static_cast<quint64>(reinterpret_cast<quintptr>(label)) == id && label->dragDrop_)
      return label;
  return nullptr;
}

// A label takes a drop only while its drag-drop is on, and only of a label or of table rows from
// its own window.
bool ClickLabel::Takes(const QDropEvent* event) const {
  if (!dragDrop_) return false;
  // DraggedRows fills rows, which are thrown away here: only whether it finds a table matters.
  std::vector<int> rows;
  return DraggedLabel(event) != nullptr ||
         DraggedRows(event->mimeData(), window(), rows) != nullptr;
}

void ClickLabel::dragEnterEvent(QDragEnterEvent* event) {
  if (!Takes(event)) return event->ignore();
  // Accepting with the move action lets the cursor show a move over the label.
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void ClickLabel::dragMoveEvent(QDragMoveEvent* event) {
  if (!Takes(event)) return event->ignore();
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void ClickLabel::dropEvent(QDropEvent* event) {
  if (!Takes(event)) return event->ignore();
  // Nothing is removed by the drag itself: the window class does what it accepts.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // A label is tried first, and table rows only when the data is not a label.
  if (ClickLabel* source = DraggedLabel(event)) {
    Fire(droppedLabel, source);
    return;
  }
  std::vector<int> rows;
  if (TableWidget* table = DraggedRows(event->mimeData(), window(), rows))
    Fire(droppedRows, table, rows);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // A press of another button clears pressed_, so its release is no click. pressAt_ is where a
  // drag's distance is measured from.
  pressed_ = event->button() == Qt::LeftButton;
  pressAt_ = event->position().toPoint();
  QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A click needs a left press and release both on the label, with no double-click just before.
  // Pressing, moving off and releasing outside clicks nothing.
  const bool click = pressed_ && !afterDouble_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  afterDouble_ = false;
  if (click) Fire(clicked);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Return, Enter and Space click only a label that can take the focus.
  if (focusPolicy() != Qt::NoFocus &&
      (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    Fire(clicked);
    return;
  }
  // Arrows, Delete and Backspace with no modifiers become ui key codes. Without a keyDown handler,
  // or for any other key, the key goes on to QLabel.
  if (focusPolicy() != Qt::NoFocus && event->modifiers() == Qt::NoModifier) {
    int code = 0;
    switch (key) {
      case Qt::Key_Left:
        code = ui::kKeyLeft;
        break;
      case Qt::Key_Up:
        code = ui::kKeyUp;
        break;
      case Qt::Key_Right:
        code = ui::kKeyRight;
        break;
      case Qt::Key_Down:
        code = ui::kKeyDown;
        break;
      case Qt::Key_Delete:
      case Qt::Key_Backspace:
        code = ui::kKeyDelete;
        break;
      default:
        break;
    }
    if (code != 0 && keyDown) {
      Fire(keyDown, code);
      return;
    }
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // Draws the focus frame: a 2-pixel gold rectangle inset one pixel, over the label and only while
  // it has the focus.
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(QColor(255, 210, 63), 2));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  QLabel::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // The release that follows belongs to the double-click, not to a new click.
  afterDouble_ = true;
  // Clearing pressed_ as well keeps the click test in mouseReleaseEvent false for this release.
  pressed_ = false;
  Fire(doubleClicked);
}

void ListWidget::mousePressEvent(QMouseEvent* event) {
  // Only the left button picks an entry.
  if (event->button() != Qt::LeftButton) return;
  // A press on the empty part clears the selection: the window hears of it too.
  const QModelIndexList selectedBefore = selectedIndexes();
  QListWidget::mousePressEvent(event);
  // A press on an entry always raises clicked. A press on empty space raises it only when it
  // cleared a selection, and with nothing selected it raises nothing.
  if (indexAt(event->position().toPoint()).isValid() || selectedIndexes() != selectedBefore)
    Fire(clicked);
}

void ListWidget::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the left button moves the current row, and each change raises clicked as a press
  // would.
  const int before = currentRow();
  QListWidget::mouseMoveEvent(event);
  if ((event->buttons() & Qt::LeftButton) && currentRow() != before) Fire(clicked);
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A persistent index stays valid through the base class's handling.
  const QPersistentModelIndex index = indexAt(event->position().toPoint());
  // Qt treats a double-click away from the entry just pressed as a press on the
  // new entry (a click); it is still a double-click on the entry now current.
  QListWidget::mouseDoubleClickEvent(event);
  // Only a double-click on the entry that is current after Qt's handling counts; one on empty
  // space raises nothing.
  if (index.isValid() && index == currentIndex()) Fire(doubleClicked);
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
  // Any change of current row or selection by a key raises clicked, and keys that change neither
  // raise nothing.
  const int before = currentRow();
  const QModelIndexList selectedBefore = selectedIndexes();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before || selectedIndexes() != selectedBefore) Fire(clicked);
}

void ListWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  viewport()->update();
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // keyPressed gets the first UTF-16 code unit of any key that produces text, before the edit
  // handles the key.
  if (!text.isEmpty()) Fire(keyPressed, static_cast<int>(text.at(0).unicode()));
  // Return and Enter stop here after keyPressed has seen them.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter belongs to the text box, not to the window's default button.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another control took the focus; a menu, a message box or a closing window does not count.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  // A control in a hidden window raises nothing either.
  if (!window()->isVisible()) return;
  Fire(lostFocus);
}

// ---- QtLabel -------------------------------------------------------------------

QtLabel::QtLabel(ClickLabel* widget, const QString& accessible)
    : widget_(widget), fixedName_(!accessible.isEmpty()) {
  // Captions show as plain text, so markup in a name is shown as written.
  widget->setTextFormat(Qt::PlainText);
  // A non-empty accessible name from the builder is kept. Otherwise SetCaption makes the spoken
  // name from the caption.
  if (fixedName_) widget->setAccessibleName(accessible);
  widget->clicked = [this] { Fire(OnClick); };
  widget->doubleClicked = [this] { Fire(OnDblClick); };
  widget->keyDown = [this](int key) { Fire(OnKeyDown, key); };
  // control lets a drop target reach this adapter from the source widget.
  widget->control = this;
  widget->droppedLabel = [this](ClickLabel* source) {
    // A source whose adapter is gone, leaving control null, raises nothing.
    if (source->control != nullptr) Fire(OnDropLabel, std::ref(*source->control));
  };
  widget->droppedRows = [this](TableWidget* source, const std::vector<int>& rows) {
    if (source->control != nullptr) Fire(OnDropRows, std::ref(*source->control), rows);
  };
}

QtLabel::~QtLabel() {
  if (widget_) {
    // The widget can outlive the adapter, so its callbacks and control pointer are cleared.
    // Otherwise they would point into a deleted QtLabel.
    widget_->clicked = widget_->doubleClicked = nullptr;
    widget_->keyDown = nullptr;
    widget_->droppedLabel = nullptr;
    widget_->droppedRows = nullptr;
    widget_->control = nullptr;
  }
}

void QtLabel::SetVisible(bool visible) { widget_->setVisible(visible); }
bool QtLabel::Visible() const { return !widget_->isHidden(); }
void QtLabel::SetToolTip(const std::string& tip) { widget_->setToolTip(ToQt(tip)); }

void QtLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  // A name the window class gave is about the old caption; it names the label again.
  if (namedByClass_) fixedName_ = namedByClass_ = false;
  QString shown = ToQt(caption);
  // A caption that names another control (its buddy) keeps the Alt key its form gave it.
  if (mnemonic_.isNull()) mnemonic_ = MnemonicOf(shown);
  if (widget_->buddy() != nullptr) shown = KeepMnemonic(shown, mnemonic_);
  widget_->setText(shown);
  if (!fixedName_) {
    // The spoken name drops the '&' and is led by the spoken caption: "Goals" with "12" reads
    // "Goals: 12", and with an empty caption just "Goals".
    QString spoken = shown.trimmed();
    if (!MnemonicOf(spoken).isNull()) spoken.remove(spoken.indexOf('&'), 1);
    if (!spokenCaption_.isEmpty())
      spoken = spoken.isEmpty() ? spokenCaption_ : spokenCaption_ + ": " + spoken;
    widget_->setAccessibleName(spoken);
  }
}

void QtLabel::SetSpokenCaption(const QString& caption) {
  spokenCaption_ = caption;
  // Applies the stored caption again, so the new prefix is heard at once.
  SetCaption(caption_);
}

std::string QtLabel::Caption() const { return caption_; }

void QtLabel::SetColor(ui::Rgb color) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::WindowText, ToColor(color));
  widget_->setPalette(palette);
}

ui::Rgb QtLabel::Color() const { return FromColor(widget_->palette().color(QPalette::WindowText)); }

void QtLabel::SetBold(bool bold) {
  QFont font = widget_->font();
  font.setBold(bold);
  widget_->setFont(font);
}

bool QtLabel::Bold() const { return widget_->font().bold(); }

void QtLabel::SetBackColor(ui::Rgb color) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToColor(color));
  widget_->setPalette(palette);
  // Without auto-fill the label paints no background, and the colour would not show.
  widget_->setAutoFillBackground(true);
}

ui::Rgb QtLabel::BackColor() const { return FromColor(widget_->palette().color(QPalette::Window)); }

void QtLabel::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
void QtLabel::SetDragDrop(bool on) { widget_->SetDragDrop(on); }

void QtLabel::SetAccessibleName(const std::string& name) {
  // A non-empty name is spoken until the next SetCaption. An empty one goes back to speaking the
  // caption.
  fixedName_ = namedByClass_ = !name.empty();
  if (fixedName_) {
    widget_->setAccessibleName(ToQt(name));
  } else {
    SetCaption(caption_);  // spoken as shown again
  }
}

// ---- QtList ----------------------------------------------------------------------

QtList::QtList(ListWidget* widget) : widget_(widget) {
  // Until Configure, the list allows one entry at a time and Qt does no sorting. Sorted lists
  // place their own entries in AddItem.
  widget->setSelectionMode(QAbstractItemView::SingleSelection);
  widget->setSortingEnabled(false);
  widget->clicked = [this] { Fire(OnClick); };
  widget->doubleClicked = [this] { Fire(OnDblClick); };
}

QtList::~QtList() {
  if (widget_) widget_->clicked = widget_->doubleClicked = nullptr;
}

void QtList::SetVisible(bool visible) { widget_->setVisible(visible); }
bool QtList::Visible() const { return !widget_->isHidden(); }
void QtList::SetToolTip(const std::string& tip) { widget_->setToolTip(ToQt(tip)); }

void QtList::Configure(bool sorted, bool multiSelect) {
  // The sorted flag changes only where later AddItem calls insert; entries already listed stay
  // put.
  sorted_ = sorted;
  widget_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
}

void QtList::Clear() {
  // Changes made from code raise no Qt signals.
  const QSignalBlocker block(widget_.data());
  widget_->clear();
}

void QtList::AddItem(const std::string& text, int data) {
  const QSignalBlocker block(widget_.data());
  int pos = widget_->count();
  // A sorted list inserts where SortedInsertPos puts the text among the stored texts; any other
  // list adds at the end.
  if (sorted_) pos = ui::SortedInsertPos([this](int i) { return ItemText(i); }, pos, text);
  auto* item = new QListWidgetItem(ToQt(text));
  item->setData(kDataRole, data);
  // The std::string is kept as bytes, so ItemText returns exactly what was given, not a round trip
  // through QString.
  item->setData(kTextRole, QByteArray::fromStdString(text));
  widget_->insertItem(pos, item);
}

int QtList::Count() const { return widget_->count(); }

QListWidgetItem* QtList::Item(int index) const {
  QListWidgetItem* item = widget_->item(index);
  // An index out of range ends the program, naming the list, the index and the count.
  if (item == nullptr)
    qFatal("%s: no entry %d of %d", qPrintable(widget_->objectName()), index, widget_->count());
  return item;
}

std::string QtList::ItemText(int index) const {
  return Item(index)->data(kTextRole).toByteArray().toStdString();
}

int QtList::ItemData(int index) const { return Item(index)->data(kDataRole).toInt(); }

void QtList::SetItemText(int index, const std::string& text) {
  const QSignalBlocker block(widget_.data());
  QListWidgetItem* item = Item(index);
  item->setText(ToQt(text));
  item->setData(kTextRole, QByteArray::fromStdString(text));
}

int QtList::ListIndex() const {
  const int row = widget_->currentRow();
  // Ctrl+click, or a click on the empty part of the list, clears a single-selection
  // list's selection but leaves its row current: then no entry is chosen.
  if (row >= 0 && widget_->selectionMode() == QAbstractItemView::SingleSelection &&
      !Item(row)->isSelected())
    return -1;
  return row;
}

void QtList::SetListIndex(int index) {
  {
    // Signals stay blocked while the row is set, then OnClick is raised once, as for a user's
    // choice. An index of -1 clears both the current row and the selection.
    const QSignalBlocker block(widget_.data());
    widget_->clearSelection();
    if (index >= 0) {
      // ClearAndSelect makes the entry both current and the only one selected.
      widget_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
      widget_->scrollToItem(widget_->item(index));
    } else {
      widget_->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
  }
  Fire(OnClick);
}

bool QtList::Selected(int index) const { return Item(index)->isSelected(); }

void QtList::SetSelected(int index, bool selected) {
  // Sets one entry's selection without moving the current row or raising OnClick.
  const QSignalBlocker block(widget_.data());
  Item(index)->setSelected(selected);
}

// ---- QtText -------------------------------------------------------------------------

QtText::QtText(LineEdit* widget) : widget_(widget) {
  widget->keyPressed = [this](int key) { Fire(OnKeyPress, key); };
  widget->lostFocus = [this] { Fire(OnLostFocus); };
}

QtText::~QtText() {
  if (widget_) {
    widget_->keyPressed = nullptr;
    widget_->lostFocus = nullptr;
  }
}

void QtText::SetVisible(bool visible) { widget_->setVisible(visible); }
bool QtText::Visible() const { return !widget_->isHidden(); }
void QtText::SetToolTip(const std::string& tip) { widget_->setToolTip(ToQt(tip)); }

void QtText::SetText(const std::string& text) {
  const QSignalBlocker block(widget_.data());
  widget_->setText(ToQt(text));
}

std::string QtText::Text() const { return FromQt(widget_->text()); }
void QtText::SetLocked(bool locked) { widget_->setReadOnly(locked); }
bool QtText::Locked() const { return widget_->isReadOnly(); }

// ---- QtButton -------------------------------------------------------------------------

QtButton::QtButton(QPushButton* widget)
    : widget_(widget), mnemonic_(MnemonicOf(widget->text())), caption_(FromQt(widget->text())) {
  // The connection is kept so that the destructor can cut it.
  connection_ = QObject::connect(widget, &QPushButton::clicked, [this] { Fire(OnClick); });
}

QtButton::~QtButton() { QObject::disconnect(connection_); }

void QtButton::SetVisible(bool visible) { widget_->setVisible(visible); }
bool QtButton::Visible() const { return !widget_->isHidden(); }
void QtButton::SetToolTip(const std::string& tip) { widget_->setToolTip(ToQt(tip)); }
void QtButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  // The caption is stored as given, and the widget shows it with the form's Alt key put back.
  widget_->setText(KeepMnemonic(ToQt(caption), mnemonic_));
}
std::string QtButton::Caption() const { return caption_; }
void QtButton::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool QtButton::Enabled() const { return widget_->isEnabled(); }

// ---- QtToggle ---------------------------------------------------------------------------

QtToggle::QtToggle(QAbstractButton* widget)
    : widget_(widget), mnemonic_(MnemonicOf(widget->text())) {
  // clicked comes from the user (and click()), never from setChecked.
  connection_ = QObject::connect(widget, &QAbstractButton::clicked, [this] { Fire(OnClick); });
}

QtToggle::~QtToggle() { QObject::disconnect(connection_); }

void QtToggle::SetVisible(bool visible) { widget_->setVisible(visible); }
bool QtToggle::Visible() const { return !widget_->isHidden(); }
void QtToggle::SetToolTip(const std::string& tip) { widget_->setToolTip(ToQt(tip)); }

void QtToggle::SetValue(bool on) {
  const QSignalBlocker block(widget_.data());
  // An exclusive option button refuses to be switched off directly.
  const bool exclusive = widget_->autoExclusive();
  // Auto-exclusive goes off just for setChecked(false) and then back on, with signals blocked
  // throughout.
  if (!on && exclusive) widget_->setAutoExclusive(false);
  widget_->setChecked(on);
  if (!on && exclusive) widget_->setAutoExclusive(true);
}

bool QtToggle::Value() const { return widget_->isChecked(); }
void QtToggle::SetCaption(const std::string& caption) {
  widget_->setText(KeepMnemonic(ToQt(caption), mnemonic_));
}

// ---- QtMenuItem -------------------------------------------------------------------------

QtMenuItem::QtMenuItem(QAction* action) : action_(action) {
  connection_ = QObject::connect(action, &QAction::triggered, [this] {
    // The action is checked again when triggered, so a hidden, disabled or deleted action raises
    // nothing.
    if (action_ && action_->isVisible() && action_->isEnabled()) Fire(OnClick);
  });
}

QtMenuItem::~QtMenuItem() { QObject::disconnect(connection_); }

// Qt also disables a hidden action, so its shortcut does nothing.
void QtMenuItem::SetVisible(bool visible) { action_->setVisible(visible); }
bool QtMenuItem::Visible() const { return action_->isVisible(); }
void QtMenuItem::SetCaption(const std::string& caption) { action_->setText(ToQt(caption)); }
std::string QtMenuItem::Caption() const { return FromQt(action_->text()); }
void QtMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
bool QtMenuItem::Enabled() const { return action_->isEnabled(); }
void QtMenuItem::SetToolTip(const std::string& tip) { action_->setToolTip(ToQt(tip)); }
void QtMenuItem::SetChecked(bool checked) {
  // The first SetChecked also makes the item checkable.
  action_->setCheckable(true);
  action_->setChecked(checked);
}

// ---- ControlSet ----------------------------------------------------------------------------

namespace {

// The builders place controls as drawn for the 9-point font; they grow with the system's.
void Place(QWidget* widget, std::string_view name, int index, QRect geometry) {
  widget->setObjectName(QString::fromStdString(ui::ControlName(name, index)));
  // Scaled turns the 9-point design geometry into the size for the system font.
  widget->setGeometry(Scaled(geometry));
}

}  // namespace

QLabel* ControlSet::AddLabel(QWidget* parent, std::string_view name, int index, QRect geometry,
                             const QString& text, const QString& accessible) {
  auto* widget = new ClickLabel(parent);
  Place(widget, name, index, geometry);
  QPalette palette = widget->palette();
  // Labels start with white text.
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
  auto control = std::make_unique<QtLabel>(widget, accessible);
  // The first caption goes through SetCaption, so its spoken name and Alt key come out as later
  // captions' do.
  control->SetCaption(text.toStdString());
  // A second control with the same name and index replaces the first adapter, whose destructor
  // clears the old widget's callbacks. The name is then listed twice in built_.
  labels_[ui::ControlName(name, index)] = std::move(control);
  built_.push_back({ui::ControlKind::Label, ui::ControlName(name, index)});
  return widget;
}

QListWidget* ControlSet::AddList(QWidget* parent, std::string_view name, int index, QRect geometry,
                                 const QString& accessible) {
  auto* widget = new ListWidget(parent);
  Place(widget, name, index, geometry);
  widget->setAccessibleName(accessible);
  lists_[ui::ControlName(name, index)] = std::make_unique<QtList>(widget);
  built_.push_back({ui::ControlKind::List, ui::ControlName(name, index)});
  return widget;
}

QLineEdit* ControlSet::AddText(QWidget* parent, std::string_view name, int index, QRect geometry,
                               const QString& accessible) {
  auto* widget = new LineEdit(parent);
  Place(widget, name, index, geometry);
  widget->setAccessibleName(accessible);
  texts_[ui::ControlName(name, index)] = std::make_unique<QtText>(widget);
  built_.push_back({ui::ControlKind::Text, ui::ControlName(name, index)});
  return widget;
}

QPushButton* ControlSet::AddButton(QWidget* parent, std::string_view name, int index,
                                   QRect geometry, const QString& caption,
                                   const QString& accessible) {
  auto* widget = new QPushButton(caption, parent);
  Place(widget, name, index, geometry);
  // The button never becomes the default just by taking the focus.
  widget->setAutoDefault(false);
  if (!accessible.isEmpty()) widget->setAccessibleName(accessible);
  buttons_[ui::ControlName(name, index)] = std::make_unique<QtButton>(widget);
  built_.push_back({ui::ControlKind::Button, ui::ControlName(name, index)});
  return widget;
}

QAbstractButton* ControlSet::AddToggle(QWidget* parent, std::string_view name, int index,
                                       QRect geometry, const QString& caption,
                                       const QString& accessible, bool option, ToggleStyle style) {
  QAbstractButton* widget = nullptr;
  // The picture style is a checkable push button, exclusive among its siblings when it is an
  // option. Otherwise an option is a radio button and anything else a check box.
  if (style == ToggleStyle::Picture) {
    auto* button = new QPushButton(caption, parent);
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setAutoExclusive(option);
    widget = button;
  } else if (option) {
    widget = new QRadioButton(caption, parent);
  } else {
    widget = new QCheckBox(caption, parent);
  }
  Place(widget, name, index, geometry);
  if (!accessible.isEmpty()) widget->setAccessibleName(accessible);
  // Options and checks share QtToggle but live in separate maps, so GetCheck does not find an
  // option.
  auto& map = option ? options_ : checks_;
  map[ui::ControlName(name, index)] = std::make_unique<QtToggle>(widget);
  built_.push_back(
      {option ? ui::ControlKind::Option : ui::ControlKind::Check, ui::ControlName(name, index)});
  return widget;
}

void ControlSet::AddMenu(std::string_view name, QAction* action) {
  // A menu item is named by its name alone, with no index.
  action->setObjectName(QString::fromStdString(std::string(name)));
  menus_[std::string(name)] = std::make_unique<QtMenuItem>(action);
  built_.push_back({ui::ControlKind::Menu, std::string(name)});
}

TableWidget* ControlSet::AddTable(QWidget* parent, std::string_view name, int index, QRect geometry,
                                  const QString& accessible) {
  auto* widget = new TableWidget(parent);
  Place(widget, name, index, geometry);
  widget->setAccessibleName(accessible);
  tables_[ui::ControlName(name, index)] = std::make_unique<QtTable>(widget);
  built_.push_back({ui::ControlKind::Table, ui::ControlName(name, index)});
  return widget;
}

QChartView* ControlSet::AddChart(QWidget* parent, std::string_view name, int index, QRect geometry,
                                 const QString& accessible) {
  QChartView* view = NewChartView(parent);
  Place(view, name, index, geometry);
  view->setAccessibleName(accessible);
  charts_[ui::ControlName(name, index)] = std::make_unique<QtChart>(view);
  built_.push_back({ui::ControlKind::Chart, ui::ControlName(name, index)});
  return view;
}

template <class T>
T& ControlSet::Find(std::map<std::string, std::unique_ptr<T>, std::less<>>& map,
                    std::string_view name, int index, const char* kind) {
  const auto it = map.find(ui::ControlName(name, index));
  if (it == map.end()) {
    // A missing control is fatal, and the message names the owner window, the kind of control and
    // the name.
    qFatal("%s has no %s named %s", qPrintable(owner_->objectName()), kind,
           ui::ControlName(name, index).c_str());
  }
  return *it->second;
}

QtLabel& ControlSet::Label(std::string_view n, int i) { return Find(labels_, n, i, "label"); }
QtList& ControlSet::List(std::string_view n, int i) { return Find(lists_, n, i, "list"); }
QtText& ControlSet::Text(std::string_view n, int i) { return Find(texts_, n, i, "text box"); }
QtButton& ControlSet::Button(std::string_view n, int i) { return Find(buttons_, n, i, "button"); }
QtToggle& ControlSet::Check(std::string_view n, int i) { return Find(checks_, n, i, "check box"); }
QtToggle& ControlSet::Option(std::string_view n, int i) {
  return Find(options_, n, i, "option button");
}
QtMenuItem& ControlSet::Menu(std::string_view n) { return Find(menus_, n, -1, "menu item"); }
QtTable& ControlSet::Table(std::string_view n, int i) { return Find(tables_, n, i, "table"); }
QtChart& ControlSet::Chart(std::string_view n, int i) { return Find(charts_, n, i, "chart"); }

// Each form holds one ControlSet for its owner widget. The Get* calls below forward to it and
// return the adapters as their ui interfaces.
ControlForm::ControlForm(QWidget* owner) : controls_(std::make_unique<ControlSet>(owner)) {}
ControlForm::~ControlForm() = default;

const std::vector<ui::DeclaredControl>& ControlForm::Built() const { return controls_->Built(); }
ui::Label& ControlForm::GetLabel(std::string_view n, int i) { return controls_->Label(n, i); }
ui::ListBox& ControlForm::GetList(std::string_view n, int i) { return controls_->List(n, i); }
ui::TextBox& ControlForm::GetText(std::string_view n, int i) { return controls_->Text(n, i); }
ui::Button& ControlForm::GetButton(std::string_view n, int i) { return controls_->Button(n, i); }
ui::Toggle& ControlForm::GetCheck(std::string_view n, int i) { return controls_->Check(n, i); }
ui::Toggle& ControlForm::GetOption(std::string_view n, int i) { return controls_->Option(n, i); }
ui::MenuItem& ControlForm::GetMenu(std::string_view n) { return controls_->Menu(n); }
ui::Table& ControlForm::GetTable(std::string_view n, int i) { return controls_->Table(n, i); }
ui::Chart& ControlForm::GetChart(std::string_view n, int i) { return controls_->Chart(n, i); }

}  // namespace ui::qt
