#pragma once

#include <array>
#include <bit>

#include "utils/Saturating.h"

namespace zorvanta {

/// Holds a value with the bits of each byte shuffled, so that a memory scanner does not find the number shown
/// on screen.
template <class T>
class EncodeBase {
public:
    void encode(T value) {
        masked_ = std::bit_cast<Bytes>(value);
        for (unsigned char& byte : masked_) byte = encodeChar(byte);
    }

    void decode(T& value) const {
        Bytes plain = masked_;
        for (unsigned char& byte : plain) byte = decodeChar(byte);
        value = std::bit_cast<T>(plain);
    }

    /// Swaps the halves, then neighbouring bits: a permutation that undoes itself.
    static constexpr unsigned char encodeChar(unsigned char byte) {
        const unsigned turned = std::rotl(byte, 4);
        return static_cast<unsigned char>((turned & 0x55) << 1 | (turned & 0xaa) >> 1);
    }
    static constexpr unsigned char decodeChar(unsigned char byte) { return encodeChar(byte); }

private:
    using Bytes = std::array<unsigned char, sizeof(T)>;
    Bytes masked_{};
};

/// A counter that reads and writes like an int but is masked in memory. Its sums never overflow.
template <class T = int, class Mask = EncodeBase<T>>
class EncodeValue {
public:
    EncodeValue() = default;
    EncodeValue(T value) { encode(value); }

    void encode(T value) { mask_.encode(value); }
    void decode(T& value) const { mask_.decode(value); }

    operator T() const { return (*this)(); }
    T operator()() const {
        T value;
        decode(value);
        return value;
    }

    void operator+=(T amount) { encode(saturatingAdd((*this)(), amount)); }
    void operator-=(T amount) { encode(saturated(std::int64_t{(*this)()} - amount)); }
    EncodeValue operator++(int) { return exchangeFor(1); }
    EncodeValue operator--(int) { return exchangeFor(-1); }

private:
    EncodeValue exchangeFor(T step) {
        const EncodeValue old = *this;
        *this += step;
        return old;
    }

    Mask mask_;
};

}  // namespace zorvanta
