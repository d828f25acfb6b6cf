/*
 * A lookup table sorts each input byte into a six-bit value or a negative class, and decode()
 * packs four such values into three bytes. Output is checked against maxBytes before it grows, so
 * oversized input stops early.
 */
#include "engine/io/tmx/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

// The classes are negative so that they cannot clash with the values 0 to 63.
constexpr int kSpace = -2;
constexpr int kPad = -3;
constexpr int kInvalid = -1;

constexpr std::array<int8_t, 256> makeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kInvalid);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    }
    for (char c : {' ', '\t', '\r', '\n'}) {
        table[static_cast<unsigned char>(c)] = kSpace;
    }
    table['='] = kPad;
    return table;
}

constexpr std::array<int8_t, 256> kTable = makeTable();

} // namespace

std::optional<std::string> Base64::decode(std::string_view text, size_t maxBytes) {
    std::string out;
    uint32_t bits = 0;
    int groups = 0;
    int padding = 0;
    for (char c : text) {
        int value = kTable[static_cast<unsigned char>(c)];
        if (value == kSpace) {
            continue;
        }
        // Once padding has begun, only more padding or white space may follow.
        if (value == kInvalid || (value >= 0 && padding > 0)) {
            return std::nullopt;
        }
        if (value == kPad) {
            ++padding;
            continue;
        }
        bits = (bits << 6) | uint32_t(value);
        if (++groups == 4) {
            // Tested before the bytes are added, so out never exceeds the limit.
            if (out.size() + 3 > maxBytes) {
                return std::nullopt;
            }
            out.push_back(char(bits >> 16));
            out.push_back(char(bits >> 8));
            out.push_back(char(bits));
            bits = 0;
            groups = 0;
        }
    }
    // Two or three leftover groups carry one or two bytes; a single one carries none.
    if (groups == 1 || padding > 2 || (padding > 0 && groups + padding != 4)) {
        return std::nullopt;
    }
    size_t tail = groups == 0 ? 0 : size_t(groups - 1);
    if (out.size() + tail > maxBytes) {
        return std::nullopt;
    }
    // Moves an incomplete group up to where a full one would sit. "TWE=" leaves three values,
    // 0x13584 in all; shifted by 6 that is 0x4D6100, whose top two bytes are "Ma".
    bits <<= 6 * (4 - groups);
    for (size_t i = 0; i < tail; ++i) {
        out.push_back(char(bits >> (16 - 8 * i)));
    }
    return out;
}

} // namespace engine
