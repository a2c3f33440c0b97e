#pragma once
// The toolkit as the window classes see it: controls reached by name and index,
// dialogs, and modal child windows. Texts are UTF-8; window classes convert the
// league's stored bytes for the screen. Event slots are plain functions that the
// window class fills and the toolkit calls.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

using Handler = std::function<void()>;

class Table;  // ui/table.h
class Chart;  // ui/chart.h

enum class Icon { None, Information, Question, Critical };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// The button Enter presses in a message box: `chosen`, or the first button
// (OK, or Yes) when none is given.
Answer DefaultAnswer(Buttons buttons, std::optional<Answer> chosen);

// 0xRRGGBB.
using Rgb = std::uint32_t;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kPaleYellow = 0xFFFFC0;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlack = 0x000000;

constexpr int kKeyEnter = 13;
// Key codes of OnKeyDown: the keys a click does not stand for.
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDelete = 46;

class Control {
 public:
  virtual ~Control() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetToolTip(const std::string& tip) = 0;
};

class Label : public Control {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetColor(Rgb color) = 0;
  virtual Rgb Color() const = 0;
  virtual void SetBold(bool bold) = 0;
  virtual bool Bold() const = 0;
  // The colour behind the caption, for a label that fills its box (a place on the lines).
  virtual void SetBackColor(Rgb color) = 0;
  virtual Rgb BackColor() const = 0;
  // For a label that takes the focus: gives it the focus.
  virtual void SetFocus() = 0;
  // A label that takes part in drag and drop can be dragged onto another such
  // label of its window, and takes rows dragged from a table of its window.
  virtual void SetDragDrop(bool on) = 0;
  // What a screen reader says for the label, where its caption alone does not
  // say enough (a place on the lines); empty: the caption.
  virtual void SetAccessibleName(const std::string& name) { (void)name; }
  Handler OnClick;  // also Enter or Space while it has the focus
  Handler OnDblClick;
  std::function<void(int key)> OnKeyDown;  // kKeyLeft .. kKeyDown, kKeyDelete
  // Rows of `source` (display positions, in display order) dropped on this label.
  std::function<void(Table& source, const std::vector<int>& rows)> OnDropRows;
  // Another label dropped on this one.
  std::function<void(Label& source)> OnDropLabel;
};

class ListBox : public Control {
 public:
  // Design-time properties: a sorted list keeps its entries in text order
  // (SortedInsertPos); a multi-select list allows extended selection.
  virtual void Configure(bool sorted, bool multiSelect) = 0;
  virtual void Clear() = 0;
  virtual void AddItem(const std::string& text, int data) = 0;
  virtual int Count() const = 0;
  virtual std::string ItemText(int index) const = 0;
  virtual int ItemData(int index) const = 0;
  virtual void SetItemText(int index, const std::string& text) = 0;  // redraw in place
  // The current entry, -1 when none: in a single-selection list the selected
  // entry, in a multi-select list the entry with the focus, selected or not.
  virtual int ListIndex() const = 0;
  // Makes `index` current and selected (and only it), then raises OnClick as a click would.
  virtual void SetListIndex(int index) = 0;
  virtual bool Selected(int index) const = 0;
  virtual void SetSelected(int index, bool selected) = 0;
  Handler OnClick;
  Handler OnDblClick;
};

class TextBox : public Control {
 public:
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  virtual void SetLocked(bool locked) = 0;  // read-only
  virtual bool Locked() const = 0;
  std::function<void(int key)> OnKeyPress;  // kKeyEnter for Enter
  Handler OnLostFocus;
};

// Command buttons, picture-style or not.
class Button : public Control {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  Handler OnClick;
};

// Check boxes and option buttons; setting the value from code raises no event.
class Toggle : public Control {
 public:
  virtual void SetValue(bool on) = 0;
  virtual bool Value() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  Handler OnClick;  // after the value changed by the user
};

class MenuItem {
 public:
  virtual ~MenuItem() = default;
  virtual void SetVisible(bool visible) = 0;  // a hidden item and its shortcut do nothing
  virtual bool Visible() const = 0;
  // A caption set from code ("&1 Sample": '&' before the item's key, "&&" for '&').
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  // A disabled item is shown greyed; it and its shortcut do nothing.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetToolTip(const std::string& tip) = 0;
  // A check mark beside the caption (an item that turns something on or off).
  virtual void SetChecked(bool checked) { (void)checked; }
  Handler OnClick;
};

// One window's controls. Index -1 names a control that is not part of an array.
class Form {
 public:
  virtual ~Form() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  // Unloads the window without asking; OnUnload runs first.
  virtual void Close() = 0;
  virtual Label& GetLabel(std::string_view name, int index = -1) = 0;
  virtual ListBox& GetList(std::string_view name, int index = -1) = 0;
  virtual TextBox& GetText(std::string_view name, int index = -1) = 0;
  virtual Button& GetButton(std::string_view name, int index = -1) = 0;
  virtual Toggle& GetCheck(std::string_view name, int index = -1) = 0;
  virtual Toggle& GetOption(std::string_view name, int index = -1) = 0;
  virtual MenuItem& GetMenu(std::string_view name) = 0;
  virtual Table& GetTable(std::string_view name, int index = -1) = 0;
  virtual Chart& GetChart(std::string_view name, int index = -1) = 0;
  // The title's mark of unsaved changes, as the desktop shows it; a window
  // without one ignores it.
  virtual void SetModified(bool modified) { (void)modified; }
  // Watches these files and their folders; OnFilesChanged follows a change
  // soon after (a burst of writes gives one call). An empty list stops.
  virtual void WatchFiles(const std::vector<std::string>& paths) { (void)paths; }
  Handler OnUnload;        // the window is closing, by Close() or by its close box
  Handler OnActivate;      // the window became the active one again (the user came back to it)
  Handler OnFilesChanged;  // a file given to WatchFiles was written, replaced or removed
  // The user asks to close the window with its close box (or Escape in a
  // dialog): false keeps it open, true lets it unload. Close() does not ask.
  std::function<bool()> OnQueryUnload;
};

struct FileDialogOptions {
  std::string Title;
  std::string Filter;    // "All Files|*.*|League Files|*.tms"
  int FilterIndex = 1;   // 1-based, preselected
  std::string FileName;  // proposed
  std::string Folder;    // where the dialog starts; empty: the toolkit's own choice
};

enum class WindowId { TeamView, Roster, Lines, PlayerInfo, About, WhatsNew };

// What a window is asked to do as it opens. The main window's Set Game Roster
// opens the roster editor with slot 0's sweater numbers made unique first; the
// team view opens it on the slot as it is.
enum class OpenRequest { Plain, RenumberFirst };

// A sheet for the printer or a PDF file: HTML as a rich-text engine lays it
// out, always fitted to one page.
struct PrintDocument {
  std::string Title;  // the print job's and the PDF's title
  std::string Html;
  bool Landscape = false;
};

// What every window class needs from the platform besides its own controls.
class Toolkit {
 public:
  virtual ~Toolkit() = default;
  // Escape answers No to Yes/No and Cancel to Yes/No/Cancel; Enter presses
  // `defaultButton` (DefaultAnswer).
  virtual Answer MsgBox(const std::string& text, const std::string& title, Icon icon,
                        Buttons buttons, std::optional<Answer> defaultButton = {}) = 0;
  // The empty text when cancelled.
  virtual std::string InputBox(const std::string& prompt, const std::string& title) = 0;
  // An input box that hides what is typed; nothing when cancelled, so that an
  // empty answer and a cancel differ.
  virtual std::optional<std::string> PasswordBox(const std::string& prompt,
                                                 const std::string& title) = 0;
  // The chosen path, or the empty text when cancelled.
  virtual std::string ShowOpen(const FileDialogOptions& options) = 0;
  virtual std::string ShowSave(const FileDialogOptions& options) = 0;
  // Opens a window modally and returns when it has closed; the window carries
  // out `request` (see OpenRequest) as it loads.
  virtual void ShowModal(WindowId window, OpenRequest request = OpenRequest::Plain) = 0;
  // The user's manual, in a window of its own beside the main window (not modal).
  virtual void ShowHelp() {}
  // Puts one text on the clipboard in two forms: plain text and HTML.
  virtual void SetClipboard(const std::string& text, const std::string& html) = 0;
  // The print preview of a sheet, from which the user prints it (or not).
  virtual void PrintPreview(const PrintDocument& document) = 0;
  // The sheet as the bytes of a one-page PDF file; empty when it could not be made.
  virtual std::string PdfOf(const PrintDocument& document) = 0;
};

// Where a new entry goes in a sorted list: after every entry whose text sorts
// before it or equal to it. Texts sort as a Western desktop collation would,
// without regard to letter case, each letter of the league's code page beside
// its base letter (Å and Ä by A, Ø by O, Æ as AE, ß as SS); texts equal but for
// their accents put the plain one first. Other characters keep their code order.
int SortedInsertPos(const std::function<std::string(int)>& textAt, int count,
                    std::string_view text);

// The name of element `index` of a control array as the toolkit shows it: "lblPlayer(5)".
std::string ControlName(std::string_view name, int index);

}  // namespace ui
