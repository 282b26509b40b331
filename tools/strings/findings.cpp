// findings.cpp -- the kinds of finding, and the totals of a run.
#include "findings.h"

namespace strings_tool {

namespace {

// Expands the one list of findings into the table of their names, severities and meanings and into
// the list of kinds, and adds up a run's totals.
const KindInfo kKinds[] = {
#define STRING_TABLE_INFO(kind, name, severity, meaning) {name, Severity::severity, meaning},
    STRING_TABLE_FINDINGS(STRING_TABLE_INFO)
#undef STRING_TABLE_INFO
};

} // namespace

// The enum expands the same list, so a kind's value is its index here.
const KindInfo& InfoOf(Kind kind) { return kKinds[static_cast<int>(kind)]; }

const std::vector<Kind>& AllKinds()
{
    static const std::vector<Kind> kinds = {
#define STRING_TABLE_LIST(kind, name, severity, meaning) Kind::kind,
        STRING_TABLE_FINDINGS(STRING_TABLE_LIST)
#undef STRING_TABLE_LIST
    };
    return kinds;
}

int RunReport::Errors() const
{
    // Two unreadable tables and one with 3 errors make 5.
    int errors = static_cast<int>(unreadable.size());
    for (const TableReport& table : tables)
        errors += table.errors;
    return errors;
}

int RunReport::Warnings() const
{
    int warnings = 0;
    for (const TableReport& table : tables)
        warnings += table.warnings;
    return warnings;
}

} // namespace strings_tool
