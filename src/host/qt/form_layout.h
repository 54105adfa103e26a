#pragma once

#include <QWidget>
#include <vector>

#include "host/qt/control_views.h"
#include "platform/ui/form.h"

namespace velorin::host {

// Fills `window` with widgets for the form's design, and returns their views.
std::vector<ControlView> LayOutForm(const ui::Form::Design& design, QWidget& window,
                                    const ActAsUser& act);

}  // namespace velorin::host
