/* gallery_ids.h -- identifiers of the gallery's resources (gallery.rc) and commands.
 * Plain #defines: the resource script includes this file as well as C++. */
#ifndef DEMO_GALLERY_IDS_H
#define DEMO_GALLERY_IDS_H

/* The frame's menu, accelerators, title and window toolbar share one identifier. */
#define IDR_GALLERY 300
#define IDD_ABOUT 301

/* The gallery's own commands; the framework's (ID_WINDOW_*, ID_VIEW_*) come from fwres.h. */
#define ID_EXHIBIT_CLOSE 310
#define ID_APP_EXIT_GALLERY 311
#define ID_APP_ABOUT_GALLERY 312

/* The design commands: those with a toolbar button have the values of the menu exhibit's
 * commands too, so that its menus show the button's image beside them. */
#define ID_GALLERY_NEW 100
#define ID_GALLERY_OPEN 101
#define ID_GALLERY_SAVE 102
#define ID_GALLERY_CUT 109
#define ID_GALLERY_COPY 110
#define ID_GALLERY_BOLD 130
#define ID_GALLERY_PRINT 131
#define ID_GALLERY_COLOUR 132
#define ID_GALLERY_THREADS 133

/* The colours of the Colour button's drop-down menu. */
#define ID_GALLERY_RED 140
#define ID_GALLERY_GREEN 141
#define ID_GALLERY_BLUE 142

/* View > Language: the gallery's texts in English or in French. */
#define ID_GALLERY_ENGLISH 150
#define ID_GALLERY_FRENCH 151

/* The window toolbar's control identifier, also its View menu item's command: past the
 * framework's own bars (AFX_IDW_CONTROLBAR_FIRST + 32 on). */
#define ID_GALLERY_WINDOW_BAR 0xE820

/* The design toolbar (its button list and its bitmap), its combo box, and the XP dialog. */
#define IDR_GALLERY_TOOLBAR 400
#define IDC_GALLERY_STITCH 401
#define IDD_GALLERY_DIALOG 410
#define IDC_GALLERY_DIALOG_THREAD 411
#define IDC_GALLERY_DIALOG_APPLY 412

/* The context menu of the sketch view, an exhibit pane's own. */
#define IDR_GALLERY_SKETCH 420

#endif
