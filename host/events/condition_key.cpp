/*
 * Turns event IDs into the keys that an incoming and an outgoing entry share, and orders those
 * keys. ParseConditionKeys lets ParseEventIdTexts split the option's text and sends each ID
 * through ConditionKeyOf, so a key typed by a user is normalised just like one read from an entry.
 */
#include "host/events/condition_key.h"

#include "host/events/event_filter.h"
#include "platform/text/case.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

constexpr std::size_t kFewestKeyDigits = 2;
constexpr std::size_t kMostKeyDigits = 8;
// The incoming bit is the lowest bit of the first byte, so of the second digit.
constexpr std::size_t kIncomingDigit = 1;
constexpr char16_t kDigits[] = u"0123456789ABCDEF";

unsigned DigitValue(char16_t digit) {
  return digit <= u'9' ? static_cast<unsigned>(digit - u'0') : static_cast<unsigned>(digit - u'A' + 10);
}

}  // namespace

bool operator<(const ConditionKey& a, const ConditionKey& b) {
  if (a.value != b.value) return a.value < b.value;
  // Equal values can still differ in leading zeros: 28 sorts before 0028. This keeps the order in
  // step with ==, which compares the digits too.
  if (a.digits.size() != b.digits.size()) return a.digits.size() < b.digits.size();
  return a.digits < b.digits;
}

std::optional<ConditionKey> ConditionKeyOf(std::u16string_view eventId) {
  if (eventId.size() < kFewestKeyDigits || eventId.size() > kMostKeyDigits || !EventIdValue(eventId))
    return std::nullopt;
  ConditionKey key{platform::UpperCase(eventId), 0};
  // In 2970 the second digit, 9 (binary 1001), becomes 8, which gives 2870. UpperCase has to come
  // first, because DigitValue reads no lower-case letters.
  key.digits[kIncomingDigit] = kDigits[DigitValue(key.digits[kIncomingDigit]) & ~1u];
  key.value = *EventIdValue(key.digits);
  return key;
}

platform::CExpected<std::vector<ConditionKey>> ParseConditionKeys(std::string_view text) {
  const platform::CExpected<std::vector<std::u16string>> ids = ParseEventIdTexts(text, "--condition");
  if (!ids) return ids.GetFailure();
  std::vector<ConditionKey> keys;
  for (const std::u16string& id : *ids) {
    // A single digit passes ParseEventIdTexts but has no second digit to clear, so it is refused
    // here.
    const std::optional<ConditionKey> key = ConditionKeyOf(id);
    if (!key) return platform::Failure{"--condition takes event IDs of 2 to 8 hexadecimal digits, not '" +
                                       platform::ToUtf8(id) + "'"};
    keys.push_back(*key);
  }
  return keys;
}

}  // namespace orvo::events
