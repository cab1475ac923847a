// The table scene's part of the moves the rules make: a run's flight to its
// column, a stock deal's flight, a completed run's flight to its foundation.
// Each holder of the animation count raises it once and lowers it once.
#include "table/GameConfig.h"
#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "table_aids/AutoSelectPokerButton.h"
#include "table_aids/BottomUI.h"
#include "table_aids/ShadowManager.h"
#include "ui_kit/AudioHelper.h"
#include "ui_kit/MyAudioHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

#include <memory>

namespace {

// Extra time for which a landed move still holds the animation count.
constexpr float kAfterLanding = 0.1f;

void PlaySound(const char* file) {
    if (auto* sound = Tarnwick::Helpers::AudioHelper::GetSound()) sound->Play(file);
}

}  // namespace

// Starts the flight; LandMove ends it. Both look the card up by its position in the table, and a
// missing card returns here before the mask and the count are touched, so nothing is left to undo.
void PlayScene::OnPokerMoved(const PokerMove& move) {
    Poker* card = table.PokerAt(move.position);
    if (!card) return;
    show_shoupai_mask(true);
    if (BottomUI* bar = bottomUI.get()) bar->HideHint();
    if (!move.isRevoke) ShadowManager::Get()->SetPokerShadow(card->transform());
    if (const Poker_Stack* old = table.StackAt(move.oldPile)) ShadowManager::Get()->SetShadow(old->transform(), false);
    PlaySound(GameConfig::Audio_PokerMove);
    move_Count += 1;
    // A target of kNone means the run goes to an empty pile, so it flies to the pile's base
    // instead of to a card.
    const Card* target = move.target == Card::kNone ? static_cast<const Card*>(table.StackAt(move.targetPile))
                                                     : table.PokerAt(move.target);
    engine::Vector3 to = target ? table.InCardLayer(target) : engine::Vector3{};
    // The offset is added in card layer coordinates: a target at (100, -200) with an offset of (0,
    // -30) gives (100, -230). The card keeps its own z.
    to = {to.x + move.offset.x, to.y + move.offset.y, card->transform()->localPosition().z};
    // Last among its siblings, so the flying run is drawn over the other cards of the layer.
    card->transform()->SetAsLastSibling();
    engine::DOLocalMove(card->transform(), to, GameConfig::Game_Poker_Move_Time).LinkTo(this).OnComplete([this, move] {
        LandMove(move);
    });
    // The column left behind is laid out at once, while the run is still in the air; the receiving
    // column waits for the landing.
    AutoShenSuoPoker(move.oldPile, true);
    if (autoSelectButton) autoSelectButton->ShowAutoButton();
}

// Lands the move in the table first and then looks for a completed run, since this move may have
// finished one.
void PlayScene::LandMove(const PokerMove& move) {
    show_shoupai_mask(false);
    if (Poker* card = table.PokerAt(move.position)) ShadowManager::Get()->DeleteShadow(card->transform());
    table.LandPokerMove(move);
    if (const Poker_Stack* base = table.StackAt(move.targetPile)) ShadowManager::Get()->SetShadow(base->transform(), false);
    const bool revoke = move.isRevoke;
    // The count is held a little past the landing. If a completed run takes off now, it adds its
    // own share at once: 1 for the move, 2 with the run, 1 after 0.1 seconds, 0 when the run
    // lands. The table does not open in between.
    DelayDo(engine::WaitForSeconds(kAfterLanding), [this, revoke] {
        move_Count -= 1;
        if (BottomUI* bar = bottomUI.get(); bar && !revoke) bar->HadHint();
    });
    isDragingPoker = false;
    const int pile = move.targetPile;
    const bool column = pile >= PokerTable::kFirstColumn;
    // If a run flies off, the column's layout is handed over as its after-effect and happens at
    // the run's landing. Otherwise the last line of this method lays the column out now.
    const bool collecting = Auto_Find_Shou_Poker([this, pile, column] {
        if (column) AutoShenSuoPoker(pile, true);
    });
    if (autoSelectButton) autoSelectButton->SetInteractable(!collecting);
    if (!collecting && column) AutoShenSuoPoker(pile, true);
}

void PlayScene::show_shoupai_mask(bool is_show) {
    if (engine::Transform* mask = shoupai_mask.get()) mask->gameObject()->SetActive(is_show);
}

// The status and isSend are set before the table is asked, so taps are refused from the start. If
// no deal comes back, both are reset; otherwise the Landed cue clears the status when the last
// step is done.
void PlayScene::SendPokers(Poker* tapped) {
    curr_status = 1;
    isSend = true;
    std::optional<SendPokerDeal> deal = table.Click_Send_Poker_Area(tapped);
    if (!deal) {
        curr_status = 0;
        isSend = false;
        return;
    }
    ShadowManager::Get()->SetSendAreaShadow();
    RunSendCues(*deal);
}

// Turns the table's timed cues into one sequence. The count goes up at the Start cue and down at
// the Landed cue; until Start, curr_status and isSend keep taps out.
void PlayScene::RunSendCues(const SendPokerDeal& dealt) {
    using Kind = SendPokerCue::Kind;
    // A shared copy, because the callbacks run long after the caller's deal has gone out of scope.
    auto deal = std::make_shared<SendPokerDeal>(dealt);
    engine::Sequence sequence = engine::Sequence::Create();
    for (const SendPokerCue& cue : deal->cues) {
        const float at = static_cast<float>(cue.at);
        // The cards are stored in column order, so the first column takes entry 0. A column
        // outside the list gives no card, and its flight is skipped.
        const int k = cue.column - PokerTable::kFirstColumn;
        Poker* card = k >= 0 && k < static_cast<int>(deal->cards.size()) ? table.PokerAt(deal->cards[k]) : nullptr;
        switch (cue.kind) {
            case Kind::Start:
                sequence.InsertCallback(at, [this] {
                    PlaySound(GameConfig::Audio_MiniDeal);
                    SetAniOrGameing(true);
                });
                break;
            case Kind::CardFlight: {
                if (!card) break;
                // The card's links already name its new place, while its view has yet to travel
                // there.
                const Card* onto = card->parent_index == Card::kNone
                                       ? static_cast<const Card*>(table.StackAt(card->current_Stack_index_i))
                                       : table.PokerAt(card->parent_index);
                engine::Vector3 to = onto ? table.InCardLayer(onto) : engine::Vector3{};
                // A card that lands on another one is set off by one step; on an empty column it
                // lies right on the base.
                if (card->parent_index != Card::kNone) to.y += GameConfig::Move_Region_Vertical_Offset;
                to.z = card->transform()->localPosition().z;
                const engine::Handle<Poker> held(card);
                // Raised when its own flight starts, not when the sequence is built, so a card
                // that leaves later is drawn over those already on their way.
                sequence.InsertCallback(at, [held] {
                    if (Poker* c = held.get()) c->transform()->SetAsLastSibling();
                });
                sequence.Insert(at, engine::DOLocalMove(card->transform(), to, static_cast<float>(cue.duration)));
                break;
            }
            case Kind::CardLanding:
                sequence.InsertCallback(at, [this, deal, cue] { table.ApplySendPokerCue(*deal, cue); });
                break;
            case Kind::Landed:
                sequence.InsertCallback(at, [this, deal, cue] {
                    SetAniOrGameing(false);
                    table.ApplySendPokerCue(*deal, cue);
                    DealEffectTwoStage();
                    // Cleared last, so taps and undo requests stay refused while the landing steps
                    // above run.
                    curr_status = 0;
                });
                break;
        }
    }
    sequence.LinkTo(this);
}

// Returns whether a run took off. If none did, action runs at once and afterEffect is dropped, so
// a caller that needs the layout anyway must do it itself, as LandMove does.
bool PlayScene::Auto_Find_Shou_Poker(std::function<void()> afterEffect, std::function<void()> action) {
    std::optional<ShouPokerFlight> flight = table.Auto_Find_Shou_Poker();
    if (!flight) {
        if (action) action();
        return false;
    }
    RunShouFlight(*flight, std::move(afterEffect), std::move(action), true);
    return true;
}

// For a run and foundation the caller has already chosen. A null card returns without running
// either callback.
void PlayScene::Auto_Shou_Poker_Effect(Poker* poker, const ShouPokerFlight::Target& target,
                                       std::function<void()> afterEffect, std::function<void()> action, bool JudgeWin) {
    if (!poker) return;
    RunShouFlight(table.Auto_Shou_Poker_Effect(poker, target), std::move(afterEffect), std::move(action), JudgeWin);
}

void PlayScene::RunShouFlight(const ShouPokerFlight& flown, std::function<void()> afterEffect,
                              std::function<void()> action, bool JudgeWin) {
    using Kind = ShouPokerCue::Kind;
    auto flight = std::make_shared<ShouPokerFlight>(flown);
    show_shoupai_mask(true);
    if (autoSelectButton) autoSelectButton->SetInteractable(false);
    // Closes the gate together with the count; ShouPokerLanding takes both back.
    isShou_Poker = true;
    MyAudioHelper::PlaySound("Fold");
    SetAniOrGameing(true);
    for (int position : flight->run)
        if (Poker* card = table.PokerAt(position)) ShadowManager::Get()->DeleteShadow(card->transform());
    const Poker_Stack* foundation = table.StackAt(flight->foundation);
    const engine::Vector3 to = foundation ? table.InCardLayer(foundation) : engine::Vector3{};
    engine::Sequence sequence = engine::Sequence::Create();
    for (const ShouPokerCue& cue : flight->cues) {
        const float at = static_cast<float>(cue.at);
        Poker* card = cue.card >= 0 && cue.card < static_cast<int>(flight->run.size())
                          ? table.PokerAt(flight->run[cue.card])
                          : nullptr;
        switch (cue.kind) {
            case Kind::CardFlight:
                if (card) {
                    const engine::Vector3 place{to.x, to.y, card->transform()->localPosition().z};
                    sequence.Insert(at, engine::DOLocalMove(card->transform(), place, static_cast<float>(cue.duration)));
                }
                break;
            case Kind::CardLanding:
                sequence.InsertCallback(at, [this, flight, cue] { table.ApplyShouPokerCue(*flight, cue); });
                break;
            case Kind::Landing:
                // The after-effect runs before the table applies the landing, and ShouPokerLanding
                // comes last because it searches the table again and judges the win.
                sequence.InsertCallback(at, [this, flight, cue, afterEffect, action, JudgeWin] {
                    if (afterEffect) afterEffect();
                    table.ApplyShouPokerCue(*flight, cue);
                    ShouPokerLanding(action, JudgeWin);
                });
                break;
        }
    }
    sequence.LinkTo(this);
    if (!action)
        if (const Poker_Stack* source = table.StackAt(flight->source))
            ShadowManager::Get()->DeleteShadow(source->transform());
}

void PlayScene::ShouPokerLanding(const std::function<void()>& action, bool JudgeWin) {
    // The count and the flag are released before the next search. That search may start another
    // flight, which raises both again, and a later release would wipe out the new flight's hold.
    SetAniOrGameing(false);
    isShou_Poker = false;
    ShadowManager::Get()->SetAQuShadow();
    // Each landing looks for a further completed run, so several go one after the other until none
    // is found. The layout of the columns is the after-effect of that next flight and does not run
    // without one.
    Auto_Find_Shou_Poker([this] {
        for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p) AutoShenSuoPoker(p, true);
    });
    PlaySound(GameConfig::Audio_Star);
    if (autoSelectButton) autoSelectButton->SetInteractable(true);
    show_shoupai_mask(false);
    // The action is skipped when the game is won. With JudgeWin false no win is judged and the
    // action runs.
    if (!JudgeWin || !JudgeGameWin()) {
        if (action) action();
    }
}
