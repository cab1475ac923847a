#pragma once
#include "framework/RecordFields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tarnwick::Helpers {

// Reads the JSON text of a record straight into its fields, as RecordJson
// describes. The parser reports each value in turn; every field is reached
// through a Target: its address and the operations of its type, so the
// parsing itself is the same for every record.
class RecordReader {
public:
    struct Problem {
        std::string path;  // "poker_index_list[3].is_face"; "" for the text as a whole
        std::string what;  // "not true or false"
        std::string Text() const { return path.empty() ? what : path + ": " + what; }
    };

    template <Record R>
    static std::optional<Problem> Read(std::string_view text, R& record, std::size_t* knownMembers) {
        return Parse(text, TargetOf(record), knownMembers);
    }

    // A JSON value that is neither an object nor a list.
    struct Scalar {
        enum class Kind { Null, Bool, Integer, Unsigned, Float, Text };
        Kind kind = Kind::Null;
        bool boolean = false;
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger = 0;
        double number = 0.0;
        std::string* text = nullptr;  // may be moved from
    };

    struct Ops;
    struct Target {
        void* field = nullptr;
        const Ops* ops = nullptr;  // null: no such field, the value is skipped
        const char* name = nullptr;
    };

    // What can be done with a field of one type. Each problem is a text such
    // as "not a list"; nullptr means it went well.
    struct Ops {
        const char* expected;  // the problem when a value of another kind comes
        // Scalars.
        const char* (*scalar)(void* field, Scalar& value);
        // Lists: made present and empty, then item by item.
        void (*startList)(void* list);
        const char* (*listScalar)(void* list, Scalar& value);
        Target (*listRecord)(void* list);
        const Ops* item;
        // Records: the record to fill (made for an unset one), and a field by name.
        void* (*startRecord)(void* field);
        Target (*member)(void* record, std::string_view name);
    };

    template <typename T>
    static Target TargetOf(T& field) {
        return {&field, &kOps<T>, nullptr};
    }

private:
    class Handler;
    static std::optional<Problem> Parse(std::string_view text, Target root, std::size_t* knownMembers);

    static const char* Convert(bool& field, Scalar& value);
    static const char* Convert(int& field, Scalar& value);
    static const char* Convert(std::int64_t& field, Scalar& value);
    static const char* Convert(float& field, Scalar& value);
    static const char* Convert(std::string& field, Scalar& value);

    template <typename E>
        requires std::is_enum_v<E>
    static const char* Convert(E& field, Scalar& value) {
        int number = 0;
        if (Convert(number, value) || !IsDefined(static_cast<E>(number))) return kNotEnumValue;
        field = static_cast<E>(number);
        return nullptr;
    }

    static constexpr const char* kNotEnumValue = "not a value of its enumeration";
    template <typename T>
    using Tag = std::type_identity<T>;
    static constexpr const char* Expected(Tag<bool>) { return "not true or false"; }
    static constexpr const char* Expected(Tag<int>) { return "not a 32-bit integer"; }
    static constexpr const char* Expected(Tag<std::int64_t>) { return "not a 64-bit integer"; }
    static constexpr const char* Expected(Tag<float>) { return "not a number a float holds"; }
    static constexpr const char* Expected(Tag<std::string>) { return "not text"; }
    template <typename E>
        requires std::is_enum_v<E>
    static constexpr const char* Expected(Tag<E>) {
        return kNotEnumValue;
    }

    template <typename T>
    struct ListTraits : std::false_type {};
    template <typename U>
    struct ListTraits<std::vector<U>> : std::true_type {
        using Item = U;
        static std::vector<U>& Items(void* list) { return *static_cast<std::vector<U>*>(list); }
        static void Start(void* list) { Items(list).clear(); }
    };
    template <typename U>
    struct ListTraits<ListOf<U>> : std::true_type {
        using Item = U;
        static std::vector<U>& Items(void* list) { return **static_cast<ListOf<U>*>(list); }
        static void Start(void* list) { static_cast<ListOf<U>*>(list)->emplace(); }
    };

    template <typename T>
    struct RecordTraits : std::false_type {};
    template <Record R>
    struct RecordTraits<R> : std::true_type {
        using Type = R;
        static void* Start(void* field) { return field; }
    };
    template <Record R>
    struct RecordTraits<std::shared_ptr<R>> : std::true_type {
        using Type = R;
        static void* Start(void* field) {
            auto& slot = *static_cast<std::shared_ptr<R>*>(field);
            slot = std::make_shared<R>();
            return slot.get();
        }
    };

    template <typename T>
    static const char* ScalarInto(void* field, Scalar& value) {
        return Convert(*static_cast<T*>(field), value);
    }

    template <typename T>
    static const char* ListScalarInto(void* list, Scalar& value) {
        typename ListTraits<T>::Item item{};
        if (const char* problem = Convert(item, value)) return problem;
        ListTraits<T>::Items(list).push_back(std::move(item));
        return nullptr;
    }

    template <typename T>
    static Target ListRecordItem(void* list) {
        auto& items = ListTraits<T>::Items(list);
        items.emplace_back();
        return TargetOf(items.back());
    }

    template <Record R>
    static Target Member(void* record, std::string_view name) {
        Target found;
        R::ForEachField(*static_cast<R*>(record), [&](const char* fieldName, auto& field) {
            if (found.ops || name != fieldName) return;
            found = TargetOf(field);
            found.name = fieldName;
        });
        return found;
    }

    template <typename T>
    static constexpr Ops MakeOps() {
        Ops ops{};
        if constexpr (ListTraits<T>::value) {
            using Item = typename ListTraits<T>::Item;
            ops.expected = "not a list";
            ops.startList = &ListTraits<T>::Start;
            ops.item = &kOps<Item>;
            if constexpr (RecordTraits<Item>::value) ops.listRecord = &ListRecordItem<T>;
            else ops.listScalar = &ListScalarInto<T>;
        } else if constexpr (RecordTraits<T>::value) {
            ops.expected = "not an object";
            ops.startRecord = &RecordTraits<T>::Start;
            ops.member = &Member<typename RecordTraits<T>::Type>;
        } else {
            ops.expected = Expected(Tag<T>{});
            ops.scalar = &ScalarInto<T>;
        }
        return ops;
    }

    template <typename T>
    static constexpr Ops kOps = MakeOps<T>();
};

}  // namespace Tarnwick::Helpers
