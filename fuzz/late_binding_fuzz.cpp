// Any sequence of late-bound calls on the control's four dual interfaces: dispatch IDs, flags and
// arguments of any kind and number, the host and help service among them. Nothing may crash, leak
// or keep a reference once the control is gone, whatever a late-bound caller passes.
//
// Input: records of four bytes (interface, member, flags, argument count) each followed by
// its arguments; an argument is a kind byte and its payload (an integer, a text, a place for a
// result, a string array, a list of string arrays or one of the interfaces at hand).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/control_object.h"
#include "interfaces/feature_access.h"
#include "interfaces/feature_callback.h"
#include "interfaces/help_access.h"
#include "platform/text/utf.h"
#include "platform/ui/headless/headless_backend.h"
#include "tests/support/com_arrays.h"
#include "tests/support/fake_feature_host.h"
#include "tests/support/settings_sandbox.h"

namespace {

using platform::Variant;

class CInput {
 public:
  CInput(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
  bool Empty() const { return at >= size; }
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::int32_t Int() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(value);
  }
  std::u16string Text() {
    std::string bytes;
    for (std::uint8_t n = Byte() % 24; n > 0; --n) bytes += static_cast<char>(Byte());
    return platform::FromUtf8(bytes);
  }
  std::vector<std::u16string> Texts() {
    std::vector<std::u16string> texts(Byte() % 6);
    for (std::u16string& text : texts) text = Text();
    return texts;
  }

 private:
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static orvo::test::CSettingsSandbox settings;
  CInput input(data, size);

  platform::ui::CInstalledHeadlessBackend backend;
  orvo::test::CFakeFeatureHost host;
  host.replies[u"DiagnosticLanguage"] = {{u"Count", u"Language0"}, {u"1", u"ENGLISH"}};
  host.replies[u"Personality"] = {{u"Name"}, {u"CPU"}};
  host.replies[u"Diagnostic"] = {{u"Count", u"Time_0", u"Date_0", u"EventShort_0", u"EventID_0"},
                                 {u"1", u"14:05:09.123", u"07.03.09", u"Watchdog armed", u"4302"}};
  orvo::test::CFakeHelpHost help;

  void* object = nullptr;
  orvo::COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, &object);
  auto* automation = static_cast<IOrvoDiagnosticControl*>(object);
  auto* control = static_cast<orvo::COrvoDiagnosticControl*>(automation);
  control->CreateControlWindow(&backend.CreateHostWindow());

  std::array<IDispatch*, 4> targets{};
  automation->QueryInterface(IOrvoDiagnosticControl::Iid, reinterpret_cast<void**>(&targets[0]));
  automation->QueryInterface(IFeatureAccess::Iid, reinterpret_cast<void**>(&targets[1]));
  automation->QueryInterface(IHelpAccess::Iid, reinterpret_cast<void**>(&targets[2]));
  automation->QueryInterface(IFeatureCallback::Iid, reinterpret_cast<void**>(&targets[3]));

  const std::array members{IOrvoDiagnosticControl::Members(), IFeatureAccess::Members(), IHelpAccess::Members(),
                           IFeatureCallback::Members()};

  std::array<std::int32_t, 8> places{};
  for (int call = 0; call < 32 && !input.Empty(); ++call) {
    const std::size_t which = input.Byte() % targets.size();
    IDispatch* target = targets[which];
    // A member of the target's table, or past its end the byte itself, which may name none.
    const std::uint8_t pick = input.Byte() % 8;
    const DISPID id = pick < members[which].size() ? members[which][pick].id : static_cast<DISPID>(pick);
    const auto flags = static_cast<std::uint16_t>(input.Byte() % 16);
    DispParams params;
    for (int n = input.Byte() % 7; n > 0; --n) {
      switch (input.Byte() % 7) {
        case 0:
          params.args.emplace_back();
          break;
        case 1:
          params.args.emplace_back(input.Int());
          break;
        case 2:
          params.args.emplace_back(platform::BStr(input.Text()));
          break;
        case 3:
          params.args.push_back(Variant::ByRef(&places[input.Byte() % places.size()]));
          break;
        case 4:
          params.args.push_back(orvo::test::StringArray(input.Texts()));
          break;
        case 5: {
          std::vector<std::vector<std::u16string>> lists(input.Byte() % 4);
          for (auto& list : lists) list = input.Texts();
          params.args.push_back(orvo::test::StringArrayList(lists));
          break;
        }
        default: {
          const std::uint8_t which = input.Byte() % 3;
          IUnknown* unknown = which == 0   ? static_cast<IUnknown*>(static_cast<IFeatureHost*>(&host))
                              : which == 1 ? static_cast<IUnknown*>(static_cast<IHelpHost*>(&help))
                                           : static_cast<IUnknown*>(automation);
          params.args.emplace_back(platform::ComPtr<IUnknown>(unknown));
          break;
        }
      }
    }
    Variant result;
    if (target) target->Invoke(id, IID{}, 0, flags, &params, &result);
    backend.PumpMessages();
  }

  // The host drops the feature, then the container lets go of the control.
  std::int32_t error = 0;
  control->DisconnectFeature(&error);
  control->ReleaseHelpHost(&error);
  host.registered.clear();
  for (IDispatch* target : targets) {
    if (target) target->Release();
  }
  control->DestroyControlWindow();
  automation->Release();
  if (host.references != 1 || help.references != 1) __builtin_trap();
  return 0;
}
