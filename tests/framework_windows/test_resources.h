// test_resources.h -- identifiers of the window-layer tests' resources (test_resources.rc).
#pragma once

#define IDD_SETTINGS 100
#define IDC_NAME 1001
#define IDC_SWATCH 1002
#define IDC_APPLY 1003
