/*
 * The handle with which callers build a sequence. Each edit asks Editable for the core, which is
 * refused when the sequence is dead or nested, and leaves the layout to SequenceCore. Append, Join
 * and Insert share Add, which vets the tween first. A refused edit changes nothing and still
 * returns the sequence, so a call chain carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

#include <string>

namespace engine {

using detail::Seconds;

Sequence Sequence::Create() { return Sequence(TweenManager::Get().Create<detail::SequenceCore>()); }

// A dead sequence gives null silently, a nested one with a warning that names the call in `what`.
// The cast holds because Create, which passes a SequenceCore, is what gives a Sequence its core.
detail::SequenceCore* Sequence::Editable(const char* what) const {
    auto c = Lock();
    if (!c) return nullptr;
    if (c->IsNested()) {
        Log::Warning(std::string("sequence: ") + what + " is refused on a sequence inside another");
        return nullptr;
    }
    return static_cast<detail::SequenceCore*>(c.get());
}

Sequence& Sequence::Add(Place place, double at, const Tween& tween) {
    auto child = tween.core();
    if (!child || !child->alive || child->dying) {
        Log::Warning("sequence: a dead tween cannot be added");
        return *this;
    }
    detail::SequenceCore* seq = Editable("adding");
    if (!seq) return *this;  // a dead sequence: the tween plays on its own
    const char* refusal = nullptr;
    // Possible because a Sequence converts to a Tween and can be passed to itself.
    if (child.get() == seq) refusal = "a sequence cannot hold itself";
    else if (child->IsNested()) refusal = "the tween is already in a sequence";
    else if (child->entered || child->startFired) refusal = "the tween has already started";
    else if (child->manager != seq->manager) refusal = "the tween belongs to another World";
    if (refusal) {
        Log::Warning(std::string("sequence: ") + refusal);
        return *this;
    }
    // Only the warning is given here; SequenceCore::Insert sets the loop count to 1.
    if (child->loops < 0) Log::Warning("sequence: an endless loop inside a sequence plays once");
    if (place == Place::Append) seq->Append(child);
    else if (place == Place::Join) seq->Join(child);
    else seq->Insert(at, child);
    seq->manager->Nest(*child);
    return *this;
}

// The 0 is a filler: Add reads the time only for Place::Insert.
Sequence& Sequence::Append(const Tween& tween) { return Add(Place::Append, 0, tween); }

Sequence& Sequence::Join(const Tween& tween) { return Add(Place::Join, 0, tween); }

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    return Add(Place::Insert, Seconds(atPosition), tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Editable("AppendInterval")) seq->AppendInterval(Seconds(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* seq = Editable("PrependInterval");
    // Shifting items under a moving playhead could replay them: a callback at 1 that fired before
    // the head reached 1.5 would move to 3 after prepending 2, and fire again.
    if (seq && (seq->entered || seq->startFired)) Log::Warning("sequence: PrependInterval after start is ignored");
    else if (seq) seq->PrependInterval(Seconds(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The current duration is the end of the timeline, so the callback adds no length.
    if (auto* seq = Editable("AppendCallback")) seq->InsertCallback(seq->duration, detail::MakeCallback(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto* seq = Editable("InsertCallback"))
        seq->InsertCallback(Seconds(atPosition), detail::MakeCallback(std::move(callback)));
    return *this;
}

}  // namespace engine
