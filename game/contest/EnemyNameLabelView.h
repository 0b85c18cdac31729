#pragma once
// Shows the opponent's name announced for the stage in the text label on
// its own object (the object must carry one).

#include <string>

#include "engine/scene/Component.h"

namespace pd {

class TextLabel;

class EnemyNameLabelView : public Component {
    PD_COMPONENT(EnemyNameLabelView)
public:
    void OnEnemyNameDefined(const std::string& enemyName);

protected:
    void OnAttach() override;

private:
    TextLabel* _label = nullptr;
};

}  // namespace pd
