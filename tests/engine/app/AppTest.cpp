// Application control and the shared random generator.

#include <gtest/gtest.h>

#include <array>

#include "engine/app/Application.h"
#include "engine/app/Random.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

TEST(ApplicationTest, OnlyPlainHttpsAddressesAreOpened) {
    testing::SceneFixture f;
    std::vector<std::string> opened;
    Application::SetOpenURLHook([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool passed;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a.com/x y", false},
        {"https://a.com/\";rm", false},
        {"HTTPS://example.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.passed) << c.url;
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_EQ(f.log().Count(LogLevel::Error, "refused"), 7);
}

TEST(ApplicationTest, TheSystemLanguageComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* tag;
    } cases[] = {{"de_DE.UTF-8", "de-de"},      {"en_US", "en-us"}, {"fr", "fr"}, {"C", ""}, {"POSIX", ""},
                 {"pt_BR.UTF-8@latin", "pt-br"}};
    for (const auto& c : cases) EXPECT_EQ(Application::LanguageTagFromLocale(c.locale), c.tag) << c.locale;
}

TEST(RandomTest, RangeIsUniformAndASeedRepeatsTheSequence) {
    Random::Seed(42);
    std::array<int, 5> counts{};
    const int draws = 50000;
    for (int i = 0; i < draws; ++i) {
        const int v = Random::Range(5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++counts[static_cast<size_t>(v)];
    }
    // Chi-square with 4 degrees of freedom: 18.47 is the 0.1 % point.
    double chi = 0;
    for (int c : counts) chi += (c - draws / 5.0) * (c - draws / 5.0) / (draws / 5.0);
    EXPECT_LT(chi, 18.47);

    Random::Seed(7);
    const int a = Random::Range(1000), b = Random::Range(1000);
    const float f = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(Random::Range(1000), a);
    EXPECT_EQ(Random::Range(1000), b);
    EXPECT_EQ(Random::Value(), f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
    EXPECT_EQ(Random::Range(0), 0);
    EXPECT_EQ(Random::Range(1), 0);
}

}  // namespace
}  // namespace pd
