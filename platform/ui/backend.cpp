/*
 * Holds the one process-wide backend pointer, which is null until InstallBackend sets it.
 */
#include "platform/ui/backend.h"

namespace platform::ui {
namespace {

IBackend* g_backend = nullptr;

}  // namespace

IBackend* Backend() { return g_backend; }

void InstallBackend(IBackend* backend) { g_backend = backend; }

}  // namespace platform::ui
