/*
 * Turns a SheetTable into aligned plain text or an HTML table, with helpers for width, trimming,
 * escaping and the heading date. AlignedText measures each column in characters with TextWidth,
 * pads each cell by its column's alignment, and joins columns with two blanks. HtmlTable writes
 * the same rows as table cells. Both treat a one-cell row as a section title; an empty row becomes
 * a blank line in text and is dropped from HTML.
 */
#include "ui/sheet.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "base/utf8.h"

namespace ui {

// Counts decoded characters, not bytes: "Zoë" is 4 bytes and width 3. A byte that decodes with
// length 0 advances by one and counts as one, so the loop always ends.
int TextWidth(std::string_view utf8) {
  int width = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const base::Utf8Char c = base::DecodeUtf8At(utf8, at);
    at += c.Length == 0 ? 1 : c.Length;
    ++width;
  }
  return width;
}

std::string TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return std::string(text);
}

std::string Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return TrimEnd(text);
}

std::string AlignedText(const SheetTable& table) {
  const std::size_t columns = table.Captions.size();
  std::vector<int> widths(columns, 0);
  auto measure = [&](const std::vector<std::string>& cells) {
    // Section titles and empty rows do not widen any column.
    if (cells.size() < 2) return;  // a section title takes the room it needs
    // Cells beyond the caption count are neither measured nor written.
    for (std::size_t c = 0; c < columns && c < cells.size(); ++c)
      widths[c] = std::max(widths[c], TextWidth(cells[c]));
  };
  measure(table.Captions);
  for (const auto& row : table.Rows) measure(row);

  auto line = [&](const std::vector<std::string>& cells) {
    // A section title is written alone, with its leading blanks kept.
    if (cells.size() == 1) return TrimEnd(cells[0]) + "\n";
    std::string out;
    for (std::size_t c = 0; c < columns; ++c) {
      const std::string cell = c < cells.size() ? cells[c] : std::string();
      const int pad = widths[c] - TextWidth(cell);
      const Align align = c < table.Aligns.size() ? table.Aligns[c] : Align::Left;
      // Centring puts the odd blank after the cell: a cell "ab" in a column 5 wide gets 1 blank
      // before and 2 after.
      const int before = align == Align::Right ? pad : align == Align::Centre ? pad / 2 : 0;
      if (c > 0) out += "  ";
      out += std::string(static_cast<std::size_t>(before), ' ') + cell +
             std::string(static_cast<std::size_t>(pad - before), ' ');
    }
    // Trimming removes the padding of the last columns, so no line ends in blanks.
    return TrimEnd(out) + "\n";
  };
  std::string text = line(table.Captions);
  for (const auto& row : table.Rows) text += line(row);
  return text;
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

namespace {

const char* AlignAttribute(Align align) {
  switch (align) {
    case Align::Right:
      return " align=\"right\"";
    case Align::Centre:
      return " align=\"center\"";
    case Align::Left:
      break;
  }
  return "";
}

}  // namespace

std::string HtmlTable(const SheetTable& table, std::string_view attributes) {
  const std::size_t columns = table.Captions.size();
  auto align = [&](std::size_t c) {
    return AlignAttribute(c < table.Aligns.size() ? table.Aligns[c] : Align::Left);
  };
  // The attributes are inserted as given, unescaped.
  std::string html = "<table " + std::string(attributes) + ">\n<tr>";
  for (std::size_t c = 0; c < columns; ++c)
    html += std::string("<th") + align(c) + ">" + HtmlEscape(table.Captions[c]) + "</th>";
  html += "</tr>\n";
  for (const auto& row : table.Rows) {
    if (row.empty()) continue;  // a blank line of the text
    // The title spans as many columns as there are captions.
    if (row.size() == 1) {
      html += "<tr><th colspan=\"" + std::to_string(columns) + "\" align=\"left\">" +
              HtmlEscape(row[0]) + "</th></tr>\n";
      continue;
    }
    html += "<tr>";
    for (std::size_t c = 0; c < columns; ++c) {
      // A short row gets empty cells; cells beyond the caption count are dropped.
      const std::string cell = c < row.size() ? row[c] : std::string();
      html += std::string("<td") + align(c) + ">" + HtmlEscape(cell) + "</td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

std::string SheetDate(std::chrono::system_clock::time_point when) {
  static constexpr std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  const std::time_t time = std::chrono::system_clock::to_time_t(when);
  const std::tm* local = std::localtime(&time);
  // When localtime fails, the heading date is empty.
  if (local == nullptr) return {};
  // tm_mon runs from 0 to 11, indexing kMonths; tm_year counts years from 1900.
  return std::to_string(local->tm_mday) + " " + kMonths[static_cast<std::size_t>(local->tm_mon)] +
         " " + std::to_string(local->tm_year + 1900);
}

}  // namespace ui
