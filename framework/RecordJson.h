#pragma once
#include "framework/RecordFields.h"
#include "framework/RecordReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tarnwick::Helpers {

// The JSON text of records (RecordFields.h): one object per record, not
// indented, with a member per field named after it, in field order.
// Enumerations are their numbers; an unset list is written as [], an unset
// record as one whose fields are all 0, false or "". Text that is not UTF-8
// is written with replacement characters.
//
// Reading lays the members an object holds over a record; members it lacks
// keep their values, members the record does not have are skipped. Text that
// is not JSON, or a member of the wrong type (a number out of its field's
// range, an enumeration value it does not define), is a problem, reported
// with its path. An enumeration E takes part when `bool IsDefined(E)` is
// found next to it.
//
// Both directions go straight between the text and the fields, without a
// JSON tree in between: the player record with its saved table and undo
// history is written and read at every save and start.
class RecordJson {
public:
    using Problem = RecordReader::Problem;
    using Found = std::optional<Problem>;

    template <Record R>
    static std::string ToText(const R& record) {
        std::string out;
        out.reserve(4096);
        Write(out, record);
        return out;
    }

    // `knownMembers`, when given, counts the members of the object that the
    // record has.
    template <Record R>
    static Found Overlay(std::string_view text, R& record, std::size_t* knownMembers = nullptr) {
        return RecordReader::Read(text, record, knownMembers);
    }

private:
    static void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
    static void Write(std::string& out, int value) { WriteInteger(out, value); }
    static void Write(std::string& out, std::int64_t value) { WriteInteger(out, value); }
    static void Write(std::string& out, float value);
    static void Write(std::string& out, const std::string& value);
    static void WriteInteger(std::string& out, std::int64_t value);

    template <typename E>
        requires std::is_enum_v<E>
    static void Write(std::string& out, E value) {
        WriteInteger(out, static_cast<std::int64_t>(value));
    }

    template <typename T>
    static void Write(std::string& out, const std::vector<T>& list) {
        out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ',';
            Write(out, list[i]);
        }
        out += ']';
    }

    template <typename T>
    static void Write(std::string& out, const ListOf<T>& list) {
        if (list) Write(out, *list);
        else out += "[]";
    }

    template <Record R>
    static void Write(std::string& out, const std::shared_ptr<R>& record) {
        if (record) Write(out, *record);
        else WriteZeros<R>(out);
    }

    template <Record R>
    static void Write(std::string& out, const R& record) {
        char separator = '{';
        R::ForEachField(record, [&](const char* name, const auto& field) {
            WriteName(out, separator, name);
            Write(out, field);
        });
        Close(out, separator);
    }

    template <Record R>
    static void WriteZeros(std::string& out) {
        char separator = '{';
        const R blank;
        R::ForEachField(blank, [&](const char* name, const auto& field) {
            using T = std::decay_t<decltype(field)>;
            WriteName(out, separator, name);
            if constexpr (Record<T>) WriteZeros<T>(out);
            else Write(out, T{});
        });
        Close(out, separator);
    }

    // `separator` is '{' before the first member, ',' after.
    static void WriteName(std::string& out, char& separator, const char* name);
    static void Close(std::string& out, char separator) { out += separator == '{' ? "{}" : "}"; }
};

}  // namespace Tarnwick::Helpers
