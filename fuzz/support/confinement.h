#pragma once

namespace Fuzzing {

/// Makes a temporary folder for this process, in which all sandboxes lie. Saving a file anywhere else throws.
void ConfineFiles();

}  // namespace Fuzzing
