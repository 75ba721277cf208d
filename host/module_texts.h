#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::host {

// Index of a text in ModuleData::texts. Texts repeat a lot across a buffer (the same event in
// seven languages, thousands of times), so each distinct text is stored once.
using TextId = std::uint32_t;
inline constexpr TextId kEmptyText = 0;

// The event texts of module data, each kept in the form it came in: UTF-8 as a module-data file
// writes it, UTF-16 as a host that builds module data gives it. A file's texts stay where the file
// has them, the file's bytes held for as long as the texts are; a text is widened to UTF-16 only
// when it is served, and then only in the language asked for. A buffer in seven languages would
// otherwise hold all seven widened, more than the file itself.
//
// Copies share what they hold: a text never changes once added.
enum class TextForm {
  Utf8,
  // The inside of a JSON string as a file writes it, escapes and all: undone when served.
  JsonEscaped,
};

// A text added as UTF-8, as it was added.
struct AddedUtf8 {
  std::string_view text;
  TextForm form = TextForm::Utf8;
};

class CModuleTexts {
 public:
  CModuleTexts();
  CModuleTexts(const CModuleTexts& other);
  CModuleTexts(CModuleTexts&& other) noexcept;
  CModuleTexts& operator=(const CModuleTexts& other);
  CModuleTexts& operator=(CModuleTexts&& other) noexcept;
  ~CModuleTexts();

  // How many texts there are, the empty text (element 0) among them.
  std::size_t size() const { return texts.size(); }

  // The text as UTF-16, made afresh.
  std::u16string Text(TextId id) const;
  // The same written over `out`, whose room is used again.
  void TextInto(TextId id, std::u16string& out) const;
  // A text added by AddUtf8 (or the empty text) as it was added, escapes and all.
  AddedUtf8 Added(TextId id) const {
    const StoredText& text = texts[id];
    return {{static_cast<const char*>(text.at), text.length},
            text.form == Form::JsonEscaped ? TextForm::JsonEscaped : TextForm::Utf8};
  }
  // At least as many as the text's UTF-16 code units.
  std::size_t UnitsAtMost(TextId id) const { return texts[id].length; }

  // Adds a copy of a UTF-16 text.
  void push_back(std::u16string_view text);
  // Adds a UTF-8 text: kept where it is when it lies in the bytes of Keep, copied otherwise (its
  // escapes undone). A text of escapes must have only those JSON has.
  TextId AddUtf8(std::string_view text, TextForm form = TextForm::Utf8);

  // Bytes that texts added by AddUtf8 may stay in, rather than being copied: held for as long as
  // one of them is.
  void Keep(std::shared_ptr<const char[]> bytes, std::size_t size);
  // Copies the texts that lie in the kept bytes and lets go of them, when the texts are half of
  // them or less: a buffer that repeats its texts would otherwise hold a whole file for a few
  // hundred texts, and the copies never take more than the bytes would.
  void LetGoOfSparseBytes();

 private:
  enum class Form : std::uint8_t { Utf8, JsonEscaped, Utf16 };
  struct StoredText {
    const void* at = nullptr;
    std::uint32_t length = 0;  // in code units of the form it is in
    Form form = Form::Utf8;
  };

  // Copies a UTF-8 text into this object's blocks.
  const char* Copy(std::string_view text);

  void* Room(std::size_t bytes, std::size_t alignment);
  bool InKept(const char* at) const { return kept && at >= keptStart && at < keptStart + keptSize; }

  std::vector<StoredText> texts;
  // Blocks that texts lie in: the kept bytes and blocks of copies.
  std::vector<std::shared_ptr<const char[]>> blocks;
  std::shared_ptr<const char[]> kept;
  const char* keptStart = nullptr;
  std::size_t keptSize = 0;
  // The free end of this object's last block of copies; a copy of the object starts a block of its
  // own, as the blocks it shares are another's to fill.
  char* room = nullptr;
  std::size_t roomLeft = 0;
};

}  // namespace orvo::host
