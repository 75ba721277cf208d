#include "host/file_feature_host.h"
#include "interfaces/help_host.h"
#include "vendor/library.h"
#include <platform/com/hresult.h>
