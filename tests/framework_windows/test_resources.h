// test_resources.h -- identifiers of the window-layer tests' resources (test_resources.rc).
#pragma once

#define IDD_SETTINGS 100
#define IDC_NAME 1001
#define IDC_SWATCH 1002
#define IDC_APPLY 1003

#define IDR_MDIFRAME 200
#define IDR_MDICHILD 201
#define ID_FILE_NEW_CHILD 210
#define ID_EDIT_SHARED 211
#define ID_EDIT_CHILD_ONLY 212
#define ID_EDIT_FRAME_ONLY 213
#define ID_EDIT_APP_ONLY 214
#define ID_EDIT_DECLINED 215
#define ID_HELP_ABOUT 216
