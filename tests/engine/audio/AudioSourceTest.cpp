// AudioSource through the mixer and the null output: one-shots overlap and
// leave the main clip alone, mute does not pause, Play restarts, clips end
// or loop by game time, volumes and detaching.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/scene/Scene.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Drives an AudioSource through Play, PlayOneShot and changed settings, steps the scene, and
// checks the result in three places: the source, the mixer's list of voices, and the null output's
// history of started clips. Starting a clip adds a history record at once, while a changed mute or
// volume reaches a sounding voice only when a frame is stepped or ApplySettings is called. Time
// moves only when the fixture steps frames, so positions and clip ends can be worked out exactly.
// The history and the mixer are shared by the whole process, so the history is cleared before each
// test and a replaced output is put back.
std::shared_ptr<AudioClip> MakeClip(const std::string& name, float seconds) {
    // At 1000 samples a second one sample lasts a millisecond, so 0.5 seconds is 500 samples, all
    // of them silent.
    return std::make_shared<AudioClip>(name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

// The members depend on their order: the scene in f must exist before obj is created in it, and
// obj before src is added to it. The history reference is bound once and shows later plays without
// being fetched again.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { NullAudioOutput::ClearHistory(); }

    testing::SceneFixture f;
    GameObject& obj = f.scene().CreateObject("SFX");
    AudioSource& src = obj.AddComponent<AudioSource>();
    const std::vector<NullAudioOutput::PlayRecord>& history = NullAudioOutput::History();
};

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheMainClipAlone) {
    src.clip = MakeClip("Theme", 10);
    src.Play();
    f.StepFrames(6);
    src.PlayOneShot(MakeClip("TapPositive", 0.5f));
    f.StepFrames(6);
    src.PlayOneShot(MakeClip("TapNegative", 0.5f), 0.5f);

    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[1].clipName, "TapPositive");
    EXPECT_EQ(history[2].clipName, "TapNegative");
    EXPECT_TRUE(history[1].oneShot && history[2].oneShot);
    EXPECT_EQ(history[2].sourceObjectName, "SFX");
    // Two runs of 6 frames at 60 frames a second put the second tap at 0.2 seconds; the first one
    // started at 0.1.
    EXPECT_FLOAT_EQ(history[2].time, 12.0f / 60);
    EXPECT_EQ(src.playingOneShotCount(), 2) << "the second one-shot does not cut the first";
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.2f, 1e-5) << "one-shots do not restart the main clip";
    EXPECT_EQ(src.clip->name, "Theme");

    f.StepSeconds(0.45f);  // the first ends 0.5 s after its start
    EXPECT_EQ(src.playingOneShotCount(), 1);
    // The clock now stands at about 0.75 seconds, past the second tap's end at 0.7.
    f.StepSeconds(0.1f);
    EXPECT_EQ(src.playingOneShotCount(), 0);
    src.PlayOneShot(MakeClip("TapPurchase", 0.5f));
    EXPECT_EQ(src.playingOneShotCount(), 1);
    EXPECT_TRUE(src.isPlaying());
}

TEST_F(AudioSourceTest, MutingSilencesWithoutPausing) {
    src.clip = MakeClip("Theme", 3);
    src.mute = true;
    src.Play();
    EXPECT_TRUE(history.back().muted) << "a muted source still starts its clip";
    f.StepSeconds(0.5f);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.5f, 1e-4) << "muted voices advance";

    src.mute = false;
    // Setting mute only changes the source; its tick in this frame copies the value to the voice.
    f.StepFrames(1);
    ASSERT_EQ(AudioMixer::voices().size(), 1u);
    EXPECT_FALSE(AudioMixer::voices()[0]->muted) << "the change reaches the voice in the next tick";
    EXPECT_NEAR(src.time(), 0.5f + 1.0f / 60, 1e-4) << "unmuting goes on from where the clip got to";
    EXPECT_EQ(history.size(), 1u) << "nothing was restarted";

    src.mute = true;
    src.PlayOneShot(MakeClip("Tap", 0.1f));
    EXPECT_TRUE(history.back().muted);
}

// The Muter ticks after the source has already passed its settings on, so without the system the
// voice stays unmuted for that frame. With an AudioSystem in the engine, the late change still
// arrives in the same frame.
TEST_F(AudioSourceTest, TheAudioSystemAppliesChangesInTheFrameTheyAreMade) {
    // Mutes the source from a tick that runs after the source's own.
    class Muter : public Component {
        PD_COMPONENT(Muter)
    public:
        AudioSource* target = nullptr;

    protected:
        void OnTick() override { target->mute = true; }
    };
    src.clip = MakeClip("Theme", 3);
    src.Play();
    f.scene().CreateObject("Controller").AddComponent<Muter>().target = &src;
    for (bool withSystem : {false, true}) {
        src.mute = false;
        // The previous pass left the source muted, so both the field and the voice are set back
        // before the next one.
        src.ApplySettings();
        AudioSystem audio;
        if (withSystem) f.engine().AddSystem(&audio);
        f.StepFrames(1);
        // The engine was given the address of a local object, so it is removed before the pass
        // ends. The call is also made in the pass that never added it.
        f.engine().RemoveSystem(&audio);
        EXPECT_EQ(AudioMixer::voices()[0]->muted, withSystem) << (withSystem ? "with" : "without") << " the system";
    }
}

TEST_F(AudioSourceTest, PlayRestartsAndClipsEndOrLoopByGameTime) {
    src.clip = MakeClip("Jingle", 1);
    src.Play();
    f.StepSeconds(0.5f);
    src.Play();
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(src.time(), 0.0f) << "Play restarts from the beginning";
    // Counted from the restart this is 0.9 of 1 second. Without a restart the clip would be at 1.4
    // and already over.
    f.StepSeconds(0.9f);
    EXPECT_TRUE(src.isPlaying());
    f.StepSeconds(0.2f);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(AudioMixer::voices().empty());

    src.loop = true;
    src.Play();
    f.StepSeconds(2.25f);
    EXPECT_TRUE(src.isPlaying());
    // After 2.25 seconds a looping 1-second clip has wrapped twice and stands at 0.25.
    EXPECT_NEAR(src.time(), 0.25f, 1e-3);
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
}

// The clamp applies to the product of volume and scale, not to the scale itself. 0.5 * 3 plays at
// 1, but the scale of 3 is kept, so a later volume of 0.2 gives 0.6.
TEST_F(AudioSourceTest, VolumesAreClampedAndScaledPerOneShot) {
    src.volume = 0.5f;
    src.PlayOneShot(MakeClip("A", 1), 0.5f);
    src.PlayOneShot(MakeClip("B", 1), 3);
    src.volume = 2;
    src.clip = MakeClip("C", 1);
    src.Play();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_FLOAT_EQ(history[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(history[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(history[2].volume, 1.0f);

    src.volume = 0.2f;
    f.StepFrames(1);
    ASSERT_EQ(AudioMixer::voices().size(), 3u);
    const float expected[] = {0.1f, 0.6f, 0.2f};  // volume × each one-shot's scale; the main clip at volume
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(AudioMixer::voices()[static_cast<size_t>(i)]->volume, expected[i]) << i;
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAndDestroyingStopsEveryVoice) {
    GameObject tmpl("Music");
    auto& t = tmpl.AddComponent<AudioSource>();
    t.clip = MakeClip("Theme", 5);
    t.playOnAwake = true;
    t.loop = true;
    t.Play();  // a template never plays
    EXPECT_EQ(f.log().Count(LogLevel::Warning, "AudioSource on 'Music': Play on a source that is not in a live scene"),
              1);

    // The copy belongs to the live scene, so playOnAwake takes effect there once a frame has been
    // stepped.
    GameObject& music = f.scene().Instantiate(tmpl, nullptr);
    auto* copy = music.GetComponent<AudioSource>();
    f.StepFrames(1);
    EXPECT_TRUE(copy->isPlaying());
    copy->PlayOneShot(MakeClip("Tap", 1));
    EXPECT_EQ(AudioMixer::voices().size(), 2u);

    // Both the looping theme and the 1-second tap have time left, so an empty voice list after one
    // frame shows that destroying the object stopped them.
    Destroy(&music);
    f.StepFrames(1);
    EXPECT_TRUE(AudioMixer::voices().empty());
}

// An output reports the end of a voice by clearing playing in Advance, and the mixer answers with
// Stop. It also gets Start for voices taken over from the previous output and Stop for those
// handed on to the next.
TEST_F(AudioSourceTest, AnInstalledOutputReceivesEveryVoiceEvent) {
    // Appends one word per call; ends a voice after a fixed number of advances.
    class TraceOutput : public AudioOutput {
    public:
        std::string trace;
        void Start(Voice& v) override {
            trace += "start:" + v.clip->name + " ";
            v.playing = true;
        }
        void Stop(Voice& v) override { trace += "stop:" + v.clip->name + " "; }
        void Changed(Voice& v) override { trace += std::string(v.muted ? "muted:" : "unmuted:") + v.clip->name + " "; }
        void Advance(std::span<Voice* const> voices, float) override {
            for (Voice* v : voices)
                if (++advances == 3) v->playing = false;
        }
        // Counted over all voices and compared with exactly 3, so only the third advance ends a
        // voice and the one started later plays on.
        int advances = 0;
    };
    src.clip = MakeClip("Theme", 10);
    src.Play();  // on the null output
    TraceOutput out;
    struct Restore {
        // restore is declared after out and so destroyed before it, which means the mixer lets go
        // of the output while it still exists.
        ~Restore() { AudioMixer::SetOutput(nullptr); }
    } restore;  // also when an assertion ends the test early
    AudioMixer::SetOutput(&out);
    EXPECT_EQ(out.trace, "start:Theme ") << "sounding voices move over";
    src.mute = true;
    f.StepFrames(1);
    f.StepFrames(2);
    EXPECT_EQ(out.trace, "start:Theme muted:Theme stop:Theme ") << "the output decides when a voice has ended";
    EXPECT_FALSE(src.isPlaying());
    src.Play();
    AudioMixer::SetOutput(nullptr);
    EXPECT_EQ(out.trace, "start:Theme muted:Theme stop:Theme start:Theme stop:Theme ");
    EXPECT_TRUE(src.isPlaying()) << "back on the null output";
}

// Neither call starts a voice, so the history stays empty and each leaves its own warning.
TEST_F(AudioSourceTest, PlayingWithoutAClipWarns) {
    src.Play();
    src.PlayOneShot(nullptr);
    EXPECT_EQ(f.log().Count(LogLevel::Warning, "AudioSource on 'SFX': Play without a clip"), 1);
    EXPECT_EQ(f.log().Count(LogLevel::Warning, "AudioSource on 'SFX': PlayOneShot without a clip"), 1);
    EXPECT_TRUE(history.empty());
}

}  // namespace
}  // namespace pd
