#include "app/App.h"
#include "app/GameLoop.h"

int main(int argc, char** argv) {
    // First of all: a signal from here on ends the game through its quit path.
    spider::app::GameLoop::InstallSignalHandlers();
    return spider::app::Main(argc, argv);
}
