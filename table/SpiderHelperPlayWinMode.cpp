// The next game after a win, from the new-game panel or the calendar.
#include "table/PlayScene.h"
#include "table/SpiderHelper.h"

#include "framework/GameData.h"

void SpiderHelper::PlayWinMode() {
    PlayScene* scene = PlayScene::Get();
    if (!scene) return;
    GameData& data = GameData::Get();
    if (auto deal = StoredTypeDeal(data.nextType)) {
        // The suits follow the game type the identities are given under.
        data.gameType = data.nextType;
        scene->table.SetIdentities(*deal);
        scene->NewGame(NewGameType::RePlay, true);
        return;
    }
    scene->NewGame(data.IsChanllenge ? NewGameType::OneSuit : ChageGameTypeToNewType(data.nextType), true);
}
