/*
 * Converts a configuration to file bytes and back, sealing the text only when there is a pass
 * phrase. Encoding checks nesting first, then the length of the finished text, and only then
 * seals; decoding unseals and parses. Failures from sealing, unsealing or parsing are handed on in
 * the result.
 */
#include "platform/cfg/codec.h"

#include <openssl/crypto.h>

#include "platform/cfg/sealed.h"

namespace cfg {

namespace {

// Whether no value nests more than `room` arrays and dictionaries.
bool fits_depth(const Value& v, int room) {
    if (const Array* a = v.if_array()) {
        // Only containers use up room, so a plain value still fits at 0. With room 2, [[1]] fits
        // and [[[1]]] does not.
        if (room == 0) return false;
        for (const Value& item : *a)
            if (!fits_depth(item, room - 1)) return false;
    } else if (const Dict* d = v.if_dict()) {
        if (room == 0) return false;
        for (const auto& [key, item] : *d)
            if (!fits_depth(item, room - 1)) return false;
    }
    return true;
}

}  // namespace

Encoded encode(const Config& config, std::string_view pass) {
    for (const auto& [name, keys] : config.sections()) {
        for (const auto& [key, value] : keys) {
            if (!fits_depth(value, MAX_DEPTH)) {
                return {std::nullopt,
                        "[" + name + "] " + key + " nests deeper than " + std::to_string(MAX_DEPTH)};
            }
        }
    }
    std::string text = to_text(config);
    if (text.size() > MAX_TEXT_BYTES) {
        return {std::nullopt, "the text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                  std::to_string(MAX_TEXT_BYTES)};
    }
    if (pass.empty()) return {std::move(text), {}};
    Sealed sealed = seal(text, pass);
    // Wipes the plain text before its memory is released; unlike a plain memset, this call is not
    // optimized away.
    OPENSSL_cleanse(text.data(), text.size());
    return {std::move(sealed.bytes), std::move(sealed.error)};
}

Parsed decode(std::string_view bytes, std::string_view pass) {
    if (pass.empty()) return parse(bytes);
    Sealed opened = unseal(bytes, pass);
    if (!opened.bytes) return {std::nullopt, opened.error};
    Parsed parsed = parse(*opened.bytes);
    OPENSSL_cleanse(opened.bytes->data(), opened.bytes->size());
    return parsed;
}

}  // namespace cfg
