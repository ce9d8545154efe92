#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/sandbox.h"

namespace Testing {

/// A real HTTP server on a free port of this machine. A path that it has no answer for gets a 404.
class LoopbackServer {
public:
    enum class Manner {
        Prompt,
        Held,     ///< Nothing is sent until `Release`, or until the server ends.
        Dropped,  ///< The connection is closed in the middle of the body.
    };

    struct Answer {
        std::string body;
        int status = 200;
        Manner manner = Manner::Prompt;
        std::map<std::string, std::string> headers;
    };

    /// With `Tls::SelfSigned` it speaks https, with a certificate that nobody vouches for.
    enum class Tls { None, SelfSigned };

    explicit LoopbackServer(Tls tls = Tls::None);
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;
    /// Points an environment variable like "BRISKO_STORE_URL" at this server for as long as it lives.
    void StandInFor(const std::string& variable);

    void Serve(const std::string& path, Answer answer);
    /// Lets the held answers go, those still to come included.
    void Release();

    /// The path and query of each request so far, as they were sent.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Runs frames in which no game time passes until `condition` holds. Returns false if it has not within 20 seconds.
[[nodiscard]] bool AwaitInRealTime(Sandbox& sandbox, const std::function<bool()>& condition);

}  // namespace Testing
