#include "engine/core/Subscriptions.h"

namespace pd {

void Subscriptions::Clear() {
    // Swapped out first, so the list is already empty while the removals run.
    std::vector<Entry> entries;
    entries.swap(_entries);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->channel->Remove(it->subscriber);
}

}  // namespace pd
