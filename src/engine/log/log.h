#pragma once

#include <functional>
#include <string>

#include "engine/object/ref.h"

/// The application's log. Any thread may write to it; a context object may be named on the main thread only.
///
/// Texts may come from anywhere, so their control characters, and bytes that are not UTF-8, are written as escapes
/// such as "\n" and "\x1B": an entry is always one line, and cannot steer a terminal. Other text stays as it is.
namespace Engine::Log {

enum class Level { Information, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string text;  ///< A sink receives it escaped already.
    Ref<const Object> context;
};

void Information(std::string text, const Ref<const Object>& context = {});
void Warning(std::string text, const Ref<const Object>& context = {});
void Error(std::string text, const Ref<const Object>& context = {});
/// Logs the description of the exception that is being handled. Call it inside a `catch`.
void CurrentException(const Ref<const Object>& context = {});

/// Runs `work` and logs an exception that leaves it. Returns whether it ran to its end.
template <class Work>
bool Guarded(const Lifetime& context, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        CurrentException(context.GetObject());
        return false;
    }
}

/// `text` with its control characters, and bytes that are not UTF-8, as escapes: for text from outside that is
/// written elsewhere than to the log.
std::string Escaped(std::string text);

/// One line, without its ending: the level, the text and the context's name and type, escaped.
std::string ToText(const Entry& entry);

/// Sends every entry to `sink`, one at a time, instead of the standard error stream. An empty sink undoes that.
void SetSink(std::function<void(const Entry&)> sink);

}  // namespace Engine::Log
