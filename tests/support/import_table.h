// import_table.h -- swapping an entry of loomkit64.dll's import table, so that a test can stand
// between the library and one system call (a disk that fills up, a read that fails) while the
// library itself carries no test hooks.
#pragma once

namespace testing_support {

// The slot through which loomkit64.dll calls `function` of KERNEL32.dll; throws when the
// library does not import it.
void** LibraryImportSlot(const char* function);

// Puts `replacement` into the slot and answers what was there.
void* SwapImport(void** slot, void* replacement);

} // namespace testing_support
