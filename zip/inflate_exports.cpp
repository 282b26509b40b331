// inflate_exports.cpp -- zlib's inflateInit2, inflate and inflateEnd, exported for the host.
// They forward to zlib through codec.cpp, whose zlib header cannot meet these declarations.
#include "loomkit/zip_inflate.h"

#include "zip/codec.h"

int inflateInit2(z_stream_s* stream, int windowBits) { return loomkit::zip::ZlibInflateInit2(stream, windowBits); }
int inflate(z_stream_s* stream, int flush) { return loomkit::zip::ZlibInflate(stream, flush); }
int inflateEnd(z_stream_s* stream) { return loomkit::zip::ZlibInflateEnd(stream); }
