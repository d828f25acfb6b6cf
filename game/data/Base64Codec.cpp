/*
 * Turns bytes into groups of four symbols and back, with two codecs built at compile time, one for
 * each alphabet. encode writes whole groups of three bytes and then one partial group. decodeInto
 * reads clean groups through the shifted tables and, at the first group that holds anything else,
 * hands the rest to decodeSlow, which skips foreign characters and deals with the padded end. The
 * codecs are constant, so calls share no changing state.
 */
#include "game/data/Base64Codec.h"

namespace {

// The two alphabets are permutations of the usual 64 symbols (letters, digits, '+', '/') in
// orders of our own. Data file:
constexpr std::string_view kDataFileAlphabet =
    "pkceEK+8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT/sOBV73wtXJzQr";
// Save file:
constexpr std::string_view kSaveFileAlphabet =
    "0e2uoMJ+v/WGzQFK3g8aOTpZdInfEYRCbwjXlPBi7AhNsU9Sxq5rLmkHD4yVct61";

// Equal length plus the presence of each usual symbol leaves no room for a duplicate or a foreign
// character, so these two tests are enough.
constexpr bool isPermutationOfBase64Symbols(std::string_view alphabet) {
    constexpr std::string_view usual =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (alphabet.size() != usual.size()) {
        return false;
    }
    for (char c : usual) {
        if (alphabet.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// A repeated symbol would make two values encode alike, and the decoding table would keep only the
// later one; the build stops instead.
static_assert(isPermutationOfBase64Symbols(kDataFileAlphabet));
static_assert(isPermutationOfBase64Symbols(kSaveFileAlphabet));
static_assert(kDataFileAlphabet != kSaveFileAlphabet);

constexpr Base64Codec kDataFileCodec(kDataFileAlphabet);
constexpr Base64Codec kSaveFileCodec(kSaveFileAlphabet);

} // namespace

const Base64Codec& Base64Codec::dataFileCodec() {
    return kDataFileCodec;
}

const Base64Codec& Base64Codec::saveFileCodec() {
    return kSaveFileCodec;
}

std::string Base64Codec::encode(std::string_view bytes) const {
    // The length is rounded up to whole groups and prefilled with '=', so the tail below writes
    // only the symbols it has. For 4 bytes, (4 + 2) / 3 * 4 gives 8 characters, of which the last
    // two stay '='.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t whole = bytes.size() / 3 * 3;
    for (size_t i = 0; i < whole; i += 3, o += 4) {
        uint32_t n = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
        o[0] = _symbols[n >> 18];
        o[1] = _symbols[(n >> 12) & 63];
        o[2] = _symbols[(n >> 6) & 63];
        o[3] = _symbols[n & 63];
    }
    size_t rest = bytes.size() - whole;
    if (rest > 0) {
        // One byte left over fills two symbols and two bytes fill three; the bits without input
        // stay zero.
        uint32_t n = uint32_t{in[whole]} << 16;
        if (rest == 2) {
            n |= uint32_t{in[whole + 1]} << 8;
        }
        o[0] = _symbols[n >> 18];
        o[1] = _symbols[(n >> 12) & 63];
        if (rest == 2) {
            o[2] = _symbols[(n >> 6) & 63];
        }
    }
    return out;
}

std::string Base64Codec::decode(std::string_view text) const {
    std::string out;
    decodeInto(text, out);
    return out;
}

bool Base64Codec::decodeInto(std::string_view text, std::string& out) const {
    size_t start = out.size();
    // This is an upper bound for what the loop writes through the raw pointer; the string is cut
    // to its real length afterwards.
    out.resize(start + text.size() / 4 * 3 + 3);
    auto* o = reinterpret_cast<uint8_t*>(out.data() + start);
    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    size_t i = 0;
    // Fast path over clean groups of four symbols; anything else goes the careful way.
    for (; i + 4 <= text.size(); i += 4, o += 3) {
        uint32_t n = _shifted[0][in[i]] | _shifted[1][in[i + 1]] | _shifted[2][in[i + 2]] |
                     _shifted[3][in[i + 3]];
        // The mark is bit 31, above the 24 data bits, so one test covers all four characters. '='
        // carries it too, which sends a padded last group to decodeSlow.
        if (n & kNotAGroup) {
            break;
        }
        o[0] = static_cast<uint8_t>(n >> 16);
        o[1] = static_cast<uint8_t>(n >> 8);
        o[2] = static_cast<uint8_t>(n);
    }
    // The cut must come before decodeSlow, which appends at the end of the string. The index still
    // points at the start of the rejected group, so that group is read again in full.
    out.resize(static_cast<size_t>(reinterpret_cast<char*>(o) - out.data()));
    if (i < text.size() && !decodeSlow(text, i, out)) {
        out.resize(start);
        return false;
    }
    return true;
}

bool Base64Codec::decodeSlow(std::string_view text, size_t from, std::string& out) const {
    uint32_t n = 0;
    int pending = 0;
    for (size_t i = from; i < text.size(); ++i) {
        uint8_t v = _values[static_cast<uint8_t>(text[i])];
        if (v == kPadding) {
            break;
        }
        if (v == kNotASymbol) {
            continue;
        }
        n = (n << 6) | v;
        if (++pending == 4) {
            out.push_back(static_cast<char>(n >> 16));
            out.push_back(static_cast<char>(n >> 8));
            out.push_back(static_cast<char>(n));
            n = 0;
            pending = 0;
        }
    }
    // A single symbol holds 6 bits, too few for a byte.
    if (pending == 1) {
        return false;
    }
    if (pending >= 2) {
        // Moves a partial group to where it would sit in a full one: two symbols shift by 12,
        // which puts their first byte at bit 16. Bits left below the last whole byte are dropped.
        n <<= 6 * (4 - pending);
        out.push_back(static_cast<char>(n >> 16));
        if (pending == 3) {
            out.push_back(static_cast<char>(n >> 8));
        }
    }
    return true;
}
