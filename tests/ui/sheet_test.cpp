// Tables as aligned text and as HTML, for the clipboard and the printed sheets.
#include "ui/sheet.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using ui::Align;

// Widths count characters, so the name with two-byte letters pads like any 10-character name, and
// the 18-character "Mats Ekholm-Winter" sets the name column at 18 plus a two-space gap.
TEST(AlignedText, LinesUpColumnsByCharactersNotBytes) {
  // A one-cell row is a section title printed as it stands, and an empty row prints an empty line.
  const ui::SheetTable table{
      {"#", "Name", "Pos", "Note"},
      {Align::Right, Align::Left, Align::Centre, Align::Left},
      {{"Game Roster"},
       {"9", "Zo\xC3\xAB \xC3\x84rlund", "C", ""},  // two characters of two bytes each
       {"27", "Bo Li", "LW", "S3"},
       {},
       {"Farm Roster (1)"},
       {"5", "Mats Ekholm-Winter", "D", "a note wider than its caption"}}};
  // Right-aligned numbers pad on the left, and columns sit two spaces apart. A centred column puts
  // an odd spare space on the right, so LW in width 3 becomes "LW ". Trailing spaces are dropped,
  // as after C in the first player line.
  EXPECT_EQ(ui::AlignedText(table),
            " #  Name                Pos  Note\n"
            "Game Roster\n"
            " 9  Zo\xC3\xAB \xC3\x84rlund           C\n"
            "27  Bo Li               LW   S3\n"
            "\n"
            "Farm Roster (1)\n"
            " 5  Mats Ekholm-Winter   D   a note wider than its caption\n");
}

TEST(AlignedText, SectionTitlesDoNotWidenColumns) {
  const ui::SheetTable table{{"A", "B"},
                             {Align::Left, Align::Right},
                             {{"A title much wider than both columns"}, {"x", "1"}}};
  // Titles take no part in the widths, so A and B stay one character wide.
  EXPECT_EQ(ui::AlignedText(table), "A  B\nA title much wider than both columns\nx  1\n");
}

TEST(TextWidth, CountsCharacters) {
  EXPECT_EQ(ui::TextWidth(""), 0);
  EXPECT_EQ(ui::TextWidth("abc"), 3);
  // The leading two-byte sequence counts once, so 7 bytes give a width of 6.
  EXPECT_EQ(ui::TextWidth("\xC3\x84rlund"), 6);
  EXPECT_EQ(ui::TextWidth("\xE2\x96\x88\xE2\x96\x8F"), 2);  // bar blocks
  EXPECT_EQ(ui::TextWidth("a\xFF"
                          "b"),
            3);  // a stray byte counts as one
}

TEST(HtmlTable, EscapesCellsSpansTitlesAndAligns) {
  const ui::SheetTable table{{"Name", "OV"},
                             {Align::Left, Align::Right},
                             {{"Lines & <units>"}, {"Dan \"Ice\" <Roy>", "71"}, {}}};
  // Header cells are th, and a title is a th spanning both columns with an explicit left align.
  // Only the right-aligned column carries an align attribute, and the trailing empty row writes
  // nothing.
  EXPECT_EQ(ui::HtmlTable(table),
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
            "<tr><th>Name</th><th align=\"right\">OV</th></tr>\n"
            "<tr><th colspan=\"2\" align=\"left\">Lines &amp; &lt;units&gt;</th></tr>\n"
            "<tr><td>Dan &quot;Ice&quot; &lt;Roy&gt;</td><td align=\"right\">71</td></tr>\n"
            "</table>\n");
}

TEST(SheetDate, NamesTheDayMonthAndYear) {
  using namespace std::chrono;
  // Noon UTC is the same day in every time zone the tests may run in.
  EXPECT_EQ(ui::SheetDate(sys_days(year{2026} / December / 13) + hours(12)), "13 December 2026");
  EXPECT_EQ(ui::SheetDate(sys_days(year{2027} / January / 1) + hours(12)), "1 January 2027");
}

TEST(Trim, DropsPaddingOnly) {
  EXPECT_EQ(ui::TrimEnd("Bo Li                 "), "Bo Li");
  // The length constructor keeps the NULs, and TrimEnd drops them just as it drops spaces.
  EXPECT_EQ(ui::TrimEnd(std::string("Bo\0\0", 4)), "Bo");
  EXPECT_EQ(ui::Trim(" C"), "C");
  EXPECT_EQ(ui::Trim("  Two words  "), "Two words");
}

}  // namespace
