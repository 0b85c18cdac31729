/*
 * Turns translation codes into texts and decides which language those texts come from. The first
 * lookup or OnStart, whichever comes earlier, runs the start-up choice, and the two button
 * handlers step on from there. The current code and the pointer to its texts are set only in
 * ChangeLanguage, so every switch announces and stores itself the same way. Lookups reach that
 * pointer through the static _instance, which attaching sets and detaching clears.
 */
#include "game/localisation/TranslationController.h"

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/localisation/TranslationNextLanguageButtonChannels.h"
#include "game/localisation/TranslationPreviousLanguageButtonChannels.h"
#include "game/localisation/TranslationTableFormat.h"

namespace pd {

std::string TranslationLookup::GetTranslatedString(const std::string& code) {
    TranslationController* controller = TranslationController::_instance;
    if (!controller) return code;
    if (!controller->_languageLoaded) controller->LoadSelectedLanguage();
    // Read after the load above, which may just have set it. It stays null when there is no table,
    // and each code then comes back as it is.
    const TranslationConfig::LanguageData* texts = controller->_currentLanguageData;
    if (!texts) return code;
    auto it = texts->find(code);
    return it == texts->end() ? code : it->second;
}

void TranslationController::OnAttach() {
    _instance = this;
    subscriptions().Add<&TranslationController::ChangeLanguageToNext>(
        TranslationNextLanguageButtonChannels::RequestNextLanguage, this);
    subscriptions().Add<&TranslationController::ChangeLanguageToPrevious>(
        TranslationPreviousLanguageButtonChannels::RequestPreviousLanguage, this);
}

void TranslationController::OnStart() { LoadSelectedLanguage(); }

// Clears the pointer only while it is still this controller's, so detaching an older controller
// after a newer one has attached leaves the newer one answering lookups.
void TranslationController::OnDetach() {
    // A lookup after the scene is gone must not reach a freed controller.
    if (_instance == this) _instance = nullptr;
}

void TranslationController::LoadSelectedLanguage() {
    if (_languageLoaded) return;
    // Set first: labels that look a text up while the change below is
    // announced must not start the choice again.
    _languageLoaded = true;
    if (!_config) {
        // The flag is already set, so later lookups do not come back here and repeat the error.
        Log::Error("TranslationController on \"" + gameObject().Path() +
                   "\" has no translation table; every text shows its code");
        return;
    }
    if (PlayerPrefs::HasKey(kLanguagePrefsKey)) {
        const std::string stored = PlayerPrefs::GetString(kLanguagePrefsKey);
        if (!stored.empty()) {
            ChangeLanguage(stored);
            return;
        }
        // An int or an empty text is no language code: choose as on a first start.
        Log::Warning(std::string("TranslationController: the stored \"") + kLanguagePrefsKey +
                     "\" is not a language code; choosing by the device language");
    }
    const SystemLanguage device = Application::systemLanguage();
    // The first entry for the device language wins, so the order of expectedLanguages matters when
    // a language is listed twice.
    for (const LanguageCodeEntry& entry : _config->expectedLanguages)
        if (entry.language == device) {
            ChangeLanguage(entry.code);
            return;
        }
    ChangeLanguage(kFallbackLanguageCode);
}

void TranslationController::ChangeLanguage(const std::string& languageCode) {
    // A copy: the argument may be the current code itself, and handlers of
    // the raise may change the language again.
    const std::string code = languageCode;
    _currentLanguageId = code;
    // Must be in place before the raise: handlers look their texts up at once and would otherwise
    // get the old language. Only the address is kept, so the map it points to has to outlive its
    // use here.
    if (_config) _currentLanguageData = &_config->GetLanguageData(code);
    LanguageChanged.Raise(code);
    PlayerPrefs::SetString(kLanguagePrefsKey, code);
}

// The comparison is exact, case included: "EN-US" does not match "en-us".
std::optional<int> TranslationController::IndexOf(const std::vector<std::string>& languages, const std::string& code) {
    for (size_t k = 0; k < languages.size(); ++k)
        if (languages[k] == code) return static_cast<int>(k);
    return std::nullopt;
}

void TranslationController::ChangeLanguageToNext() {
    // A request that arrives before the first language choice is dropped, as there is no code to
    // step from.
    if (!_config || !_currentLanguageId) return;
    const std::vector<std::string>& languages = _config->GetSupportedLanguages();
    const std::optional<int> k = IndexOf(languages, *_currentLanguageId);
    if (!k) return;
    // With three languages, index 2 gives (2 + 1) % 3 = 0, the first. The size cannot be zero
    // here, because the code was found in the list.
    ChangeLanguage(languages[static_cast<size_t>(*k + 1) % languages.size()]);
}

void TranslationController::ChangeLanguageToPrevious() {
    if (!_config || !_currentLanguageId) return;
    const std::vector<std::string>& languages = _config->GetSupportedLanguages();
    const std::optional<int> k = IndexOf(languages, *_currentLanguageId);
    if (!k) return;
    // Index 0 is handled apart because 0 - 1 cast to size_t would be a huge index. With three
    // languages, 0 goes to 2 and 2 goes to 1.
    ChangeLanguage(languages[*k == 0 ? languages.size() - 1 : static_cast<size_t>(*k - 1)]);
}

}  // namespace pd
