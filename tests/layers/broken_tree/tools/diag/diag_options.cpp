#include "tools/diag/diag_options.h"
#include "core/buffer_limits.h"
#include "tools/regsvr/result_names.h"
#include "host/events/event_filter.h"
#include <dlfcn.h>
