/*
 * Converts text between UTF-16, UTF-8 and little-endian UTF-16 bytes. Towards UTF-8, surrogate
 * pairs are joined into code points, which the single-character AppendUtf8 encodes. FromUtf8 goes
 * the other way, decoding and checking each sequence before PutUtf16 writes it. Both directions
 * put U+FFFD in place of what is ill-formed and carry on, so no conversion reports an error.
 */
#include "platform/text/utf.h"

#include <bit>
#include <cstring>

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Writes the code units of `c` at `put` and returns the place after them.
char16_t* PutUtf16(char16_t* put, char32_t c) {
  if (c < 0x10000) {
    *put++ = static_cast<char16_t>(c);
    return put;
  }
  // Leaves 20 bits, ten for each surrogate. U+1F600 becomes 0xF600, whose upper bits 0x3D give
  // 0xD83D and whose lower bits 0x200 give 0xDE00.
  c -= 0x10000;
  *put++ = static_cast<char16_t>(0xD800 + (c >> 10));
  *put++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  return put;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // The lead byte takes the bits above the lowest six, and each following byte takes six more:
    // U+00E9 gives C3 A9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  // A lower bound, as each code unit yields at least one byte; text beyond ASCII grows further.
  out.reserve(text.size());
  AppendUtf8(out, text);
  return out;
}

void AppendUtf8(std::string& out, std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      // The next unit is consumed only when it completes the pair. Otherwise it gets its own turn
      // in the loop, so a letter after a lone high surrogate is kept.
      if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        ++i;
      } else {
        c = kReplacement;
      }
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
}

std::u16string FromUtf8(std::string_view text) {
  // No text has more UTF-16 code units than UTF-8 bytes: the result is written in place and cut.
  std::u16string out(text.size(), u'\0');
  char16_t* put = out.data();
  const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    // Runs of ASCII, most of any text, are widened a block of bytes at a time.
    constexpr std::size_t kBlock = sizeof(std::uint64_t);
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    for (std::uint64_t block; i + kBlock <= size; i += kBlock, put += kBlock) {
      std::memcpy(&block, bytes + i, kBlock);
      // A set high bit marks a byte outside ASCII. The whole block is then left to the decoder
      // below, which takes one character before blocks are tried again from the new position.
      if ((block & kHighBits) != 0) break;
      for (std::size_t k = 0; k < kBlock; ++k) put[k] = bytes[i + k];
    }
    if (i == size) break;
    const std::uint8_t lead = bytes[i];
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      c = lead & 0x07;
    }
    // The length is still 0 for a stray continuation byte or a lead from 0xF8 up. The size test
    // keeps the loop below from reading past the end when the last sequence is cut off.
    bool ok = length > 0 && i + length <= size;
    for (int k = 1; ok && k < length; ++k) {
      const std::uint8_t next = bytes[i + k];
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses a character spelled with more bytes than it needs (C0 80 decodes to 0, below the
    // minimum 0x80 for two bytes), values beyond Unicode and encoded surrogates.
    if (ok && (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    if (!ok) {
      *put++ = static_cast<char16_t>(kReplacement);
      // Only the lead byte is skipped, so the bytes after it are examined afresh: E2 82 41 gives
      // U+FFFD twice and then "A". One unit per skipped byte also keeps the output within the size
      // reserved for it.
      ++i;
      continue;
    }
    put = PutUtf16(put, c);
    i += static_cast<std::size_t>(length);
  }
  out.resize(static_cast<std::size_t>(put - out.data()));
  return out;
}

std::string ToUtf16LittleEndian(std::u16string_view text) {
  std::string bytes;
  AppendUtf16LittleEndian(bytes, text);
  return bytes;
}

void AppendUtf16LittleEndian(std::string& bytes, std::u16string_view text) {
  const std::size_t start = bytes.size();
  bytes.resize(start + text.size() * 2);
  // Taken after the resize, which may move the string's storage.
  char* out = bytes.data() + start;
  // Here the units already lie in memory in the wanted byte order, so one copy does.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, text.data(), text.size() * 2);
    return;
  }
  for (const char16_t unit : text) {
    *out++ = static_cast<char>(unit & 0xFF);
    *out++ = static_cast<char>(unit >> 8);
  }
}

}  // namespace platform
