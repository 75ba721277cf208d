#include "core/control_object.h"
