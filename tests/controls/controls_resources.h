// controls_resources.h -- identifiers of the controls tests' resources and commands.
#pragma once

#define IDR_XPBAR 200
#define ID_XP_NEW 32801
#define ID_XP_OPEN 32802
#define ID_XP_SAVE 32803
#define ID_XP_CUT 32804
#define ID_XP_COPY 32805
#define ID_XP_BOLD 32806
#define ID_XP_PRINT 32807
#define ID_XP_COLOUR 32808
#define IDC_XP_COMBO 3001
