#pragma once

#include <string>
#include <string_view>

#include "platform/system/text.h"
#include "state/records.h"

// The names by which "layers.xml" refers to the layer files: the file's name without ".xml".

namespace velorin {

inline std::string AttributeFileStem(std::size_t group) {
  return Concat("b", std::to_string(group));
}

inline std::string BackgroundFileStem(std::size_t layer) {
  return Concat("d", std::to_string(layer));
}

// What the viewer calls the layers of a group list.
struct LayerListNames {
  std::string_view foreground_type;
  std::string_view optional_type;
  std::string_view foreground_prefix;
  std::string_view optional_prefix;
};

inline constexpr LayerListNames kAreaNames{"forer", "region", "fr", "r"};
inline constexpr LayerListNames kLineNames{"forel", "line", "fl", "l"};
inline constexpr LayerListNames kPointNames{"forep", "point", "fp", "p"};

// Calls `visit(layer, in_foreground, file_stem)` for each layer, in drawing order. Foreground
// layers are numbered by their position and all others by their Id.
template <class Record, class Visit>
void ForEachLayer(const LayerGroupList<Record>& groups, const LayerListNames& names,
                  const Visit& visit) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t i = 0; i < groups[g].LayerCount(); ++i) {
      const Record& layer = groups[g].Layers[i];
      const std::string stem = g == 0 ? Concat(names.foreground_prefix, std::to_string(i))
                                      : Concat(names.optional_prefix, std::to_string(layer.Id));
      visit(layer, g == 0, stem);
    }
  }
}

template <class Record>
std::size_t CountLayers(const LayerGroupList<Record>& groups) {
  std::size_t count = 0;
  for (const LayerGroup<Record>& group : groups) count += group.LayerCount();
  return count;
}

}  // namespace velorin
