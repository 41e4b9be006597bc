#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace vn::AdExtension {

// The ad layer's errors. They stay inside the ad layer: whoever calls into an SDK through
// AdExtensions::ExceptionCheck catches them there, logs and goes on.
class AdException : public std::runtime_error {
  public:
    AdException() : AdException("Ad Exception") {}
    explicit AdException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    // The error this one wraps, or none.
    std::exception_ptr Inner() const { return inner_; }

  private:
    std::exception_ptr inner_;
};

class AdInitException : public AdException {
  public:
    using AdException::AdException;
};

class AdShowException : public AdException {
  public:
    using AdException::AdException;
};

class AdHideException : public AdException {
  public:
    using AdException::AdException;
};

}  // namespace vn::AdExtension
