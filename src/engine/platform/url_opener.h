#pragma once

#include <functional>
#include <string>

/// Hands a URL to the program that the platform has for its scheme. No shell sees it. Without a window nothing opens.
namespace Engine::UrlOpener {

/// Text that does not begin with a scheme is logged and goes no further.
void Open(const std::string& url);

/// What opens URLs for the rest of the run: the platform, or a test.
void SetOpener(std::function<void(const std::string& url)> opener);

}  // namespace Engine::UrlOpener
