/*
 * Holds a table's rows in display order and acts out a user's clicks, header clicks, Enter and
 * drags on them. Adding and sorting place rows by the shared ui sort rules and keep `current` on
 * the row it pointed at. Clicks reset the selection before OnClick runs, and a drag passes the
 * selected rows to the target's OnDrop.
 */
#include "support/fake_table.h"

namespace test {

void FakeTable::AddRow(const std::vector<std::string>& cells, int data,
                       const std::vector<std::string>& keys, const std::vector<std::string>& tips,
                       const std::vector<bool>& warn) {
  ui::TableRow row{cells, keys, data, false, tips, warn};
  // New rows start unselected and go where the current sort column and direction put them, so the
  // rows stay in order without a call to SortBy.
  const int pos = ui::TableInsertPos(rows, row, sortColumn, ascending, ComparesAsText(sortColumn));
  rows.insert(rows.begin() + pos, std::move(row));
  // Keeps `current` on the same row: with current 2 and a row inserted at 1, current becomes 3,
  // while -1 stays -1 for any pos of 0 or more.
  if (current >= pos) ++current;
}

std::string FakeTable::Tip(int row, int column) const {
  const auto& tips = At(row).tips;
  // A negative column becomes a huge size and so, like a column past the end, yields the empty
  // text; a row out of range throws from rows.at.
  const auto c = static_cast<std::size_t>(column);
  return c < tips.size() ? tips[c] : std::string();
}

bool FakeTable::Warned(int row, int column) const {
  const auto& warn = At(row).warn;
  const auto c = static_cast<std::size_t>(column);
  return c < warn.size() && warn[c];
}

std::string FakeTable::Cell(int row, int column) const {
  const auto& cells = At(row).cells;
  const auto c = static_cast<std::size_t>(column);
  return c < cells.size() ? cells[c] : std::string();
}

void FakeTable::SetCell(int row, int column, const std::string& text) {
  auto& r = At(row);
  const auto c = static_cast<std::size_t>(column);
  if (c >= r.cells.size()) r.cells.resize(c + 1);
  r.cells[c] = text;
  // The key for that column, if there is one, is emptied so it no longer goes with text it was not
  // given for.
  if (c < r.keys.size()) r.keys[c].clear();
}

void FakeTable::SortBy(int column, bool asc) {
  sortColumn = column;
  ascending = asc;
  // The current row follows its row: tag each row with where it stood.
  std::vector<ui::TableRow> tagged = rows;
  // The copy's data holds each row's old index, so after the sort it tells which original row,
  // with its own data, lands at each place.
  for (std::size_t i = 0; i < tagged.size(); ++i) tagged[i].data = static_cast<int>(i);
  ui::SortTableRows(tagged, column, asc, ComparesAsText(column));
  std::vector<ui::TableRow> sorted;
  int newCurrent = -1;
  for (std::size_t i = 0; i < tagged.size(); ++i) {
    // Rows A, B, C with current 2, sorted so that C comes first, give tags 2, 1, 0 and current 0;
    // with no current row nothing matches and it stays -1.
    if (tagged[i].data == current) newCurrent = static_cast<int>(i);
    sorted.push_back(rows[static_cast<std::size_t>(tagged[i].data)]);
  }
  rows = std::move(sorted);
  current = newCurrent;
}

void FakeTable::SetCurrentRow(int row) {
  for (auto& r : rows) r.selected = false;
  current = row;
  if (row >= 0) At(row).selected = true;
  if (OnClick) OnClick();
}

void FakeTable::CtrlClick(int row) {
  if (!multiSelect) return Click(row);
  At(row).selected = true;
  current = row;
  if (OnClick) OnClick();
}

void FakeTable::DblClick(int row) {
  Click(row);
  if (OnDblClick) OnDblClick();
}

void FakeTable::PressEnter() {
  if (current >= 0 && OnDblClick) OnDblClick();
}

void FakeTable::ClickHeader(int column) {
  SortBy(column, column == sortColumn ? !ascending : true);
}

void FakeTable::DragTo(FakeTable& target, int row, int atRow) {
  if (!dragDrop || !target.dragDrop) return;
  if (!At(row).selected) Click(row);
  const std::vector<int> dragged = SelectedRows();
  if (target.OnDrop) {
    // Copied first so the handler stays alive if it replaces target.OnDrop while it runs.
    const auto drop = target.OnDrop;
    drop(*this, dragged, atRow);
  }
}

int FakeTable::Find(const std::string& text, int column) const {
  for (int r = 0; r < RowCount(); ++r)
    if (Cell(r, column) == text) return r;
  return -1;
}

std::vector<std::string> FakeTable::ColumnTexts(int column) const {
  std::vector<std::string> out;
  for (int r = 0; r < RowCount(); ++r) out.push_back(Cell(r, column));
  return out;
}

std::vector<int> FakeTable::Datas() const {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r.data);
  return out;
}

}  // namespace test
