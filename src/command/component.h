#pragma once

#include <string>

#include "state/project_state.h"
#include "windows/convertion_log_form.h"
#include "wizard/wizard.h"

namespace velorin {

// Everything that lives as long as the component is loaded, and so outlives any one command.
class Component {
 public:
  // `folder` is where the component was loaded from.
  explicit Component(std::string folder);

  ProjectState& State() { return state_; }
  const std::string& Folder() const { return folder_; }

  // Takes the host's present document and map, and opens the wizard's first page.
  void StartWizard();

  // Objects that the host holds, and its locks, each count as one use.
  void AddUse() { ++uses_; }
  void RemoveUse();
  bool CanUnload() const;

 private:
  std::string folder_;
  std::size_t uses_ = 0;
  ProjectState state_;
  ProgressWindow progress_window_{state_};
  Wizard wizard_{state_, progress_window_};
};

}  // namespace velorin
