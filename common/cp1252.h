#pragma once
// Windows-1252, the code page of every text file of the program folder.
// It is not Latin-1: 0x80-0x9F hold the euro sign, the typographic quotes,
// œ, Œ, Š, Ÿ... Inside the programs text is Unicode (UTF-8).

#include <string>
#include <string_view>

namespace tess::cp1252 {

// Decodes Windows-1252 bytes to UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control characters
// of the same number, as Windows itself does, so that they survive a round
// trip instead of being lost.
std::string toUtf8(std::string_view bytes);

// The Unicode character of one Windows-1252 byte (always in the BMP), as
// toUtf8 decodes it; for callers that build their own strings.
char16_t toUnicode(unsigned char byte);

// Encodes UTF-8 to Windows-1252. A character the code page cannot hold, and
// every byte of malformed UTF-8, becomes `replacement`.
std::string fromUtf8(std::string_view utf8, char replacement = '?');

// True when every character of `utf8` (well-formed UTF-8) has a
// Windows-1252 byte, so that fromUtf8 loses nothing.
bool canEncode(std::string_view utf8);

}  // namespace tess::cp1252
