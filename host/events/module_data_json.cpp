/*
 * Fills one ordered_json document from a ModuleData and dumps it as text at the end. Keys come out
 * in the order they are added, so the order of the statements is the order in the file. UTF-16
 * strings, those used as keys included, pass through ToUtf8 on the way.
 */
#include "host/events/module_data_json.h"

#include <nlohmann/json.hpp>

#include "host/events/event_moment.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

constexpr int kJsonIndent = 2;

nlohmann::ordered_json Utf8Array(const std::vector<std::u16string>& texts) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const std::u16string& text : texts) array.push_back(platform::ToUtf8(text));
  return array;
}

}  // namespace

std::string ModuleDataJson(const host::ModuleData& data) {
  nlohmann::ordered_json file;
  // ordered_json keeps its members in a vector, so adding a key to `file` can move the others;
  // this reference must be used up before the next key goes in.
  nlohmann::ordered_json& personality = file["personality"];
  personality["Name"] = platform::ToUtf8(data.personality.name);
  personality["ProductCode"] = platform::ToUtf8(data.personality.productCode);
  personality["SWRelease"] = platform::ToUtf8(data.personality.swRelease);
  personality["Rack"] = platform::ToUtf8(data.personality.rack);
  personality["Slot"] = platform::ToUtf8(data.personality.slot);
  file["languages"] = Utf8Array(data.languages);
  if (data.fallbackLanguage) file["fallbackLanguage"] = platform::ToUtf8(*data.fallbackLanguage);
  if (data.timeDiff) file["timeDiff"] = *data.timeDiff;
  nlohmann::ordered_json& entries = file["entries"] = nlohmann::ordered_json::array();
  for (const host::ModuleEntry& entry : data.entries) {
    nlohmann::ordered_json object;
    object["timestamp"] = MomentText(entry.timestamp);
    object["eventId"] = platform::ToUtf8(entry.eventId);
    object["hex"] = platform::ToUtf8(entry.hex);
    nlohmann::ordered_json& texts = object["texts"] = nlohmann::ordered_json::object();
    // `text.language` is an index into `textLanguages`. Two texts of one entry in the same
    // language would share a key, and the later one would win.
    for (const host::EntryTexts& text : entry.texts)
      texts[platform::ToUtf8(data.textLanguages[text.language])] = {{"short", platform::ToUtf8(data.Text(text.shortText))},
                                                                   {"long", platform::ToUtf8(data.Text(text.longText))}};
    entries.push_back(std::move(object));
  }
  if (!data.rawObjects.empty()) {
    nlohmann::ordered_json& objects = file["dataObjects"];
    for (const auto& [name, raw] : data.rawObjects)
      objects[platform::ToUtf8(name)] = {{"names", Utf8Array(raw.reply.names)}, {"values", Utf8Array(raw.reply.values)}};
  }
  // With `replace`, invalid UTF-8 becomes U+FFFD instead of making dump throw; the `false` leaves
  // non-ASCII characters unescaped.
  return file.dump(kJsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace orvo::events
