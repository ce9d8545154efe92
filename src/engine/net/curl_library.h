#pragma once

#include <curl/curl.h>

namespace Engine::Http::Detail {

/// The functions of libcurl that the client calls. The program is not linked to it: it brings some thirty other
/// libraries along, and mapping them would add about 8 ms to every launch.
struct CurlLibrary {
    /// Loads and initialises it at the first call, for the rest of the process. A failure is thrown.
    static const CurlLibrary& Get();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_strerror) easyErrorText;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiNextMessage;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeUp;
    decltype(&curl_multi_cleanup) multiCleanup;
};

}  // namespace Engine::Http::Detail
