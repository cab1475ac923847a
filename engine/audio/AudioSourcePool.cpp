/*
 * Lends out AudioSources, reusing an idle one before creating another. The pool holds handles, so
 * sources() leaves out those whose object is gone.
 */
#include "engine/audio/AudioSourcePool.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<AudioSource*> AudioSourcePool::sources() const {
    std::vector<AudioSource*> out;
    for (const auto& h : sources_)
        if (AudioSource* s = h.get()) out.push_back(s);
    return out;
}

AudioSource* AudioSourcePool::Get() {
    // Nothing marks a source as taken: until the caller plays it or sets it looping, the next Get
    // returns the same one.
    for (AudioSource* s : sources())
        if (!s->loop() && !s->isPlaying()) return s;
    Transform* parent = parent_.get();
    // With a live parent the object is made in the parent's World; otherwise GameObject::Create
    // chooses.
    GameObject* go = parent ? parent->gameObject()->world().CreateGameObject("Audio Source")
                            : GameObject::Create("Audio Source");
    if (parent) go->transform()->SetParent(parent, false);
    AudioSource* source = go->AddComponent<AudioSource>();
    sources_.emplace_back(source);
    return source;
}

void AudioSourcePool::StopAll() {
    for (AudioSource* s : sources()) s->Stop();
}

}  // namespace engine
