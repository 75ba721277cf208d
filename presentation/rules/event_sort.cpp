#include "presentation/rules/event_sort.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "platform/text/wide_integer.h"

namespace orvo {
namespace {

// The list compares its texts as the platform's zero-terminated strings, so a text ends at its
// first zero code unit.
std::u16string_view UpToTerminator(std::u16string_view text) {
  return text.substr(0, text.find(u'\0'));
}

int Sign(int value) { return (value > 0) - (value < 0); }

// Sorts the positions by their keys and numbers the distinct keys from 0 upwards.
std::vector<int> RankByKeys(const std::vector<std::u16string_view>& keys) {
  std::vector<std::uint32_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
  std::vector<int> ranks(keys.size());
  int rank = 0;
  for (std::size_t position = 0; position < order.size(); ++position) {
    if (position > 0 && keys[order[position - 1]] != keys[order[position]]) ++rank;
    ranks[order[position]] = rank;
  }
  return ranks;
}

}  // namespace

int CompareEventRecords(const EventItemRecord* a, const EventItemRecord* b, int column,
                        bool hexFormat) {
  if (a == nullptr || b == nullptr) return 0;
  switch (static_cast<EventSortColumn>(column)) {
    case EventSortColumn::Number: {
      const auto left = platform::WToI(a->numberText);
      const auto right = platform::WToI(b->numberText);
      return (left > right) - (left < right);
    }
    case EventSortColumn::Event: {
      const std::u16string_view left = hexFormat ? std::u16string_view(a->idText) : a->eventText.View();
      const std::u16string_view right = hexFormat ? std::u16string_view(b->idText) : b->eventText.View();
      return Sign(UpToTerminator(left).compare(UpToTerminator(right)));
    }
  }
  return 0;
}

std::vector<int> EventOrderKeys(const std::vector<EventItemRecord>& records, EventSortColumn column, bool hexFormat) {
  if (column == EventSortColumn::Number) {
    std::vector<int> numbers;
    numbers.reserve(records.size());
    for (const EventItemRecord& record : records) numbers.push_back(platform::WToI(record.numberText));
    return numbers;
  }
  // The keys are copied side by side into one block, so that the sort reads them from memory
  // in the order it visits them rather than from wherever each record's text lives.
  std::vector<std::size_t> ends;
  ends.reserve(records.size());
  std::u16string block;
  for (const EventItemRecord& record : records) {
    block += UpToTerminator(hexFormat ? std::u16string_view(record.idText) : record.eventText.View());
    ends.push_back(block.size());
  }
  std::vector<std::u16string_view> texts;
  texts.reserve(records.size());
  for (std::size_t i = 0, start = 0; i < ends.size(); start = ends[i], ++i)
    texts.push_back(std::u16string_view(block).substr(start, ends[i] - start));
  return RankByKeys(texts);
}

const std::vector<int>& CEventOrderKeys::Of(const std::vector<EventItemRecord>& records, EventSortColumn column,
                                            bool hexFormat) {
  std::optional<std::vector<int>>& keys =
      column == EventSortColumn::Number ? numbers : (hexFormat ? eventIds : eventTexts);
  if (!keys) keys = EventOrderKeys(records, column, hexFormat);
  return *keys;
}

void CEventOrderKeys::Forget() {
  numbers.reset();
  eventTexts.reset();
  eventIds.reset();
}

}  // namespace orvo
