#pragma once

namespace spider::app {

// The process's exit codes, as --help and the README list them.
enum ExitCode : int {
    kExitDone = 0,
    kExitFailed = 1,     // failed while running (the settings or a screenshot not written, the data folder taken)
    kExitUsage = 2,      // bad command line, input script or preview file
    kExitNoDisplay = 3,  // no display for a window
    kExitNoPacks = 4,    // the shipped packs are not beside the program
};

// Parses the command line and runs the game; returns the process exit code.
int Main(int argc, char** argv);

}  // namespace spider::app
