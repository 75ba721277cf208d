#include "host/panel/help_topic.h"
