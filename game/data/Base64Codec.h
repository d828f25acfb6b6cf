#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Base64 over a 64-symbol alphabet of our own order: every 3 bytes become 4 symbols, the end
// is padded with '=', no line breaks. Decoding ignores every character outside the alphabet,
// stops at the first '=', and yields nothing at all when a single symbol is left over at the
// end (that cannot come from any encoder, so the text is damaged).
class Base64Codec {
public:
    explicit constexpr Base64Codec(std::string_view alphabet);

    std::string encode(std::string_view bytes) const;
    std::string decode(std::string_view text) const;
    // Appends to `out`; returns false (and leaves `out` as it was) for a damaged text.
    bool decodeInto(std::string_view text, std::string& out) const;

    std::string_view getAlphabet() const { return {_symbols.data(), _symbols.size()}; }

    // The alphabet of "data/Prototype.data". Changing it makes every shipped data file
    // unreadable: it is part of the file format.
    static const Base64Codec& dataFileCodec();
    // The alphabet of "save.data". Changing it makes every player's save unreadable.
    static const Base64Codec& saveFileCodec();

private:
    static constexpr uint8_t kNotASymbol = 0xFF;
    static constexpr uint8_t kPadding = 0xFE;

    bool decodeSlow(std::string_view text, size_t from, std::string& out) const;

    std::array<char, 64> _symbols{};
    std::array<uint8_t, 256> _values{};
    // The value of a symbol already shifted into its place in a group of four, so a clean
    // group costs four look-ups and three ors; kNotAGroup marks every other character.
    static constexpr uint32_t kNotAGroup = 0x80000000u;
    std::array<std::array<uint32_t, 256>, 4> _shifted{};
};

constexpr Base64Codec::Base64Codec(std::string_view alphabet) {
    for (auto& v : _values) {
        v = kNotASymbol;
    }
    _values[static_cast<uint8_t>('=')] = kPadding;
    for (size_t i = 0; i < _symbols.size() && i < alphabet.size(); ++i) {
        _symbols[i] = alphabet[i];
        _values[static_cast<uint8_t>(alphabet[i])] = static_cast<uint8_t>(i);
    }
    for (size_t c = 0; c < 256; ++c) {
        for (size_t place = 0; place < 4; ++place) {
            _shifted[place][c] =
                _values[c] < 64 ? uint32_t{_values[c]} << (18 - 6 * place) : kNotAGroup;
        }
    }
}
