#pragma once

#include "core/interfaces.h"

namespace Vekora::Level {

/// What the interface of every service of the level framework extends.
class IDaxService : public virtual IVekConstructible, public virtual IVekInitializable, public virtual IVekNamable {};

}  // namespace Vekora::Level
