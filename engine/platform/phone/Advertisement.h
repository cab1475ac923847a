#pragma once
#include "engine/platform/phone/AdTypes.h"

#include <memory>
#include <string>

namespace engine {

class AdsSdk;

// One advertisement of one format, made by an AdsSdk. Load it, wait for
// OnAdLoaded, Show it; after it closes it must be loaded again.
class Advertisement : public std::enable_shared_from_this<Advertisement> {
public:
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }
    bool IsLoaded() const { return state_ == State::Loaded; }
    bool IsShowing() const { return state_ == State::Showing; }

    void Load();
    void Show();
    // No reports after this; a shown ad is taken off the screen.
    void Destroy();

    AdEvents events;

private:
    friend class AdsSdk;
    Advertisement(AdsSdk& sdk, std::weak_ptr<bool> sdkAlive, AdFormat format, std::string unitId);

    AdsSdk* sdk_;
    std::weak_ptr<bool> sdkAlive_;
    AdFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
};

}  // namespace engine
