// The message of the exception that an action throws, to compare with the text a test
// expects; "(no error)" when it throws none. An exception of another type than
// `Expected` is not caught, so the test fails on it.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace TestSupport {

template <class Expected = std::exception>
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Expected& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace TestSupport
