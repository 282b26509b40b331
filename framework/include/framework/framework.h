// framework.h -- everything a host or the library includes from the framework.
#pragma once

#include "framework/app.h"
#include "framework/cmdtarget.h"
#include "framework/cmdui.h"
#include "framework/collections.h"
#include "framework/controls.h"
#include "framework/cstring.h"
#include "framework/dc.h"
#include "framework/dialog.h"
#include "framework/gdiobj.h"
#include "framework/geometry.h"
#include "framework/imagelist.h"
#include "framework/map.h"
#include "framework/menu.h"
#include "framework/wnd.h"
#include "framework/wndclass.h"
