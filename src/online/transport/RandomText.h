#pragma once
// The "seed" field beside upload checksums: random digits and letters.

#include <cstddef>
#include <string>

#include "platform/toolbox/Random.h"

namespace online {

inline std::string gen_random(std::size_t length) {
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr long kLetters = sizeof(kAlphabet) - 1;
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text.push_back(kAlphabet[platform::randomBits() % kLetters]);
    return text;
}

}  // namespace online
