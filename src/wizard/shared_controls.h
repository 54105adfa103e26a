#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/list_controls.h"
#include "state/records.h"
#include "windows/converter_form.h"
#include "wizard/wizard_flow.h"

// Controls and small steps that several pages have in common.

namespace velorin {

inline constexpr std::string_view kDefaultOpacity = "0.2";

// "0" to "1" in tenths.
void FillOpacities(ui::ComboBox& list, std::string_view selected);

void SelectFirst(ui::ListControl& list);

// Removes the list's current item, which must exist, together with its record. The items from
// there on are relabelled with `prefix` and their number, counted from `first_number`. Returns
// the index of the item before the removed one, else 0.
template <class Record>
std::size_t RemoveNumbered(ui::ComboBox& list, std::vector<Record>& records,
                           std::size_t first_number, const std::string& prefix = {}) {
  const std::size_t index = list.Current().value();
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
  list.Remove(index);
  for (std::size_t i = index; i < list.Count(); ++i) {
    list.Relabel(i, prefix + std::to_string(first_number + i));
  }
  return index > 0 ? index - 1 : 0;
}

// The record of the list's current item, if there is one. Valid until the records change.
template <class Record>
Record* CurrentOf(const ui::ListControl& list, std::vector<Record>& records) {
  return list.Current() ? &records.at(*list.Current()) : nullptr;
}

// The label field and the hyperlink field of a layer.
class FieldChoice {
 public:
  FieldChoice(std::string name_tooltip, std::string url_tooltip);

  void Clear();
  // Leaves both lists without a selection.
  void Offer(std::span<const std::string> fields);
  // A stored field that is no longer offered leaves its list without a selection.
  void Show(const LayerRecord& record);

  // Empty for "-not defined-".
  std::string UrlField() const;

  ui::ComboBox NameComboBox;
  ui::ComboBox URLComboBox;
};

// The choice between the map's style and one from the style dialog.
class StyleChoice {
 public:
  StyleChoice(std::string current_tooltip, std::string custom_tooltip, std::string define_tooltip);

  // Define Style is enabled with the custom style.
  void Show(StyleMode mode);
  void EnableOptions();
  void Disable();

  // Has the options switch the style of the record that `edited_record()` points to, if any.
  template <class GetRecord>
  void Connect(GetRecord edited_record) {
    CurrentStyleButton.on_click = [this, edited_record] {
      if (auto* record = edited_record()) {
        record->UseCurrentStyle();
        ChooseStyleButton.SetEnabled(false);
      }
    };
    CustomStyleButton.on_click = [this, edited_record] {
      if (auto* record = edited_record()) {
        record->StyleSource = StyleMode::kCustom;
        ChooseStyleButton.SetEnabled(true);
      }
    };
  }

  ui::Layout Arrangement();

  ui::OptionButton CurrentStyleButton;
  ui::OptionButton CustomStyleButton;
  ui::Button ChooseStyleButton;
};

// Has the button open the style dialog for the record that `edited_record()` points to, if any.
template <class GetRecord>
void ConnectStyleDialog(ui::Button& button, WizardFlow& flow, StyleCaller caller,
                        GetRecord edited_record) {
  button.on_click = [&flow, caller, edited_record] {
    if (edited_record() == nullptr) return;
    const std::optional<OutlinedStyle> style = flow.DefineStyle(caller, edited_record()->Style());
    if (style && edited_record() != nullptr) edited_record()->SetStyle(*style);
  };
}

inline constexpr const char* kCurrentPolygonStyleTooltip =
    "Select to carry over polygon rendering from ArcMap to Velorin";
inline constexpr const char* kCustomPolygonStyleTooltip =
    "Define polygon fill color, outline color and outline width for the polygon layer";
inline constexpr const char* kLayerOpacityTooltip =
    "Set to value below 1 if to make the layer semi-transparent";

// The path of an image; nothing when the dialog is cancelled or fails.
std::optional<std::string> BrowseForImage(const ConverterForm& form, std::string title,
                                          std::string offered_file);

}  // namespace velorin
