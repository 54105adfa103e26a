/*
 * Pairs the name of each value that an installation may change with the default used when the
 * system has none. Read asks the system at every call, so no value is cached here.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/system/system.h"

namespace velorin {

// A value that the installation may change; everything else is chosen in the wizard.
struct Setting {
  // Both views only refer to their text, which must outlive the setting, as string literals do.
  std::string_view name;
  std::string_view default_value;

  std::string Read(const System& system) const;
};

inline constexpr Setting kBrowserProgram{"BrowserProgram", kDefaultBrowser};
inline constexpr Setting kServiceDirectoryAddress{"ServiceDirectoryAddress",
                                                  "https://www.geoseer.net/"};
inline constexpr Setting kServiceInfoScriptAddress{"ServiceInfoScriptAddress",
                                                   "http://localhost/asp/getserviceinfo.asp"};
inline constexpr Setting kImageScriptAddress{"ImageScriptAddress",
                                             "http://localhost/asp/getmap.asp"};
inline constexpr Setting kSpeechPluginAddress{"SpeechPluginAddress", "https://example.org/speech"};

}  // namespace velorin
