#pragma once

namespace engine {

class World;

// Turns window-system notifications into the World's application events:
// minimise and restore are pause true and false, focus loss and gain the
// focus events, and a close request ends the run through the quit path.
// Window systems repeat states (hidden, then minimised; several restores);
// each change reaches the game once.
class LifeCycle {
public:
    explicit LifeCycle(World& world) : world_(world) {}

    static LifeCycle& Of(World& world);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // The game may also ask to end (a confirmed "quit"); the loop sees it
    // before its next frame.
    void RequestQuit() { quitRequested_ = true; }

    bool paused() const { return paused_; }
    bool focused() const { return focused_; }
    bool quitRequested() const { return quitRequested_; }

private:
    World& world_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine
