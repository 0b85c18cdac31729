// Application control, the device language and the shared random generator.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Random.h"
#include "engine/app/SystemLanguage.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Checks that only plain web addresses are opened, that locale names and environment variables
// give the expected language, and that seeded random numbers are even and repeatable. The address
// and locale cases are tables of input and expected result, so a new case is mostly one more row.
// The environment case passes FakeGetenv as the lookup and swaps the map behind it for each row.
// Application and Random hold state that outlives a call, so the language is reset after it is set
// and the generator is seeded before its draws are compared.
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
    // Seven of the eight rows are refused and each logs one error, so adding a refused row means
    // raising this number too.
    EXPECT_EQ(f.log().Count(LogLevel::Error, "refused"), 7);
}

// Letter case does not matter, "_" and "-" both separate the region, and what follows "." or "@"
// is ignored. Chinese is the one language here whose second part changes the result. That part has
// to match whole: "zh_TW" is traditional, while "zh-twx" falls back to simplified.
TEST(SystemLanguageTest, ALocaleNameGivesItsLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"de-DE", SystemLanguage::German},
        {"pt_BR.UTF-8@latin", SystemLanguage::Portuguese},
        {"EN_us", SystemLanguage::English},
        {"nb_NO", SystemLanguage::Norwegian},
        {"uk", SystemLanguage::Ukrainian},
        {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-twx", SystemLanguage::ChineseSimplified},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
}

// The environment SystemLanguageFromEnvironment reads in the case below.
std::map<std::string, std::string> g_environment;
// Mirrors getenv: an absent name gives null, while a name set to "" gives an empty string, which
// lets the table tell the two apart. The pointer refers to text inside g_environment, so it is
// good only until the map is next assigned or cleared.
const char* FakeGetenv(const char* name) {
    auto it = g_environment.find(name);
    return it == g_environment.end() ? nullptr : it->second.c_str();
}

// LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE is then searched from left to right for a
// known entry, so "xx:pl_PL:en" gives Polish, unless the chosen locale is C or POSIX, which gives
// Unknown whatever LANGUAGE says.
TEST(SystemLanguageTest, TheLocaleEnvironmentIsReadInTheUsualOrder) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        SystemLanguage language;
    } cases[] = {
        {"nothing set", {}, SystemLanguage::Unknown},
        {"LANG alone", {{"LANG", "fr_FR.UTF-8"}}, SystemLanguage::French},
        {"LC_MESSAGES over LANG", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, SystemLanguage::German},
        {"LC_ALL over both",
         {{"LANG", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "it_IT"}},
         SystemLanguage::Italian},
        {"an empty LC_ALL counts as unset", {{"LANG", "fr_FR"}, {"LC_ALL", ""}}, SystemLanguage::French},
        {"LANGUAGE over the locale", {{"LANG", "fr_FR"}, {"LANGUAGE", "es:en"}}, SystemLanguage::Spanish},
        {"LANGUAGE's first known entry", {{"LANG", "fr_FR"}, {"LANGUAGE", "xx:pl_PL:en"}}, SystemLanguage::Polish},
        {"LANGUAGE without a known entry", {{"LANG", "fr_FR"}, {"LANGUAGE", "xx:yy"}}, SystemLanguage::French},
        {"LANGUAGE with no locale set", {{"LANGUAGE", "nl"}}, SystemLanguage::Dutch},
        {"a C locale ignores LANGUAGE", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, SystemLanguage::Unknown},
        {"POSIX in LC_ALL", {{"LANG", "fr_FR"}, {"LC_ALL", "POSIX"}}, SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        // Assigning the whole map drops the previous row's variables, so no row depends on the one
        // before it.
        g_environment = c.environment;
        EXPECT_EQ(SystemLanguageFromEnvironment(&FakeGetenv), c.language) << c.name;
    }
    g_environment.clear();
}

TEST(SystemLanguageTest, MembersAreNamedForConfigFiles) {
    SystemLanguage l = SystemLanguage::Unknown;
    EXPECT_TRUE(EnumFromName("french", l));
    EXPECT_EQ(l, SystemLanguage::French);
    EXPECT_EQ(EnumName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    // A name that is not found must leave the output argument as it was, so a caller can preset a
    // default.
    EXPECT_FALSE(EnumFromName("Klingon", l));
    EXPECT_EQ(l, SystemLanguage::French);
    Application::SetSystemLanguage(SystemLanguage::Greek);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Greek);
    // The language set above is shared by the whole process, so it is put back for later tests.
    Application::Reset();
}

TEST(RandomTest, RangeIsUniformAndASeedRepeatsTheSequence) {
    // With a fixed seed the draws are the same on each run, so the statistical check below cannot
    // fail now and then by chance.
    Random::Seed(42);
    std::array<int, 5> counts{};
    const int draws = 50000;
    for (int i = 0; i < draws; ++i) {
        const int v = Random::Range(5);
        // These assertions end the test before a value out of range could index outside counts.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++counts[static_cast<size_t>(v)];
    }
    // Chi-square with 4 degrees of freedom: 18.47 is the 0.1 % point.
    double chi = 0;
    // Each of the five values is expected 10000 times. A count of 10100, for example, adds 100 *
    // 100 / 10000 = 1 to the sum.
    for (int c : counts) chi += (c - draws / 5.0) * (c - draws / 5.0) / (draws / 5.0);
    EXPECT_LT(chi, 18.47);

    Random::Seed(7);
    const int a = Random::Range(1000), b = Random::Range(1000);
    const float f = Random::Value();
    Random::Seed(7);
    // The calls repeat in the same order as above, two ranges and then a value, because each draw
    // moves the shared sequence on.
    EXPECT_EQ(Random::Range(1000), a);
    EXPECT_EQ(Random::Range(1000), b);
    EXPECT_EQ(Random::Value(), f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
    // A range of 0 holds no valid number, yet it gives 0, just as a range of 1 does.
    EXPECT_EQ(Random::Range(0), 0);
    EXPECT_EQ(Random::Range(1), 0);
}

}  // namespace
}  // namespace pd
