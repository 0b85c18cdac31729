/*
 * Turns the config's asset list into rows by cloning the two templates under the transform cached
 * at attach, so attaching must come before drawing. Each clone is then filled in through the
 * widget on its root; a clone without that widget stays as its template made it.
 */
#include "game/devtools/ScriptableInspectorList.h"

#include "engine/app/Log.h"
#include "engine/config/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/devtools/ScriptableInspectorFieldWidget.h"
#include "game/devtools/ScriptableInspectorNameWidget.h"

namespace pd {

void ScriptableInspectorList::DrawFields() {
    Scene* scene = gameObject().scene();
    // Checked before the first clone, so an incomplete set-up gives one error and no rows instead
    // of half a list.
    if (!scriptableInspectorConfig || !nameTemplate || !fieldTemplate || !scene) {
        Log::Error("ScriptableInspectorList on \"" + gameObject().Path() +
                   "\" needs its config and both row templates");
        return;
    }
    for (ConfigAsset* asset : scriptableInspectorConfig->configs) {
        if (!asset) continue;
        GameObject& heading = scene->Instantiate(*nameTemplate, _transformCached);
        if (auto* name = heading.GetComponent<ScriptableInspectorNameWidget>()) name->SetUp(asset->name());
        for (const FieldDescription& field : asset->Description().fields()) {
            GameObject& row = scene->Instantiate(*fieldTemplate, _transformCached);
            // The widget keeps the addresses of both the field description and the asset, so both
            // must outlive the row.
            if (auto* widget = row.GetComponent<ScriptableInspectorFieldWidget>()) widget->SetUp(field, *asset);
        }
    }
}

}  // namespace pd
