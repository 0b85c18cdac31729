/*
 * Composes a text from the app version and the feature states and writes it to the TextLabel on
 * the same object. States that change after the attach step do not show.
 */
#include "game/publisher/ZelkRemoteVersionLabel.h"

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"

namespace pd {

void ZelkRemoteVersionLabel::OnAttach() {
    _label = GetComponent<TextLabel>();
    if (!_label) {
        Log::Error("ZelkRemoteVersionLabel on \"" + gameObject().Path() + "\" needs a TextLabel on its object");
        return;
    }
    _label->SetText(GenerateConfigString());
}

std::string ZelkRemoteVersionLabel::GenerateConfigString() const {
    std::string s = "v." + Application::version() + " - ";
    // A label without a list still shows the version, ending like one with an empty list.
    if (!configFile) return s;
    const auto& features = configFile->configurableFeatures;
    for (size_t i = 0; i < features.size(); ++i) {
        if (i > 0) s += '.';
        s += features[i].featureState ? '1' : '0';
    }
    return s;
}

}  // namespace pd
