/*
 * Follows one pointer drag from begin to end and raises either tap or drag events from it.
 * OnBeginDrag opens the drag by storing its report, OnDrag adds up movement until the threshold is
 * passed, and EndDrag closes it for both a release and a return from pause.
 */
#include "ui_kit/TarnwickEventTrigger.h"

#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"

namespace Tarnwick::ScreenOrientations {
namespace {

engine::Vector3 OnScreen(engine::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

float TarnwickEventTrigger::DragDistance() const {
    const engine::Canvas* canvas = engine::Canvas::Of(transform());
    // The threshold follows the canvas scale: at a factor of 0.5 it is 10 screen pixels.
    return kDragDistance * (canvas ? canvas->scaleFactor() : 1.0f);
}

void TarnwickEventTrigger::OnBeginDrag(engine::PointerEventData& eventData) {
    _PointerEventData = eventData;
    dela = eventData.delta;
    startPosition = OnScreen(eventData.position);
    beginFrame_ = engine::Time::frameCount();
}

void TarnwickEventTrigger::OnDrag(engine::PointerEventData& eventData) {
    if (!_PointerEventData) return;
    // A report in the begin frame at the start position repeats the move already in dela, so
    // adding it would count that move twice.
    const bool beginReport =
        beginFrame_ == engine::Time::frameCount() && OnScreen(eventData.position) == startPosition;
    beginFrame_ = -1;
    _PointerEventData = eventData;
    if (!beginReport) dela += eventData.delta;
    if (draging) {
        OnDragEvent.Raise(eventData);
        return;
    }
    if (engine::Vector3::Distance(startPosition, OnScreen(eventData.position)) <= DragDistance()) return;
    draging = true;
    // The start event carries the whole movement so far, so moves of 12 and 11 pixels arrive as 23
    // and nothing is lost to the threshold.
    eventData.delta = dela;
    _PointerEventData = eventData;
    OnStartDragEvent.Raise(eventData);
}

void TarnwickEventTrigger::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_PointerEventData) return;
    EndDrag(eventData);
}

void TarnwickEventTrigger::EndDrag(engine::PointerEventData& eventData) {
    _PointerEventData.reset();
    if (draging) OnEndDragEvent.Raise(eventData);
    else OnPointerClickEvent.Raise(eventData);
    // Kept to the frame's end, so a click reported after the drag is swallowed.
    DelayDo([this] { draging = false; });
}

void TarnwickEventTrigger::OnPointerClick(engine::PointerEventData& eventData) {
    if (!draging) OnPointerClickEvent.Raise(eventData);
}

void TarnwickEventTrigger::OnApplicationPause(bool paused) {
    if (paused || !_PointerEventData) return;
    // Copied first, because EndDrag empties the stored report before it raises the event.
    engine::PointerEventData last = *_PointerEventData;
    EndDrag(last);
}

// With a drag still open the flag stays, so its later end raises OnEndDragEvent and not a click.
void TarnwickEventTrigger::OnDisable() {
    // Its routines stop here, the frame-end clear with them.
    if (!_PointerEventData) draging = false;
}

}  // namespace Tarnwick::ScreenOrientations
