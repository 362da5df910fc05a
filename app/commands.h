// The main window's command ids, as the menu and the accelerator table in
// resources/quorvane.rc carry them: the IDM_ ids of resources/resource.h.
#pragma once

#include "resources/resource.h"
