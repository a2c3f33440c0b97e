#pragma once
// What the editors hand out of the program: tables as aligned plain text (for
// a forum's code block or a chat) and as HTML (for programs that take rich
// text, and for the printed sheet), and the heading every sheet carries.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "ui/columns.h"

namespace ui {

// A table to copy or print: column captions and alignments, then rows of cell
// texts (UTF-8). A row with one cell only is a section title across the table;
// a row of none is a blank line of the text (HTML leaves it out).
struct SheetTable {
  std::vector<std::string> Captions;
  std::vector<Align> Aligns;
  std::vector<std::vector<std::string>> Rows;
};

// Characters on screen, not bytes: a name with accents lines up with one without.
int TextWidth(std::string_view utf8);

// The table as lines of text, each column as wide as its widest cell, two
// blanks between columns, no blanks at line ends, every line ended by "\n".
std::string AlignedText(const SheetTable& table);

// &, <, > and " as HTML writes them.
std::string HtmlEscape(std::string_view text);

// The table as an HTML <table> with a header row; a section title spans every column.
std::string HtmlTable(
    const SheetTable& table,
    std::string_view attributes = "border=\"1\" cellspacing=\"0\" cellpadding=\"3\"");

// The date a sheet is headed with, in the local calendar: "13 December 2026".
std::string SheetDate(std::chrono::system_clock::time_point when);

// Cell texts as lists hold them, blank-padded to the stored width: the padding goes.
std::string TrimEnd(std::string_view text);
// Blanks at both ends go (a position code as the roster shows it, " C").
std::string Trim(std::string_view text);

}  // namespace ui
