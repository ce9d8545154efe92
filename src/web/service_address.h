#pragma once

#include <string>

namespace Vekora::Web {

/// Where a web service is found: a setting of "app.json", unless an environment variable says otherwise.
struct ServiceAddress {
    /// The scheme and the host, without a closing slash. A setting that is missing is an error.
    std::string Resolve() const;

    const char* setting;
    const char* variable;
};

inline constexpr ServiceAddress AndroidStore{"storeUrl", "BRISKO_STORE_URL"};
inline constexpr ServiceAddress IosStore{"iosStoreUrl", "BRISKO_IOS_STORE_URL"};
inline constexpr ServiceAddress RandomUserService{"randomUserUrl", "BRISKO_RANDOM_USER_URL"};

}  // namespace Vekora::Web
