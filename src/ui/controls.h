#pragma once
// A window's controls declared once: each control's name, kind and index range.
// The window class reaches its controls by these names, its Qt form builds
// exactly these, and the test toolkit refuses any control a window does not
// declare, so a misspelt name fails instead of making a control of its own.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class ControlKind { Label, List, Text, Button, Check, Option, Menu, Table, Chart };

struct ControlDecl {
  std::string_view Name;
  ControlKind Kind;
  int Count = 0;  // 0: a single control, reached with index -1; else an array
  int First = 0;  // the array's first index
};

using ControlDecls = std::span<const ControlDecl>;

// The declarations of a window made of parts (its own controls and a shared panel).
template <std::size_t A, std::size_t B>
constexpr std::array<ControlDecl, A + B> JoinControls(const std::array<ControlDecl, A>& a,
                                                      const std::array<ControlDecl, B>& b) {
  std::array<ControlDecl, A + B> all{};
  for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
  return all;
}

// "label", "text box", ...: for messages about a control.
const char* KindName(ControlKind kind);

// True when `controls` hold a control of `kind` named `name` with `index`. A
// menu item of an array comes with its index in the name ("mnuRecent(2)", -1).
bool Declares(ControlDecls controls, ControlKind kind, std::string_view name, int index);

struct DeclaredControl {
  ControlKind Kind;
  std::string Name;  // as the toolkit shows it: "lblPlayer(5)"
  bool operator==(const DeclaredControl&) const = default;
  auto operator<=>(const DeclaredControl&) const = default;
};

// Every control of `controls` one by one, arrays expanded, sorted by kind and name.
std::vector<DeclaredControl> ExpandControls(ControlDecls controls);

}  // namespace ui
