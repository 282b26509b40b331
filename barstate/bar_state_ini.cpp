// bar_state_ini.cpp -- a frame's bar state as sections of an INI file: SaveBarState and
// LoadBarState over CFrameWnd's GetBarState and SetBarState.
#include "loomkit/barstate.h"
#include "loomkit/ini.h"

#include <framework/frame.h>

#include <cwchar>
#include <string>

namespace {

// One record's values, each one or two integers.
struct Field {
    const char* name;
    int count;
};
// Float alone holds two integers, x then y; AddRecord and ReadRecord both rely on that order.
constexpr Field kBarID{"BarID", 1}, kVisible{"Visible", 1}, kDockBarID{"DockBarID", 1}, kRow{"Row", 1},
    kPos{"Pos", 1}, kFloat{"Float", 2}, kFloatHorz{"FloatHorz", 1}, kMRUWidth{"MRUWidth", 1};
constexpr Field kBarCount{"Bars", 1}; // of the summary section

// The profile prefixes each section name, so "Main" gives "Main-Summary", "Main-Bar0", "Main-Bar1"
// and several profiles can share a file.
std::string SummarySection(const char* profile) { return std::string(profile) + "-Summary"; }
std::string BarSection(const char* profile, int index) { return std::string(profile) + "-Bar" + std::to_string(index); }

bool IsBinaryName(const wchar_t* path)
{
    const size_t length = std::wcslen(path);
    // The length test comes first, so that path + length - 4 can't point before the string; case
    // is ignored.
    return length >= 4 && _wcsicmp(path + length - 4, L".inb") == 0;
}

bool FileExists(const wchar_t* path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// Adds to the current section, so the caller's SectionAdd has to come first; values must hold
// field.count integers.
bool Add(CINIFile& ini, const Field& field, const int* values)
{
    CINIValue value(field.name, INI_TYPE_INTEGER, field.count, INI_FORMAT_DECIMAL, const_cast<int*>(values));
    return ini.ValueAdd(&value) != 0;
}

// Only for fields with a count of 1, since the address of a single integer is passed on.
bool Add(CINIFile& ini, const Field& field, int number) { return Add(ini, field, &number); }

// The field's integers from the current section; false when it is missing or of another shape.
bool Get(CINIFile& ini, const Field& field, int* values)
{
    CINIValue value;
    // Type and count are checked before the copy, so a longer value in the file can't overrun the
    // caller's buffer.
    if (!ini.ValueExists(field.name) || !ini.ValueGet(field.name, &value) || value.iType != INI_TYPE_INTEGER ||
        value.iCount != field.count)
        return false;
    for (int i = 0; i < field.count; ++i)
        values[i] = static_cast<const int*>(value.pData)[i];
    return true;
}

// Removes the profile's sections, so that a state of fewer bars leaves none of the old behind.
void RemoveProfile(CINIFile& ini, const char* profile)
{
    if (ini.SectionExists(SummarySection(profile).c_str()))
        ini.SectionRemove(SummarySection(profile).c_str());
    // Stops at the first missing index, which relies on SaveBarState numbering the bars from 0
    // without gaps.
    for (int i = 0; ini.SectionExists(BarSection(profile, i).c_str()); ++i)
        ini.SectionRemove(BarSection(profile, i).c_str());
}

bool AddRecord(CINIFile& ini, const char* section, const CControlBarState& state)
{
    const int floatPlace[2] = {state.ptFloat.x, state.ptFloat.y};
    return ini.SectionAdd(section) && Add(ini, kBarID, static_cast<int>(state.nBarID)) &&
           Add(ini, kVisible, state.bVisible ? 1 : 0) && Add(ini, kDockBarID, static_cast<int>(state.nDockBarID)) &&
           Add(ini, kRow, state.nRow) && Add(ini, kPos, state.nPos) && Add(ini, kFloat, floatPlace) &&
           Add(ini, kFloatHorz, state.bFloatHorz ? 1 : 0) && Add(ini, kMRUWidth, state.nMRUWidth);
}

// On false, state may be partly filled, because row, position and width are read straight into it;
// the caller must drop it.
bool ReadRecord(CINIFile& ini, const char* section, CControlBarState& state)
{
    int id = 0, visible = 0, dockBar = 0, floatPlace[2] = {}, floatHorz = 0;
    if (!ini.SectionExists(section) || !ini.SectionGoto(section) || !Get(ini, kBarID, &id) ||
        !Get(ini, kVisible, &visible) || !Get(ini, kDockBarID, &dockBar) || !Get(ini, kRow, &state.nRow) ||
        !Get(ini, kPos, &state.nPos) || !Get(ini, kFloat, floatPlace) || !Get(ini, kFloatHorz, &floatHorz) ||
        !Get(ini, kMRUWidth, &state.nMRUWidth))
        return false;
    state.nBarID = static_cast<UINT>(id);
    state.bVisible = visible != 0;
    state.nDockBarID = static_cast<UINT>(dockBar);
    state.ptFloat = CPoint(floatPlace[0], floatPlace[1]);
    state.bFloatHorz = floatHorz != 0;
    // A zero or negative bar id rejects the record even when each field was readable.
    return id > 0;
}

bool ValidArguments(const wchar_t* path, const char* profile) { return path && *path && profile && *profile; }

} // namespace

int SaveBarState(const CFrameWnd& frame, const wchar_t* path, const char* profile)
{
    if (!ValidArguments(path, profile))
        return 0;
    CINIFile ini;
    // An existing file is loaded first so that its other sections survive the save; if it can't be
    // loaded, nothing is written over it.
    if (FileExists(path) ? !ini.Load(path) : !ini.Create())
        return 0;
    RemoveProfile(ini, profile);
    CBarStateArray states;
    frame.GetBarState(states);
    const int count = static_cast<int>(states.GetSize());
    if (!ini.SectionAdd(SummarySection(profile).c_str()) || !Add(ini, kBarCount, count))
        return 0;
    // The tree changes only in memory up to here, so a failed record returns before SaveAs touches
    // the file.
    for (int i = 0; i < count; ++i)
        if (!AddRecord(ini, BarSection(profile, i).c_str(), states[i]))
            return 0;
    return ini.SaveAs(path, IsBinaryName(path) ? 1 : 0);
}

int LoadBarState(CFrameWnd& frame, const wchar_t* path, const char* profile)
{
    if (!ValidArguments(path, profile) || !FileExists(path))
        return 0;
    CINIFile ini;
    int count = 0;
    const std::string summary = SummarySection(profile);
    if (!ini.Load(path) || !ini.SectionExists(summary.c_str()) || !ini.SectionGoto(summary.c_str()) ||
        !Get(ini, kBarCount, &count))
        return 0;
    CBarStateArray states;
    // An incomplete record is skipped without failing the load: with a count of 3 and no Row in
    // Bar1, the frame gets Bar0 and Bar2 and the result is still 1. A count of 0 passes on an
    // empty array.
    for (int i = 0; i < count; ++i) {
        CControlBarState state;
        if (ReadRecord(ini, BarSection(profile, i).c_str(), state))
            states.Add(state);
    }
    frame.SetBarState(states);
    return 1;
}
