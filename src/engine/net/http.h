#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/image/bitmap.h"
#include "engine/time/task.h"

/// Fetching from the web, for a task to await:
///
///     const Http::Response page = co_await Http::Get("https://example.org/", 5);
///
/// All the work is done on another thread, which starts with the first request. A request is given up when the task
/// that awaits it ends. Only http and https are spoken, also after a redirect, and certificates are verified.
namespace Engine::Http {

/// Bytes, after decompression.
inline constexpr std::size_t LargestBody = std::size_t{16} << 20;
inline constexpr int LargestPictureSide = 4096;

enum class Outcome {
    Success,
    ConnectionFailure,  ///< No whole answer came, or not in time.
    ErrorStatus,        ///< The server answered with a status of 400 or more.
    ProcessingFailure,  ///< What came is too large or cannot be decoded.
};

struct Response {
    bool IsSuccess() const { return outcome == Outcome::Success; }

    Outcome outcome = Outcome::Success;
    std::string error;  ///< What went wrong; empty after a success.
    std::string text;   ///< The body of a successful `Get`.
    Bitmap picture;     ///< That of a successful `GetPicture`.
};

/// The time-out is in seconds of real time, for the whole request.
Task<Response> Get(std::string url, std::optional<double> timeoutSeconds = {});
/// The body must be a PNG or JPEG file.
Task<Response> GetPicture(std::string url, std::optional<double> timeoutSeconds = {});

/// Has `watcher` told of each request as it starts, on the main thread, for the rest of the run: for a test to see
/// what was asked for. An empty watcher undoes that.
void SetWatcher(std::function<void(const std::string& url, std::optional<double> timeoutSeconds)> watcher);

/// `text` as one value in an address: every byte but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

}  // namespace Engine::Http
