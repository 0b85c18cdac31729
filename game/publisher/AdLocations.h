#pragma once
// The named places where the game asks for an interstitial advert.

namespace pd {

struct AdLocations {
    /// Requested after every stage, won or lost.
    static constexpr const char* INTER_STAGE_FINISHED = "Inter_StageFinished";
    /// A second location; nothing requests it yet.
    static constexpr const char* INTER_SEGMENT_FINISHED = "Inter_SegmentFinished";
};

}  // namespace pd
