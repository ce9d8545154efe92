#pragma once

#include <string>

/// Numbers as text, the same in every locale.
namespace Engine::NumberText {

/// The shortest text that reads back as the same number: 150, 12.5, 1e+20.
std::string General(float value);

/// The form "0.#": at most one decimal, halves away from zero, never an exponent.
std::string OneDecimal(float value);

}  // namespace Engine::NumberText
