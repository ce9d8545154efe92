/*
 * Checks text encryption against known cipher texts and checks which input it refuses. Key and
 * initialization vector are held between calls, so both must be set before the first text is
 * encrypted.
 */
#include "config/encryption/vek_encrypt_util.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Vekora::VekEncryptUtil;

struct Encryption : BootedTest {
    static void GiveSettings() {
        SetKey("testKey1");
        SetInitializationVector({1, 2, 3, 4, 5, 6, 7, 8});
    }
};

// The cipher texts are those of `openssl enc -des-cbc -provider legacy -provider default -base64`.
TEST_F(Encryption, MatchesKnownCipherTexts) {
    GiveSettings();
    // Padding is added even to whole blocks: "" becomes 8 bytes, "8 bytes!" becomes 16, and the 15
    // UTF-8 bytes of the last text become 16.
    for (const auto& [plain, cipher] : {std::pair{"", "4xDE9BFKkNM="},
                                        {"8 bytes!", "aT+9eokCXpVnK2c/9UN03w=="},
                                        {"Grüße, Brisko", "v1GHx3KZIVsM5lmcZH7F+g=="}}) {
        EXPECT_EQ(EncryptString(plain), cipher);
        EXPECT_EQ(DecryptString(cipher), plain);
    }
}

TEST_F(Encryption, RefusesMissingSettingsAndWhatDoesNotDecipher) {
    // Has to come before GiveSettings, as the error depends on nothing having been set.
    EXPECT_THAT([] { EncryptString("text"); }, ThrowsWith("to be set first"));
    EXPECT_THAT([] { SetKey("short"); }, ThrowsWith("eight ASCII characters"));

    GiveSettings();
    // The last text is the first block of the cipher text of "8 bytes!". It deciphers, but its
    // final byte '!' is 33, which is no padding length for blocks of 8.
    for (const auto& bad : {std::pair{"not*base64", "not Base64"},
                            {"4xDE9BFKkNM", "not Base64"},
                            {"", "whole number of blocks"},
                            {"AAAA", "whole number of blocks"},
                            {"aT+9eokCXpU=", "padding is wrong"}}) {
        EXPECT_THAT([&] { DecryptString(bad.first); }, ThrowsWith(bad.second));
    }
}

}  // namespace
}  // namespace Testing
