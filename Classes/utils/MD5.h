#pragma once

#include <string>

namespace zorvanta {

/// The MD5 digest of a text. It disguises the profile's keys, and protects nothing.
class MD5 {
public:
    explicit MD5(const std::string& text);

    /// 32 lowercase hexadecimal digits.
    const std::string& toString() const { return digest_; }

private:
    std::string digest_;
};

}  // namespace zorvanta
