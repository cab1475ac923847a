/*
 * Turns JSON templates into GameObject trees and live trees back into JSON. Parse checks the text
 * and wraps it in a Template; Instantiate builds from that, while Clone writes an object to JSON
 * and builds from the result, so both end in Build. Build creates the whole tree inactive,
 * attaches it, resolves the references collected in the context and only then switches it on.
 * Reading and writing share one visitor, TemplateFields, so a property is described once for both
 * directions. Problems in the data go to Report under the name held in current_.
 */
#include "engine/ui/TemplateLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/TemplateTypes.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using Json = TemplateLoader::Json;

// The root has depth 0, so a node at depth 128 is still built and one at 129 is dropped with its
// children.
constexpr int kMaxDepth = 128;
// Room for kMaxDepth nodes (two levels each) and their components.
constexpr int kMaxJsonDepth = 1024;

const std::set<std::string, std::less<>> kNodeKeys = {"name",      "active",        "layer",      "tag",
                                                      "transform", "rectTransform", "components", "children"};

// Transform properties share the visitor with components.
void TransformFields(Transform& t, TemplateFields& f) {
    if (t.IsRect()) {
        auto& r = static_cast<RectTransform&>(t);
        Vector2 amin = r.anchorMin(), amax = r.anchorMax();
        // Both calls run before the test, because joining them with || would skip anchorMax once
        // anchorMin was found. A template that gives one anchor keeps the current value of the
        // other.
        bool a = f.Field("anchorMin", amin), b = f.Field("anchorMax", amax);
        if ((a || b) && f.reading()) r.SetAnchors(amin, amax);
        Vector2 pivot = r.pivot(), size = r.sizeDelta();
        if (f.Field("pivot", pivot) && f.reading()) r.SetPivot(pivot);
        if (f.Field("sizeDelta", size) && f.reading()) r.SetSizeDelta(size);
        // The third number carries the local z, which an anchored position does not have, so depth
        // survives in the same property.
        Vector3 pos{r.anchoredPosition().x, r.anchoredPosition().y, r.localPosition().z};
        if (f.Field("anchoredPosition", pos) && f.reading()) {
            r.SetAnchoredPosition({pos.x, pos.y});
            // Read again after the anchored position is set, so that x and y are the new ones and
            // only z changes.
            Vector3 lp = r.localPosition();
            if (lp.z != pos.z) r.SetLocalPosition({lp.x, lp.y, pos.z});
        }
    } else {
        Vector3 p = t.localPosition();
        if (f.Field("localPosition", p) && f.reading()) t.SetLocalPosition(p);
    }
    Vector3 euler = t.localEulerAngles();
    if (f.writing()) {
        Quaternion q = t.localRotation();
        f.WriteRaw("localRotation", Json::array({q.x, q.y, q.z, q.w}));
    } else if (const Json* j = f.Raw("localRotation")) {
        // Needs exactly four numbers, in the order x, y, z, w; otherwise the rotation stays as it
        // was and the key is reported as invalid.
        if (j->is_array() && j->size() == 4 &&
            std::all_of(j->begin(), j->end(), [](const Json& v) { return v.is_number(); }))
            t.SetLocalRotation(
                {(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(), (*j)[3].get<float>()});
        else
            f.Invalid("localRotation");
    }
    // Accepted when reading only, since writing stores the quaternion. Applied second, so the
    // angles win if a template gives both.
    if (f.reading() && f.Field("localEulerAngles", euler)) t.SetLocalEulerAngles(euler);
    Vector3 scale = t.localScale();
    if (f.Field("localScale", scale) && f.reading()) t.SetLocalScale(scale);
}

// Relies on the keys f has recorded, so it must run after the properties were visited; before
// that, valid keys would be reported as unknown.
void ReportUnread(const Json& object, const TemplateFields& f, const std::set<std::string, std::less<>>& allowed,
                  const std::string& where, const std::function<void(const std::string&)>& report) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!allowed.count(it.key()) && !f.readKeys().count(it.key()))
            report("unknown property '" + it.key() + "' of " + where + " skipped");
}

// Follows child indexes down from the root: "0/2" is the third child of the first child, and an
// empty path is the root itself. Indexes depend on sibling order, so the tree must have its final
// shape by now.
GameObject* ByIndexPath(GameObject* root, std::string_view path) {
    Transform* t = root->transform();
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        int i = -1;
        auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), i);
        // The number must fill the whole step: "2x" is refused rather than read as 2.
        if (ec != std::errc() || end != step.data() + step.size()) return nullptr;
        t = t->GetChild(i);
        if (!t) return nullptr;
    }
    return t->gameObject();
}

// Reads "slot:generation", such as "12:3", and looks the live object up. The cast gives null when
// the slot holds something other than a GameObject.
GameObject* ByHandle(std::string_view text) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos) return nullptr;
    std::uint32_t slot = 0, gen = 0;
    auto a = std::from_chars(text.data(), text.data() + colon, slot);
    auto b = std::from_chars(text.data() + colon + 1, text.data() + text.size(), gen);
    if (a.ec != std::errc() || b.ec != std::errc() || gen == 0) return nullptr;
    return dynamic_cast<GameObject*>(Object::FromSlot(slot, gen));
}

}  // namespace

TemplateLoader::TemplateLoader(AssetResolver* resolver) : resolver_(resolver) { RegisterUiTemplateTypes(); }

TemplatePtr TemplateLoader::Parse(std::string_view text, std::string path) {
    // Copying a value recurses once per level: a hostile document nested far
    // deeper than any real template would run the stack out.
    int deepest = 0;
    auto depth = [&deepest](int d, Json::parse_event_t, Json&) {
        deepest = std::max(deepest, d);
        return true;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    Json root = Json::parse(text.begin(), text.end(), depth, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("template '" + path + "': not a JSON node object");
        return nullptr;
    }
    // Tested before the value can reach any code that copies it; the return below moves it.
    if (deepest > kMaxJsonDepth) {
        Log::Error("template '" + path + "': nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return nullptr;
    }
    return std::make_shared<const Template>(std::move(path), std::move(root));
}

TemplatePtr TemplateLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("template file '" + path + "' cannot be read");
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An empty file arrives as empty text, which Parse rejects.
    return Parse(buffer.str(), path);
}

// Logs each distinct line once, so a template built a hundred times does not repeat its warnings.
// The template's name is part of the line, so the same problem in another template still shows.
void TemplateLoader::Report(const std::string& message) {
    std::string line = "template '" + current_ + "': " + message;
    if (reported_.insert(line).second) Log::Warning(line);
}

GameObject* TemplateLoader::Instantiate(const Template& t, Transform* parent) {
    // A fresh context per call keeps the pending references of one build out of another.
    TemplateContext ctx;
    ctx.resolver = resolver_;
    return Build(t.Root(), t.path(), parent, ctx);
}

GameObject* TemplateLoader::InstantiateText(std::string_view text, Transform* parent) {
    TemplatePtr t = Parse(text);
    return t ? Instantiate(*t, parent) : nullptr;
}

GameObject* TemplateLoader::Clone(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    TemplateContext ctx;
    // Lets ResolveRefs accept "$" handles, which name live objects. One context serves both the
    // writing and the building, so the flag holds throughout.
    ctx.clone = true;
    ctx.resolver = resolver_;
    Json tree = WriteTree(original, ctx);
    return Build(tree, original->name(), parent, ctx);
}

Json TemplateLoader::Write(const GameObject* root) {
    TemplateContext ctx;
    return WriteTree(root, ctx);
}

Json TemplateLoader::WriteTree(const GameObject* root, TemplateContext& ctx) {
    current_ = root->name();
    ctx.root = root;
    // The callback captures this loader, so the context must not outlive it.
    ctx.report = [this](const std::string& m) { Report(m); };
    return WriteNode(root, ctx);
}

Json TemplateLoader::WriteNode(const GameObject* go, TemplateContext& ctx) {
    Json node = Json::object();
    node["name"] = go->name();
    node["active"] = go->activeSelf();
    // Default layer and tag are left out to keep the output short; BuildNode restores "Untagged"
    // when the tag is missing.
    if (go->layer() != 0) node["layer"] = go->layer();
    if (go->tag() != "Untagged") node["tag"] = go->tag();
    Json t = Json::object();
    TemplateFields tf(TemplateFields::Mode::Write, t, ctx, "Transform");
    TransformFields(*go->transform(), tf);
    // Moved in only after TransformFields has filled t through tf. The choice of key also records
    // which kind of transform BuildNode must create.
    node[go->transform()->IsRect() ? "rectTransform" : "transform"] = std::move(t);

    Json comps = Json::array();
    for (auto& c : go->components()) {
        // The transform has its own key above, and components being destroyed must not come back
        // in a copy.
        if (c.get() == go->transform() || c->IsDestroying()) continue;
        const Component& comp = *c;
        // Looked up by the component's runtime type, hence the reference to *c handed to typeid.
        const TemplateTypes::Entry* entry = TemplateTypes::Global().Find(typeid(comp));
        std::string type = entry ? entry->name : c->TypeName();
        // Without an entry a type can still be written if the registry knows its name, but then
        // only its type and enabled flag are saved.
        if (!entry && !ComponentRegistry::Global().Contains(type)) {
            Report("component type '" + type + "' cannot be written; skipped");
            continue;
        }
        Json cj = Json::object();
        cj["type"] = type;
        if (!c->enabled()) cj["enabled"] = false;
        if (entry && entry->fields) {
            TemplateFields f(TemplateFields::Mode::Write, cj, ctx, type);
            entry->fields(*c, f);
        }
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) node["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* child : go->transform()->children())
        if (!child->gameObject()->IsDestroying()) children.push_back(WriteNode(child->gameObject(), ctx));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

// Needs a current World and returns null without one. The parent is attached with the local values
// kept, so the template's position counts relative to it.
GameObject* TemplateLoader::Build(const Json& root, const std::string& name, Transform* parent, TemplateContext& ctx) {
    current_ = name;
    ctx.report = [this](const std::string& m) { Report(m); };
    if (!root.is_object()) {
        Report("the root is not a node object");
        return nullptr;
    }
    if (!World::CurrentOrNull()) return nullptr;
    // Built inactive so no hook runs before every property and reference is set.
    bool active = true;
    // The null parent marks this node as the root, so its flag comes back in active instead of
    // being applied.
    GameObject* go = BuildNode(root, nullptr, ctx, 0, &active);
    if (!go) return nullptr;
    go->SetName(go->name() + "(Clone)");
    if (parent) go->transform()->SetParent(parent, false);
    // Runs after the last node exists, because a reference may point to an object built later than
    // the component holding it.
    ResolveRefs(go, ctx);
    go->SetActive(active);
    return go;
}

// Builds a node and then its children. A null result for a child is ignored by the calling level,
// so one bad child does not stop its siblings.
GameObject* TemplateLoader::BuildNode(const Json& node, Transform* parent, TemplateContext& ctx, int depth,
                                      bool* rootActive) {
    if (!node.is_object()) {
        Report("a child is not a node object; skipped");
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Report("nodes nested deeper than " + std::to_string(kMaxDepth) + " skipped");
        return nullptr;
    }
    // A missing key and one of the wrong type both give the default, without a report.
    auto str = [&](const char* key, const std::string& def) {
        auto it = node.find(key);
        return it != node.end() && it->is_string() ? it->get<std::string>() : def;
    };
    // The kind of transform is fixed at creation, so the key decides it first. If a node has both
    // keys, "rectTransform" is used and "transform" is ignored.
    bool rect = node.contains("rectTransform");
    GameObject* go = World::Current().CreateGameObject(str("name", "GameObject"), rect);
    // Inactive while being built; the caller decides when it wakes.
    bool active = true;
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) active = it->get<bool>();
    // Must come before the components are added, or their hooks could run on half-filled objects.
    go->SetActive(false);
    if (parent) go->transform()->SetParent(parent, false);
    if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) go->SetLayer(it->get<int>());
    go->SetTag(str("tag", "Untagged"));
    if (auto it = node.find(rect ? "rectTransform" : "transform"); it != node.end()) ApplyTransform(go, *it, ctx);
    if (auto it = node.find("components"); it != node.end()) AddComponents(go, *it, ctx);
    if (auto it = node.find("children"); it != node.end()) {
        if (it->is_array())
            for (const Json& child : *it) BuildNode(child, go->transform(), ctx, depth + 1, nullptr);
        else
            Report("'children' of '" + go->name() + "' is not a list");
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!kNodeKeys.count(it.key())) Report("unknown node key '" + it.key() + "' skipped");
    // Children take their own flag now (their root is still inactive); the
    // root's flag goes back to Build, which switches it on last.
    if (parent)
        go->SetActive(active);
    else if (rootActive)
        *rootActive = active;
    return go;
}

void TemplateLoader::ApplyTransform(GameObject* go, const Json& t, TemplateContext& ctx) {
    if (!t.is_object()) {
        Report("the transform of '" + go->name() + "' is not an object");
        return;
    }
    // The visitor needs a Json it may also write to, and the template is const, so it gets a copy.
    Json copy = t;
    TemplateFields f(TemplateFields::Mode::Read, copy, ctx, "Transform");
    TransformFields(*go->transform(), f);
    ReportUnread(copy, f, {}, "Transform", ctx.report);
}

void TemplateLoader::AddComponents(GameObject* go, const Json& list, TemplateContext& ctx) {
    if (!list.is_array()) {
        Report("'components' of '" + go->name() + "' is not a list");
        return;
    }
    for (const Json& cj : list) {
        auto typeIt = cj.find("type");
        // Calling find on a value that is not an object gives end(), so the lookup above may come
        // before this check.
        if (!cj.is_object() || typeIt == cj.end() || !typeIt->is_string()) {
            Report("a component of '" + go->name() + "' has no type; skipped");
            continue;
        }
        std::string type = typeIt->get<std::string>();
        Component* c = ComponentRegistry::Global().Create(type, *go);
        if (!c) {
            Report("unknown component type '" + type + "' skipped");
            continue;
        }
        // Set before the fields are visited; without the key the component keeps the state it was
        // created with.
        if (auto e = cj.find("enabled"); e != cj.end() && e->is_boolean()) c->SetEnabled(e->get<bool>());
        Json copy = cj;
        TemplateFields f(TemplateFields::Mode::Read, copy, ctx, type);
        // A type without an entry is still created with its defaults, and its other keys are then
        // reported as unknown.
        const TemplateTypes::Entry* entry = TemplateTypes::Global().Find(type);
        if (entry && entry->fields) entry->fields(*c, f);
        // These two keys are read straight from cj, so the visitor has no record of them and they
        // must be allowed by hand.
        ReportUnread(copy, f, {"type", "enabled"}, type, ctx.report);
    }
}

// Reference forms: "" is null, "." the root, "#0/2" a path of child indexes, "$12:3" a live
// handle, and the rest a path given to Find. Handles count only in a clone, since a slot number
// saved in a file means nothing in another run.
void TemplateLoader::ResolveRefs(GameObject* root, TemplateContext& ctx) {
    for (auto& ref : ctx.pending) {
        const std::string& p = ref.path;
        GameObject* target = nullptr;
        if (p.empty())
            target = nullptr;
        else if (p == ".")
            target = root;
        else if (p[0] == '#')
            target = ByIndexPath(root, std::string_view(p).substr(1));
        else if (p[0] == '$')
            target = ctx.clone ? ByHandle(std::string_view(p).substr(1)) : nullptr;
        else if (Transform* t = root->transform()->Find(p))
            target = t->gameObject();
        // An empty path is a deliberate null and still reaches the setter. One that cannot be
        // found is reported and its setter is not called, so the field keeps its value.
        if (!p.empty() && !target) {
            Report("reference '" + p + "' not found");
            continue;
        }
        ref.set(target);
    }
    ctx.pending.clear();
}

// Copies through a temporary loader, so callers need none of their own; a null original gives
// null.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    TemplateLoader loader;
    return loader.Clone(original, parent);
}

}  // namespace engine
