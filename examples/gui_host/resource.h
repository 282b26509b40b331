/* resource.h -- the GUI host's resource identifiers; resource scripts include it too. */
#ifndef GUI_HOST_RESOURCE_H
#define GUI_HOST_RESOURCE_H

#define IDR_MAINFRAME 128     /* the frame: menu, toolbar, bitmap, accelerators, title */
#define IDR_DESIGN 129        /* a design window: its title */
#define IDR_DESIGN_CONTEXT 130 /* the design view's context menu */
#define IDR_COLOURS 131       /* the Colour button's drop-down menu */
#define IDD_SETTINGS 140

#define IDC_SETTINGS_THREAD 1001
#define IDC_SETTINGS_THREAD_LABEL 1002

/* Commands, in the order of the toolbar's images: new, open, save, cut, copy, bold, print,
 * colour (the sample glyphs of the loomkit CMake package). */
#define ID_FILE_NEW 32770
#define ID_FILE_OPEN 32771
#define ID_FILE_SAVE 32772
#define ID_EDIT_CUT 32773
#define ID_EDIT_COPY 32774
#define ID_FORMAT_BOLD 32775
#define ID_FILE_PRINT 32776
#define ID_FORMAT_COLOUR 32777
#define ID_COLOUR_RED 32780
#define ID_COLOUR_GREEN 32781
#define ID_COLOUR_BLUE 32782
#define ID_FILE_SETTINGS 32790
#define ID_APP_EXIT 32791
#define ID_LANGUAGE_ENGLISH 32792
#define ID_LANGUAGE_FRENCH 32793
#define ID_APP_ABOUT 32794

/* The host's own texts. */
#define IDS_SETTINGS_SAVED 2000
#define IDS_COLOUR_CHOSEN 2001

#endif
