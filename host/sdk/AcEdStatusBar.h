// The status bar's progress meter, on which an application shows how far long work has come.
//
// A host at a terminal shows the meter as a bar on standard error; in a script run, or when
// standard error is no terminal, the calls succeed and show nothing.
#pragma once

// Sets up the meter with its label and the range its positions run through; 0, or -1 when no
// host runs or the range is empty.
int acedSetStatusBarProgressMeter(char const* label, int minPos, int maxPos);
// Moves the meter to a position in its range (positions outside count as its ends); 0, or -1
// when no meter is set up.
int acedSetStatusBarProgressMeterPos(int pos);
// Takes the meter away, leaving the status bar as before.
void acedRestoreStatusBar();
