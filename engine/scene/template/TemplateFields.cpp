/*
 * Moves an object's fields to and from template JSON, with the same Field call serving both
 * directions: when writing it encodes the variable into the object, when reading it decodes the
 * key's value into the variable. A key that is absent, or whose value is refused, leaves the
 * variable as it was, and refusals go to the context's report function. Assets are written by
 * name, or in clone mode as an index into the context's tables. References to objects are written
 * as paths and, when read, queued in the context's pending list to be set later.
 */
#include "engine/scene/template/TemplateFields.h"

#include "engine/scene/Transform.h"
#include "engine/scene/template/AssetResolver.h"

#include <algorithm>

namespace engine {
namespace {

using Json = TemplateFields::Json;

bool Number(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

std::string AssetName(const Sprite& s) { return s.name; }
std::string AssetName(const Texture& t) { return t.name; }
std::string AssetName(const Material& m) { return m.name(); }
std::string AssetName(const AudioClip& c) { return c.name(); }

// Elements past the end of a short array keep what the caller put in out, which is how optional
// parts get their defaults. On failure out may be partly filled, so callers pass a local array and
// copy it only on success.
bool Floats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!Number(j[i], out[i])) return false;
    return true;
}

// The tangents a key written as [time, value] takes: straight to each
// neighbour, and on in the same direction at the ends.
Keyframe StraightKey(const std::vector<Keyframe>& keys, std::size_t i) {
    // For keys at (0,0), (1,2) and (3,2), the first key gets 2 on both sides, the middle one 2 in
    // and 0 out, and the last 0 on both. A lone key gets 0 and 0.
    Keyframe k = keys[i];
    bool first = i == 0, last = i + 1 == keys.size();
    k.inTangent = first ? 0 : AnimationCurve::Slope(keys[i - 1], k);
    k.outTangent = last ? k.inTangent : AnimationCurve::Slope(k, keys[i + 1]);
    // Has to follow the outTangent line, as the first key has no earlier neighbour and copies its
    // outgoing slope.
    if (first) k.inTangent = k.outTangent;
    return k;
}

}  // namespace

TemplateFields::TemplateFields(Mode mode, Json& object, TemplateContext& context, std::string typeName)
    : mode_(mode), object_(object), ctx_(context), type_(std::move(typeName)) {}

// Null means the key is absent or we are writing. A key holding JSON null still gives a pointer,
// which lets asset and reference fields tell "clear this" from "leave it alone". The key counts as
// read even if its value is refused later.
const Json* TemplateFields::Raw(std::string_view key) {
    if (!reading()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    read_.emplace(key);
    return &*it;
}

void TemplateFields::WriteRaw(std::string_view key, Json value) {
    if (writing()) object_[std::string(key)] = std::move(value);
}

// With type Panel and key items[2], the message reads "invalid value for Panel.items[2]".
void TemplateFields::Invalid(std::string_view key) {
    if (ctx_.report) ctx_.report("invalid value for " + type_ + "." + std::string(key));
}

// An absent key gives null without a report; a value that is not an array gives null with one.
const Json* TemplateFields::ListAt(std::string_view key) {
    const Json* j = Raw(key);
    if (j && !j->is_array()) {
        Invalid(key);
        return nullptr;
    }
    return j;
}

std::string TemplateFields::EntryName(std::string_view key, std::size_t i) {
    return std::string(key) + "[" + std::to_string(i) + "]";
}

// Shared body of the Field overloads. A new field type needs an Encode, a Decode and a Field
// overload. When reading, false covers both an absent key and a refused value; only the second is
// reported, by Decode.
template <typename T>
bool TemplateFields::One(std::string_view key, T& v) {
    if (writing()) {
        WriteRaw(key, Encode(v));
        return true;
    }
    const Json* j = Raw(key);
    return j && Decode(*j, v, key);
}

bool TemplateFields::Field(std::string_view key, float& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, int& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, bool& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, std::string& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, Vector2& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, Vector3& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, Color& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, Rect& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, SpritePtr& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, TexturePtr& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, std::shared_ptr<Material>& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, AudioClipPtr& v) { return One(key, v); }
bool TemplateFields::Field(std::string_view key, AnimationCurve& v) { return One(key, v); }

Json TemplateFields::Encode(float v) { return v; }
Json TemplateFields::Encode(int v) { return v; }
Json TemplateFields::Encode(bool v) { return v; }
Json TemplateFields::Encode(const std::string& v) { return v; }
Json TemplateFields::Encode(const Vector2& v) { return Json::array({v.x, v.y}); }
Json TemplateFields::Encode(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
Json TemplateFields::Encode(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
Json TemplateFields::Encode(const Rect& v) { return Json::array({v.x, v.y, v.width, v.height}); }
Json TemplateFields::Encode(const SpritePtr& v) { return EncodeAsset(v, ctx_.sprites); }
Json TemplateFields::Encode(const TexturePtr& v) { return EncodeAsset(v, ctx_.textures); }
Json TemplateFields::Encode(const std::shared_ptr<Material>& v) { return EncodeAsset(v, ctx_.materials); }
Json TemplateFields::Encode(const AudioClipPtr& v) { return EncodeAsset(v, ctx_.clips); }

// Keys whose tangents run straight to their neighbours are written short.
Json TemplateFields::Encode(const AnimationCurve& v) {
    const std::vector<Keyframe>& keys = v.keys();
    Json list = Json::array();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& k = keys[i];
        // The comparison is exact, so a key is shortened only if Decode, which calls the same
        // StraightKey, will rebuild the same tangents. A tangent that is off by a rounding step is
        // written out in full.
        if (StraightKey(keys, i) == k)
            list.push_back(Json::array({k.time, k.value}));
        else
            list.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
    }
    return list;
}

bool TemplateFields::Decode(const Json& j, float& v, std::string_view where) {
    if (Number(j, v)) return true;
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, int& v, std::string_view where) {
    // A number with a decimal point, such as 1.0, is not an integer in JSON and is refused.
    if (j.is_number_integer()) {
        auto raw = j.get<long long>();
        // Checked in the wider type before the cast, so 2147483648 is refused instead of wrapping
        // to a negative int.
        if (raw >= -2147483647LL - 1 && raw <= 2147483647LL) {
            v = static_cast<int>(raw);
            return true;
        }
    }
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, bool& v, std::string_view where) {
    if (j.is_boolean()) {
        v = j.get<bool>();
        return true;
    }
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, std::string& v, std::string_view where) {
    if (j.is_string()) {
        v = j.get<std::string>();
        return true;
    }
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, Vector2& v, std::string_view where) {
    float f[2];
    if (Floats(j, f, 2, 2)) {
        v = {f[0], f[1]};
        return true;
    }
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, Vector3& v, std::string_view where) {
    // The third number is optional: [1, 2] is read as (1, 2, 0).
    float f[3] = {0, 0, 0};
    if (Floats(j, f, 2, 3)) {
        v = {f[0], f[1], f[2]};
        return true;
    }
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, Color& v, std::string_view where) {
    // Colours may be hand-written as an HTML colour string, though Encode writes four numbers.
    if (j.is_string()) {
        if (auto c = ParseHtmlColor(j.get<std::string>())) {
            v = *c;
            return true;
        }
    } else {
        // Alpha defaults to 1, so [1, 0, 0] is opaque red.
        float f[4] = {0, 0, 0, 1};
        if (Floats(j, f, 3, 4)) {
            v = {f[0], f[1], f[2], f[3]};
            return true;
        }
    }
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, Rect& v, std::string_view where) {
    float f[4];
    if (Floats(j, f, 4, 4)) {
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, AnimationCurve& v, std::string_view where) {
    std::vector<Keyframe> keys;
    std::vector<bool> straight;
    bool valid = j.is_array();
    for (std::size_t i = 0; valid && i < j.size(); ++i) {
        float f[4] = {0, 0, 0, 0};
        // A key has two or four numbers; three would give one tangent without the other. Times may
        // repeat but not go back: [0,0], [1,1], [1,0] is accepted, while a time of 0.5 after 1
        // refuses the whole curve. An empty list is a valid curve without keys.
        valid = Floats(j[i], f, 2, 4) && j[i].size() != 3 && (keys.empty() || f[0] >= keys.back().time);
        keys.push_back({f[0], f[1], f[2], f[3]});
        straight.push_back(j[i].size() == 2);
    }
    if (!valid) {
        Invalid(where);
        return false;
    }
    // Tangents can only be worked out once every key is known, since each one needs the key after
    // it. Neighbours are read from the untouched list, so the order of the loop does not matter.
    std::vector<Keyframe> shaped = keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (straight[i]) shaped[i] = StraightKey(keys, i);
    v = AnimationCurve(std::move(shaped));
    return true;
}

template <typename P>
Json TemplateFields::EncodeAsset(const P& v, std::vector<P>& table) {
    if (!v) return nullptr;
    if (!ctx_.clone) return AssetName(*v);
    // Clone mode stores the pointer itself, so the copy shares the same asset and needs neither a
    // name nor a resolver. An asset used by two fields gets two table entries.
    table.push_back(v);
    // The nested braces build an object, for example {"clone": 0} for the first entry, and the
    // index is unsigned, as DecodeAsset requires.
    return Json{{"clone", table.size() - 1}};
}

template <typename P, typename Find>
bool TemplateFields::DecodeAsset(const Json& j, P& v, const std::vector<P>& table, Find find,
                                 std::string_view where) {
    // An explicit null clears the field, unlike an absent key.
    if (j.is_null()) {
        v = nullptr;
        return true;
    }
    if (j.is_string()) {
        std::string name = j.get<std::string>();
        // Without a resolver every name ends up as not found. The field then keeps its earlier
        // asset, and the report names the missing one.
        P found = ctx_.resolver ? find(*ctx_.resolver, name) : nullptr;
        if (found) {
            v = found;
            return true;
        }
        if (ctx_.report) ctx_.report("asset '" + name + "' not found for " + type_ + "." + std::string(where));
        return false;
    }
    // The checks run in this order because the const operator[] may only be used on a key known to
    // exist. The index is compared with the table before use.
    if (ctx_.clone && j.is_object() && j.contains("clone") && j["clone"].is_number_unsigned()) {
        auto i = j["clone"].get<std::size_t>();
        if (i < table.size()) {
            v = table[i];
            return true;
        }
    }
    Invalid(where);
    return false;
}

bool TemplateFields::Decode(const Json& j, SpritePtr& v, std::string_view where) {
    return DecodeAsset(j, v, ctx_.sprites, [](AssetResolver& r, const std::string& n) { return r.FindSprite(n); },
                       where);
}

bool TemplateFields::Decode(const Json& j, TexturePtr& v, std::string_view where) {
    return DecodeAsset(j, v, ctx_.textures, [](AssetResolver& r, const std::string& n) { return r.FindTexture(n); },
                       where);
}

bool TemplateFields::Decode(const Json& j, std::shared_ptr<Material>& v, std::string_view where) {
    return DecodeAsset(j, v, ctx_.materials,
                       [](AssetResolver& r, const std::string& n) { return r.FindMaterial(n); }, where);
}

bool TemplateFields::Decode(const Json& j, AudioClipPtr& v, std::string_view where) {
    return DecodeAsset(j, v, ctx_.clips, [](AssetResolver& r, const std::string& n) { return r.FindAudioClip(n); },
                       where);
}

bool TemplateFields::Font(std::string_view key, std::string& v) {
    if (!Field(key, v)) return false;
    // Only reading maps the name through the resolver; writing stores v as it stands.
    if (reading() && ctx_.resolver) v = ctx_.resolver->FontName(v);
    return true;
}

// Stores the name rather than the position, so a template stays readable. Reading takes either:
// with names "Left" and "Right", both "Right" and 1 give 1, while "right" and 2 are refused. Names
// are matched exactly.
bool TemplateFields::EnumIndex(std::string_view key, int& v, std::initializer_list<const char*> names) {
    if (writing()) {
        if (v >= 0 && static_cast<std::size_t>(v) < names.size())
            WriteRaw(key, names.begin()[v]);
        else
            WriteRaw(key, v);
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    if (j->is_string()) {
        std::string s = j->get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (s == names.begin()[i]) {
                v = static_cast<int>(i);
                return true;
            }
    } else if (j->is_number_integer()) {
        auto i = j->get<long long>();
        if (i >= 0 && static_cast<std::size_t>(i) < names.size()) {
            v = static_cast<int>(i);
            return true;
        }
    }
    Invalid(key);
    return false;
}

// Gives the path from root down to target: "." for the root itself, and an empty string if either
// is null or target is not below root.
std::string TemplateFields::ObjectPath(const GameObject* root, const GameObject* target) {
    if (!root || !target) return {};
    if (target == root) return ".";
    // The climb goes from target towards the root, so the chain has to be reversed before it is
    // joined.
    std::vector<const Transform*> chain;
    const Transform* t = target->transform();
    for (; t && t != root->transform(); t = t->parent()) chain.push_back(t);
    if (!t) return {};  // not below the root
    std::reverse(chain.begin(), chain.end());
    // Both forms are built together. If List is child 0 and holds two children named Item, the
    // second has the names "List/Item" and the indices "#0/1". When Find follows the names to the
    // first Item instead, the index form is returned.
    std::string names, indices = "#";
    for (std::size_t i = 0; i < chain.size(); ++i) {
        names += (i ? "/" : "") + chain[i]->gameObject()->name();
        indices += (i ? "/" : "") + std::to_string(chain[i]->GetSiblingIndex());
    }
    // Names read best; siblings sharing a name need the index form.
    return root->transform()->Find(names) == target->transform() ? names : indices;
}

Json TemplateFields::EncodeRef(const GameObject* target, std::string_view where) {
    if (!target) return nullptr;
    std::string path = ObjectPath(ctx_.root, target);
    if (!path.empty()) return path;
    // A clone may point at objects outside the copied tree. They are written by handle slot and
    // generation, as in "$12:3", where the "$" marks them off from the "#" of index paths.
    if (ctx_.clone)
        return "$" + std::to_string(target->HandleSlot()) + ":" + std::to_string(target->HandleGeneration());
    if (ctx_.report) ctx_.report(type_ + "." + std::string(where) + " points outside the template; not written");
    return nullptr;
}

// Only extracts the path; nothing is looked up here. Null becomes an empty path, and a value of
// the wrong type leaves path unchanged.
bool TemplateFields::DecodeRef(const Json& j, std::string& path, std::string_view where) {
    if (j.is_null()) {
        path.clear();
        return true;
    }
    if (j.is_string()) {
        path = j.get<std::string>();
        return true;
    }
    Invalid(where);
    return false;
}

void TemplateFields::RefObject(std::string_view key, GameObject* current, std::function<void(GameObject*)> set) {
    if (writing()) {
        WriteRaw(key, EncodeRef(current, key));
        return;
    }
    const Json* j = Raw(key);
    std::string path;
    // An absent or refused reference queues nothing, so set is not called and the current target
    // stays. An explicit null is queued with an empty path.
    if (!j || !DecodeRef(*j, path, key)) return;
    // Setting is put off because the target may not have been created yet while fields are being
    // read. The callback uses targets[0], so whoever works through the list must pass one target
    // for the one path, even when it is null.
    ctx_.pending.push_back({ctx_.base, {std::move(path)}, false,
                            [set = std::move(set)](const std::vector<GameObject*>& targets) { set(targets[0]); }});
}

bool TemplateFields::RefObjects(std::string_view key, const std::vector<GameObject*>& current,
                                std::function<void(const std::vector<GameObject*>&)> set) {
    if (writing()) {
        Json list = Json::array();
        for (std::size_t i = 0; i < current.size(); ++i) list.push_back(EncodeRef(current[i], EntryName(key, i)));
        WriteRaw(key, std::move(list));
        return true;
    }
    const Json* j = ListAt(key);
    if (!j) return false;
    // Sized up front so that each entry keeps its position: a null or refused one stays as an
    // empty path instead of shifting those after it. With ["a", null, "b"], "b" is still the
    // third.
    std::vector<std::string> paths(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) DecodeRef((*j)[i], paths[i], EntryName(key, i));
    ctx_.pending.push_back({ctx_.base, std::move(paths), true, std::move(set)});
    return true;
}

}  // namespace engine
