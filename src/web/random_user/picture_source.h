#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Vekora::Web {

/// What the two sources of profile pictures share. Each has a routine that hands over a picture at once and then one
/// after every wait, in seconds of game time. A wait of 0 or less lasts until the next frame, except for `NoWait`.
///
/// The routines read the cancel flag where it outlives the object: one whose object is gone ends at its next step as
/// if cancelled. A move takes the routines along, so that the new object stops them; a copy has a flag of its own.
class PictureSource {
public:
    using OnError = std::function<void(const std::string& error)>;

    static constexpr float DefaultWait = 0.25f;
    static constexpr float NoWait = -1;

    /// Setting it ends every routine of this object at its next step. A routine clears it as it starts.
    bool IsGetRandomUserPictureRoutineCancelled() const { return cancelled && *cancelled; }
    void SetIsGetRandomUserPictureRoutineCancelled(bool value) { *Flag() = value; }

protected:
    PictureSource() = default;
    PictureSource(const PictureSource& other)
        : cancelled(std::make_shared<bool>(other.IsGetRandomUserPictureRoutineCancelled())) {}
    PictureSource(PictureSource&&) noexcept = default;
    PictureSource& operator=(const PictureSource& other) {
        SetIsGetRandomUserPictureRoutineCancelled(other.IsGetRandomUserPictureRoutineCancelled());
        return *this;
    }
    /// The routines of this object end, and those of `other` go on as this object's.
    PictureSource& operator=(PictureSource&&) noexcept = default;
    ~PictureSource() = default;

    /// For a routine to watch. A routine holds no more than this.
    std::weak_ptr<bool> CancelFlag() { return Flag(); }

private:
    /// An object that has been moved from makes a new one when it needs it.
    const std::shared_ptr<bool>& Flag() {
        if (!cancelled) cancelled = std::make_shared<bool>(false);
        return cancelled;
    }

    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

}  // namespace Vekora::Web
