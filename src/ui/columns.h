#pragma once
// A table's columns declared once: the name code and tests know a column by,
// its header caption, its width and alignment for the form that shows it, and
// how a row of the window's own kind gives its cell text, sort key and tip. The
// window adds rows from the declaration and its form lays the table out from it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class Align { Left, Centre, Right };

// What a form needs of a column.
struct ColumnLayout {
  std::string_view Name;
  std::string_view Caption;
  int Width = 0;  // in digits of the table's font; the form adds the header's needs
  Align Alignment = Align::Left;
  bool Stretch = false;  // takes the room left over
};

// A column of a table whose rows show a `Row`.
template <class Row>
struct Column : ColumnLayout {
  std::string (*Text)(const Row&) = nullptr;
  // What the column sorts by when not its text (a position code sorts C, LW,
  // RW, D, G); none: the text.
  std::string (*SortKey)(const Row&) = nullptr;
  // The tip a cell shows; none: no tip.
  std::string (*Tip)(const Row&) = nullptr;
  // Whether the cell shows in the warning colour; none: never.
  bool (*Warn)(const Row&) = nullptr;
};

// The index of the column named `name`, -1 when none is.
template <class Row>
int ColumnIndex(std::span<const Column<Row>> columns, std::string_view name) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].Name == name) return static_cast<int>(i);
  return -1;
}

template <class Row>
std::vector<ColumnLayout> Layouts(std::span<const Column<Row>> columns) {
  return {columns.begin(), columns.end()};
}

template <class Row>
std::vector<std::string> Captions(std::span<const Column<Row>> columns) {
  std::vector<std::string> captions;
  for (const auto& column : columns) captions.emplace_back(column.Caption);
  return captions;
}

// One row's cells, sort keys and tips, column by column.
struct RowTexts {
  std::vector<std::string> Cells, Keys, Tips;
  std::vector<bool> Warn;
};
template <class Row>
RowTexts TextsOf(std::span<const Column<Row>> columns, const Row& row) {
  RowTexts texts;
  for (const auto& column : columns) {
    texts.Cells.push_back(column.Text ? column.Text(row) : std::string());
    texts.Keys.push_back(column.SortKey ? column.SortKey(row) : std::string());
    texts.Tips.push_back(column.Tip ? column.Tip(row) : std::string());
    texts.Warn.push_back(column.Warn ? column.Warn(row) : false);
  }
  return texts;
}

}  // namespace ui
