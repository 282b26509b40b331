// zip_inflate.h -- zlib's raw inflate entry points, exported by loomkit64.dll for the host's own
// use: zlib's stream structure, flush modes and return codes; inflateInit2 takes no version.
//
// They have zlib's names with C++ linkage, so no translation unit can see them and zlib.h's own
// declarations together: after zlib.h this header declares nothing, and zlib.h cannot follow it.
// A host that uses zlib itself needs neither this header nor these functions.
#pragma once

#include "loomkit/export.h"

#ifndef ZLIB_H
struct z_stream_s;
LOOMKIT_API int inflateInit2(z_stream_s* stream, int windowBits);
LOOMKIT_API int inflate(z_stream_s* stream, int flush);
LOOMKIT_API int inflateEnd(z_stream_s* stream);
#endif
