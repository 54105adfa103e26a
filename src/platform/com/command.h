#pragma once

#include <cstdint>

#include "platform/com/unknown.h"

namespace velorin::com {

// A command that the host can place on a toolbar or menu. The order of the members is the order
// of the interface's slots. Texts live as long as the command.
class ICommand : public IUnknown {
 public:
  static constexpr Guid kId{"{36B06538-4437-11D1-B970-080009EE4E51}"};

  virtual bool Enabled() const noexcept = 0;
  virtual bool Checked() const noexcept = 0;
  virtual const char* Name() const noexcept = 0;
  virtual const char* Caption() const noexcept = 0;
  virtual const char* Tooltip() const noexcept = 0;
  virtual const char* Message() const noexcept = 0;
  virtual const char* HelpFile() const noexcept = 0;
  virtual std::int32_t HelpContextID() const noexcept = 0;
  virtual std::int32_t Bitmap() const noexcept = 0;
  virtual const char* Category() const noexcept = 0;
  // `hook` is the host's application object.
  virtual Result OnCreate(IUnknown* hook) noexcept = 0;
  virtual Result OnClick() noexcept = 0;

 protected:
  ~ICommand() = default;
};

// The one class that a host of the converter has to know.
inline constexpr Guid kVelorinConverterClassId{"{A9AD1B4E-E067-4EE5-8A01-1C8D5E44E6B7}"};

}  // namespace velorin::com
