// bench_zip_large.cpp -- an item of 4 GiB + 1 MiB (a sparse file of zeros with a patterned last
// MiB, as the large-item test uses), measured in one run: ZipAdd from the file against plain zlib
// raw deflate at level 8 of the same file, UnzipItem into memory against raw inflate of the same
// stream, and UnzipItemHandle into the NUL device against raw inflate plus WriteFile into it.
// Each figure takes tens of seconds, so each is timed once, figure and ceiling in turn.
#include <zlib.h>

#include <loomkit/zip.h>

#include "bench_timer.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr unsigned long long kTail = 1ull << 20;
constexpr unsigned long long kSize = (1ull << 32) + kTail;
constexpr DWORD kPiece = 1u << 20;

std::wstring TempPath(const wchar_t* name)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"bench_zip_large_" + std::to_wstring(GetCurrentProcessId()) + name;
}

// Zeros up to the last MiB, which holds a pattern: the file takes that MiB of disk.
bool MakeSource(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(kSize - kTail);
    std::vector<char> tail(kTail);
    for (size_t i = 0; i < tail.size(); ++i)
        tail[i] = static_cast<char>((i * 7 + i / 13) % 251);
    DWORD written = 0;
    bool ok = SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && WriteFile(file, tail.data(), kTail, &written, nullptr) &&
              written == kTail;
    CloseHandle(file);
    return ok;
}

// Plain raw deflate at level 8 of the file, read a MiB at a time; returns the stream.
std::string RawDeflateFile(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    z_stream z = {};
    deflateInit2(&z, 8, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<Bytef> in(kPiece), out(kPiece);
    std::string packed;
    DWORD got = 0;
    int flush = Z_NO_FLUSH;
    do {
        if (!ReadFile(file, in.data(), kPiece, &got, nullptr))
            got = 0;
        flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = in.data();
        z.avail_in = got;
        do {
            z.next_out = out.data();
            z.avail_out = kPiece;
            deflate(&z, flush);
            packed.append(reinterpret_cast<char*>(out.data()), kPiece - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    CloseHandle(file);
    return packed;
}

// Plain raw inflate of the stream into a MiB buffer, each piece written to `sink` when given.
unsigned long long RawInflate(const std::string& packed, HANDLE sink)
{
    z_stream z = {};
    inflateInit2(&z, -15);
    std::vector<Bytef> out(kPiece);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    unsigned long long total = 0;
    int code = Z_OK;
    while (code == Z_OK) {
        z.next_out = out.data();
        z.avail_out = kPiece;
        code = inflate(&z, Z_NO_FLUSH);
        DWORD produced = kPiece - z.avail_out, written = 0;
        if (sink != nullptr)
            WriteFile(sink, out.data(), produced, &written, nullptr);
        total += produced;
    }
    inflateEnd(&z);
    return total;
}

double Timed(const std::function<void()>& work)
{
    double start = bench::Now();
    work();
    return bench::Now() - start;
}

HANDLE OpenNul() { return CreateFileW(L"NUL", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr); }

} // namespace

int main()
{
    std::wstring source = TempPath(L".bin"), archive = TempPath(L".zip");
    if (!MakeSource(source)) {
        std::printf("could not make the 4 GiB source file\n");
        return 1;
    }
    double mb = static_cast<double>(kSize) / 1e6;
    std::printf("item: %.1f MB (sparse zeros and a patterned last MiB)\n", mb);

    std::string packed;
    double deflateTime = Timed([&] { packed = RawDeflateFile(source); });
    ZIPSTATUS added = ZS_OK;
    double addTime = Timed([&] {
        HZIP zip = CreateZip(archive.c_str(), nullptr);
        added = ZipAdd(zip, L"big.bin", source.c_str());
        if (CloseZipZ(zip) != ZS_OK)
            added = ZS_WRITE_ERROR;
    });
    DeleteFileW(source.c_str());

    HZIP reader = OpenZip(archive.c_str(), nullptr);
    ZIPENTRY64 entry = {};
    GetZipItem64(reader, 0, &entry);
    unsigned long long inflated = 0, delivered = 0;
    double inflateTime = Timed([&] { inflated = RawInflate(packed, nullptr); });
    std::vector<char> buffer(kPiece);
    ZIPSTATUS intoMemory = ZS_OK;
    double memoryTime = Timed([&] {
        do {
            intoMemory = UnzipItem(reader, 0, buffer.data(), kPiece);
            delivered += kPiece;
        } while (intoMemory == ZS_MORE_DATA);
    });
    HANDLE nul = OpenNul();
    double inflateWriteTime = Timed([&] { RawInflate(packed, nul); });
    ZIPSTATUS intoHandle = ZS_OK;
    double handleTime = Timed([&] { intoHandle = UnzipItemHandle(reader, 0, nul); });
    CloseHandle(nul);
    CloseZipU(reader);
    DeleteFileW(archive.c_str());

    bool sound = added == ZS_OK && entry.uncompressedSize == kSize && inflated == kSize && intoMemory == ZS_OK &&
                 delivered >= kSize && intoHandle == ZS_OK;
    std::printf("archive item %llu bytes, %llu compressed; every step %s\n", entry.uncompressedSize, entry.compressedSize,
                sound ? "answered ZS_OK" : "DID NOT answer ZS_OK");
    std::printf("raw deflate level 8: %.1f MB/s; raw inflate: %.1f MB/s; inflate + WriteFile(NUL): %.1f MB/s\n",
                mb / deflateTime, mb / inflateTime, mb / inflateWriteTime);
    std::printf("ZipAdd from the file / raw deflate:           %.3f (%.1f MB/s)\n", deflateTime / addTime, mb / addTime);
    std::printf("UnzipItem into memory / raw inflate:          %.3f (%.1f MB/s)\n", inflateTime / memoryTime,
                mb / memoryTime);
    std::printf("UnzipItemHandle into NUL / inflate + WriteFile: %.3f (%.1f MB/s)\n", inflateWriteTime / handleTime,
                mb / handleTime);
    return sound ? 0 : 1;
}
