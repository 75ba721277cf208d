#pragma once
#include "platform/com/hresult.h"
#include "platform/registry/reg_key.h"
