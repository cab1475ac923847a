#pragma once

class PlayScene;
class PokerDataStore;

// Auto-complete's planning and animation of the last runs. For now it only
// keeps the table; auto-complete's own work fills it in.
class PokerAni {
public:
    PokerAni(PlayScene* game, PokerDataStore* dataStore) : gameScene(game), dataStore(dataStore) {}

    PlayScene* gameScene;
    PokerDataStore* dataStore;
};
