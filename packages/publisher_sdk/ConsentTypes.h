#pragma once
// The consent enumerations of the publisher SDK.

#include "engine/config/EnumNames.h"

namespace pd {

/// Which consent form the SDK's remote settings ask for.
enum class ConsentFormType { None = 0, Gdpr = 1, Ccpa = 2, Other = 3 };
PD_ENUM_NAMES(ConsentFormType, {ConsentFormType::None, "None"}, {ConsentFormType::Gdpr, "Gdpr"},
              {ConsentFormType::Ccpa, "Ccpa"}, {ConsentFormType::Other, "Other"})

/// The consent the game sets; 1 is the consent for non-personalised ads.
enum class ConsentType { Personalized = 0, NonPersonalized = 1 };
PD_ENUM_NAMES(ConsentType, {ConsentType::Personalized, "Personalized"},
              {ConsentType::NonPersonalized, "NonPersonalized"})

}  // namespace pd
