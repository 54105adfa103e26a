/*
 * Collects the settings that apply to the whole project and copies them into the shared state in
 * one go. Lists with fixed items are filled on construction, while the extent list waits for
 * InitProjectOptionsPage because it needs the map. Until StoreChoices runs, the user's choices
 * live in the controls alone, so it has to run before the project options are read, and after the
 * page has been initialised.
 */
#include "wizard/project_options_page.h"

#include <initializer_list>

#include "conversion/color_schemes.h"
#include "platform/system/text.h"
#include "state/settings.h"
#include "wizard/map_lists.h"
#include "wizard/shared_controls.h"

namespace velorin {
namespace {

// Shown in the logo box in place of an empty text. StoreChoices compares against this same
// constant to turn it back into no file.
constexpr const char* kNoLogo = "-not specified-";

// Starts each list with a valid selection, counted from 0, which the value() calls in StoreChoices
// depend on.
void Offer(ui::ComboBox& list, std::initializer_list<std::string> items, std::size_t selected) {
  list.Fill(items);
  list.Select(selected);
}

}  // namespace

// The tooltip is built here and not in the class, because the plugin address is read through the
// system object, which the base has to provide first.
ArcGISConverterStep6Form::ArcGISConverterStep6Form(ProjectState& state, WizardFlow& flow)
    : WizardPage{state, flow, 6},
      SpeechEnabledCheckBox{"Speech Enabled",
                            Concat("Whether speech is enabled at the start (requires plugin from ",
                                   kSpeechPluginAddress.Read(GetSystem()), ")")} {
  LegendVisibleCheckBox.SetChecked(true);
  AnnotationVisibleCheckBox.SetChecked(true);
  FillFixedLists();
  Arrange();
  LocationButton.on_click = [this] { LocationButton_Click(); };
  LogoCommandButton.on_click = [this] { LogoCommandButton_Click(); };
}

void ArcGISConverterStep6Form::Arrange() {
  using ui::Row, ui::Space;
  const ui::Layout options = ui::Grid({
      {"Location of project file :", Row({ProjectLocationTextBox, LocationButton})},
      {"Map title :", MapTitleTextBox},
      {"Title appearance :", AppearanceComboBox},
      {"Optional logo :", Row({LogoTextBox, LogoCommandButton})},
      {"Map extent :", MapExtentComboBox},
      {"Color palette :", ColorPaletteComboBox},
      {"Classification method :", MethodComboBox},
      {"Number of intervals :", IntervalsComboBox},
      {"Mouseover opacity:", ObjectOpacityComboBox},
      {"Line simplification : weed tolerance multiplier", WeedComboBox},
      {"Encoding :", EncodingComboBox},
      {"Annotation :", AnnotationTextBox},
  });
  SetBody(OptionsFrame, ui::Column({
                            options,
                            Space(),
                            Row({LegendVisibleCheckBox, LabelsVisibleCheckBox,
                                 AnnotationVisibleCheckBox, SpeechEnabledCheckBox}),
                        }));
}

void ArcGISConverterStep6Form::FillFixedLists() {
  Offer(AppearanceComboBox, {"Remains constant", "Reflects current variable"}, 0);
  // Items follow the order of kColorSchemes, so the stored position is also an index into that
  // table.
  for (const ColorScheme& scheme : kColorSchemes) {
    ColorPaletteComboBox.Add(std::string{scheme.name});
  }
  ColorPaletteComboBox.Select(0);
  Offer(MethodComboBox, {"Equal intervals", "Quantiles"}, 1);
  // Position 3 preselects "5", as the list begins with "2".
  Offer(IntervalsComboBox, {"2", "3", "4", "5", "6", "7", "8", "9"}, 3);
  FillOpacities(ObjectOpacityComboBox, kDefaultOpacity);
  Offer(WeedComboBox,
        {std::string{kNoWeeding}, "2", "5", "10", "20", "50", "100", "250", "500", "1000", "2500",
         "5000", "10000", "25000", "50000"},
        0);
  Offer(EncodingComboBox, {"iso-8859-1", "UTF-8"}, 0);
}

void ArcGISConverterStep6Form::InitProjectOptionsPage() {
  // Also restores the placeholder if the user has emptied the box.
  if (LogoTextBox.Text().empty()) LogoTextBox.SetText(kNoLogo);
  // Filled once and then kept, so a later visit does not undo the user's choice. The base layer is
  // the first suggestion. Polygon layers without fields are offered too, as an extent needs none.
  if (MapExtentComboBox.IsEmpty()) {
    MapExtentComboBox.Fill(OfferedLayers(State(), LayerOffer::kExtents));
    MapExtentComboBox.SelectText(State().BaseLayerSettings.BaseLayerName);
  }
}

void ArcGISConverterStep6Form::StoreChoices() {
  const FileSystem& files = GetSystem().Files();
  // The folder is a prefix: without its separator the files would land beside it.
  const std::string& location = ProjectLocationTextBox.Text();
  // Title appearance, palette and classification method are stored as list positions, the other
  // lists as text: the initial choices give method 1 for "Quantiles" but interval count "5".
  // Reordering the items of the first three would change what a stored number means. A folder that
  // does not exist is stored as typed, without an added separator. The logo is reduced to its file
  // name, or to an empty text if the placeholder is still there.
  State().ProjectOptions = {
      .ProjectFolder = files.FolderExists(location) ? files.WithFinalSeparator(location) : location,
      .MapTitle = MapTitleTextBox.Text(),
      .TitleAppearance = AppearanceComboBox.Current().value(),
      .ColorPalette = ColorPaletteComboBox.Current().value(),
      .LogoFile = LogoTextBox.Text() == kNoLogo ? "" : files.FileName(LogoTextBox.Text()),
      .MapExtentLayer = MapExtentComboBox.Text(),
      .LegendVisible = LegendVisibleCheckBox.Checked(),
      .LabelsVisible = LabelsVisibleCheckBox.Checked(),
      .AnnotationVisible = AnnotationVisibleCheckBox.Checked(),
      .SpeechEnabled = SpeechEnabledCheckBox.Checked(),
      .AnnotationText = AnnotationTextBox.Text(),
      .ObjectOpacity = ObjectOpacityComboBox.Text(),
      .ClassificationMethod = MethodComboBox.Current().value(),
      .IntervalCount = IntervalsComboBox.Text(),
      .WeedFactor = WeedComboBox.Text(),
      .OutputEncoding = EncodingComboBox.Text(),
  };
}

void ArcGISConverterStep6Form::LocationButton_Click() {
  // The dialog gets the present location as its argument; without a result, the box keeps its
  // text.
  if (const auto folder = Flow().ChooseFolder(ProjectLocationTextBox.Text())) {
    ProjectLocationTextBox.SetText(*folder);
  }
}

void ArcGISConverterStep6Form::LogoCommandButton_Click() {
  // The full path is remembered apart from the box, which shows the bare file name, so the next
  // browse can be given the earlier place. Cancelling changes neither.
  if (const auto path = BrowseForImage(*this, "Select image for Logo", last_logo_path_)) {
    last_logo_path_ = *path;
    LogoTextBox.SetText(GetSystem().Files().FileName(*path));
  }
}

}  // namespace velorin
