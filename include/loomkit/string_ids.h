/* string_ids.h -- the string identifiers of the library's own tables that a host asks GetStr
 * for (loomkit/module.h), with their English texts. Plain #defines, so that resource scripts can
 * include this file as well as C++. A host's own texts live in its own string resources; the
 * library's tables hold the suite's texts in five languages (see "A GUI host" in the README).
 */
#ifndef LOOMKIT_STRING_IDS_H
#define LOOMKIT_STRING_IDS_H

/* Button texts, translated in every table. */
#define LK_IDS_OK 1             /* "OK" */
#define LK_IDS_CANCEL 2         /* "&Cancel" */
#define LK_IDS_YES 3            /* "&Yes" */
#define LK_IDS_NO 4             /* "&No" */
#define LK_IDS_APPLY 5          /* "&Apply" */
#define LK_IDS_HELP 6           /* "&Help" */
#define LK_IDS_CLOSE 7          /* "&Close" */
#define LK_IDS_RETRY 8          /* "&Retry" */
#define LK_IDS_IGNORE 9         /* "&Ignore" */
#define LK_IDS_ABORT 10         /* "&Abort" */
#define LK_IDS_YES_TO_ALL 11    /* "Yes to &All" */

/* The display names of the languages (CLanguage::GetLanguageTable with display names). The first
 * three read the same in every table, each in its own language; the others are translated. */
#define LK_IDS_LANGUAGE_GERMAN 4023      /* "Deutsch" */
#define LK_IDS_LANGUAGE_FRENCH 4024      /* "Français" */
#define LK_IDS_LANGUAGE_SPANISH 4025     /* "Español" */
#define LK_IDS_LANGUAGE_ENGLISH 1031     /* "English" */
#define LK_IDS_LANGUAGE_PORTUGUESE 3951  /* "Portuguese" */
#define LK_IDS_LANGUAGE_CZECH 3952       /* "Czech" */

/* The design library's category names (GetDataStr), "Accents" to "Split Designs". */
#define LK_IDS_CATEGORY_FIRST 4150
#define LK_IDS_CATEGORY_LAST 4164

#endif
