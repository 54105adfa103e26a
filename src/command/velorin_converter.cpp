/*
 * Connects the host's command to the shared component. OnCreate stores the application and
 * prepares the start window, OnClick shows that window, and the window's callback starts the
 * wizard. Until OnCreate has succeeded, a click returns kFailed.
 */
#include "command/velorin_converter.h"

#include <utility>

namespace velorin {

VelorinConverter::VelorinConverter(Component& component) : component_{component} {
  component_.AddUse();
}

VelorinConverter::~VelorinConverter() {
  // The window goes first, as it was built on the component's state. The use is given up last,
  // because after that the library may be unloaded.
  start_window_.reset();
  component_.State().ReleaseMapObjects();
  component_.RemoveUse();
}

com::Result VelorinConverter::OnCreate(com::IUnknown* hook) noexcept {
  return com::AtBoundary([&] {
    // Stored only once the query has succeeded, so an unsuitable hook leaves the state as it was.
    com::Ptr<IApplication> application = com::Query<IApplication>(hook);
    if (!application) return com::Result::kNoInterface;
    component_.State().ArcMapApplication = std::move(application);
    start_window_ = std::make_shared<AboutForm>(
        component_.State(), [&component = component_] { component.StartWizard(); });
    return com::Result::kOk;
  });
}

com::Result VelorinConverter::OnClick() noexcept {
  return com::AtBoundary([&] {
    if (!start_window_) return com::Result::kFailed;
    start_window_->Show();
    std::string folder = component_.Folder();
    // ConverterDirectory is kept without a final separator.
    if (folder.ends_with(start_window_->GetSystem().Files().Separator())) folder.pop_back();
    component_.State().ConverterDirectory = std::move(folder);
    return com::Result::kOk;
  });
}

}  // namespace velorin
