#pragma once
// The Qt widgets behind ui::Label, ui::ListBox, ui::TextBox, ui::Button,
// ui::Toggle and ui::MenuItem, and the set of them one window owns. Events
// reach the window class only from what the user does; a change made from code
// raises nothing, except ListBox::SetListIndex, which raises one click.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/qt/qt_chart.h"
#include "ui/qt/qt_table.h"
#include "ui/ui.h"

class QAction;
class QMimeData;

namespace ui::qt {

// ---- widgets that report clicks the way the window classes expect ---------

class TableWidget;

class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clicked, doubleClicked;
  std::function<void(int key)> keyDown;  // ui::kKeyLeft .. kKeyDown, kKeyDelete
  // Drag and drop with the other such labels of the window and from its tables.
  void SetDragDrop(bool on);
  std::function<void(TableWidget* source, const std::vector<int>& rows)> droppedRows;
  std::function<void(ClickLabel* source)> droppedLabel;
  ui::Label* control = nullptr;  // the control this widget shows (the source a drop names)

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // A label that takes the focus (a place on a line) is clicked with Enter or Space,
  // reports the arrows and Delete, and shows a frame while it has the focus.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  ClickLabel* DraggedLabel(const QDropEvent* event) const;
  bool Takes(const QDropEvent* event) const;
  bool pressed_ = false, afterDouble_ = false, dragDrop_ = false;
  QPoint pressAt_;
};

// What a drag of a label carries.
QMimeData* LabelMimeData(const ClickLabel* label);

class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  std::function<void()> clicked, doubleClicked;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Taking the focus leaves the current entry as it is (none stays none).
  void focusInEvent(QFocusEvent* event) override;
};

class LineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void(int)> keyPressed;
  std::function<void()> lostFocus;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// ---- the ui:: controls -------------------------------------------------------

class QtLabel : public ui::Label {
 public:
  // A non-empty `accessible` names the label for a screen reader whatever it shows
  // (a picture); otherwise its name is the text it shows.
  QtLabel(ClickLabel* widget, const QString& accessible);
  ~QtLabel() override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetToolTip(const std::string& tip) override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetColor(ui::Rgb color) override;
  ui::Rgb Color() const override;
  void SetBold(bool bold) override;
  bool Bold() const override;
  void SetBackColor(ui::Rgb color) override;
  ui::Rgb BackColor() const override;
  void SetFocus() override;
  void SetDragDrop(bool on) override;
  void SetAccessibleName(const std::string& name) override;
  // A figure shown beside its caption is read with it: "Goals For: 123".
  void SetSpokenCaption(const QString& caption);
  ClickLabel* Widget() const { return widget_; }

 private:
  QPointer<ClickLabel> widget_;
  std::string caption_;
  QString spokenCaption_;
  bool fixedName_;
  bool namedByClass_ = false;  // by SetAccessibleName
  QChar mnemonic_;
};

class QtList : public ui::ListBox {
 public:
  explicit QtList(ListWidget* widget);
  ~QtList() override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetToolTip(const std::string& tip) override;
  void Configure(bool sorted, bool multiSelect) override;
  void Clear() override;
  void AddItem(const std::string& text, int data) override;
  int Count() const override;
  std::string ItemText(int index) const override;
  int ItemData(int index) const override;
  void SetItemText(int index, const std::string& text) override;
  int ListIndex() const override;
  void SetListIndex(int index) override;
  bool Selected(int index) const override;
  void SetSelected(int index, bool selected) override;
  ListWidget* Widget() const { return widget_; }

 private:
  QListWidgetItem* Item(int index) const;
  QPointer<ListWidget> widget_;
  bool sorted_ = false;
};

class QtText : public ui::TextBox {
 public:
  explicit QtText(LineEdit* widget);
  ~QtText() override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetToolTip(const std::string& tip) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetLocked(bool locked) override;
  bool Locked() const override;

 private:
  QPointer<LineEdit> widget_;
};

class QtButton : public ui::Button {
 public:
  explicit QtButton(QPushButton* widget);
  ~QtButton() override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetToolTip(const std::string& tip) override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;

 private:
  QPointer<QPushButton> widget_;
  QMetaObject::Connection connection_;
  QChar mnemonic_;       // the form's Alt key for it, kept through new captions
  std::string caption_;  // as the window class gave it
};

class QtToggle : public ui::Toggle {
 public:
  explicit QtToggle(QAbstractButton* widget);
  ~QtToggle() override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetToolTip(const std::string& tip) override;
  void SetValue(bool on) override;
  bool Value() const override;
  void SetCaption(const std::string& caption) override;

 private:
  QPointer<QAbstractButton> widget_;
  QMetaObject::Connection connection_;
  QChar mnemonic_;
};

class QtMenuItem : public ui::MenuItem {
 public:
  explicit QtMenuItem(QAction* action);
  ~QtMenuItem() override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetToolTip(const std::string& tip) override;
  void SetChecked(bool checked) override;
  QAction* Action() const { return action_; }

 private:
  QPointer<QAction> action_;
  QMetaObject::Connection connection_;
};

// ---- one window's controls, by name ------------------------------------------

enum class ToggleStyle { Standard, Picture };

class ControlSet {
 public:
  explicit ControlSet(QWidget* owner) : owner_(owner) {}

  // Each Add names the widget after its control ("lstTeams(1)") and places it on `parent`.
  QLabel* AddLabel(QWidget* parent, std::string_view name, int index, QRect geometry,
                   const QString& text, const QString& accessible);
  QListWidget* AddList(QWidget* parent, std::string_view name, int index, QRect geometry,
                       const QString& accessible);
  QLineEdit* AddText(QWidget* parent, std::string_view name, int index, QRect geometry,
                     const QString& accessible);
  QPushButton* AddButton(QWidget* parent, std::string_view name, int index, QRect geometry,
                         const QString& caption, const QString& accessible);
  QAbstractButton* AddToggle(QWidget* parent, std::string_view name, int index, QRect geometry,
                             const QString& caption, const QString& accessible, bool option,
                             ToggleStyle style);
  void AddMenu(std::string_view name, QAction* action);
  TableWidget* AddTable(QWidget* parent, std::string_view name, int index, QRect geometry,
                        const QString& accessible);
  QChartView* AddChart(QWidget* parent, std::string_view name, int index, QRect geometry,
                       const QString& accessible);

  // The control of that name; asking for one the form never built is a
  // programming error and stops the program with the name in the message.
  QtLabel& Label(std::string_view name, int index);
  QtList& List(std::string_view name, int index);
  QtText& Text(std::string_view name, int index);
  QtButton& Button(std::string_view name, int index);
  QtToggle& Check(std::string_view name, int index);
  QtToggle& Option(std::string_view name, int index);
  QtMenuItem& Menu(std::string_view name);
  QtTable& Table(std::string_view name, int index);
  QtChart& Chart(std::string_view name, int index);

  // Every control added, in the order added (a name added twice is listed twice):
  // what a test compares with the window's declaration.
  const std::vector<ui::DeclaredControl>& Built() const { return built_; }

 private:
  template <class T>
  T& Find(std::map<std::string, std::unique_ptr<T>, std::less<>>& map, std::string_view name,
          int index, const char* kind);

  QWidget* owner_;
  std::vector<ui::DeclaredControl> built_;
  std::map<std::string, std::unique_ptr<QtLabel>, std::less<>> labels_;
  std::map<std::string, std::unique_ptr<QtList>, std::less<>> lists_;
  std::map<std::string, std::unique_ptr<QtText>, std::less<>> texts_;
  std::map<std::string, std::unique_ptr<QtButton>, std::less<>> buttons_;
  std::map<std::string, std::unique_ptr<QtToggle>, std::less<>> checks_, options_;
  std::map<std::string, std::unique_ptr<QtMenuItem>, std::less<>> menus_;
  std::map<std::string, std::unique_ptr<QtTable>, std::less<>> tables_;
  std::map<std::string, std::unique_ptr<QtChart>, std::less<>> charts_;
};

// The control lookups every window of the program shares: its window class
// finds each control by name among those its form built.
class ControlForm : public ui::Form {
 public:
  ui::Label& GetLabel(std::string_view name, int index = -1) override;
  ui::ListBox& GetList(std::string_view name, int index = -1) override;
  ui::TextBox& GetText(std::string_view name, int index = -1) override;
  ui::Button& GetButton(std::string_view name, int index = -1) override;
  ui::Toggle& GetCheck(std::string_view name, int index = -1) override;
  ui::Toggle& GetOption(std::string_view name, int index = -1) override;
  // A dialog has no menus: asking for one stops the program with its name.
  ui::MenuItem& GetMenu(std::string_view name) override;
  ui::Table& GetTable(std::string_view name, int index = -1) override;
  ui::Chart& GetChart(std::string_view name, int index = -1) override;

  // Every control the form built, for a test against the window's declaration.
  const std::vector<ui::DeclaredControl>& Built() const;

 protected:
  // `owner`: the window the controls belong to, fully constructed as a widget.
  explicit ControlForm(QWidget* owner);
  ~ControlForm() override;
  ControlSet& Controls() { return *controls_; }

 private:
  std::unique_ptr<ControlSet> controls_;
};

}  // namespace ui::qt
