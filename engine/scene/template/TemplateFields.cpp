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

bool Floats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!Number(j[i], out[i])) return false;
    return true;
}

}  // namespace

TemplateFields::TemplateFields(Mode mode, Json& object, TemplateContext& context, std::string typeName)
    : mode_(mode), object_(object), ctx_(context), type_(std::move(typeName)) {}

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

void TemplateFields::Invalid(std::string_view key) {
    if (ctx_.report) ctx_.report("invalid value for " + type_ + "." + std::string(key));
}

bool TemplateFields::Field(std::string_view key, float& v) {
    if (writing()) {
        WriteRaw(key, v);
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    if (Number(*j, v)) return true;
    Invalid(key);
    return false;
}

bool TemplateFields::Field(std::string_view key, int& v) {
    if (writing()) {
        WriteRaw(key, v);
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    if (j->is_number_integer()) {
        auto raw = j->get<long long>();
        if (raw >= -2147483647LL - 1 && raw <= 2147483647LL) {
            v = static_cast<int>(raw);
            return true;
        }
    }
    Invalid(key);
    return false;
}

bool TemplateFields::Field(std::string_view key, bool& v) {
    if (writing()) {
        WriteRaw(key, v);
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    if (j->is_boolean()) {
        v = j->get<bool>();
        return true;
    }
    Invalid(key);
    return false;
}

bool TemplateFields::Field(std::string_view key, std::string& v) {
    if (writing()) {
        WriteRaw(key, v);
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    if (j->is_string()) {
        v = j->get<std::string>();
        return true;
    }
    Invalid(key);
    return false;
}

bool TemplateFields::Field(std::string_view key, Vector2& v) {
    if (writing()) {
        WriteRaw(key, Json::array({v.x, v.y}));
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    float f[2];
    if (Floats(*j, f, 2, 2)) {
        v = {f[0], f[1]};
        return true;
    }
    Invalid(key);
    return false;
}

bool TemplateFields::Field(std::string_view key, Vector3& v) {
    if (writing()) {
        WriteRaw(key, Json::array({v.x, v.y, v.z}));
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    float f[3] = {0, 0, 0};
    if (Floats(*j, f, 2, 3)) {
        v = {f[0], f[1], f[2]};
        return true;
    }
    Invalid(key);
    return false;
}

bool TemplateFields::Field(std::string_view key, Color& v) {
    if (writing()) {
        WriteRaw(key, Json::array({v.r, v.g, v.b, v.a}));
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    if (j->is_string()) {
        if (auto c = ParseHtmlColor(j->get<std::string>())) {
            v = *c;
            return true;
        }
    } else {
        float f[4] = {0, 0, 0, 1};
        if (Floats(*j, f, 3, 4)) {
            v = {f[0], f[1], f[2], f[3]};
            return true;
        }
    }
    Invalid(key);
    return false;
}

bool TemplateFields::Field(std::string_view key, Rect& v) {
    if (writing()) {
        WriteRaw(key, Json::array({v.x, v.y, v.width, v.height}));
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    float f[4];
    if (Floats(*j, f, 4, 4)) {
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    Invalid(key);
    return false;
}

template <typename P>
bool TemplateFields::Asset(std::string_view key, P& v, std::vector<P>& table,
                           P (*find)(AssetResolver&, const std::string&)) {
    if (writing()) {
        if (!v)
            WriteRaw(key, nullptr);
        else if (ctx_.clone) {
            table.push_back(v);
            WriteRaw(key, Json{{"clone", table.size() - 1}});
        } else {
            WriteRaw(key, AssetName(*v));
        }
        return true;
    }
    const Json* j = Raw(key);
    if (!j) return false;
    if (j->is_null()) {
        v = nullptr;
        return true;
    }
    if (j->is_string()) {
        std::string name = j->get<std::string>();
        P found = ctx_.resolver ? find(*ctx_.resolver, name) : nullptr;
        if (found) {
            v = found;
            return true;
        }
        if (ctx_.report) ctx_.report("asset '" + name + "' not found for " + type_ + "." + std::string(key));
        return false;
    }
    if (ctx_.clone && j->is_object() && j->contains("clone") && (*j)["clone"].is_number_unsigned()) {
        auto i = (*j)["clone"].get<std::size_t>();
        if (i < table.size()) {
            v = table[i];
            return true;
        }
    }
    Invalid(key);
    return false;
}

bool TemplateFields::Field(std::string_view key, SpritePtr& v) {
    return Asset<SpritePtr>(key, v, ctx_.sprites,
                            [](AssetResolver& r, const std::string& n) { return r.FindSprite(n); });
}

bool TemplateFields::Field(std::string_view key, TexturePtr& v) {
    return Asset<TexturePtr>(key, v, ctx_.textures,
                             [](AssetResolver& r, const std::string& n) { return r.FindTexture(n); });
}

bool TemplateFields::Field(std::string_view key, std::shared_ptr<Material>& v) {
    return Asset<std::shared_ptr<Material>>(key, v, ctx_.materials,
                              [](AssetResolver& r, const std::string& n) { return r.FindMaterial(n); });
}

bool TemplateFields::Font(std::string_view key, std::string& v) {
    if (!Field(key, v)) return false;
    if (reading() && ctx_.resolver) v = ctx_.resolver->FontName(v);
    return true;
}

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

std::string TemplateFields::ObjectPath(const GameObject* root, const GameObject* target) {
    if (!root || !target) return {};
    if (target == root) return ".";
    std::vector<const Transform*> chain;
    const Transform* t = target->transform();
    for (; t && t != root->transform(); t = t->parent()) chain.push_back(t);
    if (!t) return {};  // not below the root
    std::reverse(chain.begin(), chain.end());
    std::string names, indices = "#";
    for (std::size_t i = 0; i < chain.size(); ++i) {
        names += (i ? "/" : "") + chain[i]->gameObject()->name();
        indices += (i ? "/" : "") + std::to_string(chain[i]->GetSiblingIndex());
    }
    // Names read best; siblings sharing a name need the index form.
    return root->transform()->Find(names) == target->transform() ? names : indices;
}

void TemplateFields::RefObject(std::string_view key, GameObject* current, std::function<void(GameObject*)> set) {
    if (writing()) {
        if (!current) {
            WriteRaw(key, nullptr);
            return;
        }
        std::string path = ObjectPath(ctx_.root, current);
        if (!path.empty())
            WriteRaw(key, path);
        else if (ctx_.clone)
            WriteRaw(key,
                     "$" + std::to_string(current->HandleSlot()) + ":" + std::to_string(current->HandleGeneration()));
        else {
            WriteRaw(key, nullptr);
            if (ctx_.report) ctx_.report(type_ + "." + std::string(key) + " points outside the template; not written");
        }
        return;
    }
    const Json* j = Raw(key);
    if (!j) return;
    if (j->is_null())
        ctx_.pending.push_back({ctx_.base, "", std::move(set)});
    else if (j->is_string())
        ctx_.pending.push_back({ctx_.base, j->get<std::string>(), std::move(set)});
    else
        Invalid(key);
}

}  // namespace engine
