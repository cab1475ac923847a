// The table scene's part of a new game and of the deal: the cues of
// DealTimeline on one sequence each, the model's part through PokerTable,
// the flights, turns, sound, masks and counts here.
#include "table/DealTimeline.h"
#include "table/GameConfig.h"
#include "table/PlayScene.h"
#include "table/SpiderHelper.h"
#include "table/TipInformation.h"

#include "framework/GameData.h"
#include "table_aids/AutoSelectPokerButton.h"
#include "table_aids/BottomUI.h"
#include "table_aids/ShadowManager.h"
#include "ui_kit/AudioHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/Image.h"

#include <map>

using Kind = DealCue::Kind;

namespace {

// Every deal stage's sequence carries it, so a new game stops a deal under way.
std::string DealId(const PlayScene& scene) { return "play_scene_deal_" + std::to_string(scene.GetInstanceID()); }

engine::Image* ShadowOf(Poker* card) {
    engine::Transform* shadow = card ? card->transform()->FindChild(Poker::kShadow) : nullptr;
    return shadow ? shadow->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void TintShadow(Poker* card, engine::Color color) {
    if (engine::Image* shadow = ShadowOf(card)) shadow->SetColor(color);
}

}  // namespace

engine::Result<> PlayScene::Create_Poker() { return table.Create_Poker(); }

void PlayScene::ShufflePoker() { table.ShufflePoker(); }

void PlayScene::CreateGame() {
    GameData::Get().IsChanllenge = false;
    NewGame(SpiderHelper::ChageGameTypeToNewType(GameData::Get().nextType), false);
}

void PlayScene::NewGame(NewGameType type, bool Pass) {
    update_btn_daily_bonus();
    timing_running = true;
    isDragingPoker = false;
    drag_object = nullptr;
    gameNumber += 1;
    StopWinAnimation();
    solitaire_completed = false;
    if (autoSelectButton) autoSelectButton->CloseButton();
    EndDeals();
    const bool storedDeal = table.NewGame(type, Pass);
    if (TipInformation* tip = tipInformation.get()) tip->UpdateAllUI();
    SetWaterMark();
    if (BottomUI* bar = bottomUI.get()) {
        bar->UpdateHintButton();
        bar->SetGameStyleLabel();
    }
    if (!storedDeal) show_auto_shoupai_mask(true);
    // The whole deal on one timeline, from now.
    RunCues(DealTimeline::NewGame());
}

void PlayScene::DealEffectOneStage() { RunCues(DealTimeline::DealEffectOneStage(0)); }

void PlayScene::DealEffectTwoStage() { RunCues(DealTimeline::DealEffectTwoStage(0)); }

void PlayScene::DealEffectThreeStage() { RunCues(DealTimeline::DealEffectThreeStage(0)); }

void PlayScene::EndDeals() {
    engine::TweenManager::Get().Kill(DealId(*this));
    // A stage stopped before its end gives back the count it held.
    move_Count -= dealHolds_;
    dealHolds_ = 0;
}

engine::Result<> PlayScene::ReadData() {
    if (auto read = table.ReadData(); !read) return read;
    for (auto& handle : table.poker_list)
        if (Poker* card = handle.get()) ShadowManager::Get()->DeleteShadow(card->transform());
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p)
        ShadowManager::Get()->SetShadow(table.StackAt(p)->transform(), false);
    ShadowManager::Get()->SetSendAreaShadow();
    ShadowManager::Get()->SetAQuShadow();
    // Input waits while the columns settle.
    move_Count += 1;
    DelayDo(engine::WaitForSeconds(0.6f), [this] {
        for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p) AutoShenSuoPoker(p, true);
        move_Count -= 1;
    });
    return {};
}

void PlayScene::SetSendAreaPosition() {
    for (int p = PokerTable::kFirstStock; p < PokerTable::kFirstColumn; ++p) {
        const Poker_Stack* base = table.StackAt(p);
        for (int depth = 0; Poker* card = base ? table.GetPoker_Child_Obj(base, depth) : nullptr; ++depth)
            card->transform()->SetLocalPosition({});
    }
    ShadowManager::Get()->SetSendAreaShadow();
}

// Where a card lands on a pile, in the card layer's space: the base's place,
// lowered by `depth` face-down steps.
engine::Vector3 PlayScene::PlaceInCardLayer(int pile, int depth) const {
    const Poker_Stack* base = table.StackAt(pile);
    engine::Transform* layer = table.poker_parent.get();
    if (!base || !layer) return {};
    const engine::Vector3 world =
        base->transform()->TransformPoint({0.0f, table.moveBack_Region * static_cast<float>(depth), 0.0f});
    engine::Vector3 local = layer->InverseTransformPoint(world);
    local.z = 0.0f;
    return local;
}

// One sequence for the cues: flights and turns are its tweens, everything
// else a callback at its instant. The card each turn shows is the last one
// the cues deal to its column, or the column's last card.
void PlayScene::RunCues(const std::vector<DealCue>& cues) {
    std::map<int, int> dealtLast;
    for (const DealCue& cue : cues)
        if (cue.kind == Kind::ColumnLink) dealtLast[cue.pile] = cue.position;
    const auto turned = [&](int pile) -> Poker* {
        if (auto it = dealtLast.find(pile); it != dealtLast.end()) return table.PokerAt(it->second);
        Poker_Stack* base = table.StackAt(pile);
        Card* last = base ? table.GetLast_Child_Obj(base) : nullptr;
        return last && last != base ? static_cast<Poker*>(last) : nullptr;
    };
    engine::Sequence sequence = engine::Sequence::Create();
    for (const DealCue& cue : cues) {
        const float at = static_cast<float>(cue.at);
        const float duration = static_cast<float>(cue.duration);
        Poker* card = nullptr;
        switch (cue.kind) {
            case Kind::ColumnFlight:
            case Kind::StockFlight:
                if ((card = table.PokerAt(cue.position)))
                    sequence.Insert(at, engine::DOLocalMove(card->transform(), PlaceInCardLayer(cue.pile, cue.depth),
                                                            duration));
                break;
            case Kind::TopCardShrink:
                if ((card = turned(cue.pile))) sequence.Insert(at, engine::DOScaleX(card->transform(), 0.0f, duration));
                break;
            case Kind::TopCardRepaint:
                sequence.InsertCallback(at, [this, cue] { ApplyCue(cue); });
                if ((card = turned(cue.pile))) sequence.Insert(at, engine::DOScaleX(card->transform(), 1.0f, duration));
                break;
            default:
                sequence.InsertCallback(at, [this, cue] { ApplyCue(cue); });
                break;
        }
    }
    sequence.SetId(DealId(*this)).LinkTo(this);
}

void PlayScene::ApplyCue(const DealCue& cue) {
    // The model first: a column's selectability needs its card face up.
    table.ApplyDealCue(cue);
    SceneCuePart(cue);
}

void PlayScene::SceneCuePart(const DealCue& cue) {
    ShadowManager& shadows = *ShadowManager::Get();
    switch (cue.kind) {
        case Kind::StageOne:
            if (auto* sound = Tarnwick::Helpers::AudioHelper::GetSound()) sound->Play(GameConfig::Audio_DealPokers);
            for (auto& handle : table.poker_list)
                if (Poker* card = handle.get()) {
                    shadows.ResetShadow(card->transform());
                    shadows.DeleteShadow(card->transform());
                }
            TintShadow(table.PokerAt(0), engine::Color{1, 1, 1, 1});
            break;
        case Kind::StageTwo:
            move_Count += 1;
            dealHolds_ += 1;
            break;
        case Kind::TopCardRepaint:
            SetPokerIsCanSelect(cue.pile);
            break;
        case Kind::DealFinished:
            isSend = false;
            // A run collected here has left its column already.
            Auto_Find_Shou_Poker();
            LayOutColumns();
            Set_Move_Area_PokerIsCanSelect();
            break;
        case Kind::Ready:
            if (dealHolds_ > 0) {
                move_Count -= 1;
                dealHolds_ -= 1;
            }
            show_auto_shoupai_mask(false);
            break;
        case Kind::StageThree:
            TintShadow(table.PokerAt(0), engine::Color{0, 0, 0, 0});
            break;
        case Kind::StockLanding:
            shadows.SetSendAreaShadow();
            break;
        default:
            break;
    }
}

void PlayScene::LayOutColumns() {
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p) {
        if (const Poker_Stack* base = table.StackAt(p)) ShadowManager::Get()->SetShadow(base->transform(), false);
        AutoShenSuoPoker(p, true);
    }
}
