/*
 * Keeps one provider pointer for the whole module; the last one set replaces any earlier one.
 */
#include "core/control_type_info.h"

namespace orvo {
namespace {

TypeInfoProvider installedProvider = nullptr;

}  // namespace

void SetTypeInfoProvider(TypeInfoProvider provider) { installedProvider = provider; }

TypeInfoProvider CurrentTypeInfoProvider() { return installedProvider; }

}  // namespace orvo
