#include "core/orvo_diagnostic_control.h"
