/*
 * Implements the small controls and steps that wizard pages share: opacity lists, the pair of
 * field lists, the pair of style options and the image dialog. A FieldChoice has to be given its
 * fields with Offer before Show can select a record's fields among them, and UrlField turns the
 * selection back into the stored form. StyleChoice keeps its Define Style button in step with the
 * chosen mode.
 */
#include "wizard/shared_controls.h"

#include <utility>

namespace velorin {

void FillOpacities(ui::ComboBox& list, std::string_view selected) {
  for (const char* opacity :
       {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}) {
    list.Add(opacity);
  }
  // The selection goes by text, so `selected` should be spelled like an entry, as "0.2" is.
  list.SelectText(selected);
}

void SelectFirst(ui::ListControl& list) {
  if (!list.IsEmpty()) list.Select(0);
}

FieldChoice::FieldChoice(std::string name_tooltip, std::string url_tooltip)
    : NameComboBox{std::move(name_tooltip)}, URLComboBox{std::move(url_tooltip)} {}

void FieldChoice::Clear() {
  NameComboBox.Clear();
  URLComboBox.Clear();
}

void FieldChoice::Offer(std::span<const std::string> fields) {
  NameComboBox.Fill(fields);
  URLComboBox.Clear();
  // Must be the first entry, because UrlField recognises it by index 0 and not by its text.
  URLComboBox.Add(std::string{kNotDefined});
  URLComboBox.AddAll(fields);
}

void FieldChoice::Show(const LayerRecord& record) {
  NameComboBox.SelectText(record.nameField);
  // An empty URLField is how a record says that it has no hyperlink field; UrlField makes the same
  // translation in reverse.
  URLComboBox.SelectText(record.URLField.empty() ? kNotDefined : record.URLField);
}

std::string FieldChoice::UrlField() const {
  // Without a selection the comparison with 0 is false, so the result is then whatever text the
  // list gives.
  return URLComboBox.Current() == 0 ? std::string{} : URLComboBox.Text();
}

StyleChoice::StyleChoice(std::string current_tooltip, std::string custom_tooltip,
                         std::string define_tooltip)
    : CurrentStyleButton{"use current ArcMAP style", std::move(current_tooltip)},
      CustomStyleButton{"use custom style", std::move(custom_tooltip)},
      ChooseStyleButton{"Define Style", std::move(define_tooltip)} {
  CurrentStyleButton.Select();
}

void StyleChoice::Show(StyleMode mode) {
  // Any mode other than kCustom is shown as the current style.
  const bool custom = mode == StyleMode::kCustom;
  (custom ? CustomStyleButton : CurrentStyleButton).Select();
  ChooseStyleButton.SetEnabled(custom);
}

// Leaves ChooseStyleButton alone, since whether it may be used depends on the mode, which Show
// knows.
void StyleChoice::EnableOptions() { ui::SetEnabled(true, CurrentStyleButton, CustomStyleButton); }

void StyleChoice::Disable() {
  ui::SetEnabled(false, CurrentStyleButton, CustomStyleButton, ChooseStyleButton);
}

ui::Layout StyleChoice::Arrangement() {
  return ui::Column(
      {CurrentStyleButton, ui::Row({CustomStyleButton, ui::Space(), ChooseStyleButton})});
}

std::optional<std::string> BrowseForImage(const ConverterForm& form, std::string title,
                                          std::string offered_file) {
  try {
    return form.GetDesktop().PickFileToOpen({
        .title = std::move(title),
        .filter = "JPEG Files (*.jpg)|*.jpg|GIF Images (*.gif)|*.gif|PNG Graphic (*.png)|*.png",
        .file_name = std::move(offered_file),
    });
  } catch (const std::exception& error) {
    // The caller gets the same empty result as after a cancel, so the cause has to be reported
    // here or it would be lost.
    form.GetSystem().ReportCause(error.what());
    return std::nullopt;
  }
}

}  // namespace velorin
