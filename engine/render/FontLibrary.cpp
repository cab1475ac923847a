/*
 * Keeps the faces made from registered bytes in a map by name, and answers lookups with the named
 * face, else the default, else the built-in one. Entries are neither removed nor replaced, so
 * pointers and names taken from the map stay valid as long as the library lives. The version
 * number rises when a registration or a new default may change how text lays out.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

namespace engine {

bool FontLibrary::Register(const std::string& name, std::vector<std::uint8_t> regular,
                           std::vector<std::uint8_t> bold) {
    if (name.empty()) {
        Log::Error("font: a font needs a name");  // the empty name stands for the built-in face
        return false;
    }
    if (Has(name)) {
        Log::Warning("font: '" + name + "' is already registered; keeping the first");
        return false;
    }
    auto face = MakeFace(std::move(regular), std::move(bold));
    if (!face) {
        Log::Error("font: '" + name + "' is not a font that can be opened");
        return false;
    }
    auto it = faces_.emplace(name, std::move(face)).first;
    // The name is a view of the map's own key, not of the caller's string; map nodes stay in place
    // when others are added.
    registered_.push_back({it->second.get(), it->first});
    ++version_;
    return true;
}

bool FontLibrary::SetDefault(const std::string& name) {
    if (!Has(name)) {
        ReportUnknown(name);
        return false;
    }
    if (name != default_) {
        default_ = name;
        ++version_;
    }
    return true;
}

void FontLibrary::ReportUnknown(std::string_view name) const {
    // The insert succeeds only the first time a name is seen, which limits the warning to one per
    // name.
    if (reported_.insert(std::string(name)).second)
        Log::Warning("font: '" + std::string(name) + "' is not registered; using the default font");
}

FontRef FontLibrary::DefaultRef() const {
    // Until SetDefault succeeds default_ is empty, a name Register refuses, so the search misses
    // and the built-in face is used.
    if (auto it = faces_.find(default_); it != faces_.end()) return {it->second.get(), it->first};
    return {&BuiltinFace(), {}};
}

FontRef FontLibrary::Lookup(std::string_view name) const {
    if (auto it = faces_.find(name); it != faces_.end()) return {it->second.get(), it->first};
    if (!name.empty()) ReportUnknown(name);
    return DefaultRef();
}

std::vector<FontRef> FontLibrary::FallbackOrder(std::string_view name) const {
    std::vector<FontRef> order;
    order.reserve(registered_.size() + 2);
    auto add = [&order](FontRef ref) {
        for (const FontRef& r : order)
            if (r.face == ref.face) return;
        order.push_back(ref);
    };
    // For an unknown name with A as default and A, B registered, Lookup gives A, the next two adds
    // of A are skipped, and the order is A, B.
    add(Lookup(name));
    add(DefaultRef());
    for (const FontRef& ref : registered_) add(ref);
    return order;
}

std::unique_ptr<FontFace> FixedFontLibrary::MakeFace(std::vector<std::uint8_t> regular,
                                                     std::vector<std::uint8_t>) const {
    if (regular.empty()) return nullptr;
    return std::make_unique<FixedFontFace>();
}

}  // namespace engine
