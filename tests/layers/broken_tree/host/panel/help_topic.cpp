#include "host/panel/help_topic.h"
#include <QDir>
#include "dialog/help_context.h"
#include "host/module_data.h"
