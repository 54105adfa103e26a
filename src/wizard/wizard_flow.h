#pragma once

#include <optional>
#include <string>

#include "state/project_state.h"

namespace velorin {

// All that a page knows of the wizard around it. Pages are numbered from 1.
class WizardFlow {
 public:
  static constexpr std::size_t kPageCount = 6;

  virtual void Next(std::size_t from_page) = 0;
  virtual void Back(std::size_t from_page) = 0;
  // Both may discard the calling page.
  virtual void Cancel() = 0;
  virtual void Finish() = 0;

  // Modal dialogs; they give nothing when cancelled.
  virtual std::optional<OutlinedStyle> DefineStyle(StyleCaller caller, OutlinedStyle style) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& preset) = 0;

 protected:
  ~WizardFlow() = default;
};

}  // namespace velorin
