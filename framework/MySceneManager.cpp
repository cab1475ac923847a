/*
 * Keeps one stack of screens per order and takes scenes through opening, hiding, showing again and
 * closing. `scenes` holds what is on the stack, `alls` also those whose closing effect still runs,
 * and `hidings` those parked aside. A closing scene leaves `scenes` at once but is destroyed only
 * when its effect completes, so in between GetTopScene already names the one below. The lists hold
 * handles, and Live filters them before use.
 */
#include "framework/MySceneManager.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "framework/EscapeInputHelper.h"
#include "framework/LoaderAssetResolver.h"
#include "framework/LoaderHelper.h"
#include "ui_kit/BackgroundHelper.h"

#include <algorithm>

namespace Tarnwick::ScenesManager {
namespace {

// A scene marked for destruction can still be reached through its handle, so it has to be tested
// for as well.
bool Gone(const engine::Handle<BaseScene>& h) {
    BaseScene* scene = h.get();
    return !scene || scene->IsDestroying();
}

}  // namespace

// The name counts only when the stack is made; later calls with the same order return the held
// stack whatever name they pass. If the stack or the root object has been destroyed since, a new
// one takes its place.
MySceneManager* MySceneManager::Get(int order, const std::string& name) {
    if (auto it = managers.find(order); it != managers.end()) {
        MySceneManager* held = it->second.get();
        if (held && !held->IsDestroying()) return held;
    }
    engine::GameObject* top = root.get();
    if (!top || top->IsDestroying()) {
        top = engine::GameObject::Create("_Scene_Manager");
        root = top;
    }
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(top->transform(), false);
    auto* manager = object->AddComponent<MySceneManager>();
    manager->orderLayer = order;
    managers[order] = manager;
    return manager;
}

engine::GameObject* MySceneManager::InstantiateScene(const std::string& name) {
    const auto found = Helpers::LoaderHelper::GetAsset<engine::Template>(name);
    if (!found) {
        engine::Log::Warning("MySceneManager: no template named '" + engine::Log::Printable(name) + "'");
        return nullptr;
    }
    Helpers::LoaderAssetResolver assets;
    engine::TemplateLoader loader(&assets);
    return loader.Instantiate(*found);
}

// The result is a snapshot of plain pointers, so callers may erase from the list while they walk
// it.
std::vector<BaseScene*> MySceneManager::Live(const Scenes& list) {
    std::vector<BaseScene*> out;
    for (const auto& h : list)
        if (!Gone(h)) out.push_back(h.get());
    return out;
}

BaseScene* MySceneManager::GetTopScene() const {
    auto live = Live(scenes);
    return live.empty() ? nullptr : live.back();
}

BaseScene* MySceneManager::GetDownScene() const {
    auto live = Live(scenes);
    return live.empty() ? nullptr : live.front();
}

// Compares exact types from the bottom up, so a scene of a class derived from the wanted one does
// not match.
BaseScene* MySceneManager::FirstOfType(const std::type_info& type) const {
    for (BaseScene* scene : Live(scenes))
        if (typeid(*scene) == type) return scene;
    return nullptr;
}

BaseScene* MySceneManager::ShowScene(engine::GameObject* asset, SceneGetter get, float duration, float grayColor,
                                     SceneEffect _openEffect, SceneEffect _closeEffect) {
    if (!asset) return nullptr;
    // Read before the new scene is pushed, or it would be the new scene itself.
    BaseScene* previous = GetTopScene();
    asset->transform()->SetParent(transform(), false);
    asset->transform()->SetAsLastSibling();
    BaseScene* scene = get(asset);
    scenes.emplace_back(scene);
    alls.emplace_back(scene);
    UpdateLayer(grayColor);
    if (_closeEffect) {
        // With nothing under it the scene counts as over a base scene.
        UpdateLayer(grayColor);
        // The second scene of the default stack is numbered 300 * 2 + 2500 = 3100, so it moves to
        // 3110 over a popup and to 3150 over a base scene, still below the 3400 of a third. The
        // lift lasts until the next UpdateLayer, which deals the plain numbers again.
        scene->UpdateLayer(scene->GetLayer() + (previous && previous->IsPopScene ? 10 : 50));
    }
    scene->PlayEffect(_openEffect, duration, BaseScene::Opening, BaseScene::Opened, true, nullptr);
    return scene;
}

BaseScene* MySceneManager::PopupScene(engine::GameObject* sceneObject, SceneGetter get, SceneEffect _openEffect,
                                      SceneEffect _hideEffect, SceneEffect _hideEffectInBase, float grayColor) {
    if (!sceneObject) return nullptr;
    if (BaseScene* top = GetTopScene())
        top->PlayEffect(top->IsPopScene ? _hideEffect : _hideEffectInBase, 0, BaseScene::Hiding, BaseScene::Hided,
                        false, nullptr);
    // A closing scene still on screen, or a popup over a popup, waits for the one going away.
    const int shown = SceneCount();
    // Both counts are taken before ShowScene adds the new scene. One scene on the stack and one
    // still closing give 2 > 1, so the popup waits 0.2 s; one scene alone gives 1 > 1, so it
    // starts at once.
    const float delay = ActiveScenesBelow() > shown || shown >= 2 ? 0.2f : 0.0f;
    BaseScene* scene = ShowScene(sceneObject, get, delay, grayColor, std::move(_openEffect), std::move(_hideEffect));
    if (scene) scene->IsPopScene = true;
    return scene;
}

// Counts the active children whether or not they are on the stack, which is how a scene that is
// still closing shows up.
int MySceneManager::ActiveScenesBelow() const {
    int count = 0;
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* object = child->gameObject();
        if (object->activeSelf() && !object->IsDestroying() && object->GetComponent<BaseScene>()) ++count;
    }
    return count;
}

// The scene must not be null, and callers take it off `scenes` first. The effect may end after the
// scene or the stack is gone, so its completion holds handles to both.
void MySceneManager::CloseScene(BaseScene* scene, const SceneEffect& _closeEffect,
                                std::function<void(MySceneManager&)> after) {
    engine::Handle<MySceneManager> self(this);
    engine::Handle<BaseScene> closing(scene);
    scene->PlayEffect(_closeEffect, 0, BaseScene::Closing, BaseScene::Closed, false,
                      [self, closing, after = std::move(after)] {
                          if (BaseScene* s = closing.get()) engine::Object::Destroy(s->gameObject());
                          // The scene is destroyed even when the stack has gone; only the
                          // bookkeeping is skipped.
                          MySceneManager* manager = self.get();
                          if (!manager || manager->IsDestroying()) return;
                          std::erase(manager->alls, closing);
                          after(*manager);
                      });
}

// Activity, position and scale are put back before the show effect plays, since hiding may have
// changed them. A popup waits 0.2 s, a base scene does not.
void MySceneManager::ShowAgain(BaseScene* scene, const SceneEffect& _showEffect,
                               const SceneEffect& _showEffectInBase) {
    scene->gameObject()->SetActive(true);
    scene->transform()->SetPosition({0, 0, 0});
    scene->transform()->SetLocalScale({1, 1, 1});
    if (scene->IsPopScene)
        scene->PlayEffect(_showEffect, 0.2f, BaseScene::Showing, BaseScene::Showed, true, nullptr);
    else
        scene->PlayEffect(_showEffectInBase, 0, BaseScene::Showing, BaseScene::Showed, true, nullptr);
}

void MySceneManager::Close(SceneEffect _closeEffect, SceneEffect _showEffect, SceneEffect _showEffectInBase,
                           float grayColor) {
    BaseScene* top = GetTopScene();
    if (!top) return;
    top->UpdateLayer(top->GetLayer() - 1);
    // Erased before the effect starts, so that GetTopScene below finds the scene to show again.
    std::erase(scenes, engine::Handle<BaseScene>(top));
    CloseScene(top, _closeEffect, [grayColor](MySceneManager& m) { m.UpdateLayer(grayColor); });
    if (BaseScene* next = GetTopScene()) ShowAgain(next, _showEffect, _showEffectInBase);
    // The completion renumbers too, but only once the effect has ended; with a single scene left
    // it is also done right now.
    if (SceneCount() == 1) UpdateLayer(grayColor);
}

bool MySceneManager::Close(BaseScene* baseScene, SceneEffect _closeEffect, SceneEffect _showEffect,
                           SceneEffect _showEffectInBase) {
    if (!baseScene) return false;
    auto live = Live(scenes);
    // The pointer is looked up by address before anything is read through it.
    if (std::find(live.begin(), live.end(), baseScene) == live.end()) return false;
    // Only closing the top uncovers a scene; further down the show effects go unused.
    if (baseScene == live.back()) {
        Close(std::move(_closeEffect), std::move(_showEffect), std::move(_showEffectInBase), kGrayColor);
        return true;
    }
    // The scenes above keep their sorting orders until the next renumbering.
    std::erase(scenes, engine::Handle<BaseScene>(baseScene));
    CloseScene(baseScene, _closeEffect, [](MySceneManager&) { PlaceDimLayer(kGrayColor); });
    return true;
}

void MySceneManager::Clear(SceneEffect _closeEffect) {
    auto live = Live(scenes);
    // Emptied before the effects start, so a scene opened next becomes the bottom one. The
    // completions only place the dim layer: renumbering there would undo the lift ShowScene may
    // have given that new scene.
    scenes.clear();
    for (BaseScene* scene : live)
        CloseScene(scene, _closeEffect, [](MySceneManager&) { PlaceDimLayer(kGrayColor); });
}

void MySceneManager::Hiding(BaseScene* baseScene, SceneEffect _closeEffect) {
    auto live = Live(scenes);
    if (std::find(live.begin(), live.end(), baseScene) == live.end()) return;
    baseScene->PlayEffect(_closeEffect, 0, BaseScene::Hiding, BaseScene::Hided, false, nullptr);
}

// With A, B, C, D from the bottom and C passed in, B and D are parked, C closes and A shows again.
// Parked scenes leave `alls` too, so GetScenesInHierarchy does not list them.
void MySceneManager::StayDownScene(BaseScene* baseScene, SceneEffect _closeEffect) {
    auto live = Live(scenes);
    for (std::size_t i = 1; i < live.size(); ++i) {
        if (live[i] == baseScene) continue;
        const engine::Handle<BaseScene> parked(live[i]);
        std::erase(scenes, parked);
        std::erase(alls, parked);
        hidings.push_back(parked);
    }
    Close(baseScene, std::move(_closeEffect));
    UpdateLayer(0);
}

void MySceneManager::StayNormalScene(SceneEffect _showEffect) {
    // On an empty stack the parked scenes stay parked. Otherwise they return in the order they
    // were parked, so the last one parked ends on top.
    if (!Live(scenes).empty()) {
        for (BaseScene* parked : Live(hidings)) {
            scenes.emplace_back(parked);
            alls.emplace_back(parked);
        }
        hidings.clear();
        BaseScene* top = GetTopScene();
        if (top->IsPopScene) {
            top->gameObject()->SetActive(true);
            top->transform()->SetPosition({0, 0, 0});
            top->transform()->SetLocalScale({1, 1, 1});
            top->PlayEffect(_showEffect, 0, BaseScene::Showing, BaseScene::Showed, true, nullptr);
        }
        // The bottom scene is covered again and learns it through the event alone; no effect plays
        // on it.
        if (SceneCount() > 1) GetDownScene()->EventInvoke(BaseScene::Hiding);
    }
    PlaceDimLayer(kGrayColor);
}

void MySceneManager::UpdateLayer(float grayColor) {
    auto live = Live(scenes);
    // Nine scenes on the back stack reach 2700, below the 2800 where the default stack begins; a
    // tenth would get 3000 and pass it.
    for (std::size_t i = 0; i < live.size(); ++i)
        live[i]->UpdateLayer(300 * static_cast<int>(i + 1) + 2500 * orderLayer);
    PlaceDimLayer(grayColor);
}

void MySceneManager::PlaceDimLayer(float grayColor) { UI::UIs::BackgroundHelper::Get()->UpdateLayer(grayColor); }

bool MySceneManager::OnEscape() {
    BaseScene* top = GetTopScene();
    if (!top) return false;
    if (!top->GetGraphicRaycaster()) return true;
    // A copy: the action may close the scene or change its back action.
    if (std::function<void()> action = top->OnEscClick) action();
    return true;
}

void MySceneManager::Start() {
    // The back stack registers with 10, the default one with 9 and the front one with 8. The order
    // is read here once, so it has to be set before Start runs.
    Helpers::EscapeInputHelper::Get()->Append([this] { return OnEscape(); }, 10 - orderLayer, -1, this);
}

void MySceneManager::Update() {
    const std::size_t before = scenes.size() + alls.size();
    std::erase_if(scenes, Gone);
    std::erase_if(alls, Gone);
    std::erase_if(hidings, Gone);
    // A close that ran to its end has already left both lists, so only scenes lost in some other
    // way cause a renumbering. Parked scenes carry no number in the stack and are not counted.
    if (scenes.size() + alls.size() != before) UpdateLayer(kGrayColor);
}

}  // namespace Tarnwick::ScenesManager
