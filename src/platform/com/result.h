#pragma once

#include <cstdint>
#include <new>

namespace velorin::com {

// What a call across the component's boundary answers. The top bit marks a failure.
enum class Result : std::uint32_t {
  kOk = 0,
  kFalse = 1,
  kNoInterface = 0x8000'4002,
  kNullPointer = 0x8000'4003,
  kFailed = 0x8000'4005,
  kClassNotAvailable = 0x8004'0111,
  kOutOfMemory = 0x8007'000E,
};

constexpr bool Failed(Result result) { return static_cast<std::uint32_t>(result) >> 31 != 0; }

// Runs `call`, which returns a Result, and turns whatever it throws into one.
template <class Call>
Result AtBoundary(const Call& call) noexcept {
  try {
    return call();
  } catch (const std::bad_alloc&) {
    return Result::kOutOfMemory;
  } catch (...) {
    return Result::kFailed;
  }
}

}  // namespace velorin::com
