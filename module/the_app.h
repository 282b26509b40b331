// the_app.h -- the library's global application object, for the exported forwarders.
#pragma once

#include "loomkit/module.h"

extern CLoomkitApp theApp;
