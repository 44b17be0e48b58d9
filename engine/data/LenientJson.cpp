/*
 * Repairs JSON text in one pass before the strict parser sees it. ParseLenient hands the text to a
 * Scanner, which copies it token by token, checks strings and numbers, and writes null for a value
 * the parser would reject. Along the way it tracks the open objects and arrays, so that a replaced
 * value is reported at its path. Structure is not checked here: a wrong bracket or stray character
 * is copied and makes the parse fail.
 */
#include "engine/data/LenientJson.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace eng {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of the "\uXXXX" escape at s[i] (the backslash), or -1.
int EscapedUnit(std::string_view s, size_t i) {
    if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
    int unit = 0;
    for (size_t k = i + 2; k < i + 6; ++k) {
        const int digit = HexValue(s[k]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Length of the UTF-8 sequence at s[i] (RFC 3629: no overlong forms, no surrogates, at most
// U+10FFFF), or 0 when it is ill-formed.
size_t Utf8Length(std::string_view s, size_t i) {
    // Past the end reads as 0, which no tail range includes, so a sequence cut short comes out as
    // ill-formed.
    const auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const auto tail = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return byte(k) >= lo && byte(k) <= hi; };
    const unsigned b = byte(i);
    if (b >= 0xC2 && b <= 0xDF) return tail(i + 1) ? 2 : 0;
    // A narrower second byte shuts out overlong forms here and surrogates below: ED A0 80 would be
    // U+D800, so after ED the second byte stops at 9F.
    if (b == 0xE0) return tail(i + 1, 0xA0) && tail(i + 2) ? 3 : 0;
    if (b == 0xED) return tail(i + 1, 0x80, 0x9F) && tail(i + 2) ? 3 : 0;
    if (b >= 0xE1 && b <= 0xEF) return tail(i + 1) && tail(i + 2) ? 3 : 0;
    if (b == 0xF0) return tail(i + 1, 0x90) && tail(i + 2) && tail(i + 3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3) return tail(i + 1) && tail(i + 2) && tail(i + 3) ? 4 : 0;
    if (b == 0xF4) return tail(i + 1, 0x80, 0x8F) && tail(i + 2) && tail(i + 3) ? 4 : 0;
    return 0;
}

// The text between a string's quotes is what a JSON parser accepts.
bool IsValidStringBody(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == '\\') {
            // strchr also matches the terminating zero, so a NUL after the backslash has to be
            // ruled out first.
            if (i + 1 < s.size() && s[i + 1] != '\0' && std::strchr("\"\\/bfnrt", s[i + 1])) {
                i += 2;
                continue;
            }
            const int unit = EscapedUnit(s, i);
            if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
            i += 6;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                const int low = EscapedUnit(s, i);
                if (low < 0xDC00 || low > 0xDFFF) return false;
                i += 6;
            }
        } else if (b < 0x20) {
            return false;
        } else if (b < 0x80) {
            ++i;
        } else if (const size_t n = Utf8Length(s, i)) {
            i += n;
        } else {
            return false;
        }
    }
    return true;
}

// Index just past the closing quote of the string starting at s[i], or npos when it never closes.
size_t StringEnd(std::string_view s, size_t i) {
    for (size_t k = i + 1; k < s.size(); ++k) {
        // Skips the escaped character, so the quote in \" does not end the string.
        if (s[k] == '\\') ++k;
        else if (s[k] == '"') return k + 1;
    }
    return std::string_view::npos;
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Beyond the range of a double (as opposed to so small that it reads as zero, which is fine).
bool Overflows(std::string_view number) {
    double d = 0;
    // from_chars gives the same error for too large and too small, so the digits must tell them
    // apart.
    if (std::from_chars(number.data(), number.data() + number.size(), d).ec != std::errc::result_out_of_range)
        return false;
    // The decimal exponent of the first non-zero digit decides which way it is out of range.
    size_t i = number[0] == '-' ? 1 : 0;
    // Power of ten of the first non-zero digit: 123 gives 2, 0.05 gives -2. With the exponent
    // added, 0.05e400 gives 398, an overflow, and 1e-400 gives -400, which is left for the parser.
    long magnitude = 0;
    bool seen = false;
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
        if (seen) ++magnitude;
        else seen = number[i] != '0';
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
            if (seen) break;
            --magnitude;
            seen = number[i] != '0';
        }
        while (i < number.size() && number[i] >= '0' && number[i] <= '9') ++i;
    }
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        const char* first = number.data() + i + 1;
        if (*first == '+') ++first;
        std::from_chars(first, number.data() + number.size(), exponent);
    }
    return magnitude + exponent > 0;
}

class Scanner {
public:
    Scanner(std::string_view text, FieldReadContext& ctx) : text_(text), ctx_(ctx) {}

    // The text with every spoilt value replaced by null.
    std::string Repaired() {
        out_.reserve(text_.size());
        for (size_t i = 0; i < text_.size();) {
            const char c = text_[i];
            if (c == '"') i = String(i);
            else if (c == '-' || (c >= '0' && c <= '9')) i = Number(i);
            else i = Punctuation(i);
        }
        // Moves the result out, so a Scanner serves for one text only.
        return std::move(out_);
    }

private:
    // One open object or array. key is the last key read in an object, index the position in an
    // array; together the frames give the path of the value being read.
    struct Frame {
        bool object;
        // Tells a key from a string value: set at the opening brace and after a comma, cleared
        // once the key is read.
        bool expectKey;
        size_t index = 0;
        std::string key;
    };

    size_t Punctuation(size_t i) {
        const char c = text_[i];
        if (c == '{' || c == '[') {
            frames_.push_back({c == '{', c == '{', 0, {}});
        } else if ((c == '}' || c == ']') && !frames_.empty()) {
            frames_.pop_back();
        } else if (c == ',' && !frames_.empty()) {
            Frame& f = frames_.back();
            if (f.object) f.expectKey = true;
            else ++f.index;
        }
        out_ += c;
        return i + 1;
    }

    size_t String(size_t i) {
        const size_t end = StringEnd(text_, i);
        if (end == std::string_view::npos) {
            out_ += text_.substr(i);  // cut off: the parser reports it
            return text_.size();
        }
        const std::string_view token = text_.substr(i, end - i);
        const bool valid = IsValidStringBody(token.substr(1, token.size() - 2));
        if (!frames_.empty() && frames_.back().object && frames_.back().expectKey) {
            // A spoilt key names no field; the value under it is read as that of an unknown key.
            Frame& f = frames_.back();
            f.expectKey = false;
            const Json key = valid ? Json::parse(token, nullptr, false) : Json();
            f.key = key.is_string() ? key.get<std::string>() : "\xEF\xBF\xBD";
            out_ += key.is_string() ? token : std::string_view("\"\\ufffd\"");
        } else if (valid) {
            out_ += token;
        } else {
            Spoilt("a string that is not valid text (a lone surrogate or bad UTF-8) at byte " + std::to_string(i));
        }
        return end;
    }

    size_t Number(size_t i) {
        size_t end = i;
        while (end < text_.size() && IsNumberChar(text_[end])) ++end;
        // The run may be no number at all, such as 1-2; it is copied as it stands and the parser
        // then rejects the text.
        const std::string_view token = text_.substr(i, end - i);
        if (Overflows(token))
            Spoilt("a number out of range: " + std::string(token.substr(0, 40)) + (token.size() > 40 ? "…" : ""));
        else
            out_ += token;
        return end;
    }

    // In {"a":[1,1e400]} the frames hold key a and index 1, so the error is noted there and the
    // output is {"a":[1,null]}.
    void Spoilt(const std::string& what) {
        out_ += "null";
        for (const Frame& f : frames_) {
            if (f.object) ctx_.PushKey(f.key);
            else ctx_.PushIndex(f.index);
        }
        ctx_.Error(what + "; read as null");
        for (size_t k = 0; k < frames_.size(); ++k) ctx_.Pop();
    }

    std::string_view text_;
    FieldReadContext& ctx_;
    std::string out_;
    std::vector<Frame> frames_;
};

}  // namespace

std::optional<Json> ParseLenient(std::string_view text, FieldReadContext& ctx) {
    // With exceptions off, a syntax error comes back as a discarded value. Values replaced before
    // that have been reported to ctx even then.
    Json doc = Json::parse(Scanner(text, ctx).Repaired(), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

}  // namespace eng
