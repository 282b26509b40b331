// zlib_after_zip.cpp -- a host that includes zlib.h after the archive functions and calls both.
#include <loomkit/zip.h>

#include <zlib.h>

int InflateWithZlib(unsigned char* out, unsigned int length);

int main()
{
    char text[] = "zlib and loomkit in one host";
    HZIP zip = CreateZip(nullptr, 4096, nullptr);
    bool zipped = ZipAdd(zip, L"text.txt", text, sizeof text - 1) == ZS_OK;
    zipped = CloseZipZ(zip) == ZS_OK && zipped;
    unsigned char out[16];
    bool inflated = InflateWithZlib(out, sizeof out) == Z_STREAM_END;
    bool summed = crc32(0, reinterpret_cast<const Bytef*>(text), sizeof text - 1) != 0;
    return zipped && inflated && summed ? 0 : 1;
}
