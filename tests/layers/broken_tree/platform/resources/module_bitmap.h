#pragma once
#include "platform/resources/bitmap.h"
#include "platform/ui/window.h"
