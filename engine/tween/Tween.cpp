/*
 * Lets a tween's end values be reinterpreted before start-up, leaving the work to the core and
 * warning when it is refused; a dead handle is passed over silently.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

namespace engine {

Tween& Tween::SetRelative(bool relative) {
    auto c = Lock();
    if (!c) return *this;
    // Rewinding does not reopen this, since TweenCore::ResetPass leaves startupDone set.
    if (c->startupDone) Log::Warning("tween: SetRelative after start-up is ignored");
    else if (!c->SetRelative(relative)) Log::Warning("tween: this tween has no relative form");
    return *this;
}

Tween& Tween::From(bool relative) {
    auto c = Lock();
    if (!c) return *this;
    if (c->startupDone) Log::Warning("tween: From after start-up is ignored");
    else if (!c->target.Alive()) Log::Warning("tween: From on a destroyed target is ignored");
    else if (!c->MakeFrom(relative)) Log::Warning("tween: this tween has no From form");
    return *this;
}

}  // namespace engine
