/*
 * Turns the string entries of a module's resource section into a StringTable held in memory. Load
 * reads the file and hands its bytes to FromFile, which finds the section, checks and copies each
 * string, then builds the entries that point into those copies.
 */
#include "platform/resources/data_module.h"

#include "platform/resources/module_file.h"
#include "platform/resources/module_section.h"
#include "platform/resources/resource_entry.h"
#include "platform/text/utf.h"

namespace platform::resources {

CExpected<CDataModule> CDataModule::Load(const std::u16string& fullPath) {
  const std::vector<std::uint8_t> file = ORVO_TRY(ReadModuleFile(fullPath));
  auto module = FromFile(file);
  // FromFile's own messages start with a verb ("holds no string table"), so the path put in front
  // completes the sentence.
  if (!module) return Failure{ToUtf8(fullPath) + " " + module.Error()};
  return module;
}

CExpected<CDataModule> CDataModule::FromFile(std::span<const std::uint8_t> file) {
  const std::span<const std::uint8_t> section = ORVO_TRY(FindModuleSection(file, kResourceSectionName));

  auto table = std::make_unique<Table>();
  std::vector<std::uint32_t> ids;
  std::vector<bool> seen(kLargestStringId + 1, false);
  CResourceEntryReader reader(section);
  for (;;) {
    const auto entry = reader.Next();
    if (!entry) return Failure{"has a damaged string table: " + entry.Error()};
    if (!*entry) break;
    const ResourceEntry& string = **entry;
    // Entries of other types are skipped, but the reader has still stepped through them, so a
    // malformed one fails the load.
    if (string.type != kResourceTypeString) continue;
    if (string.payload.size() % 2 != 0)
      return Failure{"has a damaged string table: string " + std::to_string(string.id) + " is an odd number of bytes"};
    // Must come before the lookup in seen, which has no slot beyond the largest ID.
    if (string.id > kLargestStringId)
      return Failure{"has a damaged string table: string " + std::to_string(string.id) + " is beyond the largest ID " +
                     std::to_string(kLargestStringId)};
    if (seen[string.id])
      return Failure{"has a damaged string table: string " + std::to_string(string.id) + " appears twice"};
    seen[string.id] = true;
    std::u16string text(string.payload.size() / 2, u'\0');
    // Units are stored low byte first: bytes 0x41 0x00 give 0x0041.
    for (std::size_t i = 0; i < text.size(); ++i)
      text[i] = static_cast<char16_t>(string.payload[2 * i] | string.payload[2 * i + 1] << 8);
    table->texts.push_back(std::move(text));
    ids.push_back(string.id);
  }
  if (ids.empty()) return Failure{"holds no string table"};

  table->entries.reserve(ids.size());
  // Runs only once texts is complete: growing that vector moves its strings, and a short string
  // may keep its characters inside the object, so earlier pointers would dangle.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::u16string& text = table->texts[i];
    table->entries.push_back(StringEntry{ids[i], text.data(), static_cast<std::uint32_t>(text.size())});
  }
  table->view = StringTable{table->entries.data(), table->entries.size()};
  return CDataModule(std::move(table));
}

}  // namespace platform::resources
