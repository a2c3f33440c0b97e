/*
 * Checks where ui::SortedInsertPos places a new text in a list that is already sorted, building
 * each list one text at a time. The cases fix the collation. Accented letters and ligatures sort
 * beside their base letters, and case is ignored. A plain word precedes the same word with an
 * accent, and equal texts keep their arrival order. Bytes outside the known letters go after all
 * of them.
 */
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The entries of a sorted list after adding `texts` one by one, as a list box does.
std::vector<std::string> Sorted(const std::vector<std::string>& texts) {
  // Inserting at the returned position keeps the list sorted at every step. Equal texts come out
  // in the order added only because the position falls after any equal entries already there.
  std::vector<std::string> list;
  for (const std::string& text : texts) {
    // The callback reads entry i and the count bounds the search, so SortedInsertPos works without
    // seeing the container.
    const int pos =
        ui::SortedInsertPos([&list](int i) { return list[static_cast<std::size_t>(i)]; },
                            static_cast<int>(list.size()), text);
    list.insert(list.begin() + pos, text);
  }
  return list;
}

TEST(SortedInsertPos, AccentedLettersSortBesideTheirBaseLetter) {
  // In the third case elan goes first. Elan, equal to elan once case is ignored, lands after it
  // but still before the accented form.
  const struct {
    const char* what;
    std::vector<std::string> added;
    std::vector<std::string> sorted;
  } cases[] = {
      {"Nordic and French names among plain ones",
       {"Zed",
        "\xC3\x96"
        "berg",
        "\xC3\x85"
        "berg",
        "Adams", "\xC3\x89mile", "Olsen", "Evans"},
       {"\xC3\x85"
        "berg",
        "Adams", "\xC3\x89mile", "Evans",
        "\xC3\x96"
        "berg",
        "Olsen", "Zed"}},
      {"letter case is ignored, accented or not",
       {"\xC3\xA9tienne", "Eric", "\xC3\x89tienne", "emma"},
       {"emma", "Eric", "\xC3\xA9tienne", "\xC3\x89tienne"}},
      {"a plain word comes before the same word with an accent",
       {"\xC3\xA9lan", "elan", "Elan"},
       {"elan", "Elan", "\xC3\xA9lan"}},
      {"ligatures and sharp s read as their letters",
       {"Stra\xC3\x9F"
        "e",
        "Strasse", "Strat", "\xC3\x86sir", "Aesop", "Afton", "\xC5\x92uvre", "Oeste", "Ofelia"},
       {"\xC3\x86sir", "Aesop", "Afton", "Oeste", "\xC5\x92uvre", "Ofelia", "Strasse",
        "Stra\xC3\x9F"
        "e",
        "Strat"}},
      {"the code page's other letters",
       {"\xC5\xBD"
        "ak",
        "Zab",
        "\xC5\xA0"
        "imon",
        "Sam",
        "\xC3\x91"
        "u\xC3\xB1"
        "ez",
        "Noel",
        "\xC3\x87"
        "elik",
        "Carl",
        "\xC3\x98"
        "degaard",
        "Odin",
        "\xC3\x9D"
        "r",
        "Yves"},
       {"Carl",
        "\xC3\x87"
        "elik",
        "Noel",
        "\xC3\x91"
        "u\xC3\xB1"
        "ez",
        "\xC3\x98"
        "degaard",
        "Odin", "Sam",
        "\xC5\xA0"
        "imon",
        "\xC3\x9D"
        "r",
        "Yves", "Zab",
        "\xC5\xBD"
        "ak"}},
      {"ASCII keeps its order: digits and signs, then letters without case",
       {"zed", "Adams", "burns", "*Carter", "10th", "Carter"},
       {"*Carter", "10th", "Adams", "burns", "Carter", "zed"}},
      {"equal texts keep the order they came in; a prefix comes first",
       {"Lee", "Leeds", "LEE", "lee"},
       {"Lee", "LEE", "lee", "Leeds"}},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE adds the case's description to any failure reported during this iteration.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Sorted(c.added), c.sorted);
  }
}

TEST(SortedInsertPos, OddBytesSortWithoutHarm) {
  // Text that is not valid UTF-8, a NUL and characters outside the code page
  // still find a place, after the letters.
  const std::vector<std::string> sorted =
      Sorted({"\xE2\x82\xAC"
              "uro",
              std::string("A\0b", 3), "\xFF\xFE", "Abe", "\xE4\xB8\xAD"});
  // The length constructor keeps the embedded NUL, and NUL compares below b, so that text precedes
  // Abe. The texts outside the code page follow in the order of their first bytes.
  EXPECT_EQ(sorted, (std::vector<std::string>{std::string("A\0b", 3), "Abe",
                                              "\xE2\x82\xAC"
                                              "uro",
                                              "\xE4\xB8\xAD", "\xFF\xFE"}));
}

}  // namespace
