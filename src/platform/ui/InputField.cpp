/*
 * Holds a field's text and keeps its text component and placeholder in step with it. Typed text,
 * Backspace and Escape all go through setText(), which applies the limit, refreshes the display
 * and raises onValueChanged. Focus belongs to the input system: the field asks it to start or end
 * editing, and HandleFocus() and HandleBlur() do the field's part.
 */
#include "platform/ui/InputField.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace engine {

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ <= 0) return text;
    const std::vector<std::string_view> glyphs = SplitGlyphs(text);
    if (static_cast<int>(glyphs.size()) <= characterLimit_) return text;
    std::string out;
    // Appends whole glyphs, so the cut does not split a multi-byte character.
    for (int i = 0; i < characterLimit_; ++i) out += glyphs[static_cast<std::size_t>(i)];
    return out;
}

void InputField::setText(std::string text) {
    text = Limited(std::move(text));
    // Compared after the cut, so typing into a full field raises no event.
    if (text == text_) {
        Show();
        return;
    }
    // Stored and shown before the event, so a handler that reads the field sees the new text.
    text_ = std::move(text);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    if (t) t->setRichText(false);  // typed angle brackets are text, not tags
    Show();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

bool InputField::isFocused() const {
    const InputSystem* s = gameObject().scene().engine().findSystem<InputSystem>();
    return s && s->focusedField() == this;
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    engine().system<InputSystem>().Focus(*this);
}

void InputField::DeactivateInputField() {
    if (isFocused()) engine().system<InputSystem>().EndEditing();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::HandleFocus() {
    beforeEdit_ = text_;
}

void InputField::HandleBlur() {
    onEndEdit.Invoke(text_);
}

void InputField::HandleText(std::string_view utf8) {
    std::string add;
    for (std::string_view g : SplitGlyphs(utf8)) {
        if (g == "\n" || g == "\r") continue;  // one line
        add += g;
    }
    // One call for the whole input: "a", a newline and "b" append "ab" and raise at most one
    // change event.
    if (!add.empty()) setText(text_ + add);
}

void InputField::HandleKey(Key key) {
    switch (key) {
        case Key::Backspace: {
            const std::vector<std::string_view> glyphs = SplitGlyphs(text_);
            // Drops all bytes of the last character, two for an accented letter encoded in two.
            if (!glyphs.empty()) setText(text_.substr(0, text_.size() - glyphs.back().size()));
            break;
        }
        case Key::Escape:
            // The old text goes back before editing ends, so onEndEdit receives it and not the
            // abandoned edit.
            setText(beforeEdit_);
            DeactivateInputField();
            break;
        case Key::Enter:
            DeactivateInputField();
            break;
        default:
            break;
    }
}

}  // namespace engine
