/*
 * Turns a Config, or a single value, into its text form. to_text() walks the sections and their
 * keys, writing names with put_name() and values with put_value(), which calls itself for nested
 * arrays and dictionaries; literal() uses the same put_value() alone. The helpers append to one
 * output string, and the closing line is made last because it describes everything before it.
 */
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/cfg/crc32.h"
#include "platform/cfg/text.h"

namespace cfg {

namespace {

// Bytes a name may hold without quotes. A space, '=', ']' or any byte of a multi-byte UTF-8
// character forces the quoted form.
bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
}

// Takes an unsigned byte so that values from 0x80 up pass as plain; as negative chars they would
// fall under the 0x20 test.
bool needs_escape(unsigned char u) {
    return u < 0x20 || u == 0x7f || u == '"' || u == '\\';
}

void put_string(std::string& out, std::string_view s) {
    out += '"';
    while (!s.empty()) {
        // Runs of plain bytes, UTF-8 or not, go out unchanged and in one piece.
        std::size_t plain = 0;
        while (plain < s.size() && !needs_escape(static_cast<unsigned char>(s[plain]))) ++plain;
        out.append(s.substr(0, plain));
        s.remove_prefix(plain);
        if (s.empty()) break;
        const char c = s.front();
        s.remove_prefix(1);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                out += buf;
            }
        }
    }
    out += '"';
}

// An empty name does not count as a word and is written as "", so the line still shows a name.
void put_name(std::string& out, std::string_view name) {
    bool word = !name.empty();
    for (char c : name) word = word && is_word_char(c);
    if (word) {
        out += name;
    } else {
        put_string(out, name);
    }
}

void put_real(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back as the same double.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    std::string_view digits(buf, static_cast<std::size_t>(end - buf));
    out += digits;
    // 3.0 comes out as "3" and gets ".0", or it would read back as a whole number; 1e+30 already
    // has its exponent and stays as it is.
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void put_value(std::string& out, const Value& v) {
    switch (v.type()) {
        case Type::null:
            out += "null";
            break;
        case Type::boolean:
            out += *v.if_bool() ? "true" : "false";
            break;
        case Type::integer: {
            // The longest case, -9223372036854775808, takes 20 characters. to_chars writes no
            // terminator, so the text is appended up to `end`.
            char buf[24];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *v.if_int());
            out.append(buf, end);
            break;
        }
        case Type::real:
            put_real(out, *v.if_real());
            break;
        case Type::text:
            put_string(out, *v.if_text());
            break;
        case Type::array: {
            out += '[';
            bool first = true;
            for (const Value& item : *v.if_array()) {
                if (!first) out += ", ";
                first = false;
                put_value(out, item);
            }
            out += ']';
            break;
        }
        // Keys are quoted here even when they are plain words, unlike section and key names. The
        // map iterates in key order, so equal dictionaries give the same order of entries.
        case Type::dict: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : *v.if_dict()) {
                if (!first) out += ", ";
                first = false;
                put_string(out, key);
                out += ": ";
                put_value(out, item);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace

std::string literal(const Value& value) {
    std::string out;
    put_value(out, value);
    return out;
}

std::string to_text(const Config& config) {
    std::string out;
    for (const auto& [name, keys] : config.sections()) {
        // Puts a blank line between sections but none before the first.
        if (!out.empty()) out += '\n';
        out += '[';
        put_name(out, name);
        out += "]\n";
        for (const auto& [key, value] : keys) {
            put_name(out, key);
            out += " = ";
            put_value(out, value);
            out += '\n';
        }
    }
    // Size and checksum are taken before the trailer is appended, so they cover the body up to and
    // including its last newline. A config without sections gives the trailer alone, with length
    // 0.
    char trailer[48];
    std::snprintf(trailer, sizeof trailer, "#end %zu %08x\n", out.size(), static_cast<unsigned>(crc32(out)));
    out += trailer;
    return out;
}

}  // namespace cfg
