// export.h -- the one export macro of loomkit64.dll.
#pragma once

// A program that compiles the library's sources into itself (the native fuzz build) neither
// exports nor imports.
#if defined(LOOMKIT_LINKED_IN)
#define LOOMKIT_API
#elif defined(LOOMKIT_BUILD)
#define LOOMKIT_API __declspec(dllexport)
#else
#define LOOMKIT_API __declspec(dllimport)
#endif
