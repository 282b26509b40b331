// load_save.cpp -- CINIFile::Load and CINIFile::SaveAs: choosing the reader by the file name,
// opening the files and handing them to the text or binary reader and writer; a save replaces
// its target only once the new file is whole.
#include "loomkit/ini.h"

#include "ini/binary_io.h"
#include "ini/diagnostics.h"
#include "ini/file_kind.h"
#include "ini/reasons.h"
#include "ini/save_file.h"
#include "ini/text_reader.h"
#include "ini/text_writer.h"
#include "ini/tree.h"

#include <cstdio>
#include <cwchar>
#include <string>

using namespace ini;

namespace {

constexpr wchar_t kLoad[] = L"CINIFile::Load()";
constexpr wchar_t kSaveAs[] = L"CINIFile::SaveAs()";

// The system's text for an error code, without its line end.
std::wstring SystemMessage(DWORD error)
{
    wchar_t text[256] = L"";
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                  sizeof text / sizeof text[0], nullptr);
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    return std::wstring(text, length);
}

} // namespace

int CINIFile::Load(const wchar_t* path)
{
    Release();
    if (!Create())
        return Fail(kLoad, L"Create() failed!");
    size_t length = path != nullptr ? std::wcslen(path) : 0;
    if (length < 5)
        return Fail(kLoad, L"Invalid filename passed to function!");
    bool binary = NamesBinaryFile(path, length);
    FILE* stream = _wfopen(path, L"rb");
    if (stream == nullptr)
        return Fail(kLoad, L"_tfopen() failed!");
    m_pFilePool->format = binary ? 1 : 0;
    int read = binary ? INIBinaryLoadData(m_pFilePool, stream) : INISourceLoadData(m_pFilePool, stream);
    std::fclose(stream);
    if (!read) {
        Fail(kLoad, binary ? L"INIBinaryLoadData() failed!" : L"INISourceLoadData() failed!");
        Release();
        return 0;
    }
    m_pFilePool->currentSection = m_pFilePool->firstSection;
    return 1;
}

int CINIFile::SaveAs(const wchar_t* path, int format)
{
    if (m_pFilePool == nullptr)
        return Fail(kSaveAs, reason::kNotCreated);
    if (path == nullptr || path[0] == L'\0')
        return Fail(kSaveAs, L"Invalid file name passed to function!");
    if (format != 0 && format != 1)
        return Fail(kSaveAs, L"Invalid format passed to function!");
    // A tree the binary fields cannot express is refused before the file is touched.
    if (format == 1 && !INIBinaryCanSave(*m_pFilePool, kSaveAs))
        return 0;
    // The tree goes into a new file beside the target, which takes the target's place only
    // when it is whole: a failure leaves the file that was there before.
    SaveFile target(path);
    if (!target.Open())
        return Fail(kSaveAs, L"Could not open INI file <%s> for writing!", path);
    int written = format == 1 ? INIBinarySaveData(m_pFilePool, &target) : INISourceSaveData(m_pFilePool, &target);
    if (!written)
        return Fail(kSaveAs, format == 1 ? L"INIBinarySaveData() failed!" : L"INISourceSaveData() failed!");
    if (!target.Commit())
        return Fail(kSaveAs, L"Could not save INI file <%s>: %s (system error %lu); the file there before is kept!", path,
                    SystemMessage(target.Error()).c_str(), target.Error());
    return 1;
}
