#pragma once
// The settings window's links to the publisher's legal pages. A click opens
// the button's page in the device's browser (headless runs record the
// address); the game neither waits for nor checks the result. The address
// is the publisher website of the SDK's settings and the page's fixed path.

#include <string>

#include "game/widgets/ClickRelay.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

class ZelkLegalPageButton : public ClickRelay {
public:
    void OnButtonClicked() override { PublisherSdk::OpenLegalPage(_page); }
    /// The page's address.
    std::string address() const { return PublisherSdk::LegalPageAddress(_page); }

protected:
    explicit ZelkLegalPageButton(LegalPage page) : _page(page) {}
    ZelkLegalPageButton(const ZelkLegalPageButton&) = default;

private:
    LegalPage _page;
};

/// Opens "/website-privacy-policy/" on the publisher's website.
class ZelkPrivacyPolicyButton : public ZelkLegalPageButton {
    PD_COMPONENT(ZelkPrivacyPolicyButton)
public:
    ZelkPrivacyPolicyButton() : ZelkLegalPageButton(LegalPage::PrivacyPolicy) {}
};

/// Opens "/orvane-site-terms-of-use/" on the publisher's website.
class ZelkTermsOfUseButton : public ZelkLegalPageButton {
    PD_COMPONENT(ZelkTermsOfUseButton)
public:
    ZelkTermsOfUseButton() : ZelkLegalPageButton(LegalPage::TermsOfUse) {}
};

}  // namespace pd
