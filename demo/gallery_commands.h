// gallery_commands.h -- the identifiers of the XP controls exhibit: its commands (those with a
// menu item too have the XP menus' values), toolbar, combo box and dialog; plain macros, so that
// its resource script reads them as well.
#pragma once

// Commands with a toolbar button (the menus show the button's image beside them).
#define ID_GALLERY_NEW 100
#define ID_GALLERY_OPEN 101
#define ID_GALLERY_SAVE 102
#define ID_GALLERY_CUT 109
#define ID_GALLERY_COPY 110
#define ID_GALLERY_BOLD 130
#define ID_GALLERY_PRINT 131
#define ID_GALLERY_COLOUR 132

// The colours of the Colour button's drop-down menu.
#define ID_GALLERY_RED 140
#define ID_GALLERY_GREEN 141
#define ID_GALLERY_BLUE 142

// The XP toolbar (its button list and its bitmap), its combo box, and the XP dialog.
#define IDR_GALLERY_TOOLBAR 400
#define IDC_GALLERY_STITCH 401
#define IDD_GALLERY_DIALOG 410
#define IDC_GALLERY_DIALOG_THREAD 411
#define IDC_GALLERY_DIALOG_APPLY 412
