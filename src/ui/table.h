#pragma once
// A table control: rows of cells under header captions, each row carrying an
// integer, sorted by one column at a time (a click on a header sorts by that
// column, a second click reverses it), with single or extended selection, and
// rows dragged from one table and dropped on another. The control keeps its rows
// in the order it shows them; row indexes are display positions.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui.h"

namespace ui {

class Table : public Control {
 public:
  // Design-time properties: the header captions (which fix the column count),
  // extended multiple selection, and whether rows may be dragged and dropped.
  virtual void SetColumns(const std::vector<std::string>& captions) = 0;
  virtual std::vector<std::string> Columns() const = 0;
  virtual void Configure(bool multiSelect, bool dragDrop) = 0;

  virtual void Clear() = 0;
  // A new row goes where the current sort puts it, after the rows that sort equal.
  // `keys`, when given, replace the shown texts in comparisons (one per column,
  // an empty key compares by the cell's text); `tips`, when given, are the
  // cells' tool tips (an empty one: none); `warn`, when given, marks the cells
  // shown in the warning colour.
  virtual void AddRow(const std::vector<std::string>& cells, int data,
                      const std::vector<std::string>& keys = {},
                      const std::vector<std::string>& tips = {},
                      const std::vector<bool>& warn = {}) = 0;
  virtual int RowCount() const = 0;
  virtual std::string Cell(int row, int column) const = 0;
  virtual void SetCell(int row, int column, const std::string& text) = 0;  // redraw in place
  virtual int RowData(int row) const = 0;

  // Sorts by `column` (ascending or not) from code, raising nothing; later rows
  // are inserted by the same order.
  virtual void SortBy(int column, bool ascending) = 0;
  virtual int SortColumn() const = 0;
  virtual bool SortAscending() const = 0;
  // Design-time: `column` sorts by its text alone, whole numbers included (a
  // name made of digits is still a name). Other columns sort numbers as numbers.
  void CompareAsText(int column) { textColumns_.push_back(column); }
  bool ComparesAsText(int column) const;
  // Design-time: the column that names a row (the text another program gets
  // when rows are dragged to it). The second column unless set.
  void SetNameColumn(int column) { nameColumn_ = column; }
  int NameColumn() const { return nameColumn_; }

  // The current row, -1 when none.
  virtual int CurrentRow() const = 0;
  // Makes `row` current and selected (and only it), then raises OnClick as a click would.
  virtual void SetCurrentRow(int row) = 0;
  virtual bool Selected(int row) const = 0;
  virtual void SetSelected(int row, bool selected) = 0;
  // Gives the table the keyboard focus.
  virtual void SetFocus() = 0;
  // The selected rows in display order.
  std::vector<int> SelectedRows() const;
  // The data of the selected rows in display order.
  std::vector<int> SelectedData() const;

  Handler OnClick;
  // A double-click on a row, or Enter on the current row.
  Handler OnDblClick;
  // Rows of `source` (display positions there, in display order) were dropped
  // on this table, on `atRow` (-1: below the last row). `source` may be this table.
  std::function<void(Table& source, const std::vector<int>& rows, int atRow)> OnDrop;

 private:
  std::vector<int> textColumns_;
  int nameColumn_ = 1;
};

// ---- the order every implementation keeps -----------------------------------

struct TableRow {
  std::vector<std::string> cells, keys;
  int data = 0;
  bool selected = false;
  std::vector<std::string> tips;
  std::vector<bool> warn;
};

// What a row is compared by in `column`: its key there, else its text.
std::string_view SortText(const TableRow& row, int column);
// Compares two cells: as numbers when both are whole numbers (blanks around them
// allowed), else as text without regard to ASCII letter case; `asText` compares
// numbers as text too. <0, 0 or >0.
int CompareCells(std::string_view a, std::string_view b, bool asText = false);
// Where a new row goes among rows already in order: after every row that sorts
// before it or equal to it.
int TableInsertPos(const std::vector<TableRow>& rows, const TableRow& row, int column,
                   bool ascending, bool asText = false);
// Reorders the rows by a column; rows that compare equal keep their order.
void SortTableRows(std::vector<TableRow>& rows, int column, bool ascending, bool asText = false);

}  // namespace ui
