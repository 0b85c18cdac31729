#pragma once
// A scene for the publisher components: the SDK stand-in set up with given
// settings and pumped every frame, and a feature list made in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "packages/publisher_sdk/PublisherSdk.h"
#include "packages/publisher_sdk/PublisherSdkPump.h"
#include "tests/support/SceneFixture.h"

namespace pd::testing {

class PublisherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PublisherSdk::Reset();
        fixture.engine().AddSystem(&pump);
    }
    void TearDown() override {
        fixture.engine().RemoveSystem(&pump);
        PublisherSdk::Reset();
    }

    /// Sets the SDK up with `settings` (a settings file's text); the consent
    /// report stays off unless the settings name it.
    void StartSdk(const std::string& settings) {
        PublisherSdkSettings s;
        s.consentReportedAfter.reset();
        const auto problems = s.Apply(settings);
        ASSERT_TRUE(problems.empty()) << problems[0];
        PublisherSdk::Configure(s);
        PublisherSdk::Setup();
    }

    /// A feature list of (id, state) pairs.
    ZelkRemoteConfig& Features(std::vector<ZelkConfigurableFeature> features) {
        config.configurableFeatures = std::move(features);
        return config;
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (const auto& f : config.configurableFeatures) s.push_back(f.featureState);
        return s;
    }

    /// The log lines, as "[info] …" / "[warning] …", that start with one of `prefixes`.
    std::vector<std::string> LogLines(const std::vector<std::string>& prefixes = {"RemoteConfig", "SetDefault",
                                                                                  "Returning", "Can't"}) {
        std::vector<std::string> out;
        for (const auto& e : fixture.log().entries)
            for (const auto& p : prefixes)
                if (e.message.rfind(p, 0) == 0) {
                    out.push_back(Log::LevelPrefix(e.level) + e.message);
                    break;
                }
        return out;
    }

    /// Replaces the scene with a fresh one that is not live yet (the fixture's first one is not either).
    void NewScene() { SceneManager::Adopt(std::make_unique<Scene>("Test")); }

    SceneFixture fixture{/*live=*/false};
    PublisherSdkPump pump;
    ZelkRemoteConfig config;
};

}  // namespace pd::testing
