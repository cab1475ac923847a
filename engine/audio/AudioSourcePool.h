#pragma once
#include "engine/scene/Object.h"

#include <vector>

namespace engine {

class AudioSource;
class Transform;

// Sources kept under one parent, each on its own child "Audio Source". Get
// hands out the first that is neither looping nor playing and adds one when
// all are busy; the pool only grows.
class AudioSourcePool {
public:
    explicit AudioSourcePool(Transform* parent) : parent_(parent) {}

    AudioSource* Get();
    void StopAll();
    // Live sources, in the order they were made.
    std::vector<AudioSource*> sources() const;

private:
    Handle<Transform> parent_;
    std::vector<Handle<AudioSource>> sources_;
};

}  // namespace engine
