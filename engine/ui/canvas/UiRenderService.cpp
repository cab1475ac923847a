#include "engine/ui/canvas/UiRenderService.h"

#include "engine/core/Log.h"
#include "engine/core/VisualChanges.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/RedrawGate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/ImagePass.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/MeshRenderer.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Unique across services, so two of them never share a stamp.
std::uint64_t g_stamps = 0;

bool Collapsed(const Matrix4x4& m) { return std::fabs(m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1]) < 1e-12f; }

// Live cameras, lowest depth first.
std::vector<Camera*> DrawingCameras(World& world) {
    std::vector<Camera*> cameras;
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && !c->IsDestroying()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

// A camera that does not draw straight onto the frame: its canvases go with its own passes.
bool OwnPasses(const Camera* camera) { return camera && (camera->targetTexture() || camera->imageMaterial()); }

// Whether a camera drawing into a picture draws over what the picture holds.
bool KeepsPicture(const Camera& camera) {
    return camera.clearFlags() == CameraClearFlags::Depth || camera.clearFlags() == CameraClearFlags::Nothing;
}

// The colour a camera drawing into a picture clears it to (when it does not keep it).
Color ClearColour(const Camera& camera) {
    Color c = camera.backgroundColor();
    if (camera.clearFlags() == CameraClearFlags::Skybox) c.a = 1;
    return KeepsPicture(camera) ? Color{0, 0, 0, 0} : c;
}

}  // namespace

UiScreenMapping UiScreenMapping::For(const Camera* camera) {
    UiScreenMapping s;
    s.width = static_cast<float>(camera ? camera->pixelWidth() : Screen::width());
    s.height = static_cast<float>(camera ? camera->pixelHeight() : Screen::height());
    if (camera) {
        s.camera = true;
        s.eye = camera->transform()->position();
        s.pixelsPerUnit = camera->pixelsPerUnit();
    }
    return s;
}

struct UiRenderService::Walk {
    DrawList* list;
    UiScreenMapping screen;
    int depth = 0;
};

UiRenderService::UiRenderService(World& world) : world_(world) {
    phaseToken_ = world_.AddPhaseHandler(FramePhase::Render, [this] {
        if (!renderer_) return;
        Refresh();
        renderer_->Render(list_);
    });
}

UiRenderService::~UiRenderService() { world_.RemovePhaseHandler(phaseToken_); }

UiRenderService& UiRenderService::Of(World& world) { return world.Service<UiRenderService>(); }

std::string UiRenderService::PathOf(const Transform* t) {
    std::string path;
    for (; t; t = t->parent()) path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

UiRenderService::Key UiRenderService::CurrentKey() const {
    return {VisualChanges::count(), UiSystem::Of(world_).fontVersion(), Screen::width(), Screen::height(),
            clearColor_, recordSources_};
}

void UiRenderService::Refresh() {
    // Taken before building: a mark made while building builds once more next frame.
    Key key = CurrentKey();
    if (built_ && key == builtKey_) {
        if (checkSkips_) CheckSkip();
        return;
    }
    Build(list_);
    list_.stamp = ++g_stamps;
    builtKey_ = key;
    built_ = true;
}

void UiRenderService::CheckSkip() {
    Build(check_);
    if (RedrawGate::SameFrame(check_, list_)) return;
    // A list with a NaN in it equals no list, not even itself: not a missed change.
    if (RedrawGate::SameFrame(list_, list_)) Missed();
    std::swap(list_, check_);
    list_.stamp = ++g_stamps;
}

void UiRenderService::Missed() {
    ++missedChanges_;
    std::size_t i = 0;
    while (i < check_.commands.size() && i < list_.commands.size() && check_.commands[i] == list_.commands[i]) ++i;
    std::string where = i < check_.commands.size() ? check_.commands[i].source : std::string();
    Log::Error("UI: the screen changed with no change marked (near '" + where + "')");
}

void UiRenderService::Build(DrawList& list) {
    list.Clear();
    list.width = Screen::width();
    list.height = Screen::height();
    list.clearColor = clearColor_;
    std::vector<Canvas*> canvases = UiSystem::Of(world_).SortedDrawCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->renderOrder_ = static_cast<int>(i);
    for (auto& [id, picture] : imagePictures_) picture.used = false;
    const std::vector<Camera*> cameras = DrawingCameras(world_);
    // Pictures first: the frame, and cameras drawn later, may show them.
    for (Camera* camera : cameras)
        if (camera->targetTexture()) DrawIntoTarget(*camera, canvases, list);
    for (Camera* camera : cameras) {
        if (camera->targetTexture()) continue;
        if (camera->imageMaterial())
            image_pass::Append(list, DrawForImage(*camera, canvases, list), camera->imageMaterial().get(),
                               recordSources_ ? PathOf(camera->transform()) : std::string());
        else
            MeshRenderer::DrawThrough(world_, *camera, list);
    }
    std::erase_if(imagePictures_, [](const auto& entry) { return !entry.second.used; });
    Walk walk{&list, {}, 0};
    for (Canvas* canvas : canvases)
        if (!OwnPasses(canvas->eventCamera())) DrawCanvas(*canvas, walk);
}

void UiRenderService::DrawView(Camera& camera, const std::vector<Canvas*>& canvases, DrawList& out) {
    MeshRenderer::DrawThrough(world_, camera, out);
    Walk walk{&out, {}, 0};
    for (Canvas* canvas : canvases)
        if (canvas->eventCamera() == &camera) DrawCanvas(*canvas, walk);
}

void UiRenderService::DrawIntoTarget(Camera& camera, const std::vector<Canvas*>& canvases, DrawList& frame) {
    // Its picture's pass comes first, so the target's pass can show it.
    TexturePtr image = camera.imageMaterial() ? DrawForImage(camera, canvases, frame) : nullptr;
    DrawList& pass = frame.AddPass(camera.targetTexture()->texture());
    pass.keep = KeepsPicture(camera);
    if (image) {
        // The camera's own picture holds its background: the copy brings it.
        image_pass::Append(pass, std::move(image), camera.imageMaterial().get(),
                           recordSources_ ? PathOf(camera.transform()) : std::string());
        return;
    }
    pass.clearColor = ClearColour(camera);
    DrawView(camera, canvases, pass);
}

TexturePtr UiRenderService::DrawForImage(Camera& camera, const std::vector<Canvas*>& canvases, DrawList& frame) {
    ImagePicture& entry = imagePictures_[camera.GetInstanceID()];
    // Cut as the picture's sides are, so a screen past the largest side keeps its picture.
    const int w = std::clamp(camera.pixelWidth(), 1, RenderTexture::kMaxSide);
    const int h = std::clamp(camera.pixelHeight(), 1, RenderTexture::kMaxSide);
    if (!entry.picture || entry.picture->width() != w || entry.picture->height() != h)
        entry.picture = RenderTexture::Create(w, h, 0, "camera image");
    entry.used = true;
    DrawList& pass = frame.AddPass(entry.picture->texture());
    // Onto the screen cameras clear nothing (the frame is cleared once): what it leaves clear shows what is below.
    if (camera.targetTexture()) pass.clearColor = ClearColour(camera);
    DrawView(camera, canvases, pass);
    return entry.picture->texture();
}

void UiRenderService::DrawCanvas(Canvas& canvas, Walk& walk) {
    walk.screen = UiScreenMapping::For(canvas.eventCamera());
    Transform* t = canvas.transform();
    float alpha = t->parent() ? CanvasGroup::AlphaAt(t->parent()) : 1.0f;
    // A group that ignores its parents resets the product; AlphaAt of the
    // parent cannot know, so Visit applies this node's own group itself.
    if (auto* g = ui_kind::Enabled<CanvasGroup>(t->gameObject(), ui_kind::CanvasGroup); g && g->ignoreParentGroups())
        alpha = 1;
    Visit(t, alpha, true, walk);
}

void UiRenderService::Visit(Transform* t, float alpha, bool batchRoot, Walk& walk) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroying()) return;
    ui_kind::NodeParts parts = ui_kind::PartsOf(go);
    if (!batchRoot && parts.canvas && parts.canvas->overrideSorting()) return;  // drawn as its own batch
    if (auto* g = parts.group) alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    const Matrix4x4& m = t->localToWorldMatrix();
    if (Collapsed(m)) return;

    Mask* mask = parts.mask;
    if (auto* graphic = parts.graphic) {
        graphic->depth_ = walk.depth++;
        if (alpha > 0 && (!mask || mask->showMaskGraphic()) && !graphic->CulledAsBackFace(m)) {
            UiDrawContext ctx{walk.list, walk.screen, &m, alpha, recordSources_ ? PathOf(t) : std::string()};
            graphic->AppendDrawCommands(ctx);
        }
    }
    bool clip = (mask || parts.rectMask) && t->IsRect();
    if (clip) {
        auto corners = static_cast<RectTransform*>(t)->GetWorldCorners();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& c : corners) {
            Vector2 p = walk.screen.ToDraw(c);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        walk.list->PushClip(Rect::MinMaxRect(x0, y0, x1, y1), recordSources_ ? PathOf(t) : std::string());
    }
    for (std::size_t i = 0; i < t->children().size(); ++i) Visit(t->children()[i], alpha, false, walk);
    if (clip) walk.list->PopClip();
}

}  // namespace engine
