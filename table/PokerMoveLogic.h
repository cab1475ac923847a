#pragma once
class PlayScene;

// An empty holder of the older board design; the table makes one at its start.
class PokerMoveLogic {
public:
    explicit PokerMoveLogic(PlayScene* scene) : gameScene(scene) {}
    void PokerMove() {}

    PlayScene* gameScene = nullptr;  // the owner
};
