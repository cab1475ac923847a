#pragma once
#include "framework/DialogOnClickListener.h"

#include "engine/platform/phone/AndroidJava.h"

#include <functional>
#include <memory>
#include <string>

namespace Tarnwick::Helpers {

// The platform's native alert dialog, built through the bridge. Nothing in
// the game opens one; the desktop's bridge shows none.
class AlertDialog {
public:
    explicit AlertDialog(engine::AndroidJavaObject context);

    void setTitle(const std::string& title);
    void setMessage(const std::string& message);
    void setPositiveButton(const std::string& name, std::shared_ptr<DialogOnClickListener> confirmListener);
    void setNegativeButton(const std::string& name, std::shared_ptr<DialogOnClickListener> cancelListener);
    void create();
    void show();

    // A two-button dialog on the current activity; callAction hears true for
    // btn_ok, false for btn_cancel.
    static void Show(const std::string& title, const std::string& message, const std::string& btn_ok,
                     const std::string& btn_cancel, std::function<void(bool)> callAction);

private:
    engine::AndroidJavaObject activity;
    engine::AndroidJavaObject builder;  // the built dialog after create
};

}  // namespace Tarnwick::Helpers
