/*
 * Keeps the program's list of loaded packs behind one mutex, with names lower-cased at each
 * search. Add appends at the end, so the list stays in load order. Remove and Clear take packs off
 * the list under the lock, then unload them once it is released.
 */
#include "engine/assets/PackRegistry.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackIndex.h"
#include "engine/core/Log.h"

namespace engine {

PackRegistry& PackRegistry::Global() {
    static PackRegistry registry;
    return registry;
}

bool PackRegistry::Add(std::shared_ptr<AssetPack> pack) {
    if (!pack) return false;
    std::lock_guard lock(mutex_);
    const std::string lower = PackIndex::Lower(pack->name());
    // The search and the push_back share one lock, so two threads adding the same name cannot both
    // succeed.
    for (const auto& p : packs_) {
        if (PackIndex::Lower(p->name()) == lower) {
            Log::Warning("pack " + pack->name() + " is already loaded");
            return false;
        }
    }
    packs_.push_back(std::move(pack));
    return true;
}

bool PackRegistry::Remove(std::string_view name) {
    std::shared_ptr<AssetPack> removed;
    {
        std::lock_guard lock(mutex_);
        const std::string lower = PackIndex::Lower(name);
        for (auto it = packs_.begin(); it != packs_.end(); ++it) {
            if (PackIndex::Lower((*it)->name()) == lower) {
                removed = *it;
                packs_.erase(it);
                break;
            }
        }
    }
    if (!removed) return false;
    // Unload runs without the lock: the mutex is not recursive, so an Unload that called back into
    // the registry would deadlock.
    removed->Unload();
    return true;
}

std::shared_ptr<AssetPack> PackRegistry::Find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const std::string lower = PackIndex::Lower(name);
    for (const auto& p : packs_) {
        if (PackIndex::Lower(p->name()) == lower) return p;
    }
    return nullptr;
}

std::vector<std::shared_ptr<AssetPack>> PackRegistry::All() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so callers can loop without the lock; a pack removed meanwhile stays alive
    // as an object but gets unloaded.
    return packs_;
}

void PackRegistry::Clear() {
    std::vector<std::shared_ptr<AssetPack>> old;
    {
        std::lock_guard lock(mutex_);
        old.swap(packs_);
    }
    for (auto& p : old) p->Unload();
}

}  // namespace engine
