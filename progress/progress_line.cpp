// progress_line.cpp -- the default bodies of the CProgressLine interface.
#include "loomkit/progress.h"

int CProgressLine::QueryStatus() { return 0; }

void CProgressLine::UpdateStatus() {}

// Through the virtual table, so that an implementation's SetProgressPos serves these too.
int CProgressLine::SetPercentPos(int percent)
{
    SetProgressPos(percent / 100.0);
    return 0;
}

void CProgressLine::ResetProgressPos() { SetProgressPos(0.0); }

CProgressLine::~CProgressLine() = default;
