// The texts of the scene "Main" in every shipped language: every key a
// label of the scene uses has a text in each language, the game's font has
// a glyph for every character of the table, and the widest text of each
// label fits its rectangle at the reference resolution without shrinking.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "apps/paintduel/GameFont.h"
#include "engine/config/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/RevealingHintLabel.h"
#include "game/localisation/Translatable3DLabel.h"
#include "game/localisation/TranslatableUILabel.h"
#include "game/localisation/TranslationConfig.h"
#include "game/localisation/TranslationCurrentLanguageLabel.h"
#include "game/localisation/TranslationTableFormat.h"
#include "game/scenes/GameBoot.h"
#include "game/scenes/MainScene.h"
#include "game/stages/CurrentStageLabel.h"
#include "game/stages/NextStageLabel.h"
#include "game/stages/StageResultLabel.h"
#include "packages/text/TextLayout.h"
#include "packages/text/Utf8.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

const std::string kContent = PD_SOURCE_CONTENT_DIR;

/// A label of the scene and the texts it can show: per language, the
/// lookups it makes (a key, or a key with what the label adds to it).
struct LabelTexts {
    const TextLabel* label;
    std::string path;
    /// (key, text before the lookup's result, text after it)
    struct Use {
        std::string key, before, after;
    };
    std::vector<Use> uses;
};

class MainSceneTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameOptions options;
        options.contentDir = kContent;
        ASSERT_EQ(BootGame(options), 0);
        ASSERT_TRUE(BuildMainScene(fixture.scene(), AssetDatabase::Main(), kContent + "/layout/Main.json"));
        table = AssetDatabase::Main().Find<TranslationConfig>("TranslationConfig");
        ASSERT_NE(table, nullptr);
        CollectLabels();
    }
    void TearDown() override {
        fixture.scene().Unload();
        ShutdownGame();
    }

    /// Every label of the scene whose text comes from the table. Stage
    /// numbers are shown as the widest of three digits.
    void CollectLabels() {
        std::vector<GameObject*> objects;
        for (const auto& root : fixture.scene().roots()) Walk(*root, objects);
        for (GameObject* o : objects) {
            const TextLabel* label = o->GetComponent<TextLabel>();
            if (!label) continue;
            LabelTexts t{label, o->Path(), {}};
            if (auto* l = o->GetComponent<TranslatableUILabel>()) t.uses.push_back({l->translationCode, "", ""});
            if (auto* l = o->GetComponent<Translatable3DLabel>()) t.uses.push_back({l->translationCode, "", ""});
            if (o->GetComponent<TranslationCurrentLanguageLabel>()) t.uses.push_back({kLanguageNameKey, "", ""});
            if (auto* l = o->GetComponent<RevealingHintLabel>()) {
                t.uses.push_back({l->revealCode, "", ""});
                t.uses.push_back({l->continueCode, "", ""});
            }
            if (auto* l = o->GetComponent<StageResultLabel>()) {
                t.uses.push_back({l->successTranslationCode, "", ""});
                t.uses.push_back({l->failureTranslationCode, "", ""});
            }
            for (StageNumberLabel* l : {static_cast<StageNumberLabel*>(o->GetComponent<CurrentStageLabel>()),
                                        static_cast<StageNumberLabel*>(o->GetComponent<NextStageLabel>())}) {
                if (!l) continue;
                if (l->addPrefix && !l->prefixTranslationCode.empty())
                    t.uses.push_back({l->prefixTranslationCode, "", " 888"});
                else
                    stageNumbers.push_back({label, o->Path(), {{"", l->addPrefix ? "Level 888" : "888", ""}}});
            }
            if (!t.uses.empty()) labels.push_back(std::move(t));
        }
    }
    static void Walk(GameObject& o, std::vector<GameObject*>& out) {
        out.push_back(&o);
        for (const auto& c : o.children()) Walk(*c, out);
    }

    testing::SceneFixture fixture{/*live=*/false};
    TranslationConfig* table = nullptr;
    std::vector<LabelTexts> labels;
    std::vector<LabelTexts> stageNumbers;  // labels that look nothing up
};

TEST_F(MainSceneTextsTest, EveryKeyTheSceneUsesHasATextInEveryLanguage) {
    std::set<std::string> keys;
    for (const auto& l : labels)
        for (const auto& u : l.uses) keys.insert(u.key);
    EXPECT_GE(keys.size(), 15u) << "the scene's labels were not found";
    const auto& languages = table->GetSupportedLanguages();
    EXPECT_GE(languages.size(), 10u);
    for (const std::string& language : languages) {
        const auto& texts = table->GetLanguageData(language);
        for (const std::string& key : keys) {
            auto it = texts.find(key);
            if (it == texts.end())
                ADD_FAILURE() << language << ": no key " << key;
            else
                EXPECT_FALSE(it->second.empty()) << language << ": " << key << " is empty";
        }
    }
}

TEST_F(MainSceneTextsTest, TheGameFontHasAGlyphForEveryCharacterOfTheTable) {
    const std::string file = FindGameFontFile(kContent);
    ASSERT_FALSE(file.empty()) << "no font of content/text/Fonts.json is installed (tools/setup.sh does it)";
    auto face = text::FontFace::Load(file, nullptr);
    ASSERT_NE(face, nullptr) << file;
    for (const std::string& language : table->GetSupportedLanguages())
        for (const auto& [key, text] : table->GetLanguageData(language)) {
            std::vector<char32_t> codePoints;
            text::DecodeUtf8(text, codePoints);
            for (char32_t cp : codePoints)
                EXPECT_TRUE(face->HasGlyph(cp)) << file << " has no glyph for U+" << std::hex
                                                << static_cast<unsigned>(cp) << " in " << language << " " << key;
        }
}

TEST_F(MainSceneTextsTest, TheWidestTextOfEachLabelFitsItsRectAtTheReferenceResolution) {
    auto layout = LoadGameFont(kContent);
    ASSERT_NE(layout, nullptr) << "no font of content/text/Fonts.json is installed (tools/setup.sh does it)";
    ASSERT_GE(labels.size(), 15u);
    // Text keeps a little room from the rect's sides (a button's rounded edge).
    constexpr float kSideRoom = 8;
    // A label in the 3D scene has no rect: the judges' sign must fit the
    // front of their table (1.9 m wide), with room to spare at its ends.
    const Rect kSignBox{-0.7f, -0.15f, 1.4f, 0.3f};
    auto check = [&](const LabelTexts& l, const std::string& text, const std::string& language) {
        Rect box = kSignBox;
        if (!l.label->worldSpace) {
            box = l.label->GetComponent<RectTransform>()->GetWorldRect();
            box = Rect{box.x + kSideRoom, box.y, box.width - 2 * kSideRoom, box.height};
        }
        ASSERT_GT(box.width, 0) << l.path;
        ASSERT_GT(box.height, 0) << l.path;
        TextMesher::Layout out;
        layout->LayOut(text, l.label->fontSize, l.label->alignment, box, out);
        EXPECT_EQ(out.fontSize, l.label->fontSize)
            << l.path << " in " << language << ": \"" << text << "\" does not fit " << box.width << " x " << box.height
            << " at size " << l.label->fontSize;
    };
    for (const std::string& language : table->GetSupportedLanguages()) {
        const auto& texts = table->GetLanguageData(language);
        for (const auto& l : labels)
            for (const auto& u : l.uses) {
                auto it = texts.find(u.key);
                if (it != texts.end()) check(l, u.before + it->second + u.after, language);
            }
    }
    for (const auto& l : stageNumbers) check(l, l.uses[0].before, "any language");
}

}  // namespace
}  // namespace pd
