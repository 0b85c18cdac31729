#include "packages/publisher_sdk/PublisherSdk.h"

#include <string>

#include "engine/app/Log.h"

namespace pd {

void PublisherSdk::SetCustomConsent(ConsentType type) {
    _consents.push_back(type);
    Log::Info(std::string("PublisherSdk: custom consent set to ") + std::string(EnumName(type)));
}

bool PublisherSdk::OnBackPressed() { return _consumesBack; }

void PublisherSdk::Reset() {
    _consents.clear();
    _consumesBack = false;
}

}  // namespace pd
