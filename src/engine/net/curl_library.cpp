/*
 * Loads libcurl at run time and looks its functions up by name. `Load` opens the library, prepares
 * OpenSSL, initialises libcurl and fills the table, in that order; a failure throws, except that
 * the OpenSSL step may be skipped. The library is not closed again, since the table points into
 * it.
 */
#include "engine/net/curl_library.h"

#include <cstdint>
#include <stdexcept>

#include <dlfcn.h>

namespace Engine::Http::Detail {
namespace {

/// Converts to a pointer to whichever function is expected.
struct Symbol {
    // The target's type is deduced, so each field of the table gets the signature that curl's
    // header declares.
    template <class Function>
    operator Function*() const {
        return reinterpret_cast<Function*>(address);
    }

    void* address;
};

/// The process may end while a transfer is still setting up TLS, so OpenSSL must not free its state at exit.
void KeepTlsUntilTheEnd(void* library) {
    constexpr std::uint64_t noCleanupAtExit = 0x80000;
    // The lookup also covers the libraries that libcurl depends on. With another TLS library the
    // function is missing, and the step is skipped.
    int (*initialise)(std::uint64_t options, const void* settings) = Symbol{dlsym(library, "OPENSSL_init_crypto")};
    if (initialise) initialise(noCleanupAtExit, nullptr);
}

CurlLibrary Load() {
    void* library = dlopen("libcurl.so.4", RTLD_LAZY);
    if (!library) throw std::runtime_error(dlerror());
    const auto find = [library](const char* name) {
        void* address = dlsym(library, name);
        if (!address) throw std::runtime_error(dlerror());
        return Symbol{address};
    };

    // Must precede `curl_global_init`, which may initialise OpenSSL itself and so register the
    // cleanup at exit.
    KeepTlsUntilTheEnd(library);
    const decltype(&curl_global_init) initialise = find("curl_global_init");
    if (initialise(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot be initialised");
    return {
        .easyInit = find("curl_easy_init"),
        .easySetOption = find("curl_easy_setopt"),
        .easyGetInfo = find("curl_easy_getinfo"),
        .easyErrorText = find("curl_easy_strerror"),
        .easyCleanup = find("curl_easy_cleanup"),
        .multiInit = find("curl_multi_init"),
        .multiAdd = find("curl_multi_add_handle"),
        .multiRemove = find("curl_multi_remove_handle"),
        .multiPerform = find("curl_multi_perform"),
        .multiNextMessage = find("curl_multi_info_read"),
        .multiPoll = find("curl_multi_poll"),
        .multiWakeUp = find("curl_multi_wakeup"),
        .multiCleanup = find("curl_multi_cleanup"),
    };
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // Threads that arrive together wait for one `Load`. If it throws, the next call tries again.
    static const CurlLibrary library = Load();
    return library;
}

}  // namespace Engine::Http::Detail
