/*
 * Converts text between UTF-16 and UTF-8 one code point at a time, in two loops that share
 * kReplacement and the append helpers. Decoding goes through utf8Form and decodeUtf8, which check
 * each sequence before its value is used. Bad input never stops a conversion: it yields U+FFFD and
 * the loop goes on.
 */
#include "engine/platform/android/UnicodeConversion.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Puts the top bits in the lead byte and six bits in each following byte: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// U+1F600 less 0x10000 is 0xF600; its top ten bits give D83D and its low ten DE00.
void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 | (c >> 10));
    out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
}

struct Utf8Form {
    size_t length;
    char32_t minimum;
};

// The length of the sequence a lead byte starts, and the smallest value it may encode
// (anything below is an overlong form); length 0 for a byte that cannot lead.
Utf8Form utf8Form(unsigned char lead) {
    if (lead < 0x80) {
        return {1, 0};
    }
    // C0 and C1 could start only overlong forms, and F5 upwards only values above U+10FFFF, so
    // neither range can lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, 0x800};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, 0x10000};
    }
    return {0, 0};
}

// Decodes one character at `pos` and moves past it; a malformed sequence gives U+FFFD and
// moves past its lead byte only.
char32_t decodeUtf8(std::string_view text, size_t& pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    Utf8Form form = utf8Form(lead);
    // This test comes before any read past the lead byte. A cut-off E2 82 gives U+FFFD twice, once
    // for each byte.
    if (form.length == 0 || pos + form.length > text.size()) {
        ++pos;
        return kReplacement;
    }
    static const unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = lead & kLeadMask[form.length];
    for (size_t i = 1; i < form.length; ++i) {
        auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Well-formed bits can still hold a forbidden value: E0 80 80 is an overlong zero, ED A0 80 is
    // a surrogate, F4 90 80 80 is 0x110000.
    if (c < form.minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += form.length;
    return c;
}

} // namespace

std::string utf16ToUtf8(const char16_t* text, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t unit = text[i];
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // counts as unpaired.
        if (isHighSurrogate(unit) && i + 1 < length && isLowSurrogate(text[i + 1])) {
            char32_t low = text[++i];
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence gives more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        appendUtf16(out, decodeUtf8(text, pos));
    }
    return out;
}

} // namespace engine
