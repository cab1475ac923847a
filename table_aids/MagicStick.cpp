/*
 * Takes a complete King-to-Ace suit out of the columns, wherever its cards lie, and sends it to an
 * empty foundation. The work is split in two: SetData relinks the card data at once, while
 * MoveAni, CloseGap, Gathered and Landed bring the views after it over time. The records made by
 * SetData join the halves; they run from Ace to King and hold each view's neighbours as they were
 * before the relinking. Until Landed, turning_ lists the cards whose faces lag behind the data, so
 * that SettleSavedTable can correct a saved table.
 */
#include "table_aids/MagicStick.h"

#include "table/PlayScene.h"
#include "table/PokerTable.h"

#include "framework/GameData.h"
#include "table_aids/FoundationRun.h"
#include "table_aids/ShadowManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr double kCardSpacing = 0.1;  // card k (King 1 .. Ace 13) starts at k x 0.1 s
constexpr float kCardMove = 0.3f;
constexpr float kStackStep = -56.0f;  // the gathered cards' step in the card layer

// The columns' cards, column by column, each from the card on its base.
std::vector<Poker*> ColumnCards(const PokerTable& table) {
    // Only the columns are walked, so cards in the other piles never count towards a run.
    std::vector<Poker*> cards;
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p)
        if (const Poker_Stack* base = table.StackAt(p))
            for (int depth = 0; Poker* c = table.GetPoker_Child_Obj(base, depth); ++depth) cards.push_back(c);
    return cards;
}

// A view can have children that are not cards; the first one with a Poker component is the card
// lying on it.
engine::Transform* CardOnView(engine::Transform* view) {
    for (int i = 0; i < view->childCount(); ++i)
        if (engine::Transform* child = view->GetChild(i); child->gameObject()->GetComponent<Poker>()) return child;
    return nullptr;
}

}  // namespace

MagicStick::CurrentPoker::CurrentPoker(engine::Transform* currentTF, engine::Transform* parentTF,
                                       engine::Transform* childTF)
    : poker(currentTF ? currentTF->gameObject()->GetComponent<Poker>() : nullptr),
      parent(parentTF),
      current(currentTF),
      child(childTF) {}

MagicStick::MagicStick(PlayScene* game, PokerDataStore* data_store)
    : gameScene(game), dataStore(data_store), table_(game ? &game->table : nullptr) {}

MagicStick::MagicStick(PokerTable& table) : dataStore(&table.dataStore), table_(&table) {}

std::vector<Poker*> MagicStick::GetPokers() const {
    const std::vector<Poker*> cards = ColumnCards(Table());
    // The King settles the suit: the first face-up King in column order, or the first King of any
    // kind if none is face up. A face-down King in the first column thus loses to a face-up one in
    // the third.
    auto king = std::find_if(cards.begin(), cards.end(), [](const Poker* c) { return c->pokerNumber == 13 && c->is_face; });
    if (king == cards.end())
        king = std::find_if(cards.begin(), cards.end(), [](const Poker* c) { return c->pokerNumber == 13; });
    if (king == cards.end()) {
        engine::Log::Info("没有数值为13 的牌");
        return {};
    }
    std::vector<Poker*> run{*king};
    // For each rank the first card of the suit is taken, face down or not. A rank not found is
    // left out, so a result shorter than a full run means the suit is not complete in the columns.
    // The order is King, Ace, Two, up to Queen.
    for (int rank = 1; rank <= 12; ++rank) {
        const auto found = std::find_if(cards.begin(), cards.end(), [&](const Poker* c) {
            return c->pokerNumber == rank && c->pokerSuit == (*king)->pokerSuit;
        });
        if (found != cards.end()) run.push_back(*found);
    }
    engine::Log::Info(engine::Format("获取的牌量为:{0}", run.size()));
    return run;
}

bool MagicStick::CanMagicFunc() const {
    if (GetPokers().size() == FoundationRun::kRun) return true;
    engine::Log::Warning("不能组成一组 魔法失效");
    return false;
}

// Does nothing, and counts nothing, without a full run and an empty foundation. Otherwise the data
// is final when this returns, while the views are still moving; the mask opened here stays until
// Landed closes it.
void MagicStick::MagicFunc(bool is_first) {
    const std::vector<Poker*> run = GetPokers();
    if (run.size() < FoundationRun::kRun || FoundationRun::FirstEmpty(Table()) < 0) {
        engine::Log::Warning("不能组成一组 魔法失效");
        return;
    }
    GameData& data = GameData::Get();
    // Only paid wands count; MagicScene's choice between video and coins depends on this number.
    if (!is_first) data.curr_round_magicCount += 1;
    if (gameScene) gameScene->open_mask();
    std::vector<CurrentPoker> records;
    // SetData has to come first: it fills the records that MoveAni animates.
    std::vector<Poker*> flips = SetData(run, records);
    MoveAni(std::move(records), std::move(flips));
    // The barrier: undo stops at this record.
    if (dataStore) dataStore->RecordCurrentStep(run.front(), -1, false, false, true);
    // The test keeps the count from falling below zero.
    if (data.magicCount > 0) data.magicCount -= 1;
}

std::vector<Poker*> MagicStick::SetData(const std::vector<Poker*>& select_Pokers,
                                        std::vector<CurrentPoker>& currentPokers) {
    PokerTable& table = Table();
    const int target = FoundationRun::FirstEmpty(table);
    if (target < 0 || select_Pokers.empty()) return {};
    // Sorted from Ace to King. The records take over this order, and MoveAni and Gathered rely on
    // the King being last.
    std::vector<Poker*> byRank = select_Pokers;
    std::stable_sort(byRank.begin(), byRank.end(),
                     [](const Poker* a, const Poker* b) { return a->pokerNumber < b->pokerNumber; });
    // Marks the run's cards by index_list, so the column walk below can test each card directly.
    std::array<bool, PokerTable::kCards> wand{};
    for (const Poker* c : byRank) wand[c->index_list] = true;
    // The views as they lie, before the gaps close.
    for (Poker* c : byRank) {
        engine::Transform* view = c->transform();
        currentPokers.emplace_back(view, view->parent(), CardOnView(view));
    }
    std::vector<Poker*> flips;
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p) {
        Poker_Stack* base = table.StackAt(p);
        std::vector<Poker*> kept;
        bool cut = false;
        for (int depth = 0; Poker* c = table.GetPoker_Child_Obj(base, depth); ++depth) {
            // Example: a column holds 9, King, 5, 4 and the run takes the King and the 4. Then
            // kept is 9, 5; the links become base, 9, 5, and the 5 ends the column and is listed
            // for flipping.
            if (wand[c->index_list]) cut = true;
            else kept.push_back(c);
        }
        // A column that lost no card keeps its links.
        if (!cut) continue;
        Card* below = base;
        for (Poker* c : kept) {
            below->child_index = c->index_list;
            c->parent_index = below->index_list;
            below = c;
        }
        // Ends the shortened chain. If nothing was kept, below is still the base, the column
        // becomes empty and there is no card to flip.
        below->child_index = Card::kNone;
        if (!kept.empty()) flips.push_back(kept.back());
    }
    // Link gets the run from the King down, the reverse of byRank.
    FoundationRun::Link(table, std::vector<Poker*>(byRank.rbegin(), byRank.rend()), target);
    // Both groups turn their faces only during the animation: the run in CloseGap, the uncovered
    // cards in Gathered.
    turning_.clear();
    for (const Poker* c : byRank) turning_.push_back(c->index_list);
    for (const Poker* c : flips) turning_.push_back(c->index_list);
    return flips;
}

void MagicStick::MoveAni(std::vector<CurrentPoker> pokers, std::vector<Poker*> flip_pokers) {
    PlayScene* scene = gameScene;
    // Without a scene there is nothing to animate; the links were already changed by SetData.
    if (!scene || pokers.empty()) return;
    // Shared, because the callbacks run after this method has returned and each CloseGap changes
    // records that later ones read.
    auto records = std::make_shared<std::vector<CurrentPoker>>(std::move(pokers));
    std::vector<engine::Handle<Poker>> flips(flip_pokers.begin(), flip_pokers.end());
    scene->magic_anim_start([this, scene, records, flips] {
        scene->SetAniOrGameing(true);
        // The column shadows go before the cards start to leave; Gathered sets them again for the
        // shortened columns.
        for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p)
            if (const Poker_Stack* base = scene->table.StackAt(p)) ShadowManager::Get()->DeleteShadow(base->transform());
        const std::size_t n = records->size();
        engine::Sequence sequence = engine::Sequence::Create();
        for (std::size_t k = 1; k <= n; ++k) {
            const std::size_t i = n - k;  // the King (last by rank) goes first
            const float at = static_cast<float>(kCardSpacing * static_cast<double>(k));
            // Inserted ahead of the move at the same time, because the move's target is a position
            // in the card layer and CloseGap is what puts the view there. The King (k = 1) starts
            // at 0.1 s towards y = -56, the Ace (k = 13) at 1.3 s towards y = -728.
            sequence.InsertCallback(at, [this, records, i] { CloseGap(*records, i); });
            if (engine::Transform* view = (*records)[i].current.get())
                sequence.Insert(at, engine::DOLocalMove(view, {0, kStackStep * static_cast<float>(k), 0}, kCardMove));
        }
        // The moment the last card arrives: for 13 cards 1.3 + 0.3 = 1.6 s.
        const float end = static_cast<float>(kCardSpacing * static_cast<double>(n)) + kCardMove;
        sequence.InsertCallback(end, [this, records, flips] {
            std::vector<Poker*> turning;
            for (const auto& f : flips)
                if (Poker* c = f.get()) turning.push_back(c);
            Gathered(*records, turning);
        });
        sequence.LinkTo(scene);
    });
}

// Takes one view out of its column as from a linked list: the card on it moves to the view below
// and takes over its local position.
void MagicStick::CloseGap(std::vector<CurrentPoker>& pokers, std::size_t i) {
    CurrentPoker& me = pokers[i];
    engine::Transform* view = me.current.get();
    if (!view) return;
    if (engine::Transform* child = me.child.get(); child && me.parent) {
        // Has to happen before the view itself changes parent further down, while its local
        // position still is the one in the column.
        child->SetParent(me.parent.get(), false);
        child->SetLocalPosition(view->localPosition());
    }
    // Neighbours may belong to the run too. If the King lies on X and the Queen on the King, the
    // Queen's record must now name X as parent; otherwise the card on the Queen would later be
    // hung on the King, which has left the column.
    for (std::size_t j = 0; j < pokers.size(); ++j) {
        if (j == i) continue;
        if (pokers[j].current == me.child) pokers[j].parent = me.parent;
        if (pokers[j].current == me.parent) pokers[j].child = me.child;
    }
    if (Poker* card = me.poker.get()) card->Set_Poker_Face_Select(true, true);
    // Keeps the world position, so the glide starts where the card lay; as last sibling it is
    // drawn over those gathered before it.
    view->SetParent(gameScene->table.poker_parent.get(), true);
    view->SetAsLastSibling();
}

void MagicStick::Gathered(const std::vector<CurrentPoker>& pokers, const std::vector<Poker*>& flip_pokers) {
    PlayScene* scene = gameScene;
    // Ace under the Two, ..., Queen under the King: the run flies as one chain.
    for (std::size_t i = 0; i + 1 < pokers.size(); ++i)
        if (engine::Transform* view = pokers[i].current.get()) view->SetParent(pokers[i + 1].current.get(), true);
    // The uncovered cards turn only now, once the whole run has left the columns.
    for (Poker* c : flip_pokers) c->FlipPoker(true);
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p)
        if (const Poker_Stack* base = scene->table.StackAt(p)) ShadowManager::Get()->SetShadow(base->transform(), false);
    scene->SetAniOrGameing(false);
    // Last in rank order, and with the chain built above the parent of all the rest, so moving it
    // carries the run.
    Poker* king = pokers.back().poker.get();
    if (!king) return;
    ShouPokerFlight::Target target;
    // The data already has the King on its foundation; the flight only brings the views there.
    target.foundation = king->current_Stack_index_i;
    scene->Auto_Shou_Poker_Effect(king, target, [this] { Landed(); }, {}, true);
}

void MagicStick::Landed() {
    PlayScene* scene = gameScene;
    // Lays out the columns again with the cards they have left, before the mask opens the table to
    // input.
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p) scene->AutoShenSuoPoker(p, true);
    scene->close_mask();
    scene->Set_Move_Area_PokerIsCanSelect();
    scene->check_autoSelectButton();
    // The faces now agree with the data, so a saved table needs no more correcting.
    turning_.clear();
}

// During the animation the run already belongs to the foundation while some faces are still down.
// Marking these positions face up stores the table as it will be after landing; positions outside
// the list are skipped.
void MagicStick::SettleSavedTable(std::vector<PokerIndex>& list) const {
    for (int position : turning_)
        if (position >= 0 && position < static_cast<int>(list.size())) list[position].is_face = true;
}
