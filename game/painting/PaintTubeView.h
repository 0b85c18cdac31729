#pragma once
// One paint tube beside the palette; its colour lives in material slot 1.

#include "engine/scene/Component.h"

namespace pd {

class PaintColorConfig;
class Renderer;

class PaintTubeView : public Component {
    PD_COMPONENT(PaintTubeView)
public:
    /// Colours the tube with the colour's MaterialColor and shows it; none
    /// hides the tube.
    void SetTubeColor(const PaintColorConfig* colorConfig);

protected:
    void OnAttach() override;

private:
    static constexpr int _colorMaterialIndex = 1;
    Renderer* _renderer = nullptr;
};

}  // namespace pd
