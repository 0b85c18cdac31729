#pragma once
// A one-line text field edited with the keyboard.
//
// - A tap focuses it; a press anywhere else (other UI, 3D objects, nothing)
//   blurs it. At most one field is focused at a time.
// - While focused and interactable, every tick: the code points typed this
//   frame (Input::typedText()) are appended one by one, control characters
//   skipped; then Backspace deletes the last UTF-8 character; then Return
//   blurs. Each change is one edit.
// - Every edit, and every SetText() that changes the text, raises
//   onValueChanged with the new text; SetTextWithoutNotify() does not.
// - characterLimit (code points, 0 = none) drops typed characters beyond it
//   and cuts texts given to SetText()/SetTextWithoutNotify().
// - Blurring raises onEndEdit with the text.

#include <string>

#include "engine/core/Channel.h"
#include "engine/ui/Selectable.h"

namespace pd {

class InputField : public Selectable {
    PD_COMPONENT(InputField)
public:
    InputField() = default;
    /// A copy has the authored fields and the text, no listeners, no focus.
    InputField(const InputField& o);

    /// Most code points the text may hold; 0 (default) = no limit; below 0 counts as 0.
    int characterLimit = 0;
    /// Shows the text (kept equal to text() on every change); may be nullptr.
    TextLabel* textComponent = nullptr;
    /// Raised after every edit and every SetText() that changes the text.
    Listeners<const std::string&> onValueChanged;
    /// Raised with the text when the field loses focus.
    Listeners<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    /// Sets the text (cut to characterLimit); notifies when it changed.
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);

    bool focused() const { return _focused; }
    /// Focuses this field, blurring any other. Ignored while not attached.
    void Focus();
    /// Drops the focus (raises onEndEdit); nothing when not focused.
    void Blur();
    /// The focused field, or nullptr.
    static InputField* focusedField() { return _focusedField; }

    void RemapReferences(const CloneMap& map) override;

    /// The number of UTF-8 code points in `s` (continuation bytes not counted).
    static int CodePointCount(const std::string& s);

protected:
    void OnAttach() override { SyncLabel(); }
    void OnTick() override;
    void OnDetach() override;
    void OnEnabledChanged() override;
    void OnTapped() override { Focus(); }

private:
    bool Store(std::string t);  // cuts, stores, mirrors; true when changed
    void Notify();
    void SyncLabel();

    std::string _text;
    bool _focused = false;
    static inline InputField* _focusedField = nullptr;
};

}  // namespace pd
