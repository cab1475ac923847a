#pragma once
#include "framework/RecordFields.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Tarnwick::Helpers {

// The JSON form of records (RecordFields.h): one object per record with a
// member per field, named after it, in field order. Enumerations are their
// numbers; an unset list is written as [], an unset record as one whose fields
// are all 0, false or "". Reading overlays the members an object holds on a
// record and ignores members the record does not have; a member of the wrong
// type (a number out of its field's range, an enumeration value it does not
// define) is a problem, reported with its path.
//
// An enumeration E takes part when `bool IsDefined(E)` is found next to it.
class RecordJson {
public:
    using Out = nlohmann::ordered_json;
    using In = nlohmann::json;

    struct Problem {
        std::string path;  // "poker_index_list[3].is_face"
        std::string what;  // "not true or false"
        std::string Text() const { return path + ": " + what; }
    };
    using Found = std::optional<Problem>;

    template <Record R>
    static Out ToJson(const R& record) {
        Out out;
        Write(out, record);
        return out;
    }

    template <Record R>
    static Found Overlay(const In& in, R& record) {
        return Read(in, record);
    }

    // Not indented; text that is not UTF-8 is written with replacement
    // characters, so this never throws.
    static std::string Dump(const Out& json);
    // Discarded (is_discarded) when `text` is not JSON; never throws.
    static In Parse(std::string_view text);

private:
    static void Write(Out& out, bool value) { out = value; }
    static void Write(Out& out, int value) { out = value; }
    static void Write(Out& out, std::int64_t value) { out = value; }
    static void Write(Out& out, float value);
    static void Write(Out& out, const std::string& value) { out = value; }

    template <typename E>
        requires std::is_enum_v<E>
    static void Write(Out& out, E value) {
        out = static_cast<std::underlying_type_t<E>>(value);
    }

    template <typename T>
    static void Write(Out& out, const std::vector<T>& list) {
        out = Out::array();
        for (const auto& item : list) Write(out.emplace_back(), item);
    }

    template <typename T>
    static void Write(Out& out, const ListOf<T>& list) {
        if (list) Write(out, *list);
        else out = Out::array();
    }

    template <Record R>
    static void Write(Out& out, const std::shared_ptr<R>& record) {
        if (record) Write(out, *record);
        else WriteZeros<R>(out);
    }

    template <Record R>
    static void Write(Out& out, const R& record) {
        out = Out::object();
        R::ForEachField(record, [&out](const char* name, const auto& field) { Write(out[name], field); });
    }

    template <Record R>
    static void WriteZeros(Out& out) {
        out = Out::object();
        const R blank;
        R::ForEachField(blank, [&out](const char* name, const auto& field) { WriteZero(out[name], field); });
    }

    template <typename T>
    static void WriteZero(Out& out, const T&) {
        if constexpr (Record<T>) WriteZeros<T>(out);
        else Write(out, T{});
    }

    static Found Read(const In& in, bool& value);
    static Found Read(const In& in, int& value);
    static Found Read(const In& in, std::int64_t& value);
    static Found Read(const In& in, float& value);
    static Found Read(const In& in, std::string& value);

    template <typename E>
        requires std::is_enum_v<E>
    static Found Read(const In& in, E& value) {
        int number = 0;
        if (auto problem = Read(in, number)) return problem;
        if (!IsDefined(static_cast<E>(number))) return Problem{"", "not a value of its enumeration"};
        value = static_cast<E>(number);
        return std::nullopt;
    }

    template <typename T>
    static Found Read(const In& in, std::vector<T>& list) {
        if (!in.is_array()) return Problem{"", "not a list"};
        std::vector<T> items;
        items.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            T item{};
            if (auto problem = Read(in[i], item)) return Within("[" + std::to_string(i) + "]", std::move(*problem));
            items.push_back(std::move(item));
        }
        list = std::move(items);
        return std::nullopt;
    }

    template <typename T>
    static Found Read(const In& in, ListOf<T>& list) {
        std::vector<T> items;
        if (auto problem = Read(in, items)) return problem;
        list = std::move(items);
        return std::nullopt;
    }

    template <Record R>
    static Found Read(const In& in, std::shared_ptr<R>& record) {
        auto made = std::make_shared<R>();
        if (auto problem = Read(in, *made)) return problem;
        record = std::move(made);
        return std::nullopt;
    }

    template <Record R>
    static Found Read(const In& in, R& record) {
        if (!in.is_object()) return Problem{"", "not an object"};
        Found found;
        R::ForEachField(record, [&](const char* name, auto& field) {
            if (found) return;
            auto it = in.find(name);
            if (it == in.end()) return;
            if (auto problem = Read(*it, field)) found = Within(name, std::move(*problem));
        });
        return found;
    }

    // The problem of a part, seen from the whole: `step` is a member name or "[i]".
    static Problem Within(const std::string& step, Problem inner);
};

}  // namespace Tarnwick::Helpers
