#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vekora::UI {

/// Writes the fill amount of an image as a whole percentage, rounded down, in each frame that finds it changed.
class VekImagePercentView : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekImagePercentView>& type);

protected:
    void OnFrame() override;

private:
    std::string format;  ///< "{0}" stands for the percentage.
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> image;
    float previousFillAmount = -1;
};

}  // namespace Vekora::UI
