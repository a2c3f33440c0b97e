/*
 * Implements the order every Table implementation keeps, plus the Table base's selection helpers.
 * Cells compare as whole numbers when both parse as such, otherwise by text without regard to
 * case. TableInsertPos and SortTableRows both go through CompareRows, so an inserted row lands
 * where a stable sort would put it, after the rows that compare equal.
 */
#include "ui/table.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace ui {

namespace {

// Blanks at both ends are skipped, one leading "-" is allowed, and the rest must be digits. " 42 "
// gives 42, while "4 2", "-", "+5" and blank give nothing. The guard stops before the value can
// pass about 10^13, far inside long long.
std::optional<long long> WholeNumber(std::string_view text) {
  std::size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && text[i] == '-') negative = true, ++i;
  if (i == end) return std::nullopt;
  long long value = 0;
  for (; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i])) || value > 1'000'000'000'000LL)
      return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// Compares byte by byte; a prefix sorts first, so "ab" comes before "abc".
int CompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int CompareRows(const TableRow& a, const TableRow& b, int column, bool ascending, bool asText) {
  const int order = CompareCells(SortText(a, column), SortText(b, column), asText);
  // Negating the result for descending order keeps equal rows equal, so stability still holds.
  return ascending ? order : -order;
}

}  // namespace

std::vector<int> Table::SelectedRows() const {
  std::vector<int> rows;
  for (int r = 0; r < RowCount(); ++r)
    if (Selected(r)) rows.push_back(r);
  return rows;
}

std::vector<int> Table::SelectedData() const {
  std::vector<int> data;
  for (const int r : SelectedRows()) data.push_back(RowData(r));
  return data;
}

std::string_view SortText(const TableRow& row, int column) {
  const auto c = static_cast<std::size_t>(column);
  // A negative column means no sort column, and everything compares equal.
  if (column < 0) return {};
  if (c < row.keys.size() && !row.keys[c].empty()) return row.keys[c];
  if (c < row.cells.size()) return row.cells[c];
  return {};
}

bool Table::ComparesAsText(int column) const {
  return std::find(textColumns_.begin(), textColumns_.end(), column) != textColumns_.end();
}

int CompareCells(std::string_view a, std::string_view b, bool asText) {
  if (asText) return CompareNoCase(a, b);
  const auto x = WholeNumber(a), y = WholeNumber(b);
  // Numbers compare as numbers only when both sides parse: "10" comes after "9", but "10" against
  // "x" compares as text.
  if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
  return CompareNoCase(a, b);
}

int TableInsertPos(const std::vector<TableRow>& rows, const TableRow& row, int column,
                   bool ascending, bool asText) {
  int pos = static_cast<int>(rows.size());
  // Unsorted tables append.
  if (column < 0) return pos;
  while (pos > 0 && CompareRows(rows[pos - 1], row, column, ascending, asText) > 0) --pos;
  return pos;
}

void SortTableRows(std::vector<TableRow>& rows, int column, bool ascending, bool asText) {
  // A negative column leaves the rows in their current order.
  if (column < 0) return;
  std::stable_sort(rows.begin(), rows.end(), [&](const TableRow& a, const TableRow& b) {
    return CompareRows(a, b, column, ascending, asText) < 0;
  });
}

}  // namespace ui
