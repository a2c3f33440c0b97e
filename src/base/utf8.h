#pragma once
// UTF-8 decoding shared by every layer: the texts on screen are UTF-8, the
// league's files hold a single-byte code page.

#include <cstddef>
#include <string_view>

namespace base {

// One character of UTF-8 text. Length 0: the bytes at that place do not start
// a character (a stray byte, a cut sequence, an overlong form, a surrogate or
// a value past U+10FFFF); a reader steps over one byte and goes on.
struct Utf8Char {
  char32_t Code = 0;
  std::size_t Length = 0;
};

Utf8Char DecodeUtf8At(std::string_view text, std::size_t at);

}  // namespace base
