// Undo: the last undo record taken back, with its animation. The model's
// part of each kind is PokerUndo's; here the views move and the undo's
// status (curr_status 2) holds taps and further undo requests off.
#include "table/GameConfig.h"
#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "table_aids/ShadowManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

#include <memory>

namespace {

constexpr int kUndoing = 2;
constexpr float kShouBackTime = 0.3f;
constexpr float kChainDelay = 0.3f;  // after the run has landed: 0.6 s after the request
constexpr float kSendBackTime = 0.2f;
constexpr float kSelectDelay = 0.1f;
constexpr float kStatusDelay = 0.3f;

const std::vector<RecordStep>* Records() {
    const GameData& data = GameData::Get();
    return data.recordStep && !data.recordStep->empty() ? &*data.recordStep : nullptr;
}

}  // namespace

int PlayScene::A_Last_Poker_Stack() const { return PokerUndo::A_Last_Poker_Stack(table); }

int PlayScene::Send_Last_Kongwei() const { return PokerUndo::Send_Last_Kongwei(table); }

void PlayScene::Revoke(bool is_again) {
    const std::vector<RecordStep>* records = Records();
    if (!CanClickPoker() || !records || (!is_again && curr_status != 0)) {
        if (is_again) ChainedRevokeRefused();
        return;
    }
    GameConfig::SetGameState(GameState::Gaming);
    const RecordStep step = records->back();
    const PokerUndo::Kind kind = PokerUndo::KindOf(step);
    if (kind == PokerUndo::Kind::Magic) {
        // A wand use is never taken back, nor anything before it.
        engine::Log::Warning("是魔法,加了魔法");
        if (is_again) curr_status = 0;
        return;
    }
    curr_status = kUndoing;
    switch (kind) {
        case PokerUndo::Kind::Shou: RevokeShouPoker(step); break;
        case PokerUndo::Kind::Move: RevokeMovePoker(step); break;
        case PokerUndo::Kind::Send: RevokeSendPoker(); break;
        case PokerUndo::Kind::Magic: break;
    }
    ShadowManager::Get()->SetAQuShadow();
}

// The chained step after a run's undo must not leave the undo status
// standing: with nothing left to undo it ends the undo; on a table still
// busy it waits until the table is at rest (within the same game).
void PlayScene::ChainedRevokeRefused() {
    if (!Records()) {
        curr_status = 0;
        return;
    }
    const int game = gameNumber;
    DelayDo(engine::WaitUntil([this, game] { return game != gameNumber || CanClickPoker(); }), [this, game] {
        if (game == gameNumber) Revoke(true);
        else curr_status = 0;
    });
}

void PlayScene::RevokeShouPoker(const RecordStep& step) {
    const std::optional<PokerUndo::ShouBack> back = PokerUndo::RevokeShou(table, step);
    if (!back) {
        curr_status = 0;
        return;
    }
    Poker* king = table.PokerAt(back->run.back());
    engine::Transform* layer = table.poker_parent.get();
    // King under the card layer, each lower card under the one above it.
    engine::Transform* holder = layer;
    for (auto it = back->run.rbegin(); it != back->run.rend(); ++it) {
        Poker* card = table.PokerAt(*it);
        if (holder) card->transform()->SetParent(holder, true);
        holder = card->transform();
    }
    king->transform()->SetAsLastSibling();
    const int column = back->column;
    Poker* onto = table.PokerAt(back->onto);
    // The column is laid out once the run has landed: a layout while the
    // King still flies would pull it toward a column step in the card layer.
    if (onto && !back->ontoFaceUp)
        FlipDown(onto, [this, column] {
            if (const Poker_Stack* base = table.StackAt(column)) ShadowManager::Get()->SetShadow(base->transform(), false);
        });
    const Card* target = onto ? static_cast<const Card*>(onto) : table.StackAt(column);
    engine::Vector3 to = target ? table.InCardLayer(target) : engine::Vector3{};
    if (onto) to.y += back->ontoFaceUp ? GameConfig::Move_Region_Vertical_Offset : table.moveBack_Region;
    to.z = king->transform()->localPosition().z;
    move_Count += 1;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::DOLocalMove(king->transform(), to, kShouBackTime));
    for (std::size_t k = 0; k + 1 < back->run.size(); ++k)
        sequence.Join(engine::DOLocalMoveY(table.PokerAt(back->run[k])->transform(),
                                           GameConfig::Move_Region_Vertical_Offset, kShouBackTime));
    const engine::Handle<Poker> held(king);
    const std::vector<int> run = back->run;
    sequence.OnComplete([this, held, run, column] {
        for (int position : run)
            if (Poker* card = table.PokerAt(position)) card->transform()->SetLocalRotation(engine::Quaternion::identity());
        if (Poker* k = held.get()) table.SetObject_AllChild_Parent_AndPosition(k);
        Set_Move_Area_PokerIsCanSelect();
        AutoShenSuoPoker(column, true);
        // The table stays held until the chained step, so no drag or bar
        // press comes between the run's undo and the step that made it.
        const int game = gameNumber;
        DelayDo(engine::WaitForSeconds(kChainDelay), [this, game] {
            move_Count -= 1;
            if (game == gameNumber) Revoke(true);
            else curr_status = 0;
        });
    });
    sequence.LinkTo(this);
}

void PlayScene::RevokeMovePoker(const RecordStep& step) {
    // The move's flight is the table's own (OnPokerMoved), as an undo's.
    if (Poker* card = table.PokerAt(PokerUndo::RevokeMove(table, step))) FlipDown(card, [this] { curr_status = 0; });
    AfterMoveOrDealUndo();
}

void PlayScene::RevokeSendPoker() {
    const PokerUndo::SendBack back = PokerUndo::RevokeSend(table);
    // The dealt cards are face down again: no finish offer stands.
    check_autoSelectButton();
    move_Count += 1;
    RunSendBack(back);
    AfterMoveOrDealUndo();
}

// All ten fly back at once; each column lays out as its card arrives, and
// once the last one (column 13's) is in, the stock pile's views nest again.
void PlayScene::RunSendBack(const PokerUndo::SendBack& back) {
    engine::Transform* layer = table.poker_parent.get();
    const Poker_Stack* stock = table.StackAt(back.pile);
    const engine::Vector3 to = stock ? table.InCardLayer(stock) : engine::Vector3{};
    engine::Sequence sequence = engine::Sequence::Create();
    for (std::size_t k = 0; k < back.cards.size(); ++k) {
        Poker* card = table.PokerAt(back.cards[k]);
        if (const Poker_Stack* column = table.StackAt(back.columns[k]))
            ShadowManager::Get()->DeleteShadow(column->transform());
        engine::Transform* view = card->transform();
        if (layer) view->SetParent(layer, true);
        view->SetAsLastSibling();
        sequence.Insert(0, engine::DOLocalMove(view, {to.x, to.y, view->localPosition().z}, kSendBackTime));
    }
    for (int column : back.columns)
        sequence.InsertCallback(kSendBackTime, [this, column] { AutoShenSuoPoker(column, true); });
    const int pile = back.pile;
    const std::vector<int> cards = back.cards;
    sequence.InsertCallback(kSendBackTime, [this, pile, cards] {
        engine::Transform* holder = table.StackAt(pile) ? table.StackAt(pile)->transform() : nullptr;
        for (int position : cards) {
            Poker* card = table.PokerAt(position);
            if (!card || !holder) continue;
            card->transform()->SetParent(holder, false);
            card->transform()->SetLocalPosition({});
            card->transform()->SetLocalRotation(engine::Quaternion::identity());
            holder = card->transform();
        }
        SetSendAreaPosition();
        move_Count -= 1;
    });
    sequence.LinkTo(this);
}

void PlayScene::AfterMoveOrDealUndo() {
    DelayDo(engine::WaitForSeconds(kSelectDelay), [this] { Set_Move_Area_PokerIsCanSelect(); });
    DelayDo(engine::WaitForSeconds(kStatusDelay), [this] { curr_status = 0; });
}

// The flip of Poker::FlipPoker the other way: narrows, shows the back, widens.
void PlayScene::FlipDown(Poker* card, std::function<void()> done) {
    card->is_face = false;
    card->isFliping = true;
    const Poker_Stack* base = table.StackAt(card->current_Stack_index_i);
    const engine::Handle<engine::Transform> pile(base ? base->transform() : nullptr);
    ShadowManager::Get()->SetShadow(pile.get(), true);
    engine::Transform* view = card->transform();
    const engine::Handle<Poker> held(card);
    engine::Sequence::Create()
        .Append(engine::DOScaleX(view, 0.0f, GameConfig::Game_Poker_Flip_Time))
        .AppendCallback([held] {
            if (Poker* c = held.get()) c->Set_Poker_Texture(false);
        })
        .Append(engine::DOScaleX(view, 1.0f, GameConfig::Game_Poker_Flip_Time))
        .OnComplete([pile, done = std::move(done)] {
            ShadowManager::Get()->SetShadow(pile.get(), false);
            if (done) done();
        })
        .OnKill([held] {
            if (Poker* c = held.get()) c->isFliping = false;
        })
        .SetId(view->GetInstanceID())
        .LinkTo(this);
}
