#pragma once
// The output of headless runs and tests: plays nothing, advances voices by
// game time so that sources know when a clip has ended, and records every
// start in History() (shared by every instance, kept until ClearHistory()).

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace pd {

class NullAudioOutput : public AudioOutput {
public:
    struct PlayRecord {
        float time = 0;                ///< game time of the start (Time::time())
        std::string sourceObjectName;  ///< the source's object
        std::string clipName;
        bool oneShot = false;
        float volume = 1;    ///< effective volume at the start
        bool muted = false;  ///< muted at the start
    };

    static const std::vector<PlayRecord>& History() { return _history; }
    static void ClearHistory() { _history.clear(); }

    void Start(Voice& voice) override;
    void Stop(Voice& voice) override;
    void Changed(Voice&) override {}
    void Advance(std::span<Voice* const> voices, float seconds) override;

private:
    static inline std::vector<PlayRecord> _history;
};

}  // namespace pd
