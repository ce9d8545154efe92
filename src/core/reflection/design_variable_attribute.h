#pragma once

#include <string>

namespace Vekora {

/// Marks a field as a design variable: `type.Field("speed", &Car::speed).With(DesignVariableAttribute("Top speed"))`.
struct DesignVariableAttribute {
    explicit DesignVariableAttribute(std::string displayName) : DisplayName(std::move(displayName)) {}

    std::string DisplayName;
};

}  // namespace Vekora
