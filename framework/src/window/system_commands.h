// system_commands.h -- the range of the system menu's command identifiers.
#pragma once

#include <windows.h>

namespace fw::detail {

// Identifiers from here up are the system menu's (SC_SIZE to SC_CONTEXTHELP): their state and
// prompts are the system's business.
constexpr UINT kFirstSystemCommand = 0xF000, kLastSystemCommand = 0xF1F0;

} // namespace fw::detail
