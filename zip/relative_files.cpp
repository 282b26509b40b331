// relative_files.cpp -- the NT calls behind relative_files.h: NtCreateFile with a root folder and
// NtSetInformationFile, which take names relative to an open folder (the Win32 calls take
// whole paths, which Wine resolves component by component on every call).
#include "zip/relative_files.h"

#include <winternl.h>

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" NTSTATUS NTAPI RtlUpcaseUnicodeString(PUNICODE_STRING out, PCUNICODE_STRING in, BOOLEAN allocate);
extern "C" NTSTATUS NTAPI NtQueryAttributesFile(POBJECT_ATTRIBUTES object, PVOID basicInformation);

namespace loomkit::zip {

namespace {

// winternl.h stops short of these.
constexpr ULONG kFileCreate = 2;                // FILE_CREATE
constexpr ULONG kFileOpenIf = 3;                // FILE_OPEN_IF
constexpr ULONG kDirectoryFile = 0x00000001;    // FILE_DIRECTORY_FILE
constexpr ULONG kNonDirectoryFile = 0x00000040; // FILE_NON_DIRECTORY_FILE
constexpr ULONG kSynchronousIo = 0x00000020;    // FILE_SYNCHRONOUS_IO_NONALERT
constexpr ULONG kOpenForBackup = 0x00004000;    // FILE_OPEN_FOR_BACKUP_INTENT
constexpr int kFileRenameInformation = 10;
constexpr int kFileDispositionInformation = 13;

constexpr ULONG kFileOpen = 1;                  // FILE_OPEN
constexpr size_t kLongestName = 32767;          // units of a UNICODE_STRING

UNICODE_STRING Counted(const std::wstring& text)
{
    UNICODE_STRING counted;
    counted.Buffer = const_cast<wchar_t*>(text.data());
    counted.Length = counted.MaximumLength = static_cast<USHORT>(std::min(text.size(), kLongestName) * sizeof(wchar_t));
    return counted;
}

OwnedHandle Open(HANDLE folder, const std::wstring& name, ACCESS_MASK access, DWORD attributes, ULONG share,
                 ULONG disposition, ULONG options, LONG* status)
{
    if (name.size() > kLongestName) {
        *status = static_cast<LONG>(0xC0000106);    // STATUS_NAME_TOO_LONG
        return OwnedHandle();
    }
    UNICODE_STRING text = Counted(name);
    OBJECT_ATTRIBUTES object;
    InitializeObjectAttributes(&object, &text, OBJ_CASE_INSENSITIVE, folder, nullptr);
    IO_STATUS_BLOCK io = {};
    HANDLE handle = nullptr;
    *status = NtCreateFile(&handle, access | SYNCHRONIZE, &object, &io, nullptr, attributes, share, disposition,
                           options | kSynchronousIo, nullptr, 0);
    return OwnedHandle(*status == kStatusSuccess ? handle : nullptr);
}

constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr ACCESS_MASK kFolderAccess = FILE_TRAVERSE | FILE_LIST_DIRECTORY;

} // namespace

std::wstring NtPath(const std::wstring& extended)
{
    return L"\\??\\" + extended.substr(4);
}

OwnedHandle OpenFolder(const std::wstring& ntPath, LONG* status)
{
    return Open(nullptr, ntPath, kFolderAccess, FILE_ATTRIBUTE_NORMAL, kShareAll, kFileOpen,
                kDirectoryFile | kOpenForBackup, status);
}

OwnedHandle OpenOrMakeFolder(HANDLE folder, const std::wstring& name, LONG* status)
{
    return Open(folder, name, kFolderAccess, FILE_ATTRIBUTE_NORMAL, kShareAll, kFileOpenIf,
                kDirectoryFile | kOpenForBackup, status);
}

OwnedHandle CreateNewFile(HANDLE folder, const std::wstring& name, DWORD attributes, LONG* status)
{
    return Open(folder, name, GENERIC_WRITE | DELETE, attributes, 0, kFileCreate, kNonDirectoryFile, status);
}

DWORD AttributesOf(HANDLE folder, const std::wstring& name)
{
    UNICODE_STRING text = Counted(name);
    OBJECT_ATTRIBUTES object;
    InitializeObjectAttributes(&object, &text, OBJ_CASE_INSENSITIVE, folder, nullptr);
    FILE_BASIC_INFO basic = {};     // the layout of FILE_BASIC_INFORMATION
    return NtQueryAttributesFile(&object, &basic) == kStatusSuccess ? basic.FileAttributes : INVALID_FILE_ATTRIBUTES;
}

LONG RenameOpenFile(HANDLE file, HANDLE folder, const std::wstring& target, bool replace)
{
    std::vector<unsigned char> block(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(block.data());
    rename->ReplaceIfExists = replace;
    rename->RootDirectory = folder;
    rename->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, target.data(), rename->FileNameLength);
    IO_STATUS_BLOCK io = {};
    return NtSetInformationFile(file, &io, rename, static_cast<ULONG>(block.size()),
                                static_cast<FILE_INFORMATION_CLASS>(kFileRenameInformation));
}

void DeleteWhenClosed(HANDLE file)
{
    BOOLEAN remove = TRUE;
    IO_STATUS_BLOCK io = {};
    NtSetInformationFile(file, &io, &remove, sizeof remove, static_cast<FILE_INFORMATION_CLASS>(kFileDispositionInformation));
}

std::wstring FoldedPath(const std::wstring& path)
{
    std::wstring folded(path.size(), L'\0');
    for (size_t at = 0; at < path.size(); at += kLongestName) {
        std::wstring piece = path.substr(at, kLongestName);
        UNICODE_STRING in = Counted(piece);
        UNICODE_STRING out = in;
        out.Buffer = &folded[at];
        RtlUpcaseUnicodeString(&out, &in, FALSE);
    }
    return folded;
}

} // namespace loomkit::zip
