// dump.cpp -- loomkit-ini dump and get: a loaded tree shown section by section, or the
// elements of one value.
#include "commands.h"

#include "element_text.h"
#include "loaded_file.h"

#include "common/console.h"

#include <windows.h>

#include <cstring>

namespace ini_tool {

namespace {

// A command-line name in the 8-bit code page the engine's names are in.
std::string Narrow(const std::wstring& name)
{
    int bytes = WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), text.data(), bytes, nullptr, nullptr);
    return text;
}

// A load that reported errors still gives a tree: it is shown, and the messages go to
// standard error so that the output says what the tree is.
int LoadStatus(const LoadedFile& file)
{
    const LoadReport& report = file.report;
    if (!report.errors && !report.failures)
        return kStatusClean;
    std::wstring text;
    for (const std::wstring& message : report.messages)
        text += message + L"\n";
    tools::Err(text);
    return kStatusFindings;
}

std::wstring DumpSection(CINIFile& tree)
{
    CString name;
    tree.SectionGetName(&name);
    int values = tree.SectionGetCount();
    std::wstring text = L"[" + std::wstring(name.GetString()) + L"] " + tools::Num(values) + (values == 1 ? L" value\n" : L" values\n");
    CINIValue value;
    for (bool more = values > 0 && tree.ValueGetFirst(&value); more; more = tree.ValueGetNext(&value) != 0)
        text += L"  " + Wide(value.caName, strlen(value.caName)) + L": " + TypeName(value) + L", " + CountText(value) + L": " +
                ElementsForDump(value) + L"\n";
    return text;
}

} // namespace

int DumpCommand(const std::wstring& path)
{
    LoadedFile file;
    if (!LoadIniFile(path, file))
        return kStatusTrouble;
    int sections = file.tree.GetCount();
    std::wstring text = path + L": " + FormatName(file.binary) + L" INI file, " + tools::Num(sections) +
                        (sections == 1 ? L" section\n" : L" sections\n");
    for (bool more = sections > 0 && file.tree.SectionFirst(); more; more = file.tree.SectionNext() != 0)
        text += DumpSection(file.tree);
    tools::Out(text);
    return LoadStatus(file);
}

int GetCommand(const std::wstring& path, const std::wstring& section, const std::wstring& valueName)
{
    LoadedFile file;
    if (!LoadIniFile(path, file))
        return kStatusTrouble;
    std::string sectionName = Narrow(section), name = Narrow(valueName);
    CINIValue value;
    bool hasSection, hasValue = false;
    {
        ini::DiagnosticCapture lookups;     // what the engine says about a name that is not there
        hasSection = file.tree.SectionGoto(sectionName.c_str()) != 0;
        hasValue = hasSection && file.tree.ValueGet(name.c_str(), &value) != 0;
    }
    if (!hasSection || !hasValue) {
        tools::Complain(kTool, path + L" has no " + (hasSection ? L"value " + valueName + L" in section [" : L"section [") +
                                   section + L"]");
        return kStatusFindings;
    }
    std::wstring text;
    for (int i = 0; i < GetLineCount(value); ++i)
        text += ElementForGet(value, i) + L"\n";
    tools::Out(text);
    return LoadStatus(file);
}

} // namespace ini_tool
