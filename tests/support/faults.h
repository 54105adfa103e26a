#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace velorin::test {

// Makes the in-memory map and system fail on demand. Each of their operations checks in here.
class Faults {
 public:
  // From now on, such as "search Roads" or "close C:\\out\\a.xml".
  void Fail(const std::string& operation) { failing_.insert(operation); }
  // Once, counted from now and from 1.
  void FailNth(std::size_t n) { countdown_ = n; }
  bool IsPending() const { return countdown_ > 0; }
  void Clear() { *this = {}; }

  void Check(const std::string& operation) {
    if (failing_.contains(operation) || (countdown_ > 0 && --countdown_ == 0)) {
      throw std::runtime_error{"cannot " + operation};
    }
  }

 private:
  std::set<std::string> failing_;
  std::size_t countdown_ = 0;
};

}  // namespace velorin::test
