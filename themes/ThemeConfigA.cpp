/*
 * Turns the three style lists into JSON and back, and joins them into one list of shared copies.
 * Reading replaces a list only when its key holds an array, so a partial document leaves the other
 * lists as they were.
 */
#include "themes/ThemeConfigA.h"

#include "themes/ThemeJson.h"

namespace Spider::Configs {
namespace {

template <typename T>
void ReadList(const nlohmann::ordered_json& j, const char* key, std::vector<T>& list) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    // Cleared first, so that reading twice does not append; an empty array empties the list.
    list.clear();
    for (const auto& entry : *it) {
        T item;
        from_json(entry, item);
        list.push_back(std::move(item));
    }
}

}  // namespace

// Each copy is made with its exact class, which ThemeData's dynamic casts rely on to tell the
// kinds apart.
std::vector<std::shared_ptr<Spider::Theme>> ThemeConfigA::GetAll() const {
    std::vector<std::shared_ptr<Spider::Theme>> all;
    for (const auto& t : frontTypes) all.push_back(std::make_shared<Spider::FrontType>(t));
    for (const auto& t : backTypes) all.push_back(std::make_shared<Spider::BackType>(t));
    for (const auto& t : backGroundTypes) all.push_back(std::make_shared<Spider::BackGroundType>(t));
    return all;
}

void to_json(nlohmann::ordered_json& j, const ThemeConfigA& v) {
    j = {{"frontTypes", v.frontTypes}, {"backTypes", v.backTypes}, {"backGroundTypes", v.backGroundTypes}};
}

void from_json(const nlohmann::ordered_json& j, ThemeConfigA& v) {
    if (!j.is_object()) return;
    ReadList(j, "frontTypes", v.frontTypes);
    ReadList(j, "backTypes", v.backTypes);
    ReadList(j, "backGroundTypes", v.backGroundTypes);
}

}  // namespace Spider::Configs
