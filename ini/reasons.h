// reasons.h -- failure reasons that several INI operations share, each text kept once here.
// Reasons used by a single operation stand beside it.
#pragma once

namespace ini::reason {

constexpr wchar_t kNotCreated[] = L"Instance has not been created!";
constexpr wchar_t kInvalidName[] = L"Invalid name passed to function!";
constexpr wchar_t kInvalidParams[] = L"Invalid param(s) passed to function!";
constexpr wchar_t kInvalidParam[] = L"Invalid param passed to function!";
constexpr wchar_t kInvalidParas[] = L"Invalid para(s) passed to function!";
// The operations word the empty tree in two ways; each keeps its own.
constexpr wchar_t kNoSections[] = L"No sections exist in this INI file!";
constexpr wchar_t kNoSection[] = L"No section exist in this INI file!";
constexpr wchar_t kNoValuesIn[] = L"No values exist in section <%hs> in this INI file!";
constexpr wchar_t kNoValues[] = L"No values exist in section <%hs>!";
constexpr wchar_t kAddFailed[] = L"CINIFile::ValueAdd() failed!";

} // namespace ini::reason
