#include "dialog/control_window.h"
#include "platform/ui/qt/qt_dialog.h"
#include "platform/ui/window.h"
