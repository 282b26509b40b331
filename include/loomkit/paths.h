// paths.h -- CSysPath: the suite's data folder, its standard sub-folders and configuration files.
// Every folder answered ends with a backslash; nothing is created or checked on the way.
// For the host's user-interface thread, like every entry point of the library.
#pragma once

#include "loomkit/export.h"

#include <framework/cstring.h>

class LOOMKIT_API CSysPath {
public:
    // The data folder: the executable's folder, or "Data" of "[Paths]" in "Config.ini" there
    // when that names something that exists.
    static CString GetPathApplication();
    static CString GetPathAppicationINI();
    static CString GetPathQmfConfig();

    static CString GetPathArtwork();
    static CString GetPathFabric();
    static CString GetPathFonts();
    static CString GetPathFormats();
    static CString GetPathHelp();
    static CString GetPathHoops();
    static CString GetPathImages();
    static CString GetPathLanguages();
    static CString GetPathLanguagesINI();
    static CString GetPathLibrary();
    static CString GetPathLockStitch();
    static CString GetPathPatterns();
    static CString GetPathSkins();
    static CString GetPathStyles();
    static CString GetPathSymbols();
    static CString GetPathTemp();
    static CString GetPathThreadCharts();
    static CString GetPathThreadDB();

    static CString GetFileApplicationINI();
    static CString GetFileQmfConfig();
    static CString GetFileLanguagesINI();

    // 1 when anything (file or folder) matches the path, wildcards included.
    static int DoesFileExist(const CString& path);
    // 1 when the path is a folder that lists at least two entries.
    static int DoesPathExist(const CString& path);
};
