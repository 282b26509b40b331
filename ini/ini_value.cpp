// ini_value.cpp -- CINIValue: the record in which a value crosses the interface.
#include "loomkit/ini.h"

#include "ini/diagnostics.h"
#include "ini/names.h"

#include <cstring>

namespace {
constexpr wchar_t kBuildOperation[] = L"CINIValue::ValueBuild()";
}

CINIValue::CINIValue() {}

CINIValue::CINIValue(const char* name, int type, int count, int format, void* data)
{
    Build(name, type, count, format, data);
}

CINIValue::~CINIValue() {}

// The checks come before the first assignment, so a failed build leaves the record as it was. The
// data is not copied: pData keeps the caller's pointer, which must stay valid while the record is
// used.
int CINIValue::Build(const char* name, int type, int count, int format, void* data)
{
    if (name == nullptr || data == nullptr || count == 0) {
        ini::Fail(kBuildOperation, L"Invalid param(s) passed function!");
        return 0;
    }
    size_t length = ini::BoundedNameLength(name);
    if (length == 0 || length > ini::kMaxNameLength) {
        ini::Fail(kBuildOperation, L"Invalid value name passed to function!");
        return 0;
    }
    iType = type;
    iCount = count;
    iFormat = format;
    pData = data;
    // The extra byte is the terminating zero: a name of 3 characters copies 4 bytes, the longest
    // 16384.
    std::memcpy(caName, name, length + 1);
    return 1;
}
