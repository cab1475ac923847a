/*
 * Sets up a page of sample widgets in Start, finding each by its path below this object. The
 * widgets' callbacks report back into captions, which all go through SetText. The two toggle flags
 * are the state kept here between callbacks; the countdown, toggles and stars reach the section
 * through a handle, while the hold and repeat buttons register it as the owner of their callbacks.
 */
#include "ui_kit/LabelsGallerySection.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Text.h"
#include "framework/MySystemHelper.h"
#include "framework/TransformExtension.h"
#include "progression/BoosterConfig.h"
#include "progression/BoosterHelper.h"
#include "ui_kit/NumberUI.h"
#include "ui_kit/RichText.h"
#include "ui_kit/UIGrayLabel.h"
#include "ui_kit/UILabel.h"
#include "ui_kit/UILongButton.h"
#include "ui_kit/UIRateStar.h"
#include "ui_kit/UIRemainLabel.h"
#include "ui_kit/UIRepeatButton.h"
#include "ui_kit/UIToggle.h"

#include <memory>
#include <utility>

namespace Tarnwick::UI::UIs {

using Extensions::TransformExtension;

void LabelsGallerySection::Start() {
    Labels();
    Countdown();
    Toggles();
    Stars();
    Buttons();
}

void LabelsGallerySection::Labels() const {
    const engine::Transform* root = transform();
    TransformExtension::FindType<UILabel>(root, "labels/grey_label", [](UILabel* l) { l->SetGray(true); });
    TransformExtension::FindType<UIGrayLabel>(root, "labels/grey_shadow_label",
                                              [](UIGrayLabel* l) { l->SetGray(true); });
    TransformExtension::FindType<RichText>(root, "labels/rich_text", [this](RichText* r) { r->text(markup); });
    // Both counters show the same `booster_number`; only the booster id differs.
    for (auto [path, id] : {std::pair{"numbers/coins/count", BoosterHelper::booster_coins},
                            std::pair{"numbers/wands/count", BoosterHelper::booster_magic}}) {
        BoosterConfig booster;
        booster.booster = id;
        booster.number = booster_number;
        // The lambda holds `booster` by reference, so it has to run before this round of the loop
        // ends.
        TransformExtension::FindType<NumberUI>(root, path, [&booster](NumberUI* n) { n->UpdateNumberUI(booster); });
    }
}

// Callbacks held by the widgets below end with the section, not with them.
void LabelsGallerySection::Countdown() {
    UIRemainLabel* remain = nullptr;
    // Without the label no countdown starts and its caption stays as it is.
    if (!TransformExtension::FindType(transform(), "numbers/countdown/label", remain)) return;
    engine::Handle<LabelsGallerySection> self(this);
    // The label gets a fixed end time, by default three seconds from now, instead of a number of
    // seconds left.
    remain->SetString(
        "Ends in {0}", MySystemHelper::Now().AddSeconds(countdown_seconds),
        [self] {
            if (auto* section = self.get()) section->SetText("numbers/countdown/caption", "Time is up");
        },
        nullptr);
}

void LabelsGallerySection::Toggles() {
    Toggle("controls/toggles/sound", &LabelsGallerySection::sound_);
    Toggle("controls/toggles/music", &LabelsGallerySection::music_);
    // Writes the caption for the starting flags, "Sound on, music off", before a toggle has been
    // touched.
    ShowToggles();
}

// "Default" shows the switch's off side.
void LabelsGallerySection::Toggle(const char* path, bool LabelsGallerySection::*flag) {
    engine::Handle<LabelsGallerySection> self(this);
    // `this` is used only for the starting state; the callback stored in the toggle goes through
    // `self`, because it can run after the section is gone.
    TransformExtension::FindType<UIToggle>(transform(), path, [this, self, flag](UIToggle* toggle) {
        // The flag is inverted on the way in and again on the way back: `sound_` true sets the
        // state to false, and a later report of true stores false.
        toggle->SetState(!(this->*flag), [self, flag](bool isDefault) {
            if (auto* section = self.get()) {
                section->*flag = !isDefault;
                section->ShowToggles();
            }
        });
    });
}

void LabelsGallerySection::ShowToggles() const {
    SetText("controls/toggles/caption",
            std::string("Sound ") + (sound_ ? "on" : "off") + ", music " + (music_ ? "on" : "off"));
}

void LabelsGallerySection::Stars() {
    UIRateStar* row = nullptr;
    if (!TransformExtension::FindType(transform(), "controls/stars/row", row)) return;
    engine::Handle<LabelsGallerySection> self(this);
    auto caption = [self](int n) {
        if (auto* section = self.get())
            section->SetText("controls/stars/caption", "Rated " + std::to_string(n) + " of 5");
    };
    row->OnStart(caption);
    row->UpdateNumber(stars);
    // Called by hand so that the starting value has its caption too: with `stars` 4 it reads
    // "Rated 4 of 5". The 5 is fixed text, not taken from the row.
    caption(stars);
}

void LabelsGallerySection::Buttons() {
    UILongButton* hold = nullptr;
    if (TransformExtension::FindType(transform(), "buttons/hold", hold)) {
        // These lambdas capture plain `this` and so depend on the owner given to Add to drop them
        // along with the section.
        hold->onClickUpdate.Add(this,
                                [this](int step) { SetText("buttons/hold_caption", "Step " + std::to_string(step)); });
        // Writes the same caption as the steps, so whichever event comes last stays visible.
        hold->onClick.Add(this, [this] { SetText("buttons/hold_caption", "Held!"); });
    }
    UIRepeatButton* repeat = nullptr;
    if (TransformExtension::FindType(transform(), "buttons/repeat", repeat)) {
        // The count lives on the heap because a lambda that is not mutable cannot change an int it
        // holds by value; copies of the callback also share it. The first click shows 1.
        auto count = std::make_shared<int>(0);
        repeat->onClick.Add(this, [this, count] { SetText("buttons/repeat_caption", std::to_string(++*count)); });
    }
}

void LabelsGallerySection::SetText(const std::string& path, const std::string& text) const {
    // The text is looked up anew on each call, so no pointer to a caption is kept that could go
    // stale.
    TransformExtension::FindType<engine::Text>(transform(), path, [&text](engine::Text* t) { t->SetText(text); });
}

}  // namespace Tarnwick::UI::UIs
