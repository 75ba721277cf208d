#include "localization/language_source.h"

#include <cstdio>
#include <utility>

#include "interfaces/language_modules.h"
#include "localization/language_code.h"
#include "localization/own_strings.h"
#include "localization/shared_path.h"
#include "platform/text/utf.h"

namespace orvo {
namespace {

constexpr char16_t kEmptyText[] = u"";

void ReportLoadFailure(std::u16string_view baseName, std::u16string_view code) {
  const std::u16string caption = std::u16string(kLanguageLoadFailureCaption).append(baseName);
  const std::u16string text = LanguageLoadFailureText(code);
  if (platform::ui::IBackend* backend = platform::ui::Backend()) {
    backend->MessageBox(nullptr, text, caption, kLanguageLoadFailureStyle);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", platform::ToUtf8(caption).c_str(), platform::ToUtf8(text).c_str());
}

}  // namespace

void CLanguageSource::LoadLanguageModule(std::u16string& languageName, std::u16string_view baseName) {
  // The code is made in place: assigning the literal to an empty string is a copy that GCC 12's
  // overlap check, inlined at -O3, takes for one onto itself.
  const std::u16string code = languageName.empty() ? std::u16string(u"b") : LanguageCode(languageName);
  if (languageName.empty()) languageName = u"ENGLISH";

  // Without a shared folder the path would name a folder at the file system's root; no load
  // is attempted from there. A shared folder that is not a full path is refused by the module
  // reader, so nothing is ever read relative to the current folder. The module is opened as a
  // data file: a language module holds texts only, and none of its code is ever run.
  const std::u16string sharedFolder = ReadSharedPath();
  if (!sharedFolder.empty()) {
    auto module = platform::resources::CDataModule::Load(LanguageModulePath(sharedFolder, baseName, code));
    if (module) {
      // Assigning gives up the previous module only now that its successor is loaded.
      languageModule = std::move(*module);
      return;
    }
  }
  ReportLoadFailure(baseName, code);
}

const platform::resources::StringTable* CLanguageSource::Source() const {
  return languageModule ? languageModule->Strings() : OwnStringTable();
}

std::u16string CLanguageSource::LoadText(std::uint32_t id) const {
  char16_t buffer[kTextBufferSize];
  const int count = platform::resources::LoadStringW(Source(), id, buffer, kTextBufferSize);
  if (count <= 0) return {};
  return std::u16string(buffer, static_cast<std::size_t>(count));
}

void CLanguageSource::LoadTextInto(std::uint32_t id, const char16_t*& buffer, int* length) const {
  // The caller's storage is writable; only the redirection below points at constant text.
  auto* storage = const_cast<char16_t*>(buffer);
  const int count = storage ? platform::resources::LoadStringW(Source(), id, storage, kTextBufferSize) : 0;
  if (count <= 0) {
    buffer = kEmptyText;
    if (length) *length = 0;
    return;
  }
  if (length) *length = count;
}

std::u16string CLanguageSource::LoadWholeText(std::uint32_t id) const {
  return std::u16string(platform::resources::FindString(Source(), id).value_or(std::u16string_view()));
}

void CLanguageSource::Unload() { languageModule.reset(); }

}  // namespace orvo
