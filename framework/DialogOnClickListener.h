#pragma once
#include "engine/platform/phone/AndroidJava.h"

#include <functional>

namespace Tarnwick::Helpers {

// A native dialog's click listener implemented on our side.
class DialogOnClickListener : public engine::AndroidJavaProxy {
public:
    // The native dialog and the number of the pressed button.
    using OnClickDelegate = std::function<void(const engine::AndroidJavaObject& dialog, int which)>;

    explicit DialogOnClickListener(OnClickDelegate onClick)
        : engine::AndroidJavaProxy("android.content.DialogInterface$OnClickListener"),
          onClickDelegate(std::move(onClick)) {}

    void onClick(const engine::AndroidJavaObject& dialog, int which) {
        if (onClickDelegate) onClickDelegate(dialog, which);
    }
    engine::JavaValue Invoke(const std::string& method, const std::vector<engine::JavaValue>& args) override;

    OnClickDelegate onClickDelegate;
};

}  // namespace Tarnwick::Helpers
