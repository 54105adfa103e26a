/*
 * Times one call with the steady clock, which changes to the system time cannot disturb.
 */
#pragma once

#include <chrono>

namespace velorin::bench {

template <class Work>
double Seconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

}  // namespace velorin::bench
