#include "ui/ui.h"

#include <array>
#include <string>
#include <vector>

#include "base/utf8.h"

namespace ui {

namespace {

// One character of a list text, decoded from UTF-8. A byte that does not
// start a valid sequence stands for itself past every character, so odd text
// still sorts, after all real text.
constexpr char32_t kStrayByte = 0x110000;

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const base::Utf8Char c = base::DecodeUtf8At(text, i);
    if (c.Length == 0) {
      out.push_back(kStrayByte + static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    out.push_back(c.Code);
    i += c.Length;
  }
  return out;
}

char32_t Lower(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x160:  // S caron
    case 0x17D:  // Z caron
    case 0x152:  // OE
      return c + 1;
    case 0x178:  // Y diaeresis
      return 0xFF;
    default:
      return c;
  }
}

// Base letters of the lower-case letters à to ÿ (0xE0 to 0xFF); ÷ has none.
constexpr std::array<std::u32string_view, 32> kLatinBase = {
    U"a", U"a", U"a", U"a", U"a", U"a", U"ae", U"c",  // à á â ã ä å æ ç
    U"e", U"e", U"e", U"e", U"i", U"i", U"i",  U"i",  // è é ê ë ì í î ï
    U"d", U"n", U"o", U"o", U"o", U"o", U"o",  U"",   // ð ñ ò ó ô õ ö ÷
    U"o", U"u", U"u", U"u", U"u", U"y", U"th", U"y",  // ø ù ú û ü ý þ ÿ
};

// The base letters of a lower-case letter of the league's code page
// (Windows-1252): accents dropped, the ligatures and the sharp s spelt out.
// Empty for anything else, which is its own base.
std::u32string_view Base(char32_t lower) {
  if (lower >= 0xE0 && lower <= 0xFF) return kLatinBase[lower - 0xE0];
  switch (lower) {
    case 0xDF:  // sharp s
      return U"ss";
    case 0x161:  // s caron
      return U"s";
    case 0x17E:  // z caron
      return U"z";
    case 0x153:  // oe
      return U"oe";
    case 0x192:  // f hook
      return U"f";
    default:
      return {};
  }
}

struct SortKey {
  std::u32string Letters;  // first level: base letters, case and accents ignored
  std::u32string Accents;  // second level: the letters with their accents, case ignored
};

SortKey KeyOf(std::string_view text) {
  SortKey key;
  for (const char32_t c : Decode(text)) {
    const char32_t lower = Lower(c);
    const std::u32string_view base = Base(lower);
    if (base.empty())
      key.Letters += lower;
    else
      key.Letters += base;
    key.Accents += lower;
  }
  return key;
}

// A text comparison in the manner of a desktop's collation for Western
// languages: letters with accents sort beside their base letter, case is
// ignored, and only texts equal but for their accents are ordered by them.
// Other characters keep their code order (digits and signs before letters).
int Collate(std::string_view a, std::string_view b) {
  const SortKey ka = KeyOf(a), kb = KeyOf(b);
  if (const int c = ka.Letters.compare(kb.Letters); c != 0) return c < 0 ? -1 : 1;
  if (const int c = ka.Accents.compare(kb.Accents); c != 0) return c < 0 ? -1 : 1;
  return 0;
}

}  // namespace

int SortedInsertPos(const std::function<std::string(int)>& textAt, int count,
                    std::string_view text) {
  int pos = count;
  while (pos > 0 && Collate(textAt(pos - 1), text) > 0) --pos;
  return pos;
}

Answer DefaultAnswer(Buttons buttons, std::optional<Answer> chosen) {
  if (chosen) return *chosen;
  return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

std::string ControlName(std::string_view name, int index) {
  std::string result(name);
  if (index >= 0) result += "(" + std::to_string(index) + ")";
  return result;
}

}  // namespace ui
