// ini_file.cpp -- CINIFile's lifecycle (Create, Release, Clean, sharing between copies), its
// section count and the Report listing.
#include "loomkit/ini.h"

#include "ini/diagnostics.h"
#include "ini/reasons.h"
#include "ini/tree.h"

#include <cstdio>
#include <new>

using namespace ini;

// Several CINIFile objects can hold one tree through m_pFilePool, with the pool's shares field
// counting the holders. Copying adds a share, Release gives one up, and the last holder's Release
// removes the sections and then the pool. A null m_pFilePool means there is no tree: Clean,
// GetCount and Report then fail with 0, while Release still succeeds.
CINIFile::CINIFile() : m_pFilePool(nullptr)
{
    SetDiagnosticStream(stderr);
}

CINIFile::CINIFile(const CINIFile& other) : m_pFilePool(other.m_pFilePool)
{
    SetDiagnosticStream(stderr);
    if (m_pFilePool != nullptr)
        ++m_pFilePool->shares;
}

CINIFile::~CINIFile()
{
    Release();
}

CINIFile& CINIFile::operator=(const CINIFile& other)
{
    SINIFilePool* shared = other.m_pFilePool;     // before Release: `other` may be this object
    // The new share is taken before the old one is dropped: when a sole holder is assigned to
    // itself, shares goes from 1 to 2 and back to 1, so the tree survives.
    if (shared != nullptr)
        ++shared->shares;
    Release();
    m_pFilePool = shared;
    return *this;
}

int CINIFile::Create()
{
    // Gives up only this object's share; copies that hold the old tree keep it.
    Release();
    m_pFilePool = new (std::nothrow) SINIFilePool;
    if (m_pFilePool == nullptr)
        return Fail(L"CINIFile::Create()", L"Could not allocate memory for opLink instance of SINIFilePool!");
    return 1;
}

int CINIFile::Release()
{
    if (m_pFilePool == nullptr)
        return 1;
    // A tree shared by copies is freed by the last of them.
    if (--m_pFilePool->shares == 0) {
        RemoveAllSections(*m_pFilePool);
        delete m_pFilePool;
    }
    m_pFilePool = nullptr;
    return 1;
}

int CINIFile::Clean()
{
    if (m_pFilePool == nullptr)
        return Fail(L"CINIFile::Clean()", reason::kNotCreated);
    // Empties the tree in place and leaves shares alone, so copies sharing it find it empty too.
    RemoveAllSections(*m_pFilePool);
    return 1;
}

// An empty tree and a missing one both give 0; only the missing one also writes a failure message.
int CINIFile::GetCount()
{
    if (m_pFilePool == nullptr)
        return Fail(L"CINIFile::GetCount()", reason::kNotCreated);
    return static_cast<int>(m_pFilePool->sectionCount);
}

int CINIFile::Report()
{
    if (m_pFilePool == nullptr)
        return Fail(L"CINIFile::Report()", reason::kInvalidParams);
    Notice(L"\nReporting INI file: Number of sections <%i>", static_cast<int>(m_pFilePool->sectionCount));
    for (const SINISectionPool* section = m_pFilePool->firstSection; section != nullptr; section = section->next) {
        Notice(L"\n\nSection name [%hs], number of values <%i>", section->Name(), static_cast<int>(section->valueCount));
        for (const SINIValueNode* value = section->firstValue; value != nullptr; value = value->next)
            Notice(L"\n\tValue name <%hs>    \t\tvalue type <%i>    \t\t\tnumber of elements <%i>", value->Name(),
                   static_cast<int>(value->type), static_cast<int>(value->count));
    }
    Notice(L"\n\n");
    return 1;
}
