/* gallery_ids.h -- identifiers of the gallery's resources (gallery.rc) and commands.
 * Plain #defines: the resource script includes this file as well as C++. */
#ifndef DEMO_GALLERY_IDS_H
#define DEMO_GALLERY_IDS_H

/* The frame's menu, accelerators, title and icon share one identifier. */
#define IDR_GALLERY 300
#define IDD_ABOUT 301

/* The gallery's own commands; the framework's (ID_WINDOW_*, ID_VIEW_*) come from fwres.h. */
#define ID_EXHIBIT_CLOSE 310
#define ID_APP_EXIT_GALLERY 311
#define ID_APP_ABOUT_GALLERY 312

#endif
