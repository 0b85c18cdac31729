/*
 * Holds one line of UTF-8 text that is edited at its end, and mirrors it into an optional label.
 * SetText and SetTextWithoutNotify go through Store, which cuts and compares, while OnTick changes
 * _text directly; either way the label is updated before listeners hear of it. Focus, Blur and
 * OnDetach keep _focused and the shared _focusedField in step.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/TextLabel.h"

namespace pd {

namespace {
// Continuation bytes have the form 10xxxxxx. In C3 A9 (é) the mask gives C0 for the first byte and
// 80 for the second, so only the second is one.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Appends `cp` as UTF-8; false for values that are not characters.
bool AppendUtf8(std::string& s, unsigned cp) {
    // Surrogate halves are not characters on their own and have no valid UTF-8 form.
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        return false;
    }
    return true;
}

// Removes the last code point (with its continuation bytes).
void PopUtf8(std::string& s) {
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// Cuts `s` after `limit` code points.
void CutUtf8(std::string& s, int limit) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Stops at the first byte of the code point after the limit, so no character is split.
        // "aéb" with limit 2 is cut at byte 3 and leaves "aé".
        if (count++ == limit) {
            s.resize(i);
            return;
        }
    }
}
}  // namespace

// textComponent still points to the source's label here; RemapReferences gets to translate it
// afterwards.
InputField::InputField(const InputField& o)
    : Selectable(o), characterLimit(o.characterLimit), textComponent(o.textComponent), _text(o._text) {}

int InputField::CodePointCount(const std::string& s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

bool InputField::Store(std::string t) {
    // The cut comes before the comparison, so giving "abcd" to a field with limit 3 that holds
    // "abc" is no change.
    if (characterLimit > 0) CutUtf8(t, characterLimit);
    if (t == _text) return false;
    _text = std::move(t);
    SyncLabel();
    return true;
}

void InputField::Notify() {
    // A copy, so listeners that edit the field see consistent values.
    const std::string value = _text;
    onValueChanged.Raise(value);
}

void InputField::SetText(std::string t) {
    if (Store(std::move(t))) Notify();
}

void InputField::SetTextWithoutNotify(std::string t) { Store(std::move(t)); }

void InputField::SyncLabel() {
    if (textComponent) textComponent->text = _text;
}

void InputField::Focus() {
    if (!IsAttached() || _focused) return;
    if (_focusedField) _focusedField->Blur();
    _focused = true;
    _focusedField = this;
}

void InputField::Blur() {
    if (!_focused) return;
    // Cleared before onEndEdit is raised, so a listener that calls Blur again returns at once
    // instead of recursing.
    _focused = false;
    if (_focusedField == this) _focusedField = nullptr;
    const std::string value = _text;
    onEndEdit.Raise(value);
}

void InputField::OnTick() {
    // A focused field that is not interactable keeps its focus but ignores the keys.
    if (!_focused || !IsInteractable()) return;
    for (unsigned cp : Input::typedText()) {
        if (cp < 0x20 || cp == 0x7F) continue;
        // Counted anew for each character, since a listener may have changed the text or the
        // limit.
        if (characterLimit > 0 && CodePointCount(_text) >= characterLimit) break;
        std::string next = _text;
        if (!AppendUtf8(next, cp)) continue;
        _text = std::move(next);
        SyncLabel();
        Notify();
        if (!_focused) return;  // a listener ended the edit
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !_text.empty()) {
        PopUtf8(_text);
        SyncLabel();
        Notify();
        if (!_focused) return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) Blur();
}

void InputField::OnDetach() {
    Selectable::OnDetach();
    // Gone with its object: no end-of-edit call into a scene being torn down.
    _focused = false;
    if (_focusedField == this) _focusedField = nullptr;
}

void InputField::OnEnabledChanged() {
    // Unlike OnDetach, disabling ends the edit normally and raises onEndEdit.
    if (!enabled()) Blur();
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(textComponent);
}

}  // namespace pd
