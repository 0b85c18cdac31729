/*
 * Copies each announced opponent name into the text label that was found on its own object at
 * attach.
 */
#include "game/contest/EnemyNameLabelView.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/EnemyControllerChannels.h"

namespace pd {

void EnemyNameLabelView::OnAttach() {
    _label = GetComponent<TextLabel>();
    if (!_label) Log::Error("EnemyNameLabelView on \"" + gameObject().Path() + "\" needs a TextLabel on its object");
    subscriptions().Add<&EnemyNameLabelView::OnEnemyNameDefined>(EnemyControllerChannels::EnemyNameDefined, this);
}

void EnemyNameLabelView::OnEnemyNameDefined(const std::string& enemyName) {
    // Without a label the error was logged at attach, and names are dropped here with no further
    // message.
    if (_label) _label->SetText(enemyName);
}

}  // namespace pd
