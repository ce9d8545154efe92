/*
 * Encrypts and decrypts byte strings with Nettle's DES. Both directions hand a string of whole
 * blocks to one helper, which sets up the key schedule and runs the chaining mode in place.
 * Encryption pads before that step; decryption checks the length before it and strips the padding
 * after it.
 */
#include "engine/crypto/des.h"

#include <stdexcept>

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace Engine::Des {
namespace {

// The chaining modes call their cipher with an untyped context, so this wrapper restores the type.
template <auto cipher>
void RunCipher(const void* schedule, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    cipher(static_cast<const des_ctx*>(schedule), length, to, from);
}

/// Runs a chaining mode over whole blocks, in place.
template <auto mode, auto cipher>
void Chain(std::string& blocks, const Block& key, Block& initializationVector) {
    des_ctx schedule;
    if (!des_set_key(&schedule, key.data())) throw std::invalid_argument("The key is one of the weak keys of DES");
    auto* bytes = reinterpret_cast<std::uint8_t*>(blocks.data());
    mode(&schedule, RunCipher<cipher>, DES_BLOCK_SIZE, initializationVector.data(), blocks.size(), bytes, bytes);
}

}  // namespace

std::string Encrypt(std::string_view plain, const Block& key, Block initializationVector) {
    // Runs from 1 to 8: 5 bytes get 3 more and 8 bytes get 8 more, so the last byte tells the
    // padding length even for empty text.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string blocks = std::string(plain).append(padding, static_cast<char>(padding));
    Chain<cbc_encrypt, des_encrypt>(blocks, key, initializationVector);
    return blocks;
}

std::string Decrypt(std::string_view cipher, const Block& key, Block initializationVector) {
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
        throw std::invalid_argument("The cipher bytes are not a whole number of blocks");
    }
    std::string blocks(cipher);
    Chain<cbc_decrypt, des_decrypt>(blocks, key, initializationVector);

    const std::size_t padding = static_cast<unsigned char>(blocks.back());
    if (padding == 0 || padding > DES_BLOCK_SIZE || !blocks.ends_with(std::string(padding, blocks.back()))) {
        throw std::invalid_argument("The padding is wrong: the key does not fit, or the cipher bytes are damaged");
    }
    blocks.resize(blocks.size() - padding);
    return blocks;
}

}  // namespace Engine::Des
