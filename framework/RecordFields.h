#pragma once
#include <cstddef>
#include <optional>
#include <vector>

// Stored records declare their fields once, as a list macro of
// X(type, name, initial value[, more columns]) entries:
//
//   #define DATE_FIELDS(X) X(int, year, 0) X(int, month, 0)
//   struct Date { SPIDER_RECORD(DATE_FIELDS) };
//
// SPIDER_RECORD makes the members, in list order with their initial values,
// kFieldCount, and ForEachField(record, visit), which calls visit(name, member)
// in the same order. The JSON form (RecordJson.h) walks ForEachField, so the
// members, their order and their stored names cannot drift apart.
#define SPIDER_RECORD_MEMBER(type, name, init, ...) type name = init;
#define SPIDER_RECORD_VISIT(type, name, ...) visit(#name, self.name);
#define SPIDER_RECORD_ONE(...) +1
#define SPIDER_RECORD(FIELDS)                                  \
    FIELDS(SPIDER_RECORD_MEMBER)                               \
    static constexpr std::size_t kFieldCount = 0 FIELDS(SPIDER_RECORD_ONE); \
    template <typename Self, typename Visit>                   \
    static void ForEachField(Self& self, Visit&& visit) {      \
        FIELDS(SPIDER_RECORD_VISIT)                            \
    }

namespace Tarnwick::Helpers {

// A list field that may hold no list at all (unset), as a fresh record's
// lists do until their feature makes them.
template <typename T>
using ListOf = std::optional<std::vector<T>>;

// A type whose fields were declared with SPIDER_RECORD.
template <typename T>
concept Record = requires(T& record) { T::kFieldCount; };

}  // namespace Tarnwick::Helpers
