// version.cpp -- the version this DLL was built as, for hosts to compare with their headers.
#include "loomkit/version.h"

unsigned long GetLoomkitVersion() { return LOOMKIT_VERSION_NUMBER; }
