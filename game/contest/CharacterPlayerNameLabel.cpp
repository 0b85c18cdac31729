/*
 * The first text comes from the preferences and later ones from the name channel, both written to
 * the label cached on attach.
 */
#include "game/contest/CharacterPlayerNameLabel.h"

#include "engine/app/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/CharactersController.h"

namespace pd {

void CharacterPlayerNameLabel::OnAttach() {
    _label = GetComponent<TextLabel>();
    // A missing label is reported once, here. The subscription below is made all the same, and the
    // handler's null check then drops each announced name.
    if (!_label)
        Log::Error("CharacterPlayerNameLabel on \"" + gameObject().Path() + "\" needs a TextLabel on its object");
    else
        _label->SetText(
            PlayerPrefs::GetString(CharactersController::kPlayerNameKey, CharactersController::kDefaultPlayerName));
    subscriptions().Add<&CharacterPlayerNameLabel::OnPlayerNameChanged>(CharactersControllerChannels::PlayerNameChanged,
                                                                        this);
}

void CharacterPlayerNameLabel::OnPlayerNameChanged(const std::string& playerName) {
    if (_label) _label->SetText(playerName);
}

}  // namespace pd
