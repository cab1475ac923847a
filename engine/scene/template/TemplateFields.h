#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class AssetResolver;
class Material;

// Shared state of one template read or write.
struct TemplateContext {
    using Json = nlohmann::ordered_json;
    struct PendingRef {
        GameObject* base;  // the root of the template that wrote the path
        std::string path;
        std::function<void(GameObject*)> set;
    };

    AssetResolver* resolver = nullptr;
    // In-memory round trip of a live tree: assets by index into the tables
    // below, objects outside the tree by handle.
    bool clone = false;
    std::vector<SpritePtr> sprites;
    std::vector<TexturePtr> textures;
    std::vector<std::shared_ptr<Material>> materials;
    const GameObject* root = nullptr;  // writing: references are paths below it
    // Reading: the root of the template being read (references are paths
    // from it), and references to bind once the whole tree exists.
    GameObject* base = nullptr;
    std::vector<PendingRef> pending;
    std::function<void(const std::string&)> report;
    // Reading nested templates: the paths of the templates being expanded,
    // outermost first, and how many instances were made so far. The
    // outermost root's own active flag waits until everything is bound.
    std::vector<std::string> chain;
    int instances = 0;
    GameObject* buildRoot = nullptr;
    bool rootActive = true;
};

// The one function per component type that both reads and writes its
// properties: each call names a key and the value it belongs to. Reading sets
// the value when the key is present and valid (and returns true); writing
// stores it.
class TemplateFields {
public:
    using Json = nlohmann::ordered_json;
    enum class Mode { Read, Write };

    TemplateFields(Mode mode, Json& object, TemplateContext& context, std::string typeName);

    bool reading() const { return mode_ == Mode::Read; }
    bool writing() const { return mode_ == Mode::Write; }

    bool Field(std::string_view key, float& v);
    bool Field(std::string_view key, int& v);
    bool Field(std::string_view key, bool& v);
    bool Field(std::string_view key, std::string& v);
    bool Field(std::string_view key, Vector2& v);
    bool Field(std::string_view key, Vector3& v);
    bool Field(std::string_view key, Color& v);
    bool Field(std::string_view key, Rect& v);
    bool Field(std::string_view key, SpritePtr& v);
    bool Field(std::string_view key, TexturePtr& v);
    bool Field(std::string_view key, std::shared_ptr<Material>& v);
    // A font name, mapped through the resolver when read.
    bool Font(std::string_view key, std::string& v);

    // Enums by name (an index is accepted when reading).
    template <typename E>
    bool Enum(std::string_view key, E& v, std::initializer_list<const char*> names) {
        int i = static_cast<int>(v);
        if (!EnumIndex(key, i, names)) return false;
        v = static_cast<E>(i);
        return true;
    }

    // Through a getter and setter, for values whose setter does work.
    template <typename T, typename Get, typename Set>
    void Property(std::string_view key, Get get, Set set) {
        T v = get();
        if (Field(key, v) && reading()) set(v);
    }
    template <typename E, typename Get, typename Set>
    void EnumProperty(std::string_view key, Get get, Set set, std::initializer_list<const char*> names) {
        E v = get();
        if (Enum(key, v, names) && reading()) set(v);
    }

    // A reference to an object (or to a component T on it) by path from the
    // template root; the setter runs once the whole tree exists.
    template <typename T>
    void Ref(std::string_view key, T* current, std::function<void(T*)> set) {
        GameObject* go = nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            go = current;
        else
            go = current ? current->gameObject() : nullptr;
        RefObject(key, go, [set = std::move(set)](GameObject* target) {
            if constexpr (std::is_same_v<T, GameObject>)
                set(target);
            else
                set(target ? target->GetComponent<T>() : nullptr);
        });
    }

    // The raw value of a key (marked as read), for types with their own shape.
    const Json* Raw(std::string_view key);
    void WriteRaw(std::string_view key, Json value);
    void Invalid(std::string_view key);

    const std::set<std::string, std::less<>>& readKeys() const { return read_; }

private:
    bool EnumIndex(std::string_view key, int& v, std::initializer_list<const char*> names);
    void RefObject(std::string_view key, GameObject* current, std::function<void(GameObject*)> set);
    template <typename P>
    bool Asset(std::string_view key, P& v, std::vector<P>& table, P (*find)(AssetResolver&, const std::string&));
    static std::string ObjectPath(const GameObject* root, const GameObject* target);

    Mode mode_;
    Json& object_;
    TemplateContext& ctx_;
    std::string type_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace engine
