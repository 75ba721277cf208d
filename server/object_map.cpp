#include "server/object_map.h"

#include <array>

#include "interfaces/orvo_diagnostic_control.h"
#include "server/orvo_class_factory.h"
#include "server/orvo_registration_script.h"

namespace orvo {
namespace {

// constinit guarantees the table is ready before start-up code runs.
constinit std::array objectMap{
    ObjectMapEntry{&CLSID_OrvoDiagnosticControl, &RegistrationScript, &COrvoDiagnosticClassFactory::CreateClassObject,
                   nullptr},
};

}  // namespace

std::span<ObjectMapEntry> OrvoObjectMap() { return objectMap; }

}  // namespace orvo
