#pragma once

#include <concepts>
#include <cstdlib>

#include "foundation/Money.h"

/// An amount kept as its value XOR a mask that is drawn anew at every change, so that a memory scanner cannot find
/// or follow it.
template <std::same_as<int> T>
class CEncryptValue {
public:
    CEncryptValue() = default;
    explicit CEncryptValue(T value) { setValue(value); }

    T value() const { return m_nValue ^ m_nMask; }

    void setValue(T value) {
        m_nMask = static_cast<T>(lrand48());
        m_nValue = value ^ m_nMask;
    }

    /// Adds `delta`, saturating.
    void offset(T delta) { setValue(money::add(value(), delta)); }

private:
    T m_nValue = 0;
    T m_nMask = 0;
};
