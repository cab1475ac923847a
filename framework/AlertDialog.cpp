/*
 * Drives Android's AlertDialog.Builder by method name through the Java bridge. Show is the whole
 * path: it fills in the builder, attaches two listeners, creates the dialog and shows it. A click
 * comes back through DialogOnClickListener::Invoke, which unpacks the Java arguments and calls the
 * C++ callback.
 */
#include "framework/AlertDialog.h"

namespace Tarnwick::Helpers {

engine::JavaValue DialogOnClickListener::Invoke(const std::string& method, const std::vector<engine::JavaValue>& args) {
    if (method != "onClick" || args.size() < 2) return {};
    const auto* dialog = std::get_if<engine::AndroidJavaObject>(&args[0]);
    const auto* which = std::get_if<int>(&args[1]);
    // A click without an integer button id is dropped, whereas a missing dialog is replaced by an
    // empty object.
    if (which) onClick(dialog ? *dialog : engine::AndroidJavaObject(), *which);
    return {};
}

AlertDialog::AlertDialog(engine::AndroidJavaObject context)
    : activity(std::move(context)), builder("android.app.AlertDialog$Builder", activity) {}

void AlertDialog::setTitle(const std::string& title) { builder.Call("setTitle", title); }
void AlertDialog::setMessage(const std::string& message) { builder.Call("setMessage", message); }

void AlertDialog::setPositiveButton(const std::string& name, std::shared_ptr<DialogOnClickListener> confirmListener) {
    builder.Call("setPositiveButton", name, std::shared_ptr<engine::AndroidJavaProxy>(std::move(confirmListener)));
}

void AlertDialog::setNegativeButton(const std::string& name, std::shared_ptr<DialogOnClickListener> cancelListener) {
    builder.Call("setNegativeButton", name, std::shared_ptr<engine::AndroidJavaProxy>(std::move(cancelListener)));
}

void AlertDialog::create() {
    // From here on calls go to the dialog instead of the builder, so texts and buttons have to be
    // set before create. If no object comes back, the builder stays and show goes to it.
    if (auto dialog = builder.Call("create").As<engine::AndroidJavaObject>()) builder = *dialog;
}

void AlertDialog::show() { builder.Call("show"); }

void AlertDialog::Show(const std::string& title, const std::string& message, const std::string& btn_ok,
                       const std::string& btn_cancel, std::function<void(bool)> callAction) {
    AlertDialog dialog(engine::AndroidBridge::CurrentActivity());
    dialog.setTitle(title);
    dialog.setMessage(message);
    // Shared by both listeners, which keep the callback alive after this function has returned.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(callAction));
    dialog.setPositiveButton(btn_ok, std::make_shared<DialogOnClickListener>([answer](const auto&, int) {
                                 if (*answer) (*answer)(true);
                             }));
    dialog.setNegativeButton(btn_cancel, std::make_shared<DialogOnClickListener>([answer](const auto&, int) {
                                 if (*answer) (*answer)(false);
                             }));
    dialog.create();
    dialog.show();
}

}  // namespace Tarnwick::Helpers
