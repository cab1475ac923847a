#include "table/TableComponents.h"

#include "framework/FrameworkComponents.h"
#include "table/Card.h"
#include "table/PlayScene.h"
#include "table/Poker.h"
#include "table/Poker_Stack.h"

#include "engine/scene/template/TemplateFields.h"

namespace {

template <typename T>
void LinkFields(T& card, engine::TemplateFields& f) {
    f.Field("index_list", card.index_list);
    f.Field("child_index", card.child_index);
    f.Field("parent_index", card.parent_index);
    f.Field("current_Stack_index_i", card.current_Stack_index_i);
}

}  // namespace

void RegisterTableComponents(engine::ComponentRegistry& registry) {
    Tarnwick::Helpers::RegisterScene<PlayScene>("PlayScene", registry);
    registry.Register<Card>("Card", LinkFields<Card>);
    registry.Register<Poker>("Poker", LinkFields<Poker>);
    registry.Register<Poker_Stack>("Poker_Stack", LinkFields<Poker_Stack>);
}
