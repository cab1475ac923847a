/*
 * Copies the saved count to the label and the background each time Refresh runs. Either may be
 * missing and is then skipped; a count of 0 is still written as "0".
 */
#include "progression/StaticBoosterNumberUI.h"

#include "framework/GameData.h"
#include "progression/BoosterHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Text.h"

#include <string>

void StaticBoosterNumberUI::Refresh() {
    const int count = GameData::Get().magicCount;
    if (engine::Text* label = number_label.get()) label->SetText(std::to_string(count));
    if (engine::Transform* background = transform()->Find("background")) background->gameObject()->SetActive(count > 0);
}

void StaticBoosterNumberUI::OnDestroy() { BoosterHelper::RemoveBoosterListener(GetInstanceID()); }
