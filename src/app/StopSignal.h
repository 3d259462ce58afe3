#pragma once
// Ctrl+C and SIGTERM end a run that has no window the way closing the window does: the
// runner notices, the app goes to the background (the game saves) and the program ends.
// (The window runner gets them from SDL as a quit event.)
namespace pt {

// Installs the handlers; a blocking read of the input is interrupted by the signal.
void InstallStopSignals();
// Whether Ctrl+C or SIGTERM has come since the handlers were installed.
bool StopRequested();

}  // namespace pt
