#pragma once
// A control connected to the file-backed host of a generated buffer, on whichever window backend
// the benchmark installed.
#include <cstdint>
#include <memory>
#include <utility>

#include "core/control_object.h"
#include "host/file_feature_host.h"
#include "host/module_data_file.h"
#include "host/module_data_generator.h"
#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "platform/ui/window.h"
#include "tests/support/settings_sandbox.h"

namespace orvo::bench {

class CGeneratedConnection {
 public:
  // A fresh control whose window is a child of `parent`, in standard access, not yet connected,
  // for the generated buffer of `entries` with texts of the kind given.
  CGeneratedConnection(int entries, platform::ui::IWindow* parent,
                       host::GeneratedTexts texts = host::GeneratedTexts::Repeated)
      : CGeneratedConnection(std::make_shared<const host::ModuleData>(*host::ParseModuleData(
                                 host::GenerateModuleData(static_cast<std::size_t>(entries), kSeed,
                                                          host::GeneratedBehaviour::Uniform, texts),
                                 "generated")),
                             parent) {}
  // The same for module data of the caller's own.
  CGeneratedConnection(std::shared_ptr<const host::ModuleData> moduleData, platform::ui::IWindow* parent)
      : data(std::move(moduleData)), featureHost(host::CFeatureHost::Create(data)) {
    void* object = nullptr;
    COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, &object);
    automation = static_cast<IOrvoDiagnosticControl*>(object);
    control = static_cast<COrvoDiagnosticControl*>(automation);
    control->CreateControlWindow(parent);
    automation->AccessDiagEx(0);
  }
  ~CGeneratedConnection() {
    Disconnect();
    control->DestroyControlWindow();
    automation->Release();
  }
  CGeneratedConnection(const CGeneratedConnection&) = delete;
  CGeneratedConnection& operator=(const CGeneratedConnection&) = delete;

  // ConnectFeature with the host's own arguments: the first reading happens inside. `through`,
  // when given, is the host the control is handed in place of the real one (a layer in front of
  // it).
  void Connect(IFeatureHost* through = nullptr) {
    platform::Variant names = *featureHost->DataObjectNamesArgument();
    platform::Variant lists = *featureHost->AttributeNameListsArgument();
    std::int32_t available = 0;
    std::int32_t error = 0;
    control->ConnectFeature(platform::BStr(u"Diagnostic Buffer"), through ? through : featureHost.Get(), &names, &lists,
                            &available, &error);
  }
  void Disconnect() {
    std::int32_t error = 0;
    control->DisconnectFeature(&error);
  }

  static constexpr std::uint32_t kSeed = 1;

  test::CSettingsSandbox settings;
  std::shared_ptr<const host::ModuleData> data;
  platform::ComPtr<host::CFeatureHost> featureHost;
  IOrvoDiagnosticControl* automation = nullptr;
  COrvoDiagnosticControl* control = nullptr;
};

}  // namespace orvo::bench
