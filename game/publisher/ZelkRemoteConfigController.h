#pragma once

#include "engine/core/Channel.h"

namespace pd {

class ZelkRemoteConfigController {
public:
    /// True when the remote values arrive, false at the time-out or when a stored override is used.
    static inline Channel<bool> RemoteConfigLoaded{"ZelkRemoteConfigController.RemoteConfigLoaded"};
};

}  // namespace pd
