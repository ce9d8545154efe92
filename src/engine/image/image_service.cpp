/*
 * Registers the two image types and the loaders that fill them; each loader casts its asset to the
 * type named beside its extension, so the two must be changed together.
 */
#include "engine/image/image_service.h"

#include "engine/assets/resources.h"
#include "engine/image/sprite.h"
#include "engine/types/type_registry.h"

namespace Engine {

void RegisterImages(Application&, Module& module) {
    module.Add<Texture, Sprite>();
    Resources::AddLoader(".png", TypeFor<Texture>(),
                         [](DataAsset& asset, const std::string& bytes) { static_cast<Texture&>(asset).Load(bytes); });
    Resources::AddLoader(".svg", TypeFor<Sprite>(), [](DataAsset& asset, std::string bytes) {
        static_cast<Sprite&>(asset).SetDrawing(std::move(bytes));
    });
}

}  // namespace Engine
