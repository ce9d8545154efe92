#pragma once

#include <functional>
#include <string>

namespace Vekora::Web {

/// What the two sources of profile pictures share. Each has a routine that hands over a picture at once and then one
/// after every wait, in seconds of game time. A wait of 0 or less lasts until the next frame, except for `NoWait`.
class PictureSource {
public:
    using OnError = std::function<void(const std::string& error)>;

    static constexpr float DefaultWait = 0.25f;
    static constexpr float NoWait = -1;

    /// Setting it ends every routine of this object at its next step. A routine clears it as it starts.
    bool IsGetRandomUserPictureRoutineCancelled() const { return isCancelled; }
    void SetIsGetRandomUserPictureRoutineCancelled(bool value) { isCancelled = value; }

protected:
    bool isCancelled = false;
};

}  // namespace Vekora::Web
