#include "game/publisher/ZelkRemoteConfigController.h"

#include "engine/app/Log.h"
#include "engine/config/FieldCodec.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/text/PrintableText.h"
#include "engine/time/Scheduler.h"
#include "game/publisher/RemoteValueText.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

void ZelkRemoteConfigController::OnAttach() {
    if (ApplyOverride()) return;
    // The first check runs inside this call and may resolve at once, before
    // the SDK event is subscribed.
    Scheduler::Start(this, CheckTimeOut(_timeoutInSeconds));
    subscriptions().Add<&ZelkRemoteConfigController::OnRemoteConfigReady>(PublisherSdk::RemoteFetchCompleted, this);
}

void ZelkRemoteConfigController::OnStart() {
    if (_overridden) RemoteConfigLoaded.Raise(false);
}

bool ZelkRemoteConfigController::ApplyOverride() {
    if (!PlayerPrefs::HasKey(kOverridePrefsKey)) return false;
    // A string key: an int stored under it reads as the default either way.
    const std::string text = PlayerPrefs::GetString(kOverridePrefsKey, "a");
    if (text != PlayerPrefs::GetString(kOverridePrefsKey, "b")) {
        Log::Warning(std::string("RemoteConfig: \"") + kOverridePrefsKey +
                     "\" holds a number, not the text of fixed states; it is ignored");
        return false;
    }
    _overridden = true;
    if (remoteConfigFile) {
        auto& features = remoteConfigFile->configurableFeatures;
        const size_t cells = OverrideCells(text).size();
        if (cells < features.size())
            Log::Warning(std::string("RemoteConfig: \"") + kOverridePrefsKey + "\" " + QuotedText(text) + " has " +
                         std::to_string(cells) + " cell(s) for " + std::to_string(features.size()) +
                         " features; the features without a cell are off");
        const std::vector<bool> states = OverrideStates(text, features.size());
        for (size_t i = 0; i < features.size(); ++i)
            remoteConfigFile->SetFeatureState(features[i].featureId, states[i]);
    }
    Log::Info("RemoteConfig: overriden by App");
    return true;
}

Routine ZelkRemoteConfigController::CheckTimeOut(float remainingTime) {
    // One check a second; each wait and check is the next step of the chain.
    // The chain also ends once the SDK's event has resolved the states: a
    // failed fetch never completes, and its later time-out would apply the
    // states a second time and announce them again.
    for (;;) {
        if (_resolved) co_return;
        if (PublisherSdk::IsRemoteFetchComplete()) {
            Log::Info(std::string("RemoteConfig: Remote ready : ") + BoolText(PublisherSdk::IsRemoteFetchComplete()) +
                      " remaining time: " + FormatFloat(remainingTime));
            OnRemoteConfigReady(true);
            co_return;
        }
        if (remainingTime <= 0) {
            Log::Info("RemoteConfig: OnRemoteConfigTimeout");
            _resolved = true;
            ApplyRemoteConfiguration();
            Log::Info("RemoteConfig: Remote Configuration applied on timeout!");
            RemoteConfigLoaded.Raise(false);
            co_return;
        }
        co_await WaitForSeconds{1.0f};
        remainingTime -= 1.0f;
    }
}

void ZelkRemoteConfigController::OnRemoteConfigReady(bool isReady) {
    if (_resolved) return;
    Log::Info(std::string("RemoteConfig: OnRemoteConfigReady - ") + BoolText(isReady));
    _resolved = true;
    ApplyRemoteConfiguration();
    Log::Info("RemoteConfig: Remote Configuration applied succesfully!");
    RemoteConfigLoaded.Raise(true);
}

void ZelkRemoteConfigController::ApplyRemoteConfiguration() {
    if (!remoteConfigFile) {
        Log::Info(
            "RemoteConfig: Remote Config File is missing. Please create and provide remote config file to the "
            "controller.");
        return;
    }
    // By index: SetFeatureState replaces entries, the list's order and size stay.
    auto& features = remoteConfigFile->configurableFeatures;
    for (size_t i = 0; i < features.size(); ++i) {
        const std::string id = features[i].featureId;
        remoteConfigFile->SetFeatureState(id, GetBool(id, features[i].featureState));
    }
}

bool ZelkRemoteConfigController::GetBool(const std::string& key, bool defaultVal) {
    Log::Info("SetDefaultConfig:: Enter");
    const std::string value = PublisherSdk::GetRemoteString(key);
    // Remote texts reach the log in their printable form (a NUL or an escape
    // shows as \xNN); printable texts are written as they are.
    const std::string shownKey = PrintableText(key);
    const RemoteBool read = ReadRemoteBool(value);
    switch (read.kind) {
        case RemoteBool::Kind::Missing:
            Log::Warning("Can't find firebase value for key " + shownKey + ", returning default value (" +
                         BoolText(defaultVal) + ")");
            return defaultVal;
        case RemoteBool::Kind::Word:
            Log::Info("Returning remote bool value : " + shownKey + " , " + BoolText(read.value));
            return read.value;
        case RemoteBool::Kind::One:
            Log::Info("Returning remote string value : " + shownKey + " , 1");
            return true;
        case RemoteBool::Kind::Zero:
            Log::Info("Returning remote string value : " + shownKey + " , 0");
            return false;
        case RemoteBool::Kind::Unparsable:
            break;
    }
    Log::Warning("Can't parse firebase value " + PrintableText(value) + " for key " + shownKey +
                 ", returning default value (" + BoolText(defaultVal) + ")");
    Log::Info("SetDefaultConfig:: Exit: Key = " + shownKey + " Value =" + BoolText(defaultVal));
    return defaultVal;
}

}  // namespace pd
