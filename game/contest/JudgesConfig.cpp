#include "game/contest/JudgesConfig.h"

#include <cmath>

#include "engine/config/TypeDescription.h"
#include "game/contest/JudgeView.h"

namespace pd {

namespace {

/// A judge template that names nothing would seat nobody.
Bound<std::vector<Template<JudgeView>>> EveryJudgeNamed() {
    return [](const std::vector<Template<JudgeView>>& judges) -> std::optional<std::string> {
        for (size_t i = 0; i < judges.size(); ++i)
            if (!judges[i]) return "entry " + std::to_string(i) + " is none";
        return std::nullopt;
    };
}

/// A time the judging timer can reach: finite and not negative.
Bound<std::vector<float>> ReachableTimes() {
    return [](const std::vector<float>& times) -> std::optional<std::string> {
        for (size_t i = 0; i < times.size(); ++i)
            if (!std::isfinite(times[i]) || times[i] < 0)
                return "entry " + std::to_string(i) + " must be a finite time of at least 0 seconds, is " +
                       FormatFloat(times[i]);
        return std::nullopt;
    };
}

}  // namespace

const TypeDescription& JudgesConfig::StaticDescription() {
    using C = JudgesConfig;
    static const TypeDescription d =
        TypeDescription::Of<C>("JudgesConfig")
            .Field("judges", &C::judges, {EveryJudgeNamed()})
            // One end time and at most five vote times: a sixth vote would
            // have no place among the five results.
            .Field("judgingTimings", &C::judgingTimings,
                   {Bounds::SizeBetween<float>(1, JudgingLimits::kMaxTimings), ReachableTimes()})
            .Field("canvasPositionLeft", &C::canvasPositionLeft)
            .Field("canvasRotationLeft", &C::canvasRotationLeft)
            .Field("canvasPositionRight", &C::canvasPositionRight)
            .Field("canvasRotationRight", &C::canvasRotationRight)
            .Field("canvasTargetScale", &C::canvasTargetScale)
            .Field("canvasScaleSpeed", &C::canvasScaleSpeed, {Bounds::NonNegative()})
            .Field("canvasMovementSpeed", &C::canvasMovementSpeed, {Bounds::NonNegative()})
            .Field("canvasRotationSpeed", &C::canvasRotationSpeed, {Bounds::NonNegative()})
            .Build();
    return d;
}

}  // namespace pd
