// The bounds of the paint dab's settings in the painting config.

#include <gtest/gtest.h>

#include "engine/app/Log.h"
#include "engine/config/AssetDatabase.h"
#include "game/painting/PaintingConfig.h"

namespace pd {
namespace {

// Puts pairs of dab radius and hardness through the config validation and compares the reported
// field paths, in order, with the expected ones. The radius must be above 0 and at most 512; the
// hardness may be 0, 1 or between them.
TEST(PaintingConfigTest, TheDabRadiusAndHardnessMustStayInTheirRanges) {
    struct Case {
        const char* name;
        float radius, hardness;
        std::vector<std::string> problems;  // field paths with a problem
    } cases[] = {
        {"the defaults", 12, 0.3f, {}},
        {"the widest dab and both hardness ends", 512, 1, {}},
        {"a soft edge", 0.5f, 0, {}},
        {"no radius", 0, 0.3f, {"paintDecalRadius"}},
        {"wider than the canvas", 513, 0.3f, {"paintDecalRadius"}},
        {"hardness below 0", 9, -0.01f, {"paintDecalHardness"}},
        {"hardness above 1", 9, 1.5f, {"paintDecalHardness"}},
        {"both wrong", -1, 2, {"paintDecalRadius", "paintDecalHardness"}},
    };
    CaptureLogSink log;
    ScopedLogSink scoped(log);
    for (const Case& c : cases) {
        PaintingConfig config;
        config.paintDecalRadius = c.radius;
        config.paintDecalHardness = c.hardness;
        ConfigErrors errors;
        AssetDatabase::Validate(config, errors);
        std::vector<std::string> dabProblems;
        // The other settings keep their defaults and may report problems of their own, so only
        // paths starting with "paintDecal" are compared. The defaults in the first case must give
        // none of these.
        for (const ConfigError& e : errors.all())
            if (e.fieldPath.rfind("paintDecal", 0) == 0) dabProblems.push_back(e.fieldPath);
        EXPECT_EQ(dabProblems, c.problems) << c.name;
    }
}

}  // namespace
}  // namespace pd
