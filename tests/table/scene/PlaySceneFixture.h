#pragma once
#include "support/GameServiceFixture.h"

#include "table/PlayScene.h"

#include "engine/platform/window/Input.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace spider::test {

// The table scene as the game opens it: the build's shipped packs, the 104
// card views of "Poker_Vertical.prefab" parked in the view pool, the scene
// opened from "play_scene.prefab" on the default stack and started, on the
// manual clock with a fresh player record. Restart writes the record and
// the table as a quit does and opens a new table in a new World, as the
// next run of the program would.
class PlaySceneFixture : public spider::testing::GameServiceFixture {
protected:
    // One card as the table holds it: identity, face, pile, parent, child.
    using CardState = std::tuple<int, bool, int, int, int>;

    void SetUp() override;
    void TearDown() override;

    // Opens and starts the table; the first frames pass until it has opened.
    PlayScene* Open();
    // A shuffled game (the player past the stored first deals), dealt and at rest.
    void OpenDealt();
    // The board laid out from text (support/TableBoard.h), then one frame.
    void Lay(GameType type, std::string_view text);
    std::string Pile(int pile) const;
    Poker* Last(int pile) const { return Chain(pile).back(); }
    // A node's point (in its own space) on screen, through its canvas's camera.
    engine::Vector2 ScreenOf(const engine::Transform* node, engine::Vector3 local = {}) const;
    // A press and a release at the point, a frame each.
    void Click(engine::Vector2 at);
    // A click on the card's visible strip (its top).
    void Click(const Poker* card);
    // The quit path's save (unless not `saving`: the record as it stands),
    // then a new World with the views and the table.
    PlayScene* Restart(bool saving = true);

    // Frames of `dt` up to `seconds` after the instant Open returned.
    void RunTo(double seconds, double dt = 1.0 / 120.0);
    double Since() const;

    std::vector<CardState> Cards() const;
    // The cards of the pile from its base up.
    std::vector<Poker*> Chain(int pile) const;
    // A card view's place in the card layer's space (z dropped).
    engine::Vector3 InLayer(const Poker* card) const;
    // A pile base's place in the card layer's space, lowered by `depth` face-down steps.
    engine::Vector3 BaseInLayer(int pile, int depth = 0) const;
    // The sprite name of one of the card's pictures; "" without one.
    std::string SpriteOf(const Poker* card, const char* part) const;
    bool PartShown(const Poker* card, const char* part) const;

    void PressKey(engine::KeyCode key);

    PlayScene* scene = nullptr;

private:
    void BuildWorld();
    double openedAt_ = 0;
};

}  // namespace spider::test
