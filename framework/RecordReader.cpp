/*
 * Reads JSON text straight into a record's fields while nlohmann::json's SAX parser reports its
 * tokens. Parse runs the parser over a Handler, which keeps a stack of frames for the open objects
 * and lists: key picks a field in the top frame, and the value that follows goes there through the
 * functions in its Ops. A callback that returns false stops the parser, and Parse then returns the
 * problem that was noted. Parse rolls nothing back, so fields written before a problem stay
 * written.
 */
#include "framework/RecordReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Tarnwick::Helpers {

// Takes the parser's reports: each object or list that a field takes gets a
// frame; values go to the field the top frame names. Members the record does
// not have are skipped whole, however deep, without a frame per level.
class RecordReader::Handler {
public:
    using Json = nlohmann::json;

    explicit Handler(Target root) : root_(root) { stack_.reserve(8); }

    bool null() { return Value(Scalar{}); }
    bool boolean(bool value) {
        Scalar s{Scalar::Kind::Bool};
        s.boolean = value;
        return Value(s);
    }
    bool number_integer(Json::number_integer_t value) {
        Scalar s{Scalar::Kind::Integer};
        s.integer = value;
        return Value(s);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        Scalar s{Scalar::Kind::Unsigned};
        s.unsignedInteger = value;
        return Value(s);
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        Scalar s{Scalar::Kind::Float};
        s.number = value;
        return Value(s);
    }
    bool string(Json::string_t& value) {
        Scalar s{Scalar::Kind::Text};
        // Points at the parser's own string, so the scalar must be used up before this callback
        // returns.
        s.text = &value;
        return Value(s);
    }
    bool binary(Json::binary_t&) { return Fail("not JSON"); }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name) {
        Frame& top = stack_.back();
        if (top.kind == Frame::Kind::Skip) return true;
        // A name the record lacks leaves next.ops null, which Value and Open take as the sign to
        // skip what follows.
        top.next = top.ops->member(top.object, name);
        // One frame on the stack means the root record, so members of nested records are not
        // counted.
        if (stack_.size() == 1 && top.next.ops) ++known_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        problem_ = Problem{"", "not JSON"};
        return false;
    }

    const std::optional<Problem>& problem() const { return problem_; }
    bool started() const { return started_; }
    std::size_t known() const { return known_; }

private:
    // One open object or list, or a whole skipped subtree. Which of the later fields count depends
    // on `kind`.
    struct Frame {
        enum class Kind { Record, List, Skip };
        Kind kind;
        void* object = nullptr;  // the record or the list
        const Ops* ops = nullptr;
        Target next;             // Record: where the current member's value goes
        std::size_t items = 0;   // List: items begun
        int depth = 0;           // Skip: objects and lists open
    };

    bool Value(Scalar value) {
        // No frame is open, so the text is a bare value such as 5 where the root object should be.
        if (stack_.empty()) return Fail(root_.ops->expected);
        Frame& top = stack_.back();
        if (top.kind == Frame::Kind::Skip) return true;
        if (top.kind == Frame::Kind::List) {
            // Counted before the checks, so that Fail can name this item: a wrong third item makes
            // the count 3 and the path end in [2].
            ++top.items;
            if (!top.ops->listScalar) return Fail(top.ops->item->expected);
            return Check(top.ops->listScalar(top.object, value));
        }
        if (!top.next.ops) return true;
        if (!top.next.ops->scalar) return Fail(top.next.ops->expected);
        return Check(top.next.ops->scalar(top.next.field, value));
    }

    bool Open(bool object) {
        if (stack_.empty()) {
            // The root has to be an object, and only one may begin.
            if (!object || started_) return Fail(root_.ops->expected);
            started_ = true;
            return Enter(root_, true);
        }
        Frame& top = stack_.back();
        if (top.kind == Frame::Kind::Skip) {
            ++top.depth;
            return true;
        }
        if (top.kind == Frame::Kind::Record) {
            if (!top.next.ops) {
                // Depth starts at 1 for the object or list that begins here. For an unknown member
                // holding {"a":[1]} it goes 1, 2 at the list, 1 at its end, and 0 at the last
                // brace, which removes the frame.
                stack_.push_back(Frame{Frame::Kind::Skip, nullptr, nullptr, {}, 0, 1});
                return true;
            }
            return Enter(top.next, object);
        }
        ++top.items;
        // Items that are themselves lists are refused, as are objects in a list whose items are
        // not records.
        if (!object || !top.ops->listRecord) return Fail(top.ops->item->expected);
        return Enter(top.ops->listRecord(top.object), true);
    }

    // The field `target` takes the object or list that begins.
    bool Enter(Target target, bool object) {
        // `target` is a copy because the caller's one lies in a frame, and push_back may move the
        // frames.
        const Ops& ops = *target.ops;
        if (object ? !ops.startRecord : !ops.startList) return Fail(ops.expected);
        if (object) {
            // The frame keeps the pointer startRecord returns, not target.field, as the record to
            // fill need not be the field itself.
            stack_.push_back(Frame{Frame::Kind::Record, ops.startRecord(target.field), &ops});
        } else {
            ops.startList(target.field);
            stack_.push_back(Frame{Frame::Kind::List, target.field, &ops});
        }
        return true;
    }

    bool Close() {
        Frame& top = stack_.back();
        // Only the end that brings a skipped subtree to depth 0 goes on to remove its frame.
        if (top.kind == Frame::Kind::Skip && --top.depth > 0) return true;
        stack_.pop_back();
        return true;
    }

    bool Check(const char* problem) { return problem ? Fail(problem) : true; }

    bool Fail(const char* what) {
        std::string path;
        // The frames from the root down spell the path: a bad "rank" in the second item of "cards"
        // gives cards[1].rank. This works only while the frames are still on the stack, so a
        // problem is noted at once.
        for (const Frame& frame : stack_) {
            if (frame.kind == Frame::Kind::List) {
                path += "[" + std::to_string(frame.items - 1) + "]";
            } else if (frame.kind == Frame::Kind::Record && frame.next.name) {
                if (!path.empty()) path += '.';
                path += frame.next.name;
            }
        }
        problem_ = Problem{std::move(path), what};
        return false;
    }

    Target root_;
    std::vector<Frame> stack_;
    std::optional<Problem> problem_;
    bool started_ = false;
    std::size_t known_ = 0;
};

std::optional<RecordReader::Problem> RecordReader::Parse(std::string_view text, Target root, std::size_t* knownMembers) {
    Handler handler(root);
    try {
        nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &handler);
    } catch (const nlohmann::json::exception&) {
        // Syntax errors normally arrive through parse_error; a library exception that gets this
        // far is reported the same way.
        return Problem{"", "not JSON"};
    }
    if (handler.problem()) return handler.problem();
    if (!handler.started()) return Problem{"", root.ops->expected};
    // Set on success only; after a problem the caller's count is left as it was.
    if (knownMembers) *knownMembers = handler.known();
    return std::nullopt;
}

const char* RecordReader::Convert(bool& field, Scalar& value) {
    if (value.kind != Scalar::Kind::Bool) return Expected(Tag<bool>{});
    field = value.boolean;
    return nullptr;
}

const char* RecordReader::Convert(int& field, Scalar& value) {
    std::int64_t wide = 0;
    // The 64-bit overload sorts out kind and sign, then the range is narrowed: 3000000000 passes
    // there and is refused here. Its own message is dropped so that the problem names the int
    // field's type.
    if (Convert(wide, value) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return Expected(Tag<int>{});
    field = static_cast<int>(wide);
    return nullptr;
}

// Large positive numbers come as unsigned; reading those as signed would wrap.
const char* RecordReader::Convert(std::int64_t& field, Scalar& value) {
    // The parser reports negative integers as signed and the others as unsigned, so a plain 5
    // takes the second branch. A number written with a fraction, even 1.0, matches neither and is
    // refused.
    if (value.kind == Scalar::Kind::Integer) {
        field = value.integer;
    } else if (value.kind == Scalar::Kind::Unsigned &&
               value.unsignedInteger <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        field = static_cast<std::int64_t>(value.unsignedInteger);
    } else {
        return Expected(Tag<std::int64_t>{});
    }
    return nullptr;
}

const char* RecordReader::Convert(float& field, Scalar& value) {
    double number = 0.0;
    switch (value.kind) {
        case Scalar::Kind::Integer: number = static_cast<double>(value.integer); break;
        case Scalar::Kind::Unsigned: number = static_cast<double>(value.unsignedInteger); break;
        case Scalar::Kind::Float: number = value.number; break;
        default: return Expected(Tag<float>{});
    }
    // Tested as a double, since converting a value beyond float's range, such as 1e39, is
    // undefined. The negated comparison also refuses NaN, for which every ordering test is false.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return Expected(Tag<float>{});
    field = static_cast<float>(number);
    return nullptr;
}

const char* RecordReader::Convert(std::string& field, Scalar& value) {
    if (value.kind != Scalar::Kind::Text) return Expected(Tag<std::string>{});
    // Takes the text out of the parser's string without copying, which is why the scalar is passed
    // as non-const.
    field = std::move(*value.text);
    return nullptr;
}

}  // namespace Tarnwick::Helpers
