// section_ops.cpp -- CINIFile's section operations: adding, finding, walking, cleaning and
// removing sections, and the section cursor.
#include "loomkit/ini.h"

#include "ini/diagnostics.h"
#include "ini/operations.h"
#include "ini/reasons.h"
#include "ini/tree.h"

using namespace ini;

namespace {

// Names handed in by a caller: present, not empty, at most kMaxNameLength characters.
bool IsValidName(const char* name, size_t* length)
{
    // The null test has to come before the length is measured. A null name leaves *length
    // unwritten, which is why the callers start it at 0.
    if (name == nullptr)
        return false;
    *length = BoundedNameLength(name);
    // *length has been written even when this answers false, so it counts as the length of a
    // usable name only after true.
    return *length > 0 && *length <= kMaxNameLength;
}

} // namespace

namespace ini {

// Checks the name, then works out its length and hash once and uses both for the duplicate search
// and for the append. The pool comes by reference, so a caller holding a pointer must rule out
// null first, as SectionAdd does.
int AddSection(SINIFilePool& file, const char* name)
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionAdd()";
    size_t length = 0;
    if (!IsValidName(name, &length))
        return Fail(kOperation, reason::kInvalidName);
    uint32_t hash = NameHash(name, length);
    // Names stay unique because this search runs before anything is appended; a duplicate is
    // reported and the pool is left as it was.
    if (FindSection(file, name, length, hash) != nullptr)
        return Fail(kOperation, L"The section <%hs> already exists in this INI file!", name);
    return AddNewSection(file, name, length, hash);
}

// The append step without any checks: the caller must already know that the name is valid and not
// yet in the pool, and must pass the length and hash that belong to it. AddSection establishes all
// of this first. A null from AppendSection is reported as a failed allocation.
int AddNewSection(SINIFilePool& file, const char* name, size_t length, uint32_t hash)
{
    if (AppendSection(file, name, length, hash) == nullptr)
        return Fail(L"CINIFile::SectionAdd()", L"Could not allocate opSection instance memory of SINISectionPool!");
    return 1;
}

} // namespace ini

int CINIFile::SectionAdd(const char* name)
{
    if (m_pFilePool == nullptr)
        return Fail(L"CINIFile::SectionAdd()", reason::kNotCreated);
    return AddSection(*m_pFilePool, name);
}

// Looks the section up by name and hands it to RemoveAllValues. Unlike SectionRemove, it does not
// ask for the section itself to be removed, and it does not move the cursor.
int CINIFile::SectionClean(const char* name)
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionClean()";
    size_t length = 0;
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (!IsValidName(name, &length))
        return Fail(kOperation, reason::kInvalidName);
    // Tested ahead of the search so that a file without sections gets its own message instead of
    // the one about an unknown name.
    if (m_pFilePool->sectionCount == 0)
        return Fail(kOperation, reason::kNoSections);
    SINISectionPool* section = FindSection(*m_pFilePool, name, length, NameHash(name, length));
    if (section == nullptr)
        return Fail(kOperation, L"The section <%hs> doesn't exists in this INI file!", name);
    RemoveAllValues(*m_pFilePool, *section);
    return 1;
}

// A missing section is an ordinary answer here: 0 without a message, also when the file has no
// sections at all. Only a missing pool or an invalid name goes through Fail.
int CINIFile::SectionExists(const char* name)
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionExists()";
    size_t length = 0;
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (!IsValidName(name, &length))
        return Fail(kOperation, reason::kInvalidName);
    return FindSection(*m_pFilePool, name, length, NameHash(name, length)) != nullptr ? 1 : 0;
}

// Puts the cursor on the head of the section list. A walk starts here and goes on with SectionNext
// while that returns 1; on failure the cursor keeps its place.
int CINIFile::SectionFirst()
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionFirst()";
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (m_pFilePool->firstSection == nullptr)
        return Fail(kOperation, reason::kNoSections);
    m_pFilePool->currentSection = m_pFilePool->firstSection;
    return 1;
}

int CINIFile::SectionLast()
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionLast()";
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (m_pFilePool->lastSection == nullptr)
        return Fail(kOperation, reason::kNoSection);
    m_pFilePool->currentSection = m_pFilePool->lastSection;
    return 1;
}

// Moves the cursor one section on. With sections A and B, SectionFirst selects A, the first
// SectionNext selects B and returns 1, and the second returns 0.
int CINIFile::SectionNext()
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionNext()";
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    // The cursor can be null although sections exist, so this tests the cursor and not
    // sectionCount.
    SINISectionPool* current = m_pFilePool->currentSection;
    if (current == nullptr)
        return Fail(kOperation, reason::kNoSections);
    // The end of the list is no error: 0 without a message, and the cursor stays on the last
    // section, so a repeated call answers the same.
    if (current->next == nullptr)
        return 0;
    m_pFilePool->currentSection = current->next;
    return 1;
}

// The mirror of SectionNext, walking towards the first section and staying there once it is
// reached.
int CINIFile::SectionPrev()
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionPrev()";
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    SINISectionPool* current = m_pFilePool->currentSection;
    if (current == nullptr)
        return Fail(kOperation, reason::kNoSection);
    if (current->prev == nullptr)
        return 0;
    m_pFilePool->currentSection = current->prev;
    return 1;
}

// The cursor is assigned only after the search has succeeded, so a failed call leaves the previous
// section current.
int CINIFile::SectionGoto(const char* name)
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionGoto()";
    size_t length = 0;
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (!IsValidName(name, &length))
        return Fail(kOperation, reason::kInvalidName);
    if (m_pFilePool->sectionCount == 0)
        return Fail(kOperation, reason::kNoSections);
    SINISectionPool* section = FindSection(*m_pFilePool, name, length, NameHash(name, length));
    if (section == nullptr)
        return Fail(kOperation, L"Section <%hs> in this INI file does not exist!", name);
    m_pFilePool->currentSection = section;
    return 1;
}

// Returns the number of values in the current section, not the number of sections: with three
// sections and the cursor on one that holds five values, the result is 5. A current section
// without values also gives 0.
int CINIFile::SectionGetCount()
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionGetCount()";
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (m_pFilePool->sectionCount == 0)
        return Fail(kOperation, reason::kNoSections);
    // Sections but none current: 0 without a message.
    SINISectionPool* current = m_pFilePool->currentSection;
    return current != nullptr ? static_cast<int>(current->valueCount) : 0;
}

// *name is written only on success; after a failure the caller's string still holds its old
// content.
int CINIFile::SectionGetName(CString* name)
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionGetName()";
    if (name == nullptr)
        return Fail(kOperation, reason::kInvalidParam);
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (m_pFilePool->currentSection == nullptr)
        return Fail(kOperation, reason::kNoSections);
    *name = CString(m_pFilePool->currentSection->Name());
    return 1;
}

// Finds the section by name and leaves the rest to RemoveSection; neither sectionCount nor the
// cursor is adjusted in this method.
int CINIFile::SectionRemove(const char* name)
{
    constexpr wchar_t kOperation[] = L"CINIFile::SectionRemove()";
    size_t length = 0;
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (!IsValidName(name, &length))
        return Fail(kOperation, reason::kInvalidName);
    if (m_pFilePool->sectionCount == 0)
        return Fail(kOperation, reason::kNoSection);
    SINISectionPool* section = FindSection(*m_pFilePool, name, length, NameHash(name, length));
    if (section == nullptr)
        return Fail(kOperation, L"section <%hs> does not exist in this INI file!", name);
    RemoveSection(*m_pFilePool, section);
    return 1;
}
