#pragma once

namespace engine {

class Graphic;
class ScrollRect;
class Selectable;
class TemplateFields;
class Text;

// Registers the engine's UI components (Canvas, Image, Text, Button, ...) with
// their template properties in the ComponentRegistry. Start-up calls it once
// before any template is built; calling it again does nothing.
void RegisterUiComponents();

// The template properties of the engine's types, for types derived from them
// that register under their own names.
void GraphicTemplateFields(Graphic& graphic, TemplateFields& fields);
void TextTemplateFields(Text& text, TemplateFields& fields);
void ScrollRectTemplateFields(ScrollRect& scroll, TemplateFields& fields);
// A Button's too: a Button adds no properties of its own.
void SelectableTemplateFields(Selectable& selectable, TemplateFields& fields);

}  // namespace engine
