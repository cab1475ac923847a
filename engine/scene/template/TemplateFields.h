#pragma once
#include "engine/assets/AudioClip.h"
#include "engine/core/AnimationCurve.h"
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
    // One reference, or one list of them, set at once.
    struct PendingRef {
        GameObject* base;  // the root of the template that wrote the paths
        std::vector<std::string> paths;  // "" is none
        // A list keeps the place of a path that names nothing, as null; a
        // single reference keeps its value then.
        bool list = false;
        std::function<void(const std::vector<GameObject*>&)> set;
    };

    AssetResolver* resolver = nullptr;
    // In-memory round trip of a live tree: assets by index into the tables
    // below, objects outside the tree by handle.
    bool clone = false;
    std::vector<SpritePtr> sprites;
    std::vector<TexturePtr> textures;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<AudioClipPtr> clips;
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
// stores it. A list of any value type reads and writes the same way.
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
    bool Field(std::string_view key, AudioClipPtr& v);
    // Keys as [[time, value, inTangent, outTangent], ...] in time order; a
    // key written [time, value] is straight to its neighbours.
    bool Field(std::string_view key, AnimationCurve& v);

    // A JSON list of values of one of the types above. Entries are read one
    // by one: one that is null (assets) or invalid (logged) is left at its
    // default (null, 0, ""), so the list keeps its length and order.
    template <typename T>
    bool Field(std::string_view key, std::vector<T>& v) {
        if (writing()) {
            Json list = Json::array();
            for (const T& e : v) list.push_back(Encode(e));
            WriteRaw(key, std::move(list));
            return true;
        }
        const Json* j = ListAt(key);
        if (!j) return false;
        std::vector<T> read(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            T e{};
            if (Decode((*j)[i], e, EntryName(key, i))) read[i] = std::move(e);
        }
        v = std::move(read);
        return true;
    }
    // A list of references (objects, or components T on them) by path, as
    // Ref has them; the list is set once the whole tree exists. A path that
    // names nothing (logged) or is null leaves null in its place.
    template <typename T>
    bool Field(std::string_view key, std::vector<T*>& v) {
        return RefList<T>(key, v, [](T* p) { return p; });
    }
    template <typename T>
    bool Field(std::string_view key, std::vector<Handle<T>>& v) {
        return RefList<T>(key, v, [](const Handle<T>& h) { return h.get(); });
    }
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
        RefObject(key, ObjectOf(current), [set = std::move(set)](GameObject* target) { set(TargetOf<T>(target)); });
    }

    // The raw value of a key (marked as read), for types with their own shape.
    const Json* Raw(std::string_view key);
    void WriteRaw(std::string_view key, Json value);
    void Invalid(std::string_view key);

    const std::set<std::string, std::less<>>& readKeys() const { return read_; }

private:
    // One value to and from JSON. Decode reports what is wrong (naming the
    // value as where) and leaves v as it was.
    Json Encode(float v);
    Json Encode(int v);
    Json Encode(bool v);
    Json Encode(const std::string& v);
    Json Encode(const Vector2& v);
    Json Encode(const Vector3& v);
    Json Encode(const Color& v);
    Json Encode(const Rect& v);
    Json Encode(const SpritePtr& v);
    Json Encode(const TexturePtr& v);
    Json Encode(const std::shared_ptr<Material>& v);
    Json Encode(const AudioClipPtr& v);
    Json Encode(const AnimationCurve& v);
    bool Decode(const Json& j, float& v, std::string_view where);
    bool Decode(const Json& j, int& v, std::string_view where);
    bool Decode(const Json& j, bool& v, std::string_view where);
    bool Decode(const Json& j, std::string& v, std::string_view where);
    bool Decode(const Json& j, Vector2& v, std::string_view where);
    bool Decode(const Json& j, Vector3& v, std::string_view where);
    bool Decode(const Json& j, Color& v, std::string_view where);
    bool Decode(const Json& j, Rect& v, std::string_view where);
    bool Decode(const Json& j, SpritePtr& v, std::string_view where);
    bool Decode(const Json& j, TexturePtr& v, std::string_view where);
    bool Decode(const Json& j, std::shared_ptr<Material>& v, std::string_view where);
    bool Decode(const Json& j, AudioClipPtr& v, std::string_view where);
    bool Decode(const Json& j, AnimationCurve& v, std::string_view where);
    template <typename T>
    bool One(std::string_view key, T& v);
    template <typename P>
    Json EncodeAsset(const P& v, std::vector<P>& table);
    template <typename P, typename Find>
    bool DecodeAsset(const Json& j, P& v, const std::vector<P>& table, Find find, std::string_view where);

    // The list at key (marked as read); null, and logged when not a list.
    const Json* ListAt(std::string_view key);
    static std::string EntryName(std::string_view key, std::size_t i);

    template <typename T>
    static GameObject* ObjectOf(T* p) {
        if constexpr (std::is_same_v<T, GameObject>)
            return p;
        else
            return p ? p->gameObject() : nullptr;
    }
    template <typename T>
    static T* TargetOf(GameObject* go) {
        if constexpr (std::is_same_v<T, GameObject>)
            return go;
        else
            return go ? go->GetComponent<T>() : nullptr;
    }
    template <typename T, typename E, typename Get>
    bool RefList(std::string_view key, std::vector<E>& v, Get get) {
        std::vector<GameObject*> current;
        for (const E& e : v) current.push_back(ObjectOf(get(e)));
        // The list belongs to the component being read, alive until its tree is bound.
        return RefObjects(key, current, [&v](const std::vector<GameObject*>& targets) {
            v.clear();
            for (GameObject* go : targets) v.push_back(TargetOf<T>(go));
        });
    }

    bool EnumIndex(std::string_view key, int& v, std::initializer_list<const char*> names);
    void RefObject(std::string_view key, GameObject* current, std::function<void(GameObject*)> set);
    bool RefObjects(std::string_view key, const std::vector<GameObject*>& current,
                    std::function<void(const std::vector<GameObject*>&)> set);
    Json EncodeRef(const GameObject* target, std::string_view where);
    // The path of a reference as written; false (logged) for another value.
    bool DecodeRef(const Json& j, std::string& path, std::string_view where);
    static std::string ObjectPath(const GameObject* root, const GameObject* target);

    Mode mode_;
    Json& object_;
    TemplateContext& ctx_;
    std::string type_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace engine
