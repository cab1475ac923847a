#pragma once

namespace spider::app {

// A look at one member of the table's celebration family (--celebrate N):
// once the table has dealt and stands still, the game is won at once and
// the member plays over the won table. A tool: no player reaches it.
class CelebratePreview {
public:
    explicit CelebratePreview(int index) : index_(index) {}

    // Once a frame; starts the member when the table is ready for it.
    void AfterFrame();

private:
    int index_;
    bool started_ = false;
};

}  // namespace spider::app
