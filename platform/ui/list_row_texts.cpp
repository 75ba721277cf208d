#include "platform/ui/list_row_texts.h"

namespace platform::ui {
namespace {

constexpr char16_t kTextCallbackMark[1] = {};

}  // namespace

const std::u16string_view LPSTR_TEXTCALLBACKW{kTextCallbackMark, 0};

bool CListRowTexts::Set(int column, std::u16string_view text) {
  if (column < 0) return false;
  const auto at = static_cast<std::size_t>(column);
  if (IsTextCallback(text)) {
    if (column >= kMostColumns || IsCallback(column)) return false;
    callbacks |= Bit(column);
    // A callback cell keeps no text; one past the stored texts takes no room at all.
    if (at < texts.size()) std::u16string().swap(texts[at]);
    return true;
  }
  const bool wasCallback = IsCallback(column);
  if (wasCallback) callbacks &= ~Bit(column);
  if (texts.size() <= at) {
    if (text.empty() && !wasCallback) return false;
    texts.resize(at + 1);
  }
  if (!wasCallback && texts[at] == text) return false;
  texts[at].assign(text);
  return true;
}

bool CListRowTexts::IsCallback(int column) const {
  return column >= 0 && column < kMostColumns && (callbacks & Bit(column)) != 0;
}

std::u16string_view CListRowTexts::Stored(int column) const {
  if (column < 0 || IsCallback(column)) return {};
  const auto at = static_cast<std::size_t>(column);
  return at < texts.size() ? std::u16string_view(texts[at]) : std::u16string_view();
}

void CListRowTexts::InsertColumn(int at) {
  if (at < 0) return;
  callbacks = (callbacks & BitsBefore(at)) | ((callbacks & ~BitsBefore(at)) << 1);
  if (static_cast<std::size_t>(at) < texts.size()) texts.insert(texts.begin() + at, std::u16string());
}

void CListRowTexts::RemoveColumn(int at) {
  if (at < 0) return;
  callbacks = (callbacks & BitsBefore(at)) | ((callbacks >> 1) & ~BitsBefore(at));
  if (static_cast<std::size_t>(at) < texts.size()) texts.erase(texts.begin() + at);
}

}  // namespace platform::ui
