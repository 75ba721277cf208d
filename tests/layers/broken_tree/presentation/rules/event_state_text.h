#pragma once
#include "presentation/rules/event_date_time.h"
#include "core/control_object.h"
