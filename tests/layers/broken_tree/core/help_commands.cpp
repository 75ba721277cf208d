#include "core/orvo_diagnostic_control.h"
#include "dialog/help_context.h"

  #  include <QString>
#include "host/feature_host.h"
