#pragma once

namespace spider::app {

// Parses the command line and runs the game; returns the process exit code.
int Main(int argc, char** argv);

}  // namespace spider::app
