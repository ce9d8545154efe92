#pragma once

/// A changed byte rarely leaves JSON readable, so most inputs that parse are changed a value at a time instead.
namespace Fuzzing {

/// Takes the words for those changes from the running application: types, their fields, enum values and resources.
void LearnVocabulary();

}  // namespace Fuzzing
