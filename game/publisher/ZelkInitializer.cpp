/*
 * Attaching the component runs the SDK's setup; nothing happens on later ticks.
 */
#include "game/publisher/ZelkInitializer.h"

#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

void ZelkInitializer::OnAttach() { PublisherSdk::Setup(); }

}  // namespace pd
