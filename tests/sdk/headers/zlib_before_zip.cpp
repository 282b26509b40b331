// zlib_before_zip.cpp -- zlib.h before the archive functions and all of the library's headers:
// zlib's own inflate entry points are the ones called.
#include <zlib.h>

#include <loomkit/ini.h>
#include <loomkit/zip.h>
#include <loomkit/zip_inflate.h>

int InflateWithZlib(unsigned char* out, unsigned int length)
{
    // An empty final stored block: raw deflate of nothing.
    unsigned char empty[] = {0x03, 0x00};
    z_stream stream = {};
    if (inflateInit2(&stream, -15) != Z_OK)
        return Z_STREAM_ERROR;
    stream.next_in = empty;
    stream.avail_in = sizeof empty;
    stream.next_out = out;
    stream.avail_out = length;
    int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result;
}
