#pragma once
// The channels of ZelkRemoteConfigController, for the components that listen to them.

#include "engine/core/Channel.h"

namespace pd {

struct ZelkRemoteConfigControllerChannels {
    /// True when the remote values arrive, false at the time-out or when a stored override is used.
    static inline Channel<bool> RemoteConfigLoaded{"ZelkRemoteConfigController.RemoteConfigLoaded"};
};

}  // namespace pd
