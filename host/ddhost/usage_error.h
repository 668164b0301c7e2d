// A mistake in what ddhost was asked to do: a bad option value, an unknown
// item, a component that cannot be loaded.  ddhost reports it and exits with 2.
#pragma once

#include <stdexcept>
#include <string>

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};
