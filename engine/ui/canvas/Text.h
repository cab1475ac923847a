#pragma once
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/TextAnchor.h"
#include "engine/ui/canvas/TextLayout.h"

#include <string>

namespace engine {

// A label. Lays its text out with the UI's fonts and draws glyph runs; a
// glyph its font lacks comes from the next face in the library's fallback
// order that has it, measured and drawn alike. The laid-out glyphs are
// readable for effects. Mesh effects see one quad per
// glyph (bottom-left, top-left, top-right, bottom-right).
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    const std::string& text() const { return text_; }
    virtual void SetText(std::string value);
    const std::string& font() const { return font_; }
    void SetFont(std::string name);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int v);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int v);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v);

    // The layout in the current rectangle (best fit applied).
    const TextLayoutResult& layout();
    const std::vector<TextGlyph>& glyphs() { return layout().glyphs; }
    // The size the text is drawn at (differs from fontSize under best fit).
    int resolvedFontSize();

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

    void SetColor(Color c) override;
    void AppendDrawCommands(UiDrawContext& ctx) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshStale() const override;

private:
    void Changed();
    std::vector<FontRef> FallbackOrder() const;
    TextLayoutResult LayoutAt(std::span<const FontRef> faces, int size, Rect rect, bool wrap, bool truncate) const;

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    bool richText_ = true;

    TextLayoutResult layout_;
    std::vector<FontRef> faces_;  // the faces layout_ was made with; its glyphs index them
    bool layoutDirty_ = true;
    Rect layoutRect_{};
    std::uint64_t layoutFonts_ = 0;
    int resolvedSize_ = 14;
};

}  // namespace engine
