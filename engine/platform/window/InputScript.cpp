/*
 * Reads a text of timed input events, line by line, into a list whose times never decrease. Each
 * line is cut from the left: time, verb, then a target that is read as a key, a point or a node
 * path depending on the verb and its form. Parsing stops at the first bad line and returns its
 * number with the reason; the events before it stay in the list. Load only fetches the file's text
 * and passes it to Parse.
 */
#include "engine/platform/window/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace engine {

namespace {

// Dropping '\r' lets files with Windows line ends parse, since getline cuts at '\n' only.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first word; s keeps the rest, trimmed.
std::string_view NextWord(std::string_view& s) {
    // "press   270 480" gives "press" and leaves "270 480". When nothing is left the word is
    // empty, which callers refuse as a missing time, verb or number.
    s = Trim(s);
    std::size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
    return word;
}

bool ParseDouble(std::string_view text, double& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole word must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan",
    // which isfinite turns away.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// "x y" exactly, or nothing. Each must fit a float: a larger one would become infinite.
std::optional<Vector2> ParsePoint(std::string_view rest) {
    // The two declarators run left to right, so x is taken before y. Anything still in rest
    // afterwards, such as a third word, means this is no point.
    std::string_view xs = NextWord(rest), ys = NextWord(rest);
    double x = 0, y = 0;
    if (!rest.empty() || !ParseDouble(xs, x) || !ParseDouble(ys, y)) return std::nullopt;
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::fabs(x) > kMax || std::fabs(y) > kMax) return std::nullopt;
    return Vector2{float(x), float(y)};
}

const std::map<std::string_view, InputScriptEvent::Action>& Actions() {
    static const std::map<std::string_view, InputScriptEvent::Action> table = {
        {"press", InputScriptEvent::Action::Press},
        {"move", InputScriptEvent::Action::Move},
        {"release", InputScriptEvent::Action::Release},
        {"key", InputScriptEvent::Action::Key},
    };
    return table;
}

}  // namespace

// Names are case-sensitive, and "Enter" is a second name for Return. The control keys have no name
// here, so a script cannot press them.
std::optional<KeyCode> InputScript::KeyByName(std::string_view name) {
    static const std::map<std::string_view, KeyCode> table = {
        {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return}, {"Enter", KeyCode::Return},
        {"Space", KeyCode::Space},   {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
        {"Left", KeyCode::Left},     {"Right", KeyCode::Right},   {"Up", KeyCode::Up},
        {"Down", KeyCode::Down},     {"F12", KeyCode::F12},
    };
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

InputScript::ParseResult InputScript::Parse(std::string_view text) {
    events_.clear();
    std::istringstream in{std::string(text)};
    std::string raw;
    double last = 0;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        auto fail = [lineNo](const std::string& why) {
            return ParseResult{false, "line " + std::to_string(lineNo) + ": " + why};
        };
        std::string_view rest = Trim(raw);
        // '#' starts a comment only at the beginning of a line; further on it is part of the
        // target.
        if (rest.empty() || rest.front() == '#') continue;
        InputScriptEvent e;
        e.line = lineNo;
        std::string_view timeWord = NextWord(rest);
        if (!ParseDouble(timeWord, e.time) || e.time < 0)
            return fail("'" + std::string(timeWord) + "' is no time in seconds");
        // Equal times are allowed and keep their file order. The player depends on this order, as
        // it stops at the first event that is not yet due.
        if (e.time < last) return fail("times must not go backwards");
        last = e.time;
        std::string_view verb = NextWord(rest);
        auto action = Actions().find(verb);
        if (action == Actions().end()) return fail("'" + std::string(verb) + "' is not press, move, release or key");
        e.action = action->second;
        if (rest.empty()) return fail("'" + std::string(verb) + "' needs a target");
        if (e.action == InputScriptEvent::Action::Key) {
            // The key name is the whole rest of the line, so "Escape now" is an unknown key.
            auto key = KeyByName(rest);
            if (!key) return fail("unknown key '" + std::string(rest) + "'");
            e.key = *key;
        } else if (auto p = ParsePoint(rest)) {
            e.point = p;
        } else {
            // Whatever is not two numbers is a path, spaces included. It is copied because rest
            // points into raw, which the next getline overwrites.
            e.path = std::string(rest);
        }
        events_.push_back(std::move(e));
    }
    return {};
}

InputScript::ParseResult InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, "cannot read '" + path + "'"};
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace engine
