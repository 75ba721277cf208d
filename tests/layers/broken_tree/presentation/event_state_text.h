#pragma once
#include "presentation/event_date_time.h"
#include "core/orvo_diagnostic_control.h"
