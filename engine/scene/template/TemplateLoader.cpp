/*
 * Turns JSON templates into trees of game objects and writes live trees back to JSON; a clone is a
 * write followed at once by a build. Build starts a read and BuildNode recurses over the nodes,
 * sending each to BuildPlain or, when it names another template, to BuildInstance, which lays the
 * node's own keys and overrides over the nested tree. One TemplateContext travels through these
 * calls with the base for reference paths, the chain of open templates and the queue of pending
 * references. Order matters: the outermost root stays inactive while the tree is built,
 * ResolveRefs then binds the queue, and the root's active flag is applied last. Bad nodes, keys
 * and components are logged under the template named by current_ and skipped, so the rest still
 * gets built.
 */
#include "engine/scene/template/TemplateLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scene/template/TransformFields.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using Json = TemplateLoader::Json;
using Keys = std::set<std::string, std::less<>>;

// Nodes deeper than this, counted through nested templates, are skipped.
constexpr int kMaxDepth = 128;
// Templates nesting one another several times over grow the tree
// exponentially; an instantiation makes at most this many instances.
constexpr int kMaxInstances = 1024;

// Each key here needs a branch in ApplyNodeKey, or it is reported as invalid there. A new shared
// key also belongs in the two sets below, or nodes that use it get an "unknown node key" warning
// as well.
const Keys kSharedKeys = {"name", "active", "layer", "tag", "transform", "rectTransform"};
const Keys kPlainKeys = {"name",      "active",        "layer",      "tag",
                         "transform", "rectTransform", "components", "children"};
const Keys kInstanceKeys = {"template",      "name",       "active",   "layer",    "tag",
                            "rectTransform", "transform",  "overrides", "components", "children"};

// Works by elimination, so it must run after the field function has read from f: what is neither
// in allowed nor marked as read by f is reported as unknown.
void ReportUnread(const Json& object, const TemplateFields& f, const Keys& allowed, const std::string& where,
                  const std::function<void(const std::string&)>& report) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!allowed.count(it.key()) && !f.readKeys().count(it.key()))
            report("unknown property '" + it.key() + "' of " + where + " skipped");
}

// Walks one child index per step: "0/2" is the third child of the first child of root. An empty
// path is root itself.
GameObject* ByIndexPath(GameObject* root, std::string_view path) {
    Transform* t = root->transform();
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        int i = -1;
        auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), i);
        // The whole step has to be a number: "2x" stops before its end and fails, and an empty
        // step, as in "/0", fails with an error code.
        if (ec != std::errc() || end != step.data() + step.size()) return nullptr;
        t = t->GetChild(i);
        if (!t) return nullptr;
    }
    return t->gameObject();
}

// Reads "slot:gen", so "12:3" is slot 12, generation 3. Generation 0 is refused, and a slot that
// holds another kind of object gives null through the cast.
GameObject* ByHandle(std::string_view text) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos) return nullptr;
    std::uint32_t slot = 0, gen = 0;
    auto a = std::from_chars(text.data(), text.data() + colon, slot);
    auto b = std::from_chars(text.data() + colon + 1, text.data() + text.size(), gen);
    if (a.ec != std::errc() || b.ec != std::errc() || gen == 0) return nullptr;
    return dynamic_cast<GameObject*>(Object::FromSlot(slot, gen));
}

// A node named by a template path below base: "." (or "" where an empty path
// cannot mean "none") is base itself, "#0/2" goes by child index, "$slot:gen"
// is a live object (clones only), anything else goes by names.
GameObject* FindBelow(GameObject* base, const std::string& path, bool clone) {
    if (path.empty() || path == ".") return base;
    if (path[0] == '#') return ByIndexPath(base, std::string_view(path).substr(1));
    if (path[0] == '$') return clone ? ByHandle(std::string_view(path).substr(1)) : nullptr;
    Transform* t = base->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The component on go whose registered type is named type.
Component* ComponentOfType(GameObject* go, const std::string& type) {
    // With several components of one type the first that is not being destroyed is taken, so an
    // override by type name reaches that one alone.
    for (auto& c : go->components()) {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Global().Find(*c);
        if (entry && entry->name == type && !c->IsDestroying()) return c.get();
    }
    return nullptr;
}

// For a chain of a and b with last a, the text is 'a' -> 'b' -> 'a'.
std::string Chain(const std::vector<std::string>& chain, const std::string& last) {
    std::string text;
    for (const std::string& path : chain) text += "'" + path + "' -> ";
    return text + "'" + last + "'";
}

}  // namespace

TemplateLoader::TemplateLoader(AssetResolver* resolver) : resolver_(resolver) {}

TemplatePtr TemplateLoader::Parse(std::string_view text, std::string path) {
    return Template::Parse(text, std::move(path));
}

// The path given here becomes the template's path, which messages and the check for circular
// nesting use. Returns null, with an error logged, when the file cannot be opened.
TemplatePtr TemplateLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("template file '" + path + "' cannot be read");
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

// The prefix comes from current_, so that must be set before anything is reported. A line already
// in reported_ is not logged again, which keeps a template instantiated many times from repeating
// its warnings.
void TemplateLoader::Report(const std::string& message) {
    std::string line = "template '" + current_ + "': " + message;
    if (reported_.insert(line).second) Log::Warning(line);
}

GameObject* TemplateLoader::Instantiate(const Template& t, Transform* parent) {
    TemplateContext ctx;
    ctx.resolver = resolver_;
    return Build(t.Root(), t.path(), parent, ctx);
}

GameObject* TemplateLoader::InstantiateText(std::string_view text, Transform* parent) {
    TemplatePtr t = Parse(text);
    return t ? Instantiate(*t, parent) : nullptr;
}

// Returns null for a null original. The copy gets a fresh tree under parent; the original is only
// read.
GameObject* TemplateLoader::Clone(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    TemplateContext ctx;
    ctx.clone = true;
    ctx.resolver = resolver_;
    // Writing and building must share this ctx: in clone mode the tree holds assets as indexes
    // into the context's tables, which mean nothing with another context.
    Json tree = WriteTree(original, ctx);
    return Build(tree, original->name(), parent, ctx);
}

Json TemplateLoader::Write(const GameObject* root) {
    TemplateContext ctx;
    return WriteTree(root, ctx);
}

// Sets up what the field functions need while writing: the root that reference paths are measured
// from and the report callback.
Json TemplateLoader::WriteTree(const GameObject* root, TemplateContext& ctx) {
    current_ = root->name();
    ctx.root = root;
    ctx.report = [this](const std::string& m) { Report(m); };
    return WriteNode(root, ctx);
}

// Leaves out what equals the default (layer 0, tag "Untagged", enabled components, empty lists),
// as reading a node without those keys gives the same result.
Json TemplateLoader::WriteNode(const GameObject* go, TemplateContext& ctx) {
    Json node = Json::object();
    node["name"] = go->name();
    node["active"] = go->activeSelf();
    if (go->layer() != 0) node["layer"] = go->layer();
    if (go->tag() != "Untagged") node["tag"] = go->tag();
    Json t = Json::object();
    // tf keeps a reference to t, so t may be moved into the node only after TransformFields has
    // written to it.
    TemplateFields tf(TemplateFields::Mode::Write, t, ctx, "Transform");
    TransformFields(*go->transform(), tf);
    node[go->transform()->IsRect() ? "rectTransform" : "transform"] = std::move(t);

    Json comps = Json::array();
    for (auto& c : go->components()) {
        // The transform is one of the components but has its own key in the node; written here
        // too, it would be created a second time on reading.
        if (c.get() == go->transform() || c->IsDestroying()) continue;
        const ComponentRegistry::Entry* entry = ComponentRegistry::Global().Find(*c);
        if (!entry) {
            Report("a component of '" + go->name() + "' has no registered type and cannot be written; skipped");
            continue;
        }
        Json cj = Json::object();
        cj["type"] = entry->name;
        if (!c->enabled()) cj["enabled"] = false;
        // A type without a field function is still written, with just its type and enabled state.
        if (entry->fields) {
            TemplateFields f(TemplateFields::Mode::Write, cj, ctx, entry->name);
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

// Returns null when the root is not an object, when there is no current World or when the root
// node cannot be built. Problems further down cost only the node, key or component concerned.
GameObject* TemplateLoader::Build(const Json& root, const std::string& name, Transform* parent, TemplateContext& ctx) {
    current_ = name;
    ctx.report = [this](const std::string& m) { Report(m); };
    // The outermost template is in the chain from the start, so one that nests itself is caught at
    // the first nested instance.
    ctx.chain = {name};
    if (!root.is_object()) {
        Report("the root is not a node object");
        return nullptr;
    }
    if (!World::CurrentOrNull()) return nullptr;
    // Built inactive so no hook runs before every property and reference is set.
    GameObject* go = BuildNode(root, nullptr, ctx, 0);
    if (!go) return nullptr;
    // Paths start below the root, so the new name does not disturb the references bound next.
    go->SetName(go->name() + "(Clone)");
    if (parent) go->transform()->SetParent(parent, false);
    // Nested templates have bound and removed their own references by now; what is left was
    // written by the outermost template.
    ResolveRefs(ctx, 0);
    // Activation comes last, so hooks that run on it find properties and references in place.
    go->SetActive(ctx.rootActive);
    return go;
}

// The root has depth 0, so nodes at depth 128 are built and their children at 129 are skipped. A
// nested template's root takes the depth of the node that names it; a template whose root is again
// an instance adds no depth, and there the chain and the instance limit end the recursion.
GameObject* TemplateLoader::BuildNode(const Json& node, Transform* parent, TemplateContext& ctx, int depth) {
    if (!node.is_object()) {
        Report("a child is not a node object; skipped");
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Report("nodes nested deeper than " + std::to_string(kMaxDepth) + " skipped");
        return nullptr;
    }
    return node.contains("template") ? BuildInstance(node, parent, ctx, depth) : BuildPlain(node, parent, ctx, depth);
}

GameObject* TemplateLoader::BuildPlain(const Json& node, Transform* parent, TemplateContext& ctx, int depth) {
    bool rect = node.contains("rectTransform");
    GameObject* go = World::Current().CreateGameObject("GameObject", rect);
    // Inactive while being built: only the outermost root keeps the flag, so
    // everything below it takes its own flag without waking.
    go->SetActive(false);
    // Only the outermost root arrives without a parent, even when it comes from a nested template,
    // because BuildInstance and BuildNested pass parent on unchanged. buildRoot must be set before
    // the first "active" is applied below.
    if (parent)
        go->transform()->SetParent(parent, false);
    else
        ctx.buildRoot = go;
    if (!ctx.base) ctx.base = go;  // the first node of a template is its root
    // A node without an "active" key counts as active: this sets the default and the loop below
    // replaces it when the key is there. For the outermost root it goes to ctx.rootActive and
    // wakes nothing.
    ApplyNodeKey(go, "active", true, ctx);
    for (auto it = node.begin(); it != node.end(); ++it)
        if (kSharedKeys.count(it.key()) && it.key() != (rect ? "transform" : "rectTransform"))
            ApplyNodeKey(go, it.key(), *it, ctx);
    if (auto it = node.find("components"); it != node.end()) AddComponents(go, *it, ctx);
    if (auto it = node.find("children"); it != node.end()) BuildChildren(go, *it, ctx, depth);
    // A node with both transform keys is built as a rect, and its "transform" is reported here as
    // unknown.
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!kPlainKeys.count(it.key()) || it.key() == (rect ? "transform" : "rectTransform"))
            Report("unknown node key '" + it.key() + "' skipped");
    return go;
}

// A node that is another template: that template's tree, then this node's
// own keys over its root, its overrides, and its extra components and children.
GameObject* TemplateLoader::BuildInstance(const Json& node, Transform* parent, TemplateContext& ctx, int depth) {
    // Reading a missing key of a const Json is not allowed; BuildNode comes here only when
    // "template" is present.
    const Json& name = node["template"];
    if (!name.is_string()) {
        Report("'template' is not a template name; node skipped");
        return nullptr;
    }
    // Null when this node is itself the root of its template, since no node has claimed the base
    // yet.
    GameObject* outerBase = ctx.base;
    GameObject* go = BuildNested(name.get<std::string>(), parent, ctx, depth);
    // What this node says is written by the outer template: its references
    // are paths from the outer root (the instance itself when it is that root).
    ctx.base = outerBase ? outerBase : go;
    if (!go) return nullptr;
    // No default for "active" here, unlike in BuildPlain: a nested root that is inactive stays so
    // unless this node has the key.
    for (auto it = node.begin(); it != node.end(); ++it)
        if (kSharedKeys.count(it.key())) ApplyNodeKey(go, it.key(), *it, ctx);
    // Overrides go before the extra components and children, so they can match only what the
    // nested template made.
    if (auto it = node.find("overrides"); it != node.end()) ApplyOverrides(go, *it, ctx);
    if (auto it = node.find("components"); it != node.end()) AddComponents(go, *it, ctx);
    if (auto it = node.find("children"); it != node.end()) BuildChildren(go, *it, ctx, depth);
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!kInstanceKeys.count(it.key())) Report("unknown node key '" + it.key() + "' skipped");
    return go;
}

GameObject* TemplateLoader::BuildNested(const std::string& name, Transform* parent, TemplateContext& ctx, int depth) {
    TemplatePtr t = ctx.resolver ? ctx.resolver->FindTemplate(name) : nullptr;
    if (!t) {
        Report("template '" + name + "' not found; node skipped");
        return nullptr;
    }
    // Compares the path of the template found, not the name asked for, so two names for one
    // template count as the same.
    if (std::find(ctx.chain.begin(), ctx.chain.end(), t->path()) != ctx.chain.end()) {
        Report("templates nest in a circle, " + Chain(ctx.chain, t->path()) + "; node skipped");
        return nullptr;
    }
    // The count runs over the whole build and is not lowered when an instance is done. Number 1024
    // is still built, number 1025 is reported and skipped, and later ones are skipped silently.
    if (++ctx.instances > kMaxInstances) {
        if (ctx.instances == kMaxInstances + 1)
            Report("more than " + std::to_string(kMaxInstances) + " nested templates; the rest skipped");
        return nullptr;
    }
    // Built as a template of its own: named so in messages, its references
    // paths from its own root, bound before the outer overrides can rename
    // what they name.
    std::string outer = current_;
    current_ = t->path();
    ctx.chain.push_back(t->path());
    // With no base, the first plain node built below claims it and becomes the root for this
    // template's paths.
    ctx.base = nullptr;
    // Entries before this index belong to outer templates and must wait. With 3 queued and 2 added
    // by this template, entries 3 and 4 are bound and removed, and the 3 remain.
    std::size_t firstRef = ctx.pending.size();
    GameObject* go = BuildNode(t->Root(), parent, ctx, depth);
    ResolveRefs(ctx, firstRef);
    ctx.chain.pop_back();
    current_ = outer;
    return go;
}

void TemplateLoader::BuildChildren(GameObject* go, const Json& list, TemplateContext& ctx, int depth) {
    if (!list.is_array()) {
        Report("'children' of '" + go->name() + "' is not a list");
        return;
    }
    for (const Json& child : list) BuildNode(child, go->transform(), ctx, depth + 1);
}

// The keys a node, an instance and an override share.
void TemplateLoader::ApplyNodeKey(GameObject* go, const std::string& key, const Json& value, TemplateContext& ctx) {
    if (key == "transform" || key == "rectTransform") {
        ApplyTransform(go, value, ctx);
    } else if (key == "active" && value.is_boolean()) {
        // The outermost root's flag is only remembered: setting it now would wake a half-built
        // tree. Other objects take theirs at once, as they sit below an inactive root.
        if (go == ctx.buildRoot)
            ctx.rootActive = value.get<bool>();
        else
            go->SetActive(value.get<bool>());
    } else if (key == "name" && value.is_string()) {
        go->SetName(value.get<std::string>());
    } else if (key == "tag" && value.is_string()) {
        go->SetTag(value.get<std::string>());
    } else if (key == "layer" && value.is_number_integer()) {
        go->SetLayer(value.get<int>());
    } else {
        Report("invalid value for '" + key + "' of '" + go->name() + "'");
    }
}

// A key is a path below the instance, with "." for its root; live-object handles are refused.
// Entries are applied in file order, so for one node reached by two keys the later entry wins.
void TemplateLoader::ApplyOverrides(GameObject* instance, const Json& overrides, TemplateContext& ctx) {
    if (!overrides.is_object()) {
        Report("'overrides' of '" + instance->name() + "' is not an object");
        return;
    }
    // Paths name the nested template's own nodes: find every target before an
    // override renames one.
    std::vector<std::pair<GameObject*, const Json*>> targets;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        GameObject* target = FindBelow(instance, it.key(), false);
        if (!target)
            Report("override of '" + it.key() + "' in '" + instance->name() + "': no such node; skipped");
        else if (!it->is_object())
            Report("override of '" + it.key() + "' in '" + instance->name() + "' is not an object; skipped");
        else
            targets.emplace_back(target, &*it);
    }
    for (auto& [target, entry] : targets) ApplyOverride(target, *entry, ctx);
}

// An entry's key is a shared node key or the type name of a component. Overrides change components
// that exist and never add one. References set here are paths from the outer template's root,
// since BuildInstance has put that base back.
void TemplateLoader::ApplyOverride(GameObject* target, const Json& entry, TemplateContext& ctx) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        if (kSharedKeys.count(key)) {
            ApplyNodeKey(target, key, *it, ctx);
            continue;
        }
        Component* c = ComponentOfType(target, key);
        if (!c)
            Report("override: '" + target->name() + "' has no " + key + " component; skipped");
        else if (!it->is_object())
            Report("override of " + key + " on '" + target->name() + "' is not an object; skipped");
        else
            ReadComponent(*c, key, *it, ctx);
    }
}

void TemplateLoader::ApplyTransform(GameObject* go, const Json& t, TemplateContext& ctx) {
    if (!t.is_object()) {
        Report("the transform of '" + go->name() + "' is not an object");
        return;
    }
    // TemplateFields takes a Json it may change, and t is const, so it works on a copy.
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
        // On a value that is not an object, find gives end(), so looking before the is_object test
        // is harmless.
        auto typeIt = cj.find("type");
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
        ReadComponent(*c, type, cj, ctx);
    }
}

// Serves new components and overrides alike: properties missing from the JSON keep the value the
// component has.
void TemplateLoader::ReadComponent(Component& c, const std::string& type, const Json& properties,
                                   TemplateContext& ctx) {
    if (auto e = properties.find("enabled"); e != properties.end() && e->is_boolean()) c.SetEnabled(e->get<bool>());
    Json copy = properties;
    TemplateFields f(TemplateFields::Mode::Read, copy, ctx, type);
    const ComponentRegistry::Entry* entry = ComponentRegistry::Global().Find(type);
    if (entry && entry->fields) entry->fields(c, f);
    // "type" and "enabled" are handled outside the field function, so they are exempt from the
    // unread check.
    ReportUnread(copy, f, {"type", "enabled"}, type, ctx.report);
}

// Binds the entries from first on, each from the base stored with it. For a list with paths "A",
// "" and "B" where B does not exist, the setter gets A, null, null and B is logged. A single
// reference to B is not set at all, while a single empty path sets null.
void TemplateLoader::ResolveRefs(TemplateContext& ctx, std::size_t first) {
    for (std::size_t i = first; i < ctx.pending.size(); ++i) {
        auto& ref = ctx.pending[i];
        std::vector<GameObject*> targets;
        bool missing = false;
        for (const std::string& path : ref.paths) {
            // An empty path is "none".
            GameObject* target = path.empty() ? nullptr : FindBelow(ref.base, path, ctx.clone);
            if (!path.empty() && !target) {
                Report("reference '" + path + "' not found");
                missing = true;
            }
            targets.push_back(target);
        }
        if (ref.list || !missing) ref.set(targets);
    }
    ctx.pending.erase(ctx.pending.begin() + static_cast<std::ptrdiff_t>(first), ctx.pending.end());
}

// A written tree has no "template" keys, so cloning looks up no nested templates.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    TemplateLoader loader;
    return loader.Clone(original, parent);
}

}  // namespace engine
