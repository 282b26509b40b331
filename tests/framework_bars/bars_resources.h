/* bars_resources.h -- identifiers of the frame-and-bars tests' resources. */
#ifndef BARS_RESOURCES_H
#define BARS_RESOURCES_H

/* Numbers the resources of the bar tests from 100 and their commands from 200, so the ranges stay
   apart. */
#define IDR_TESTFRAME 100
#define IDR_SECONDBAR 101
#define IDR_SHORTBAR 102
#define IDR_WINDRESBAR 103
#define IDR_NOBITMAPBAR 104
#define IDR_NOFRAME 105
#define ID_TEST_OPEN 200
#define ID_TEST_SAVE 201
#define ID_TEST_CUT 202
#define ID_TEST_PASTE 203
#define ID_TEST_NOHANDLER 204

#endif
