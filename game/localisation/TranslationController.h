#pragma once
// Holds the current language: picks it at start-up (the stored choice, else
// the device language through the table's expectedLanguages, else "en-us"),
// steps through the table's languages on the two buttons' requests with
// wrap-around, stores every choice under "LANG", and answers the
// translation lookup of every label.
//
// LanguageChanged is raised after every change, before the code is stored;
// labels subscribed by then fetch their text again. A code the table lacks
// (a stored code whose column was removed) is still accepted: its texts are
// those of "en-us", while the announced and stored code stay as asked, and
// the next and previous requests then do nothing.
//
// One controller per scene. The static lookup reaches the controller
// attached last; when that one is detached the lookup has none and returns
// every code as it is.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/localisation/TranslationConfig.h"
#include "game/localisation/TranslationControllerChannels.h"
#include "game/localisation/TranslationLookup.h"
#include "packages/di/DiContainer.h"

namespace pd {

class TranslationController : public Component,
                              public TranslationControllerChannels,
                              public TranslationLookup,
                              public Injectable {
    PD_COMPONENT(TranslationController)
public:
    /// The preferences key holding the code of the language last chosen.
    static constexpr const char* kLanguagePrefsKey = "LANG";

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    /// Makes `languageCode` current: its texts (those of "en-us" when the
    /// table lacks it), LanguageChanged, then "LANG".
    void ChangeLanguage(const std::string& languageCode);
    /// The next language of the table, wrapping to the first; nothing when
    /// the current code is not one of the table's.
    void ChangeLanguageToNext();
    /// The previous language, wrapping to the last; same condition.
    void ChangeLanguageToPrevious();
    /// The start-up choice; runs at most once per controller.
    void LoadSelectedLanguage();

    /// The code last passed to ChangeLanguage; none before the first change.
    const std::optional<std::string>& currentLanguageId() const { return _currentLanguageId; }
    bool languageLoaded() const { return _languageLoaded; }
    /// The controller the lookup asks, or nullptr.
    static TranslationController* instance() { return _instance; }

protected:
    /// Becomes the lookup's controller and listens to the language buttons.
    void OnAttach() override;
    /// The start-up choice, unless a lookup made it already.
    void OnStart() override;
    /// Stops being the lookup's controller (if it still is).
    void OnDetach() override;

private:
    friend struct TranslationLookup;
    static std::optional<int> IndexOf(const std::vector<std::string>& languages, const std::string& code);

    static inline TranslationController* _instance = nullptr;
    TranslationConfig* _config = nullptr;
    std::optional<std::string> _currentLanguageId;
    const TranslationConfig::LanguageData* _currentLanguageData = nullptr;
    bool _languageLoaded = false;
};

}  // namespace pd
