// Any reply of a host as the diagnostic buffer: the control reads it, and the user clicks every
// row, sorts both columns, switches to Hex and back and saves the event log. Nothing may crash,
// leak or read past anything, whatever the host sends.
//
// Input: a first byte of flags (bit 0 extended access, bit 1 the time-difference box, bit 2 Hex
// format, bit 3 German), then lines alternating attribute name and value (UTF-8).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/control_object.h"
#include "platform/text/utf.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "platform/ui/headless/headless_list_view.h"
#include "tests/support/fake_feature_host.h"
#include "tests/support/settings_sandbox.h"

namespace {

using orvo::test::CFakeFeatureHost;

CFakeFeatureHost::Reply ParseReply(std::string_view text) {
  CFakeFeatureHost::Reply reply;
  bool name = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::u16string line = platform::FromUtf8(text.substr(0, end));
    (name ? reply.names : reply.values).push_back(line);
    name = !name;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return reply;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static orvo::test::CSettingsSandbox settings;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const bool extended = flags & 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  platform::ui::CInstalledHeadlessBackend backend;
  CFakeFeatureHost host;
  host.replies[u"DiagnosticLanguage"] = {{u"Count", u"Language0", u"Language1"}, {u"2", u"ENGLISH", u"GERMAN"}};
  host.replies[u"Personality"] = {{u"Name"}, {u"CPU"}};
  host.replies[extended ? u"Diagnostic_Ex" : u"Diagnostic"] = ParseReply(text);

  void* object = nullptr;
  orvo::COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, &object);
  auto* automation = static_cast<IOrvoDiagnosticControl*>(object);
  auto* control = static_cast<orvo::COrvoDiagnosticControl*>(automation);
  control->CreateControlWindow(&backend.CreateHostWindow());
  auto* dialog = platform::ui::CHeadlessDialog::From(control->ControlWindow());
  dialog->Resize({600, 407});
  if (flags & 8) automation->put_LanguageIdentifier(platform::BStr(u"GERMAN"));
  automation->AccessDiagEx(extended ? 1 : 0);

  const std::u16string buffer = extended ? u"Diagnostic_Ex" : u"Diagnostic";
  platform::Variant names = orvo::test::StringArray({u"DiagnosticLanguage", u"Personality", buffer});
  platform::Variant lists = orvo::test::StringArrayList({{u"Count"}, {u"Name"}, {u"Count", u"TimeDiff"}});
  std::int32_t available = 0;
  std::int32_t error = 0;
  control->ConnectFeature(platform::BStr(u"fuzz"), &host, &names, &lists, &available, &error);
  backend.PumpMessages();
  if (flags & 2) dialog->ClickChild(231);
  if (flags & 4) dialog->ClickChild(209);
  backend.PumpMessages();

  platform::ui::CHeadlessListView* list = dialog->FindListView(201);
  const int rows = std::min(list->ItemCount(), 64);
  for (int row = 0; row < rows; ++row) list->ClickRow(row);
  list->ClickHeader(0);
  list->ClickHeader(3);
  dialog->ClickChild(209);
  dialog->ClickChild(208);
  const std::filesystem::path log = settings.Folder() / "fuzz-log.txt";
  backend.QueueSaveFileAnswer(log.u16string());
  dialog->ClickChild(229);
  backend.PumpMessages();

  control->DisconnectFeature(&error);
  host.registered.clear();
  automation->Release();
  return 0;
}
