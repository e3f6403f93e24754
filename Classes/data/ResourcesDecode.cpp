/*
 * Registers itself as the engine's decode hook, then turns raw file bytes into content in a fixed
 * order: decryption when a key is set and the signature matches, then gunzip.
 */
#include "data/ResourcesDecode.h"

#include "engine/io/Files.h"
#include "engine/io/Gzip.h"

namespace zorvanta {

ResourcesDecode::ResourcesDecode() {
    engine::setDecodeHook([this](std::string bytes) { return decodeData(std::move(bytes)); });
}

void ResourcesDecode::setDecodeKey(std::string_view key, std::string_view sign) {
    // The old pair goes first, so an empty argument leaves decryption off instead of keeping the
    // former key.
    cleanupDecodeKeyAndSign();
    if (key.empty() || sign.empty()) return;
    cipher_.emplace(key);
    sign_ = sign;
}

void ResourcesDecode::cleanupDecodeKeyAndSign() {
    cipher_.reset();
    sign_.clear();
}

std::optional<std::string> ResourcesDecode::decodeData(std::string bytes) const {
    if (cipher_ && bytes.starts_with(sign_)) {
        const std::span file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const auto plain = cipher_->decrypt(file.subspan(sign_.size()));
        if (!plain) return std::nullopt;
        bytes.assign(plain->begin(), plain->end());
    }
    // Tested after decryption, since the decrypted bytes may themselves be gzipped.
    if (engine::isGzip(bytes)) return engine::inflateGzip(bytes);
    return bytes;
}

}  // namespace zorvanta
