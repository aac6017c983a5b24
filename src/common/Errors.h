#pragma once

#include <stdexcept>

namespace tav {

// A run-time failure of a calculation step: a text the strict reading rejects, or a number
// beyond the range of the type it is converted to. Steps that are not error-tolerant let it
// propagate; the screens decide where it ends a handler.
class RuntimeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConversionError final : public RuntimeFailure {
public:
    using RuntimeFailure::RuntimeFailure;
};

class OverflowError final : public RuntimeFailure {
public:
    using RuntimeFailure::RuntimeFailure;
};

}  // namespace tav
