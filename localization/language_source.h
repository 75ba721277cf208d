#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/data_module.h"
#include "platform/ui/backend.h"

namespace orvo {

// Lookups copy into a buffer of this many units, so a text yields at most 49 of them.
inline constexpr int kTextBufferSize = 50;

// The message box that reports a language module that cannot be loaded: one OK button, the
// error icon, always on top (0x40010). Its caption is the prefix followed by the base name.
inline constexpr std::uint32_t kLanguageLoadFailureStyle =
    platform::ui::MB_OK | platform::ui::MB_ICONERROR | platform::ui::MB_TOPMOST;
inline constexpr std::u16string_view kLanguageLoadFailureCaption = u"Language Resource DLL Error in module ";

// Where the control's texts come from: the language resource module loaded last, or the
// component's own English table while none could be loaded.
class CLanguageSource {
 public:
  // Loads the module of `languageName` from the shared folder and, once it is loaded, gives up
  // the one held before. An empty name becomes "ENGLISH"; any other name stays as it is, also
  // when it has no module of its own. The module's string table is read from its file as data;
  // nothing of the module runs. A module that cannot be loaded (missing, not a whole and
  // well-formed module, or not at a full path), or a shared folder that is not set, is reported
  // in a message box with no owner (on standard error when no window backend is installed) and
  // the previous source stays in use.
  void LoadLanguageModule(std::u16string& languageName, std::u16string_view baseName);

  // The text of `id`, at most 49 units; "" when the source has no text for it. There is no
  // fallback from a language module to the own table for a single ID.
  std::u16string LoadText(std::uint32_t id) const;
  // The same lookup into the caller's buffer: `buffer` designates writable storage of at
  // least kTextBufferSize units and receives the text with its terminating zero, and `length`
  // (if given) its number of units. When there is no text, `buffer` is redirected to a
  // constant empty text and `length` receives 0.
  void LoadTextInto(std::uint32_t id, const char16_t*& buffer, int* length) const;
  // The whole text, without the 49-unit cut: for the one message that would otherwise stop
  // mid-sentence.
  std::u16string LoadWholeText(std::uint32_t id) const;

  // Gives up the loaded module; the own table is the source again.
  void Unload();
  bool HasModule() const { return languageModule.has_value(); }

 private:
  const platform::resources::StringTable* Source() const;

  std::optional<platform::resources::CDataModule> languageModule;
};

}  // namespace orvo
