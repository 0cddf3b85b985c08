/*
 * Parses the text form of a configuration, or a single literal. The whole text is first checked
 * against its closing line if the options ask for it, then read line by line: each line gets its
 * own Reader, which holds a position and descends recursively through nested values. A Reader
 * keeps its first error, and the line loop adds the line number to it. Parsing stops at the first
 * failure and returns no partial configuration.
 */
#include <charconv>
#include <cmath>

#include "platform/cfg/crc32.h"
#include "platform/cfg/text.h"

namespace cfg {

namespace {

// These characters form bare names, and they also decide where a keyword or number ends: one
// directly after either makes it malformed.
bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes one code point in one to four bytes: U+00E9 becomes C3 A9. It does not check its input;
// string() passes neither a surrogate nor anything above 0x10FFFF.
void put_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads literals and names from one line.
class Reader {
  public:
    // Holds a view, not a copy, so the text must outlive the reader.
    explicit Reader(std::string_view text) : _s(text) {}

    bool at_end() {
        skip_blanks();
        return _pos == _s.size();
    }
    // Skips blanks even when it then returns false, but consumes nothing else, so a caller can try
    // one character after another at the same place.
    bool take(char c) {
        skip_blanks();
        if (_pos < _s.size() && _s[_pos] == c) {
            ++_pos;
            return true;
        }
        return false;
    }
    const std::string& error() const { return _error; }

    // The first character decides the kind of value. `depth` is the number of arrays and
    // dictionaries already around this one, 0 at the top.
    std::optional<Value> value(int depth) {
        skip_blanks();
        if (_pos == _s.size()) return fail("a value is missing");
        char c = _s[_pos];
        if (c == '"') {
            auto s = string();
            if (!s) return std::nullopt;
            return Value(std::move(*s));
        }
        if (c == '[' || c == '{') {
            // Checked before descending, which bounds the recursion. An array or dictionary
            // already inside MAX_DEPTH others is refused, the same limit that encode() applies,
            // while a plain value there is accepted.
            if (depth >= MAX_DEPTH) return fail("nesting deeper than " + std::to_string(MAX_DEPTH));
            return c == '[' ? array(depth + 1) : dict(depth + 1);
        }
        if (c == '-' || is_digit(c)) return number();
        if (keyword("null")) return Value();
        if (keyword("true")) return Value(true);
        if (keyword("false")) return Value(false);
        return fail("unknown value");
    }

    // A bare word or a quoted text.
    std::optional<std::string> name() {
        skip_blanks();
        if (_pos < _s.size() && _s[_pos] == '"') return string();
        std::size_t start = _pos;
        while (_pos < _s.size() && is_word_char(_s[_pos])) ++_pos;
        // Only a bare name must have a character; a quoted one may be empty.
        if (_pos == start) {
            fail("a name is missing");
            return std::nullopt;
        }
        return std::string(_s.substr(start, _pos - start));
    }

  private:
    // Keeps the first message, so the innermost cause survives when callers fail in turn. The
    // nullopt it returns converts to whichever optional the calling method returns.
    std::nullopt_t fail(std::string message) {
        if (_error.empty()) _error = std::move(message);
        return std::nullopt;
    }

    void skip_blanks() {
        while (_pos < _s.size() && (_s[_pos] == ' ' || _s[_pos] == '\t')) ++_pos;
    }

    bool keyword(std::string_view word) {
        if (_s.substr(_pos, word.size()) != word) return false;
        std::size_t after = _pos + word.size();
        // Without this, "nullable" would be read as null with text left over. The position moves
        // only on a full match.
        if (after < _s.size() && is_word_char(_s[after])) return false;
        _pos = after;
        return true;
    }

    // Checks the grammar by hand and leaves only the conversion to from_chars. Called on a minus
    // sign or a digit. A fraction or an exponent makes the number real, so 1e5 is real and 100000
    // is whole; "-", "01" and "1." are malformed.
    std::optional<Value> number() {
        std::size_t start = _pos;
        if (_s[_pos] == '-') ++_pos;
        std::size_t int_start = _pos;
        while (_pos < _s.size() && is_digit(_s[_pos])) ++_pos;
        std::size_t int_digits = _pos - int_start;
        if (int_digits == 0) return fail("malformed number");
        if (int_digits > 1 && _s[int_start] == '0') return fail("malformed number (leading zero)");
        bool real = false;
        if (_pos < _s.size() && _s[_pos] == '.') {
            real = true;
            std::size_t frac = ++_pos;
            while (_pos < _s.size() && is_digit(_s[_pos])) ++_pos;
            if (_pos == frac) return fail("malformed number");
        }
        if (_pos < _s.size() && (_s[_pos] == 'e' || _s[_pos] == 'E')) {
            real = true;
            ++_pos;
            if (_pos < _s.size() && (_s[_pos] == '+' || _s[_pos] == '-')) ++_pos;
            std::size_t exp = _pos;
            while (_pos < _s.size() && is_digit(_s[_pos])) ++_pos;
            if (_pos == exp) return fail("malformed number");
        }
        // Catches what runs on after a number: "12ab" stops at the a, "1.2.3" at the second point.
        if (_pos < _s.size() && is_word_char(_s[_pos])) return fail("malformed number");
        const char* first = _s.data() + start;
        const char* last = _s.data() + _pos;
        if (!real) {
            std::int64_t i = 0;
            auto [end, ec] = std::from_chars(first, last, i);
            // A whole number beyond 64 bits is an error, not a real: 9223372036854775807 is
            // accepted and one more is refused.
            if (ec != std::errc() || end != last) return fail("whole number out of range");
            return Value(i);
        }
        double d = 0.0;
        auto [end, ec] = std::from_chars(first, last, d);
        // from_chars ignores the locale, so the decimal point stays a point. 1e999 is refused here
        // instead of becoming infinity.
        if (ec != std::errc() || end != last || !std::isfinite(d)) return fail("real out of range");
        return Value(d);
    }

    // Called with the position on the opening quote; returns the text with its escapes resolved
    // and leaves the position after the closing quote.
    std::optional<std::string> string() {
        ++_pos;  // the opening quote
        std::string out;
        while (_pos < _s.size()) {
            char c = _s[_pos++];
            if (c == '"') return out;
            // Where char is signed, bytes from 0x80 up are negative and would count as control
            // characters without this cast. They are copied unchanged.
            unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f) return fail("control character in text");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character has nothing to escape, so it ends as a text that
            // was not closed.
            if (_pos == _s.size()) break;
            char e = _s[_pos++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    auto cp = hex4();
                    if (!cp) return fail("malformed \\u escape");
                    if (*cp >= 0xDC00 && *cp <= 0xDFFF) return fail("lone surrogate in \\u escape");
                    if (*cp >= 0xD800 && *cp <= 0xDBFF) {
                        if (_s.substr(_pos, 2) != "\\u") return fail("lone surrogate in \\u escape");
                        _pos += 2;
                        auto low = hex4();
                        if (!low || *low < 0xDC00 || *low > 0xDFFF)
                            return fail("lone surrogate in \\u escape");
                        *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                    }
                    put_utf8(out, *cp);
                    break;
                }
                default:
                    return fail("unknown escape in text");
            }
        }
        return fail("text not closed");
    }

    std::optional<std::uint32_t> hex4() {
        // The position never passes the end, so the subtraction cannot wrap. It moves on only
        // after all four digits prove valid.
        if (_s.size() - _pos < 4) return std::nullopt;
        std::uint32_t cp = 0;
        for (int i = 0; i < 4; ++i) {
            int h = hex_value(_s[_pos + i]);
            if (h < 0) return std::nullopt;
            cp = cp * 16 + static_cast<std::uint32_t>(h);
        }
        _pos += 4;
        return cp;
    }

    // `depth` already counts this array. A comma must be followed by another value, so [1,] fails
    // when value() meets the bracket.
    std::optional<Value> array(int depth) {
        ++_pos;
        Array items;
        if (take(']')) return std::optional<Value>(std::in_place, std::move(items));
        for (;;) {
            auto item = value(depth);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
            if (take(']')) return std::optional<Value>(std::in_place, std::move(items));
            if (!take(',')) return fail("',' or ']' expected in array");
        }
    }

    std::optional<Value> dict(int depth) {
        ++_pos;
        Dict items;
        if (take('}')) return std::optional<Value>(std::in_place, std::move(items));
        for (;;) {
            skip_blanks();
            // Unlike a key at the start of a line, a key in here cannot be a bare word.
            if (_pos == _s.size() || _s[_pos] != '"') return fail("quoted key expected in dictionary");
            auto key = string();
            if (!key) return std::nullopt;
            if (!take(':')) return fail("':' expected in dictionary");
            auto item = value(depth);
            if (!item) return std::nullopt;
            // emplace does not overwrite, so a repeated key shows as a failed insertion and is
            // refused instead of one value silently winning.
            if (!items.emplace(std::move(*key), std::move(*item)).second)
                return fail("repeated key in dictionary");
            if (take('}')) return std::optional<Value>(std::in_place, std::move(items));
            if (!take(',')) return fail("',' or '}' expected in dictionary");
        }
    }

    std::string_view _s;
    std::size_t _pos = 0;
    std::string _error;
};

Parsed failure(std::size_t line, std::string_view message) {
    return {std::nullopt, "line " + std::to_string(line) + ": " + std::string(message)};
}

// The body before a valid closing line, or nullopt.
std::optional<std::string_view> checked_body(std::string_view text, std::string* error) {
    // The closing line reads "#end ", the body's length in decimal, a space and its CRC in
    // hexadecimal. With at least two characters present, the search below can start at size - 2
    // without wrapping.
    if (text.size() < 2 || text.back() != '\n') {
        *error = "the closing line is missing (file cut short?)";
        return std::nullopt;
    }
    // The search starts before the final newline and so finds the one that ends the body. In
    // "[a]\n#end 4 ...\n" that is at 3, so the closing line starts at 4 and the body is 4 bytes.
    // With no earlier newline the body is empty.
    std::size_t start = text.rfind('\n', text.size() - 2);
    start = start == std::string_view::npos ? 0 : start + 1;
    std::string_view line = text.substr(start, text.size() - 1 - start);
    std::string_view body = text.substr(0, start);
    constexpr std::string_view PREFIX = "#end ";
    if (line.substr(0, PREFIX.size()) != PREFIX) {
        *error = "the closing line is missing (file cut short?)";
        return std::nullopt;
    }
    line.remove_prefix(PREFIX.size());
    std::size_t space = line.find(' ');
    std::string_view length_text = line.substr(0, space);
    std::string_view crc_text = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    std::uint64_t length = 0;
    std::uint32_t crc = 0;
    // Ten decimal digits fit in 64 bits and eight hexadecimal ones in 32, so once the characters
    // are checked too, neither conversion below can fail and their results need no test.
    bool well_formed = !length_text.empty() && length_text.size() <= 10 && crc_text.size() == 8;
    for (char c : length_text) well_formed = well_formed && is_digit(c);
    for (char c : crc_text) well_formed = well_formed && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    if (well_formed) {
        std::from_chars(length_text.data(), length_text.data() + length_text.size(), length);
        std::from_chars(crc_text.data(), crc_text.data() + crc_text.size(), crc, 16);
    }
    if (!well_formed || length != body.size() || crc != crc32(body)) {
        *error = "the closing line does not match the content (file damaged or cut short)";
        return std::nullopt;
    }
    return body;
}

}  // namespace

std::optional<Value> parse_literal(std::string_view text, std::string* error) {
    Reader reader(text);
    auto v = reader.value(0);
    // One literal must fill the whole text: "1 2" is refused, while blanks at the end are allowed.
    if (v && !reader.at_end()) {
        if (error) *error = "unexpected text after the value";
        return std::nullopt;
    }
    if (!v && error) *error = reader.error();
    return v;
}

Parsed parse(std::string_view text, const ParseOptions& options) {
    if (text.size() > MAX_TEXT_BYTES) {
        return {std::nullopt, "file of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                  std::to_string(MAX_TEXT_BYTES)};
    }
    std::string_view body = text;
    // When no trailer is required, a closing line still in the text is passed over as a comment,
    // because it starts with '#'.
    if (options.require_trailer) {
        std::string error;
        auto checked = checked_body(text, &error);
        if (!checked) return {std::nullopt, error};
        body = *checked;
    }
    Config config;
    // Stays valid while further sections are added, because a std::map does not move its elements.
    Config::Section* section = nullptr;
    std::size_t line_no = 0;
    while (!body.empty()) {
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // the file.
        ++line_no;
        std::size_t end = body.find('\n');
        std::string_view line = body.substr(0, end);
        // A last line without a newline is taken whole and empties the body, which ends the loop.
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Reader reader(line);
        if (reader.at_end()) continue;
        std::size_t first = line.find_first_not_of(" \t");
        // A comment must have the line to itself: in "a = 1 # x" the rest counts as unexpected
        // text. The line is not blank here, so `first` is a valid index.
        if (line[first] == '#' || line[first] == ';') continue;
        if (reader.take('[')) {
            auto name = reader.name();
            if (!name) return failure(line_no, reader.error());
            if (!reader.take(']') || !reader.at_end()) return failure(line_no, "malformed section header");
            // A section must be given in one piece; a second header with its name is an error, not
            // a continuation.
            if (config.has_section(*name)) return failure(line_no, "repeated section [" + *name + "]");
            section = &config.section(*name);
            continue;
        }
        auto key = reader.name();
        if (!key) return failure(line_no, reader.error());
        if (!reader.take('=')) return failure(line_no, "'=' expected after the key");
        auto value = reader.value(0);
        if (!value) return failure(line_no, reader.error());
        if (!reader.at_end()) return failure(line_no, "unexpected text after the value");
        // Tested after the value is read, so a malformed value before the first header is reported
        // as such.
        if (!section) return failure(line_no, "key before any section");
        if (!section->emplace(std::move(*key), std::move(*value)).second) {
            return failure(line_no, "repeated key");
        }
    }
    return {std::move(config), {}};
}

}  // namespace cfg
