#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velorin::com {

// The identity of a class, an interface or a type library.
class Guid {
 public:
  // Takes the registry form, upper case and in braces; anything else fails to compile.
  consteval explicit Guid(std::string_view text) {
    if (text.size() != kPattern.size()) throw std::invalid_argument{"not a GUID"};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (kPattern[i] != 'x' && text[i] == kPattern[i]) continue;
      const std::size_t value = kDigits.find(text[i]);
      if (kPattern[i] != 'x' || value >= kDigits.size()) throw std::invalid_argument{"not a GUID"};
      std::uint8_t& byte = bytes_[digit++ / 2];
      byte = static_cast<std::uint8_t>(std::size_t{byte} * 16 + value);
    }
  }

  std::string ToString() const;

  bool operator==(const Guid&) const = default;

 private:
  static constexpr std::string_view kPattern = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
  static constexpr std::string_view kDigits = "0123456789ABCDEF";

  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace velorin::com
