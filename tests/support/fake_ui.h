#pragma once
// A toolkit without a screen: controls keep their state where a test can read
// it, dialogs take scripted answers, and every message shown is recorded.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/fake_table.h"
#include "ui/chart.h"
#include "ui/controls.h"
#include "ui/ui.h"

namespace test {

class FakeForm;

class FakeLabel : public ui::Label {
 public:
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetToolTip(const std::string& t) override { toolTip = t; }
  void SetCaption(const std::string& c) override { caption = c; }
  std::string Caption() const override { return caption; }
  void SetColor(ui::Rgb c) override { color = c; }
  ui::Rgb Color() const override { return color; }
  void SetBold(bool b) override { bold = b; }
  bool Bold() const override { return bold; }
  void SetBackColor(ui::Rgb c) override { backColor = c; }
  ui::Rgb BackColor() const override { return backColor; }
  void SetFocus() override;
  void SetDragDrop(bool on) override { dragDrop = on; }
  void SetAccessibleName(const std::string& name) override { accessibleName = name; }
  void Click() {
    if (OnClick) OnClick();
  }
  void KeyDown(int key) {
    if (OnKeyDown) OnKeyDown(key);
  }
  // Drags this label onto `target`; nothing happens unless both take part.
  void DragTo(FakeLabel& target);
  // Drags row `row` of `source` onto this label (a drag of an unselected row
  // selects it alone first, as a press does).
  void DropRowFrom(FakeTable& source, int row);
  void DblClick() {
    if (OnDblClick) OnDblClick();
  }

  bool visible = true;
  std::string toolTip, caption, accessibleName;
  ui::Rgb color = ui::kBlack, backColor = ui::kWhite;
  bool bold = false, dragDrop = false;
  FakeForm* form = nullptr;
};

class FakeList : public ui::ListBox {
 public:
  struct Item {
    std::string text;
    int data;
    bool selected;
  };
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetToolTip(const std::string& t) override { toolTip = t; }
  void Configure(bool s, bool m) override { sorted = s, multiSelect = m; }
  void Clear() override { items.clear(), current = -1; }
  void AddItem(const std::string& text, int data) override;
  int Count() const override { return static_cast<int>(items.size()); }
  std::string ItemText(int i) const override { return items.at(static_cast<size_t>(i)).text; }
  int ItemData(int i) const override { return items.at(static_cast<size_t>(i)).data; }
  void SetItemText(int i, const std::string& t) override {
    items.at(static_cast<size_t>(i)).text = t;
  }
  int ListIndex() const override { return current; }
  void SetListIndex(int i) override;
  bool Selected(int i) const override { return items.at(static_cast<size_t>(i)).selected; }
  void SetSelected(int i, bool s) override { items.at(static_cast<size_t>(i)).selected = s; }

  // What a user does: a click selects only that entry; a ctrl-click adds it.
  void Click(int index);
  void CtrlClick(int index);
  void DblClick(int index);  // the click before it, then the double-click
  // The index of the first entry whose text is `text` (-1 when none).
  int Find(const std::string& text) const;
  std::vector<std::string> Texts() const;
  std::vector<int> Datas() const;

  bool visible = true, sorted = false, multiSelect = false;
  std::string toolTip;
  std::vector<Item> items;
  int current = -1;
};

class FakeText : public ui::TextBox {
 public:
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetToolTip(const std::string& t) override { toolTip = t; }
  void SetText(const std::string& t) override { text = t; }
  std::string Text() const override { return text; }
  void SetLocked(bool l) override { locked = l; }
  bool Locked() const override { return locked; }
  // Types into the box (ignored when locked) and presses Enter.
  void TypeAndEnter(const std::string& t) {
    if (!locked) text = t;
    if (OnKeyPress) OnKeyPress(ui::kKeyEnter);
  }
  void LoseFocus() {
    if (OnLostFocus) OnLostFocus();
  }

  bool visible = true, locked = false;
  std::string toolTip, text;
};

class FakeButton : public ui::Button {
 public:
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetToolTip(const std::string& t) override { toolTip = t; }
  void SetCaption(const std::string& c) override { caption = c; }
  std::string Caption() const override { return caption; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }
  void Click() {
    if (OnClick) OnClick();
  }

  bool visible = true, enabled = true;
  std::string toolTip, caption;
};

class FakeToggle : public ui::Toggle {
 public:
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetToolTip(const std::string& t) override { toolTip = t; }
  void SetValue(bool on) override { value = on; }
  bool Value() const override { return value; }
  void SetCaption(const std::string& c) override { caption = c; }
  // A user's click: a check box flips, an option button turns on.
  void Click() {
    value = isOption ? true : !value;
    if (OnClick) OnClick();
  }

  bool visible = true, value = false, isOption = false;
  std::string toolTip, caption;
};

class FakeMenu : public ui::MenuItem {
 public:
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetCaption(const std::string& c) override { caption = c; }
  std::string Caption() const override { return caption; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }
  void SetToolTip(const std::string& t) override { toolTip = t; }
  void SetChecked(bool c) override { checked = c; }
  // A hidden or disabled item does nothing, as its shortcut does nothing.
  void Click() {
    if (visible && enabled && OnClick) OnClick();
  }
  bool visible = true, enabled = true, checked = false;
  std::string caption, toolTip;
};

// A chart that records the series it was given.
class FakeChart : public ui::Chart {
 public:
  struct Series {
    std::string name;
    std::vector<ui::ChartPoint> points;
  };
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetToolTip(const std::string& t) override { toolTip = t; }
  void Clear() override { series.clear(); }
  void AddSeries(const std::string& name, const std::vector<ui::ChartPoint>& points) override {
    series.push_back({name, points});
  }
  void SetValueRange(double l, double h) override { low = l, high = h; }
  // The series of that name, nullptr when there is none.
  const Series* Find(const std::string& name) const;

  bool visible = true;
  std::string toolTip;
  std::vector<Series> series;
  double low = 0, high = 0;
};

// What a fake form does when asked for a control its window does not declare:
// in the tests it fails the test that asked (support/refuse_control.cpp); a
// fuzz target stops with it as a finding.
void RefuseControl(const std::string& message);

// A window's controls as its window class leaves them. The form holds only the
// controls its window declares: asking for any other (a misspelt name, an index
// out of range, a label asked for as a button) fails the test that asks, and
// hands back a stand-in so that the test runs on to report what else is wrong.
class FakeForm : public ui::Form {
 public:
  explicit FakeForm(ui::ControlDecls declared) : declared_(declared) {}

  void SetCaption(const std::string& c) override { caption = c; }
  std::string Caption() const override { return caption; }
  void Close() override;
  void SetModified(bool m) override { modified = m; }
  void WatchFiles(const std::vector<std::string>& paths) override { watched = paths; }
  // The close box (or Escape): OnQueryUnload may keep the window open; else
  // OnUnload, then the window is gone.
  void CloseBox();

  FakeLabel& GetLabel(std::string_view name, int index = -1) override;
  FakeList& GetList(std::string_view name, int index = -1) override;
  FakeText& GetText(std::string_view name, int index = -1) override;
  FakeButton& GetButton(std::string_view name, int index = -1) override;
  FakeToggle& GetCheck(std::string_view name, int index = -1) override;
  FakeToggle& GetOption(std::string_view name, int index = -1) override;
  FakeMenu& GetMenu(std::string_view name) override;
  FakeTable& GetTable(std::string_view name, int index = -1) override;
  FakeChart& GetChart(std::string_view name, int index = -1) override;

  std::string caption;
  bool modified = false;
  std::vector<std::string> watched;  // the files WatchFiles was given last
  bool closed = false;
  int closeCount = 0;
  ui::Control* focused = nullptr;  // the control given the focus last
  int closesRefused = 0;           // close-box requests OnQueryUnload turned down

 private:
  template <class T>
  T& Get(std::map<std::string, std::unique_ptr<T>>& map, ui::ControlKind kind,
         std::string_view name, int index);
  ui::ControlDecls declared_;
  std::map<std::string, std::unique_ptr<FakeLabel>> labels_;
  std::map<std::string, std::unique_ptr<FakeList>> lists_;
  std::map<std::string, std::unique_ptr<FakeText>> texts_;
  std::map<std::string, std::unique_ptr<FakeButton>> buttons_;
  std::map<std::string, std::unique_ptr<FakeToggle>> checks_, options_;
  std::map<std::string, std::unique_ptr<FakeMenu>> menus_;
  std::map<std::string, std::unique_ptr<FakeTable>> tables_;
  std::map<std::string, std::unique_ptr<FakeChart>> charts_;
};

struct ShownMessage {
  std::string text, title;
  ui::Icon icon;
  ui::Buttons buttons;
  ui::Answer defaultButton;  // what Enter would press
};

class FakeToolkit : public ui::Toolkit {
 public:
  ui::Answer MsgBox(const std::string& text, const std::string& title, ui::Icon icon,
                    ui::Buttons buttons, std::optional<ui::Answer> defaultButton = {}) override;
  std::string InputBox(const std::string& prompt, const std::string& title) override;
  std::optional<std::string> PasswordBox(const std::string& prompt,
                                         const std::string& title) override;
  std::string ShowOpen(const ui::FileDialogOptions& options) override;
  std::string ShowSave(const ui::FileDialogOptions& options) override;
  void ShowModal(ui::WindowId window, ui::OpenRequest request = ui::OpenRequest::Plain) override;
  void ShowHelp() override { ++helpShown; }
  void SetClipboard(const std::string& text, const std::string& html) override {
    clipboard.push_back({text, html});
  }
  void PrintPreview(const ui::PrintDocument& document) override { previews.push_back(document); }
  // `pdf`, as a real toolkit would give the made PDF's bytes.
  std::string PdfOf(const ui::PrintDocument& document) override {
    pdfs.push_back(document);
    return pdf;
  }

  // Scripted answers, taken in order. With none left, a question gets No, an
  // input box, a password box or a file dialog is cancelled. The input and
  // password boxes take their answers from `inputs`.
  std::deque<ui::Answer> answers;
  std::deque<std::string> inputs;
  std::deque<std::string> openFiles, saveFiles;
  // Runs in place of a modal window; none set records the request only.
  std::function<void(ui::WindowId, ui::OpenRequest)> onShowModal;

  std::vector<ShownMessage> messages;
  std::vector<std::pair<std::string, std::string>> inputPrompts;  // prompt, title
  std::vector<bool> inputMasked;                                  // per prompt: a password box
  std::vector<ui::FileDialogOptions> openDialogs, saveDialogs;
  std::vector<std::pair<ui::WindowId, ui::OpenRequest>> modals;
  int helpShown = 0;
  struct Clip {
    std::string text, html;
  };
  std::vector<Clip> clipboard;  // what was put on the clipboard, in order
  std::vector<ui::PrintDocument> previews, pdfs;
  std::string pdf = "%PDF-1.4 test\n";  // empty: the PDF could not be made

  // Texts of the messages shown, in order.
  std::vector<std::string> Texts() const;
};

}  // namespace test
