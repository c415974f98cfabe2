#pragma once
// A one-line text field. A click focuses it; typed characters (Input::InjectText or the
// frontend's text events) and Backspace edit it while it is focused. Editing ends with
// Enter, with Escape (which first puts back the text it had when focused), when the
// pointer is pressed anywhere else, when a button is pressed, or from code; then
// `onEndEdit` receives the text. The text shows in `textComponent`; `placeholder` is
// shown while the text is empty.
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/input/Key.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    Event<std::string> onEndEdit;
    Event<std::string> onValueChanged;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the character limit) and raises onValueChanged when it changed.
    void setText(std::string text);
    // 0: no limit; counted in characters (UTF-8 code points).
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit) { characterLimit_ = limit > 0 ? limit : 0; }

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    bool isFocused() const;
    // Focuses the field (when interactable), ending another field's editing.
    void ActivateInputField();
    // Ends the editing if focused: onEndEdit runs.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { Show(); }
    void OnDisable() override;

    // ---- from the input system while focused
    void HandleText(std::string_view utf8);
    void HandleKey(Key key);
    void HandleFocus();
    void HandleBlur();

private:
    void Show();
    std::string Limited(std::string text) const;

    std::string text_;
    std::string beforeEdit_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace engine
