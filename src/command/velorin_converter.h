#pragma once

#include <memory>

#include "command/component.h"
#include "platform/com/command.h"
#include "windows/about_form.h"

namespace velorin {

// The class's default interface, which has no members. Its name is part of the published identity.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
class _VelorinConverter : public com::IUnknown {
 public:
  static constexpr com::Guid kId{"{AC22A515-6A0B-4FB2-8A22-0166827229B1}"};

 protected:
  ~_VelorinConverter() = default;
};

// The command that the host shows; a click on it opens the start window.
class VelorinConverter final : public com::Object<_VelorinConverter, com::ICommand> {
 public:
  explicit VelorinConverter(Component& component);

  bool Enabled() const noexcept override { return true; }
  bool Checked() const noexcept override { return false; }
  const char* Name() const noexcept override { return "Velorin"; }
  const char* Caption() const noexcept override { return "[Velorin]"; }
  const char* Tooltip() const noexcept override { return "Launch Velorin converter"; }
  const char* Message() const noexcept override {
    return "Converts ArcMAP Layers into XML Documents for Use with Velorin";
  }
  const char* HelpFile() const noexcept override { return ""; }
  std::int32_t HelpContextID() const noexcept override { return 0; }
  std::int32_t Bitmap() const noexcept override { return 0; }
  const char* Category() const noexcept override { return "Velorin Converter"; }
  com::Result OnCreate(com::IUnknown* hook) noexcept override;
  com::Result OnClick() noexcept override;

 private:
  ~VelorinConverter() override;

  Component& component_;
  std::shared_ptr<AboutForm> start_window_;
};

}  // namespace velorin
