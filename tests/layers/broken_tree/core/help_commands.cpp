#include "core/control_object.h"
#include "dialog/help_context.h"

  #  include <QString>
#include "host/file_feature_host.h"
#include <unicode/ustring.h>
