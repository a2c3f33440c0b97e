#pragma once
// ui::Table without a screen: rows kept in display order by the same rules as
// the Qt table, and the user's clicks, header clicks, Enter and drags.

#include <string>
#include <vector>

#include "ui/table.h"

namespace test {

class FakeTable : public ui::Table {
 public:
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetToolTip(const std::string& t) override { toolTip = t; }
  void SetColumns(const std::vector<std::string>& c) override { columns = c; }
  std::vector<std::string> Columns() const override { return columns; }
  void Configure(bool m, bool d) override { multiSelect = m, dragDrop = d; }
  void Clear() override { rows.clear(), current = -1; }
  void AddRow(const std::vector<std::string>& cells, int data,
              const std::vector<std::string>& keys = {}, const std::vector<std::string>& tips = {},
              const std::vector<bool>& warn = {}) override;
  // Whether a cell shows in the warning colour.
  bool Warned(int row, int column) const;
  // The tool tip of a cell, the empty text when it has none.
  std::string Tip(int row, int column) const;
  int RowCount() const override { return static_cast<int>(rows.size()); }
  std::string Cell(int row, int column) const override;
  void SetCell(int row, int column, const std::string& text) override;
  int RowData(int row) const override { return At(row).data; }
  void SortBy(int column, bool ascending) override;
  int SortColumn() const override { return sortColumn; }
  bool SortAscending() const override { return ascending; }
  int CurrentRow() const override { return current; }
  void SetCurrentRow(int row) override;
  bool Selected(int row) const override { return At(row).selected; }
  void SetSelected(int row, bool s) override { At(row).selected = s; }
  void SetFocus() override { focused = true; }

  // What a user does: a click selects only that row; a ctrl-click adds it.
  void Click(int row) { SetCurrentRow(row); }
  void CtrlClick(int row);
  void DblClick(int row);  // the click before it, then the double-click
  void PressEnter();       // on the current row
  // A click on a header: that column, ascending; again, the other way.
  void ClickHeader(int column);
  // Drags the selected rows (a drag of an unselected row selects it alone
  // first, as a press does) and drops them on `target` at `atRow`. Without
  // drag and drop on both tables nothing happens.
  void DragTo(FakeTable& target, int row, int atRow = -1);

  // The first row whose cell in `column` is `text` (-1 when none).
  int Find(const std::string& text, int column = 1) const;
  std::vector<std::string> ColumnTexts(int column) const;
  std::vector<int> Datas() const;

  bool visible = true, multiSelect = false, dragDrop = false, focused = false;
  std::string toolTip;
  std::vector<std::string> columns;
  std::vector<ui::TableRow> rows;
  int current = -1, sortColumn = -1;
  bool ascending = true;

 private:
  ui::TableRow& At(int row) { return rows.at(static_cast<std::size_t>(row)); }
  const ui::TableRow& At(int row) const { return rows.at(static_cast<std::size_t>(row)); }
};

}  // namespace test
