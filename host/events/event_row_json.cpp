#include "host/events/event_row_json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "host/json_string.h"
#include "platform/text/utf.h"
#include "platform/text/wide_integer.h"

namespace orvo::events {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// A character below 0x80 as the JSON library writes it inside a string: the two-character
// escapes it has, \u00XX (lower-case digits) for the other control characters, else itself.
void AppendAscii(std::string& out, char16_t c) {
  switch (c) {
    case u'"':
      out += "\\\"";
      return;
    case u'\\':
      out += "\\\\";
      return;
    case u'\b':
      out += "\\b";
      return;
    case u'\f':
      out += "\\f";
      return;
    case u'\n':
      out += "\\n";
      return;
    case u'\r':
      out += "\\r";
      return;
    case u'\t':
      out += "\\t";
      return;
    default:
      break;
  }
  if (c < 0x20) {
    const char escape[] = {'\\', 'u', '0', '0', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
    out.append(escape, sizeof escape);
    return;
  }
  out += static_cast<char>(c);
}

bool Plain(char16_t c) { return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\'; }

// Whether four code units in a row are all plain, tested at once: none at or above 0x80, none
// below 0x20, none a quote or a backslash. A borrow from one lane into the next may call a plain
// block not plain, never the reverse; such a block is then looked at unit by unit.
bool PlainBlock(const char16_t* units) {
  constexpr std::uint64_t kLanes = 0x0001000100010001ull;
  constexpr std::uint64_t kTops = 0x8000800080008000ull;
  std::uint64_t block = 0;
  std::memcpy(&block, units, sizeof block);
  if (block & (0xFF80 * kLanes)) return false;
  const auto anyLaneZero = [](std::uint64_t lanes) { return ((lanes - kLanes) & ~lanes & kTops) != 0; };
  const bool control = ((block - 0x20 * kLanes) & ~block & kTops) != 0;
  return !control && !anyLaneZero(block ^ (u'"' * kLanes)) && !anyLaneZero(block ^ (u'\\' * kLanes));
}

// Plain ASCII units appended as the bytes they are, a block at a time.
void AppendNarrowed(std::string& out, std::u16string_view units) {
  char narrowed[256];
  while (!units.empty()) {
    const std::size_t take = std::min(units.size(), sizeof narrowed);
    for (std::size_t k = 0; k < take; ++k) narrowed[k] = static_cast<char>(units[k]);
    out.append(narrowed, take);
    units.remove_prefix(take);
  }
}

// The text as a JSON string of its UTF-8 form (a lone surrogate reads as U+FFFD, as the
// platform's conversion makes it): runs of plain ASCII go in at once.
void AppendString(std::string& out, std::u16string_view text) {
  out += '"';
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size;) {
    const std::size_t start = i;
    while (i + 4 <= size && PlainBlock(text.data() + i)) i += 4;
    while (i < size && Plain(text[i])) ++i;
    if (i > start) AppendNarrowed(out, text.substr(start, i - start));
    if (i == size) break;
    if (text[i] < 0x80) {
      AppendAscii(out, text[i++]);
      continue;
    }
    // A run of characters beyond ASCII, surrogate pairs whole, goes in as UTF-8 at once.
    std::size_t wide = i;
    while (wide < size && text[wide] >= 0x80) ++wide;
    platform::AppendUtf8(out, text.substr(i, wide - i));
    i = wide;
  }
  out += '"';
}

void AppendInteger(std::string& out, long long value) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end.ptr);
}

// The fields of one object, each introduced as the layout writes it.
class CObjectWriter {
 public:
  CObjectWriter(std::string& out, JsonLayout layout, std::string_view indent)
      : out(out), layout(layout), indent(indent) {
    out += '{';
  }
  std::string& Field(std::string_view name) {
    if (layout == JsonLayout::Indented) {
      out += first ? "\n" : ",\n";
      out += indent;
      out += "  \"";
      out += name;
      out += "\": ";
    } else {
      if (!first) out += ',';
      out += '"';
      out += name;
      out += "\":";
    }
    first = false;
    return out;
  }
  void Text(std::string_view name, std::u16string_view text) { AppendString(Field(name), text); }
  void Integer(std::string_view name, long long value) { AppendInteger(Field(name), value); }
  void Null(std::string_view name) { Field(name) += "null"; }
  void Flag(std::string_view name, const std::optional<EventState>& state, bool EventState::*flag) {
    if (!state)
      Null(name);
    else
      Field(name) += (*state).*flag ? "true" : "false";
  }
  void End() {
    if (layout == JsonLayout::Indented) {
      out += '\n';
      out += indent;
    }
    out += '}';
  }

 private:
  std::string& out;
  JsonLayout layout;
  std::string_view indent;
  bool first = true;
};

}  // namespace

std::size_t RowJsonSizeHint(const EventRow& row) {
  // The field names, the punctuation and the numbers take some 400 characters; the texts about
  // their length each in UTF-8.
  constexpr std::size_t kFixed = 400;
  return kFixed + row.source.size() + row.time.size() + row.date.size() + row.event.size() + row.eventId.size() +
         row.stateText.size() + row.longText.size() + row.details.size() + row.hex.size() + row.conditionKey.size();
}

void AppendRowJson(std::string& out, const EventRow& row, SourceField source, JsonLayout layout,
                   std::string_view indent, CLocalZone& zone) {
  CObjectWriter object(out, layout, indent);
  // A source's name is UTF-8 already, and may come from a file name that is not.
  if (source == SourceField::Written) host::AppendJsonString(object.Field("source"), row.source);
  object.Integer("no", row.number);
  object.Integer("count", platform::WToI(row.count));
  object.Text("time", row.time);
  object.Text("date", row.date);
  object.Text("event", row.event);
  object.Text("eventId", row.eventId);
  object.Flag("incoming", row.state, &EventState::incoming);
  object.Flag("internalError", row.state, &EventState::internalError);
  object.Flag("externalError", row.state, &EventState::externalError);
  if (row.state)
    object.Text("stateText", row.stateText);
  else
    object.Null("stateText");
  object.Text("longText", row.longText);
  object.Text("details", row.details);
  object.Text("hex", row.hex);
  if (const std::optional<EventInstant> instant = RowInstant(row, zone)) {
    std::string& field = object.Field("timestamp");
    field += '"';
    field += instant->text;
    field += '"';
  } else {
    object.Null("timestamp");
  }
  if (row.conditionKey.empty())
    object.Null("conditionKey");
  else
    object.Text("conditionKey", row.conditionKey);
  if (row.pairedWith)
    object.Integer("pairedWith", *row.pairedWith);
  else
    object.Null("pairedWith");
  if (row.conditionStatus) {
    std::string& field = object.Field("status");
    field += '"';
    field += ConditionStatusName(*row.conditionStatus);
    field += '"';
  } else {
    object.Null("status");
  }
  object.End();
}

}  // namespace orvo::events
