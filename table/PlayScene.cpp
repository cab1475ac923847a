#include "table/PlayScene.h"

#include "engine/scene/World.h"

PlayScene* PlayScene::Get() {
    PlayScene* scene = engine::World::Current().FindObjectOfType<PlayScene>(true);
    return scene && !scene->IsDestroying() ? scene : nullptr;
}
