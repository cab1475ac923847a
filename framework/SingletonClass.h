#pragma once
#include <memory>
#include <mutex>

namespace Tarnwick::Helpers {

// The base of a plain service with one instance, made on first use with T's
// parameterless constructor. Init runs once for each instance Get makes,
// after the instance is held, so an Init that reaches Get finds it.
// Holders of the returned pointer keep their instance alive past Dispose.
template <typename T>
class SingletonClass {
public:
    virtual ~SingletonClass() = default;

    static std::shared_ptr<T> Get() {
        std::lock_guard lock(mutex_);
        if (!instance_) {
            std::shared_ptr<T> made = std::make_shared<T>();
            instance_ = made;
            // Through the base: a T may keep its Init override protected.
            static_cast<SingletonClass&>(*made).Init();
        }
        return instance_;
    }

    // The next Get makes a new instance.
    static void Dispose() {
        std::lock_guard lock(mutex_);
        instance_.reset();
    }

protected:
    virtual void Init() {}

private:
    static inline std::shared_ptr<T> instance_;
    static inline std::recursive_mutex mutex_;
};

}  // namespace Tarnwick::Helpers
