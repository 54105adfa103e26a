/*
 * Looks a setting up by name and falls back on its default.
 */
#include "state/settings.h"

namespace velorin {

std::string Setting::Read(const System& system) const {
  return system.Setting(name).value_or(std::string{default_value});
}

}  // namespace velorin
