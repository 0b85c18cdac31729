#pragma once
// --print-live: one log line at the start of every stage with what the
// process holds alive at that moment, so a long run can show that nothing
// piles up from stage to stage:
//
//   Live at stage 4 (item "cup"): 742 objects, 1315 subscriptions in 402 channels
//
// "At the start" is the end of the frame in which the stage was spawned:
// the objects the spawn replaced are freed by then. Objects are those of the
// open scene (every object of its tree, active or not); subscriptions are
// the entries of every live channel, its no-op entry left out (the game's
// channels, every window's own pair and every UI listener list). The two
// subscriptions the reporter itself holds are counted too: they are the
// same at every stage.

#include <string>

#include "engine/core/Subscriptions.h"

namespace pd {

class DisplayItemConfig;
class StageConfig;

/// What the process holds alive now.
struct LiveCounts {
    long objects = 0;
    long subscriptions = 0;
    long channels = 0;

    static LiveCounts Now();
};

class LiveCountReporter {
public:
    LiveCountReporter();
    /// After each frame: logs the counts when a stage was spawned in it.
    void AfterFrame();

private:
    void OnStageSpawned(int stage, StageConfig* config);
    void OnItemSpawned(DisplayItemConfig* item);

    Subscriptions _subscriptions;
    bool _pending = false;
    int _stage = 0;
    std::string _itemId;
};

}  // namespace pd
