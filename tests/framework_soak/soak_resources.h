/* soak_resources.h -- identifiers of the soak test's resources. */
#ifndef SOAK_RESOURCES_H
#define SOAK_RESOURCES_H

#define IDR_SOAK 100
#define IDD_SOAK 101
#define ID_SOAK_OPEN 200
#define ID_SOAK_CUT 201
#define ID_SOAK_COLOUR 202
#define IDC_SOAK_BUTTON 300
#define IDC_SOAK_COMBO 301
#define IDC_SOAK_EDIT 302

#endif
