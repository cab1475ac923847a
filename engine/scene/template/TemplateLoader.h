#pragma once
#include "engine/assets/Template.h"
#include "engine/scene/template/AssetResolver.h"
#include "engine/scene/template/TemplateFields.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;
class Transform;

// Builds objects from templates (see content/TEMPLATES.md for the format) and
// clones live trees. Components are made through the ComponentRegistry and
// set from their properties; a node may be another template, found through
// the resolver, with overrides. Unknown types, properties and templates are
// reported once per loader and skipped. Hooks (Awake, OnEnable) run only after
// the whole tree and its references are in place.
class TemplateLoader {
public:
    using Json = nlohmann::ordered_json;

    explicit TemplateLoader(AssetResolver* resolver = nullptr);
    void SetResolver(AssetResolver* resolver) { resolver_ = resolver; }

    // Null (and a log line) when the text is not JSON or not a node. The path
    // names the template in messages.
    static TemplatePtr Parse(std::string_view text, std::string path = "template");
    static TemplatePtr LoadFile(const std::string& path);

    // The instance under parent, keeping the template's local placement; its
    // root is named after the root node with "(Clone)" added. Null on failure.
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    // Parse and Instantiate in one: template text (bytes) to live objects.
    GameObject* InstantiateText(std::string_view text, Transform* parent = nullptr);
    // A copy of a live tree under parent (at the scene root when null),
    // keeping local placement. References inside the tree point into the
    // copy; references outside it stay as they were.
    GameObject* Clone(const GameObject* original, Transform* parent = nullptr);

    // The tree as template JSON, assets by name. Nested templates are written
    // expanded: a live tree does not remember where its nodes came from.
    Json Write(const GameObject* root);

private:
    Json WriteTree(const GameObject* root, TemplateContext& ctx);
    Json WriteNode(const GameObject* go, TemplateContext& ctx);
    GameObject* Build(const Json& root, const std::string& name, Transform* parent, TemplateContext& ctx);
    GameObject* BuildNode(const Json& node, Transform* parent, TemplateContext& ctx, int depth);
    GameObject* BuildPlain(const Json& node, Transform* parent, TemplateContext& ctx, int depth);
    GameObject* BuildInstance(const Json& node, Transform* parent, TemplateContext& ctx, int depth);
    GameObject* BuildNested(const std::string& name, Transform* parent, TemplateContext& ctx, int depth);
    void BuildChildren(GameObject* go, const Json& list, TemplateContext& ctx, int depth);
    void ApplyNodeKey(GameObject* go, const std::string& key, const Json& value, TemplateContext& ctx);
    void ApplyOverrides(GameObject* instance, const Json& overrides, TemplateContext& ctx);
    void ApplyOverride(GameObject* target, const Json& entry, TemplateContext& ctx);
    void ApplyTransform(GameObject* go, const Json& t, TemplateContext& ctx);
    void AddComponents(GameObject* go, const Json& list, TemplateContext& ctx);
    void ReadComponent(Component& c, const std::string& type, const Json& properties, TemplateContext& ctx);
    void ResolveRefs(TemplateContext& ctx, std::size_t first);
    void Report(const std::string& message);

    AssetResolver* resolver_;
    std::string current_;
    std::set<std::string> reported_;
};

// Object.Instantiate of a live tree, through a loader without a resolver.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

}  // namespace engine
