#pragma once
// Stand-in for the publisher's SDK: the parts the game calls. Its events
// are delivered on the frame thread; subscribers follow the channel rules
// (subscribe when attached, remove the same pair when detached).
//
// Consent: after set-up the SDK reports which consent form applies
// (RemoteConsentModeReady); the game answers with SetCustomConsent.

#include <vector>

#include "engine/config/EnumNames.h"
#include "engine/core/Channel.h"

namespace pd {

/// Which consent form the SDK's remote settings ask for.
enum class ConsentFormType { None = 0, Gdpr = 1, Ccpa = 2, Other = 3 };
PD_ENUM_NAMES(ConsentFormType, {ConsentFormType::None, "None"}, {ConsentFormType::Gdpr, "Gdpr"},
              {ConsentFormType::Ccpa, "Ccpa"}, {ConsentFormType::Other, "Other"})

/// The consent the game sets; 1 is the consent for non-personalised ads.
enum class ConsentType { Personalized = 0, NonPersonalized = 1 };
PD_ENUM_NAMES(ConsentType, {ConsentType::Personalized, "Personalized"},
              {ConsentType::NonPersonalized, "NonPersonalized"})

class PublisherSdk {
public:
    /// Raised with the consent form type once remote consent settings are known.
    static inline Listeners<ConsentFormType> RemoteConsentModeReady{"PublisherSdk.RemoteConsentModeReady"};

    /// Raised with true when the game's music should pause (the page is
    /// hidden, the window is iconified) and with false when it may go on.
    static inline Listeners<bool> PauseGameMusic{"PublisherSdk.PauseGameMusic"};

    static void SetCustomConsent(ConsentType type);
    /// Every consent set so far, oldest first (for checks and the overlay).
    static const std::vector<ConsentType>& customConsentHistory() { return _consents; }

    /// Back press offered to the SDK first: true when the SDK handled it.
    static bool OnBackPressed();
    /// Whether the SDK consumes back presses (settings, tests).
    static void SetConsumesBackPress(bool consumes) { _consumesBack = consumes; }

    static void Reset();

private:
    static inline std::vector<ConsentType> _consents;
    static inline bool _consumesBack = false;
};

}  // namespace pd
