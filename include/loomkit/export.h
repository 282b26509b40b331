// export.h -- the one export macro of loomkit64.dll.
#pragma once

#ifdef LOOMKIT_BUILD
#define LOOMKIT_API __declspec(dllexport)
#else
#define LOOMKIT_API __declspec(dllimport)
#endif
