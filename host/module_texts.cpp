/*
 * Stores each text as a pointer, a length and a form, and widens UTF-8 to UTF-16 only when a text
 * is asked for. The bytes lie in shared blocks: the buffer given to Keep, or blocks that Room
 * hands out piece by piece. Keep has to come before the AddUtf8 calls whose texts are to stay in
 * place. LetGoOfSparseBytes may later move those texts into copies, which changes their pointers
 * but not their ids.
 */
#include "host/module_texts.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "host/json_string_escapes.h"
#include "platform/text/utf.h"

namespace orvo::host {
namespace {

// Copies go into blocks of this size at least: one allocation for many short texts.
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

std::uint32_t Length(std::size_t units) {
  // Lengths are stored in 32 bits; a longer text fails as out of memory rather than being cut
  // short.
  if (units > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  return static_cast<std::uint32_t>(units);
}

}  // namespace

// Element 0 is the empty text, so kEmptyText is a valid index from the start.
CModuleTexts::CModuleTexts() : texts(1) {}

CModuleTexts::CModuleTexts(const CModuleTexts& other)
    : texts(other.texts), blocks(other.blocks), kept(other.kept), keptStart(other.keptStart), keptSize(other.keptSize) {}

CModuleTexts::CModuleTexts(CModuleTexts&& other) noexcept
    : texts(std::move(other.texts)),
      blocks(std::move(other.blocks)),
      kept(std::move(other.kept)),
      keptStart(std::exchange(other.keptStart, nullptr)),
      keptSize(std::exchange(other.keptSize, 0)),
      room(std::exchange(other.room, nullptr)),
      roomLeft(std::exchange(other.roomLeft, 0)) {
  // The moved-from object gets its empty text back, so kEmptyText still resolves there and new ids
  // start at 1.
  other.texts.assign(1, StoredText{});
}

CModuleTexts& CModuleTexts::operator=(const CModuleTexts& other) {
  // The copy is made in full before anything is replaced, so a failed allocation leaves this
  // object as it was.
  if (this != &other) *this = CModuleTexts(other);
  return *this;
}

CModuleTexts& CModuleTexts::operator=(CModuleTexts&& other) noexcept {
  if (this == &other) return *this;
  texts = std::move(other.texts);
  blocks = std::move(other.blocks);
  kept = std::move(other.kept);
  keptStart = std::exchange(other.keptStart, nullptr);
  keptSize = std::exchange(other.keptSize, 0);
  room = std::exchange(other.room, nullptr);
  roomLeft = std::exchange(other.roomLeft, 0);
  other.texts.assign(1, StoredText{});
  return *this;
}

CModuleTexts::~CModuleTexts() = default;

std::u16string CModuleTexts::Text(TextId id) const {
  std::u16string text;
  TextInto(id, text);
  return text;
}

void CModuleTexts::TextInto(TextId id, std::u16string& out) const {
  const StoredText& text = texts[id];
  switch (text.form) {
    case Form::Utf16:
      out.assign(static_cast<const char16_t*>(text.at), text.length);
      return;
    case Form::JsonEscaped: {
      // One buffer for the escapes undone, used again from text to text.
      thread_local std::string unescaped;
      unescaped.clear();
      AppendUnescapedJson(std::string_view(static_cast<const char*>(text.at), text.length), unescaped);
      out = platform::FromUtf8(unescaped);
      return;
    }
    case Form::Utf8:
      break;
  }
  out = platform::FromUtf8(std::string_view(static_cast<const char*>(text.at), text.length));
}

void CModuleTexts::push_back(std::u16string_view text) {
  void* at = Room(text.size() * sizeof(char16_t), alignof(char16_t));
  if (!text.empty()) std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
  texts.push_back(StoredText{at, Length(text.size()), Form::Utf16});
}

TextId CModuleTexts::AddUtf8(std::string_view text, TextForm form) {
  const auto id = static_cast<TextId>(texts.size());
  const Form stored = form == TextForm::JsonEscaped ? Form::JsonEscaped : Form::Utf8;
  // Only the start is checked: a text that begins in the kept bytes must also end in them. There
  // it keeps its escapes, whereas a copied text is stored with them undone and Added reports it as
  // plain UTF-8.
  if (InKept(text.data())) {
    texts.push_back(StoredText{text.data(), Length(text.size()), stored});
    return id;
  }
  if (stored == Form::Utf8) {
    texts.push_back(StoredText{Copy(text), Length(text.size()), Form::Utf8});
    return id;
  }
  std::string unescaped;
  AppendUnescapedJson(text, unescaped);
  texts.push_back(StoredText{Copy(unescaped), Length(unescaped.size()), Form::Utf8});
  return id;
}

void CModuleTexts::Keep(std::shared_ptr<const char[]> bytes, std::size_t size) {
  keptStart = bytes.get();
  keptSize = size;
  // The block list holds the bytes as well. After a second Keep, texts in the earlier bytes stay
  // valid, but InKept knows only the latest.
  blocks.push_back(bytes);
  kept = std::move(bytes);
}

void CModuleTexts::LetGoOfSparseBytes() {
  if (!kept) return;
  std::size_t inKept = 0;
  for (const StoredText& text : texts) {
    if (text.form != Form::Utf16 && InKept(static_cast<const char*>(text.at))) inKept += text.length;
  }
  // With 1000 bytes kept, texts totalling 501 leave them in place, while 500 go on to be copied.
  if (inKept > keptSize / 2) return;
  std::string unescaped;
  for (StoredText& text : texts) {
    if (text.form == Form::Utf16 || !InKept(static_cast<const char*>(text.at))) continue;
    const std::string_view utf8(static_cast<const char*>(text.at), text.length);
    if (text.form == Form::Utf8) {
      text.at = Copy(utf8);
      continue;
    }
    unescaped.clear();
    AppendUnescapedJson(utf8, unescaped);
    // Undoing the escapes changes the length and the form too, so the whole entry is replaced; its
    // index, and with it the TextId, stays.
    text = StoredText{Copy(unescaped), Length(unescaped.size()), Form::Utf8};
  }
  // Only this object's hold ends here; copies of it made earlier still share the bytes.
  blocks.erase(std::find(blocks.begin(), blocks.end(), kept));
  kept.reset();
  keptStart = nullptr;
  keptSize = 0;
}

const char* CModuleTexts::Copy(std::string_view text) {
  char* at = static_cast<char*>(Room(text.size(), 1));
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  return at;
}

// Hands out the next piece of the current block, skipping bytes to align it: at an odd address, a
// UTF-16 text skips one. If skip and text don't fit, the block's rest is left unused and a new
// block is started. The call to itself happens once at most, as the new block is aligned and holds
// at least `bytes`.
void* CModuleTexts::Room(std::size_t bytes, std::size_t alignment) {
  const std::size_t skip = room ? (alignment - reinterpret_cast<std::uintptr_t>(room) % alignment) % alignment : 0;
  if (!room || skip + bytes > roomLeft) {
    const std::size_t size = std::max(kBlockBytes, bytes);
    std::shared_ptr<char[]> block(new char[size]);
    room = block.get();
    roomLeft = size;
    blocks.push_back(std::move(block));
    return Room(bytes, alignment);
  }
  void* at = room + skip;
  room += skip + bytes;
  roomLeft -= skip + bytes;
  return at;
}

}  // namespace orvo::host
