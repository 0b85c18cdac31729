/*
 * Logs how many objects and subscriptions are alive after a frame that spawned a stage. Two
 * channel handlers only note the stage and the item during the frame; AfterFrame, which must be
 * called once the frame is over, does the counting and clears the note.
 */
#include "apps/paintduel/LiveCountReporter.h"

#include "engine/app/Log.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Channel.h"
#include "engine/scene/Scene.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

namespace {

// Counts `o` itself and its whole subtree, so a leaf gives 1.
long CountObjects(const GameObject& o) {
    long n = 1;
    for (const auto& child : o.children()) n += CountObjects(*child);
    return n;
}

}  // namespace

LiveCounts LiveCounts::Now() {
    LiveCounts counts;
    if (const Scene* scene = SceneManager::activeScene())
        for (const auto& root : scene->roots()) counts.objects += CountObjects(*root);
    ChannelBase::ForEachLive([&counts](const ChannelBase& c) {
        ++counts.channels;
        counts.subscriptions += c.SubscriberCount() - 1;
    });
    return counts;
}

LiveCountReporter::LiveCountReporter() {
    _subscriptions.Add<&LiveCountReporter::OnStageSpawned>(StagesControllerChannels::RequestStageSpawn, this);
    _subscriptions.Add<&LiveCountReporter::OnItemSpawned>(DisplayControllerChannels::DisplayItemSpawnRequested, this);
}

void LiveCountReporter::OnStageSpawned(int stage, StageConfig*) {
    _pending = true;
    _stage = stage;
    // Keeps the previous stage's item out of the new line, so an item counts only when announced
    // after its stage.
    _itemId.clear();
}

void LiveCountReporter::OnItemSpawned(DisplayItemConfig* item) {
    if (item) _itemId = item->itemId;
}

void LiveCountReporter::AfterFrame() {
    if (!_pending) return;
    // Two spawns in one frame give a single line, for the later stage.
    _pending = false;
    const LiveCounts counts = LiveCounts::Now();
    Log::Info("Live at stage " + std::to_string(_stage + 1) + " (item \"" + _itemId +
              "\"): " + std::to_string(counts.objects) + " objects, " + std::to_string(counts.subscriptions) +
              " subscriptions in " + std::to_string(counts.channels) + " channels");
}

}  // namespace pd
