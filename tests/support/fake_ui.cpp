/*
 * Gives each ui control a screenless twin whose state a test reads and whose user actions fire the
 * same handlers the real control would. FakeForm hands out controls by name and index only when
 * its window declares them, making each on first request and returning that same object
 * afterwards. FakeToolkit records every dialog and message and answers each from its own queue of
 * scripted replies, front first.
 */
#include "support/fake_ui.h"

#include <stdexcept>

namespace test {

void FakeLabel::SetFocus() {
  // Only labels fetched through FakeForm::GetLabel know their form; a label made elsewhere takes
  // the focus with no record.
  if (form != nullptr) form->focused = this;
}

void FakeLabel::DragTo(FakeLabel& target) {
  if (!dragDrop || !target.dragDrop || !target.OnDropLabel) return;
  // Copied so the handler outlives its own replacement of target.OnDropLabel during the call.
  const auto drop = target.OnDropLabel;
  drop(*this);
}

void FakeLabel::DropRowFrom(FakeTable& source, int row) {
  if (!dragDrop || !source.dragDrop) return;
  // The row is selected before the handler check, so a drop with no OnDropRows still leaves that
  // row selected alone.
  if (!source.Selected(row)) source.Click(row);
  if (!OnDropRows) return;
  const auto drop = OnDropRows;
  drop(source, source.SelectedRows());
}

void FakeList::AddItem(const std::string& text, int data) {
  auto pos = static_cast<std::size_t>(Count());
  if (sorted) {
    // Sorted lists insert where ui::SortedInsertPos puts the text among the current item texts;
    // unsorted lists append, so items keep the order of the calls.
    pos = static_cast<std::size_t>(ui::SortedInsertPos(
        [this](int i) { return items[static_cast<std::size_t>(i)].text; }, Count(), text));
  }
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(pos), Item{text, data, false});
}

void FakeList::SetListIndex(int i) {
  for (auto& item : items) item.selected = false;
  current = i;
  if (i >= 0) items.at(static_cast<std::size_t>(i)).selected = true;
  if (OnClick) OnClick();
}

void FakeList::Click(int index) { SetListIndex(index); }

void FakeList::CtrlClick(int index) {
  if (!multiSelect) return Click(index);
  items.at(static_cast<std::size_t>(index)).selected = true;
  current = index;
  if (OnClick) OnClick();
}

void FakeList::DblClick(int index) {
  Click(index);
  if (OnDblClick) OnDblClick();
}

int FakeList::Find(const std::string& text) const {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].text == text) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> FakeList::Texts() const {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(item.text);
  return out;
}

std::vector<int> FakeList::Datas() const {
  std::vector<int> out;
  for (const auto& item : items) out.push_back(item.data);
  return out;
}

void FakeForm::Close() {
  // OnUnload runs while `closed` is still false; closeCount counts each call, repeats included.
  if (OnUnload) OnUnload();
  closed = true;
  ++closeCount;
}

void FakeForm::CloseBox() {
  // With no OnQueryUnload the close goes ahead; one that returns false keeps the window open and
  // counts the refusal.
  if (OnQueryUnload && !OnQueryUnload()) {
    ++closesRefused;
    return;
  }
  Close();
}

template <class T>
T& FakeForm::Get(std::map<std::string, std::unique_ptr<T>>& map, ui::ControlKind kind,
                 std::string_view name, int index) {
  if (!ui::Declares(declared_, kind, name, index))
    RefuseControl(std::string("the window declares no ") + ui::KindName(kind) + " " +
                  ui::ControlName(name, index));
  // The key joins name and index, so each pair maps to one control for the form's life; if
  // RefuseControl returns, the control is made anyway and handed back.
  auto& slot = map[ui::ControlName(name, index)];
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

using Kind = ui::ControlKind;

FakeLabel& FakeForm::GetLabel(std::string_view n, int i) {
  auto& label = Get(labels_, Kind::Label, n, i);
  label.form = this;
  return label;
}
FakeList& FakeForm::GetList(std::string_view n, int i) { return Get(lists_, Kind::List, n, i); }
FakeText& FakeForm::GetText(std::string_view n, int i) { return Get(texts_, Kind::Text, n, i); }
FakeButton& FakeForm::GetButton(std::string_view n, int i) {
  return Get(buttons_, Kind::Button, n, i);
}
FakeToggle& FakeForm::GetCheck(std::string_view n, int i) {
  return Get(checks_, Kind::Check, n, i);
}
FakeToggle& FakeForm::GetOption(std::string_view n, int i) {
  auto& option = Get(options_, Kind::Option, n, i);
  // Marks it as an option so that Click turns it on rather than flipping it.
  option.isOption = true;
  return option;
}
FakeMenu& FakeForm::GetMenu(std::string_view n) { return Get(menus_, Kind::Menu, n, -1); }
FakeTable& FakeForm::GetTable(std::string_view n, int i) { return Get(tables_, Kind::Table, n, i); }
FakeChart& FakeForm::GetChart(std::string_view n, int i) { return Get(charts_, Kind::Chart, n, i); }

const FakeChart::Series* FakeChart::Find(const std::string& name) const {
  for (const Series& s : series) {
    // The pointer is into `series` and goes stale once AddSeries or Clear changes it.
    if (s.name == name) return &s;
  }
  return nullptr;
}

ui::Answer FakeToolkit::MsgBox(const std::string& text, const std::string& title, ui::Icon icon,
                               ui::Buttons buttons, std::optional<ui::Answer> defaultButton) {
  messages.push_back({text, title, icon, buttons, ui::DefaultAnswer(buttons, defaultButton)});
  // A message with only Ok takes no scripted answer, so `answers` holds replies for questions
  // alone; with the queue empty a question gets No.
  if (buttons == ui::Buttons::Ok) return ui::Answer::Ok;
  if (answers.empty()) return ui::Answer::No;
  const ui::Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::string FakeToolkit::InputBox(const std::string& prompt, const std::string& title) {
  inputPrompts.emplace_back(prompt, title);
  // InputBox and PasswordBox draw on the one `inputs` queue, so scripted replies must follow the
  // order of both kinds of prompt together.
  inputMasked.push_back(false);
  if (inputs.empty()) return "";
  std::string s = inputs.front();
  inputs.pop_front();
  return s;
}

std::optional<std::string> FakeToolkit::PasswordBox(const std::string& prompt,
                                                    const std::string& title) {
  inputPrompts.emplace_back(prompt, title);
  inputMasked.push_back(true);
  // A cancel here is nullopt, whereas InputBox with an empty queue gives the empty text.
  if (inputs.empty()) return std::nullopt;
  std::string s = inputs.front();
  inputs.pop_front();
  return s;
}

std::string FakeToolkit::ShowOpen(const ui::FileDialogOptions& options) {
  openDialogs.push_back(options);
  if (openFiles.empty()) return "";
  std::string s = openFiles.front();
  openFiles.pop_front();
  return s;
}

std::string FakeToolkit::ShowSave(const ui::FileDialogOptions& options) {
  saveDialogs.push_back(options);
  if (saveFiles.empty()) return "";
  std::string s = saveFiles.front();
  saveFiles.pop_front();
  return s;
}

void FakeToolkit::ShowModal(ui::WindowId window, ui::OpenRequest request) {
  // Recorded before the hook runs, so the hook can already see its own request in `modals`.
  modals.emplace_back(window, request);
  if (onShowModal) onShowModal(window, request);
}

std::vector<std::string> FakeToolkit::Texts() const {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.text);
  return out;
}

}  // namespace test
