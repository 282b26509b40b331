// barstate.h -- the places of a frame's control bars kept in an INI file by the library's INI
// engine, so that toolbars come back docked, floating or hidden where the user left them.
// For the thread of the frame, the host's user-interface thread.
//
// The framework gathers and applies the places (CFrameWnd::GetBarState and SetBarState); these
// functions store them. A profile takes the sections "<profile>-Summary" (the value "Bars", the
// number of records) and "<profile>-Bar0", "<profile>-Bar1" ..., one per bar, of integer
// values: BarID, Visible, DockBarID, Row, Pos, Float (x and y), FloatHorz and MRUWidth. The
// file's other sections stay as they are, so a host may keep its own settings beside them.
#pragma once

#include "loomkit/export.h"

class CFrameWnd;

// Writes the frame's bar state as the profile into the INI file at path (text, or binary when
// the name ends in ".inb"), replacing that profile's sections. Answers 1, or 0 when the file
// could not be read or written (the INI engine says why on the standard error stream).
LOOMKIT_API int SaveBarState(const CFrameWnd& frame, const wchar_t* path, const char* profile);
// Puts the frame's bars back as the profile in the INI file at path says. Answers 0, changing
// nothing, when there is no such file or profile (a first run) or the file cannot be read;
// a record that lacks a value or names a bar the frame does not have is skipped.
LOOMKIT_API int LoadBarState(CFrameWnd& frame, const wchar_t* path, const char* profile);
