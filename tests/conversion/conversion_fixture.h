#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "state/project_state.h"
#include "support/memory_application.h"
#include "windows/convertion_log_form.h"

namespace velorin::test {

// A project with every kind of layer, group and service, on a map whose extent is 1200 by 800 from
// (100, 200): a point is written as ten times its distance from that corner.
class ConversionTest : public ::testing::Test {
 protected:
  ConversionTest();

  // Into an empty folder and a new progress window.
  bool Convert();

  bool WasWritten(const std::string& name) const;
  // With the lines ending in "\n"; any that did not end in CR LF fails the test.
  std::string File(const std::string& name) const;
  // The same without the declaration.
  std::string Body(const std::string& name) const;
  const std::vector<std::string>& Lines() const { return log->ListBox.Items(); }

  com::Ptr<MemoryApplication> application = com::Make<MemoryApplication>();
  MemoryMap& map = *application->map;
  MemorySystem& system = application->system;
  Faults& faults = application->faults;
  ProjectState state;
  std::shared_ptr<ConvertionLogForm> log;

 private:
  void FillMap();
  void DefineBackground();
  void DefineGroups();
};

}  // namespace velorin::test
