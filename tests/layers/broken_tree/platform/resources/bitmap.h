#pragma once
#include "platform/ui/geometry.h"
