// raw_deflate.cpp -- raw deflate through zlib for the test archives.
#include "raw_deflate.h"

#include <zlib.h>

namespace zip_fixture {

std::string RawDeflate(const std::string& data)
{
    z_stream z = {};
    deflateInit2(&z, 8, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked for after the initialisation because it depends on the stream's settings.
    // It leaves room for the whole result, so the single finishing call below is enough, even for
    // empty data.
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

} // namespace zip_fixture
