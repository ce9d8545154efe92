#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // No test may make a sound, open a window on the user's desktop or reach beyond this machine.
#ifdef __SANITIZE_THREAD__
    // The sanitizer cannot see the atomics inside the sound library, and would take its mixer for a race.
    setenv("ALSOFT_DRIVERS", "none", 1);
#else
    setenv("ALSOFT_DRIVERS", "null", 1);
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const char* address : {"BRISKO_STORE_URL", "BRISKO_IOS_STORE_URL", "BRISKO_RANDOM_USER_URL"}) {
        setenv(address, "http://127.0.0.1:9", 1);
    }
    setenv("no_proxy", "*", 1);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
