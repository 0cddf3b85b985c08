#include "platform/cfg/codec.h"

#include <openssl/crypto.h>

#include "platform/cfg/sealed.h"

namespace cfg {

Encoded encode(const Config& config, std::string_view pass) {
    std::string text = to_text(config);
    if (pass.empty()) return {std::move(text), {}};
    Sealed sealed = seal(text, pass);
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
