#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/BlockCipher.h"
#include "engine/core/Immortal.h"

namespace zorvanta {

/// Turns the bytes of a resource file, which may be encrypted, gzipped or both, into its content.
///
/// Loader threads decode too. There is no lock, because the key is set before the first file is read.
class ResourcesDecode {
public:
    /// The first call puts the decoder in the way of every file that the engine reads.
    static ResourcesDecode* sharedDecode() { return &engine::immortal<ResourcesDecode>(); }

    /// Files that begin with the signature are decrypted from now on. An empty key or signature turns that
    /// off.
    void setDecodeKey(std::string_view key, std::string_view sign);
    void cleanupDecodeKeyAndSign();

    /// Gives nothing for a file that is damaged, or encrypted with another key.
    std::optional<std::string> decodeData(std::string bytes) const;

private:
    friend ResourcesDecode& engine::immortal<ResourcesDecode>();
    ResourcesDecode();

    std::optional<BlockCipher> cipher_;
    std::string sign_;
};

}  // namespace zorvanta
