#pragma once
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/LoaderHelper.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick::Helpers {

// Records are JSON objects with their field names as keys, in declaration
// order. A record type T gives the two conversions nlohmann looks up,
//   void to_json(nlohmann::ordered_json&, const T&);
//   void from_json(const nlohmann::ordered_json&, T&);
// where from_json lays the members it finds over the values T starts with.
using RecordJson = nlohmann::ordered_json;

// A new T with the text's members laid over its defaults; null when the text
// is no JSON or does not fit T. Never throws.
template <typename T>
std::shared_ptr<T> RecordFromJsonText(std::string_view text) {
    RecordJson json = RecordJson::parse(text, nullptr, false);
    if (json.is_discarded()) return nullptr;
    try {
        auto record = std::make_shared<T>();
        json.get_to(*record);
        return record;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Text that is not UTF-8 is written with U+FFFD in its place.
template <typename T>
std::string RecordToJsonText(const T& record) {
    RecordJson json = record;
    return json.dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

// The record in the JSON text asset of that name; null when there is no such
// asset or it does not read (logged).
template <typename T>
std::shared_ptr<T> RecordFromAsset(std::string_view fileName) {
    auto asset = LoaderHelper::GetAsset<engine::TextAsset>(fileName);
    if (!asset) return nullptr;
    auto record = RecordFromJsonText<T>(asset->text());
    if (!record) engine::Log::Warning("'" + std::string(fileName) + "' does not read as its record");
    return record;
}

}  // namespace Tarnwick::Helpers
