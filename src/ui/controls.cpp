/*
 * Answers questions about a window's control declarations: KindName words a kind for messages,
 * Declares checks one kind, name and index against them, and ExpandControls lists every control
 * with its arrays spelt out.
 */
#include "ui/controls.h"

#include <algorithm>
#include <charconv>

#include "ui/ui.h"

namespace ui {

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "label";
    case ControlKind::List:
      return "list";
    case ControlKind::Text:
      return "text box";
    case ControlKind::Button:
      return "button";
    case ControlKind::Check:
      return "check box";
    case ControlKind::Option:
      return "option button";
    case ControlKind::Menu:
      return "menu item";
    case ControlKind::Table:
      return "table";
    case ControlKind::Chart:
      return "chart";
  }
  return "control";
}

bool Declares(ControlDecls controls, ControlKind kind, std::string_view name, int index) {
  // "mnuRecent(2)" with no index stands for mnuRecent with index 2.
  if (index < 0 && name.size() > 3 && name.back() == ')') {
    const auto open = name.rfind('(');
    // Needs at least one character between the brackets. In "mnuRecent(2)" the bracket is at 9 and
    // 11 < 12, so the name becomes mnuRecent with index 2.
    if (open != std::string_view::npos && open + 2 < name.size()) {
      const char* last = name.data() + name.size() - 1;
      int parsed = -1;
      const auto [end, error] = std::from_chars(name.data() + open + 1, last, parsed);
      // Every character up to ')' must be a digit and the value non-negative; otherwise the name
      // is matched exactly as written.
      if (error == std::errc() && end == last && parsed >= 0) {
        name = name.substr(0, open);
        index = parsed;
      }
    }
  }
  return std::any_of(controls.begin(), controls.end(), [&](const ControlDecl& c) {
    if (c.Kind != kind || c.Name != name) return false;
    // A single control answers only to a negative index; an array answers to First up to First +
    // Count - 1.
    if (c.Count == 0) return index < 0;
    return index >= c.First && index < c.First + c.Count;
  });
}

std::vector<DeclaredControl> ExpandControls(ControlDecls controls) {
  std::vector<DeclaredControl> all;
  for (const ControlDecl& c : controls) {
    if (c.Count == 0) {
      all.push_back({c.Kind, std::string(c.Name)});
      continue;
    }
    for (int i = c.First; i < c.First + c.Count; ++i)
      all.push_back({c.Kind, ControlName(c.Name, i)});
  }
  // Sorted by kind, then by the name's text, so "x(10)" comes before "x(2)".
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace ui
