/* fwres.h -- identifiers of the framework's own windows, commands and strings.
 * Plain #defines, so that resource scripts can include this file as well as C++.
 * The framework DLL carries the strings named here; a module's own string of the same
 * identifier comes first. */
#ifndef FRAMEWORK_FWRES_H
#define FRAMEWORK_FWRES_H

/* A toolbar resource: WORD version (1), image width, image height, button count, then one
 * WORD command identifier per button, 0 for a separator. LoadToolBar also reads the layout of
 * windres's own TOOLBAR statement (the same numbers as DWORDs, no version). */
#define FW_RT_TOOLBAR_ID 241

/* Writes the WORD layout in a resource script; the count is taken from the list:
 *     IDR_MAIN FW_TOOLBAR(16, 15, ID_FILE_NEW, ID_FILE_OPEN, ID_SEPARATOR, ID_FILE_SAVE)
 * gives a bar of three buttons and a gap, its 16x15 images taken from the bitmap IDR_MAIN.
 * At most 64 entries. */
#define FW_TOOLBAR(width, height, ...) \
    FW_RT_TOOLBAR_ID BEGIN 1, width, height, FW_TOOLBAR_COUNT_(__VA_ARGS__), __VA_ARGS__ END
#define FW_TOOLBAR_COUNT_(...) FW_TOOLBAR_NTH_(__VA_ARGS__, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, \
    47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, \
    23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define FW_TOOLBAR_NTH_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, \
    _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, \
    _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, \
    _61, _62, _63, _64, n, ...) n

#define ID_SEPARATOR 0

/* Strings */
#define AFX_IDS_APP_TITLE 0xE000
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDS_HELPMODEMESSAGE 0xE002

/* Status bar indicators; their strings are the texts the panes show. */
#define ID_INDICATOR_EXT 0xE700
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703
#define ID_INDICATOR_OVR 0xE704
#define ID_INDICATOR_REC 0xE705
#define ID_INDICATOR_KANA 0xE706

/* Commands that show or hide the standard bars. */
#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801

/* The Window menu of an MDI frame. */
#define ID_WINDOW_NEW 0xE130
#define ID_WINDOW_ARRANGE 0xE131
#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define ID_WINDOW_TILE_VERT 0xE134

/* Child windows of a frame */
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF

/* Prompts of the system commands (SC_SIZE ... SC_TASKLIST map to AFX_IDS_SCFIRST + the
 * command's index) and of the Window menu's list of MDI children. */
#define AFX_IDS_SCFIRST 0xEF00
#define AFX_IDS_SCSIZE 0xEF00
#define AFX_IDS_SCMOVE 0xEF01
#define AFX_IDS_SCMINIMIZE 0xEF02
#define AFX_IDS_SCMAXIMIZE 0xEF03
#define AFX_IDS_SCNEXTWINDOW 0xEF04
#define AFX_IDS_SCPREVWINDOW 0xEF05
#define AFX_IDS_SCCLOSE 0xEF06
#define AFX_IDS_SCRESTORE 0xEF12
#define AFX_IDS_SCTASKLIST 0xEF13
#define AFX_IDS_MDICHILD 0xEF1F
#define AFX_IDM_FIRST_MDICHILD 0xFF00

#endif
