/*
 * Declares the wizard page for settings that apply to the whole project, with each control as a
 * public member that mostly carries its own tooltip. The flow enters through two overrides:
 * Prepare hands over to InitProjectOptionsPage, and StoreChoices is the separate step for taking
 * the choices over. Layout, list filling and the click handlers stay private, so other code works
 * with the page through its controls and those two overrides.
 */
#pragma once

#include <string>

#include "platform/ui/list_controls.h"
#include "wizard/wizard_page.h"

namespace velorin {

// Page 6: the options of the whole project. Nothing is stored before Finish.
class ArcGISConverterStep6Form : public WizardPage {
 public:
  ArcGISConverterStep6Form(ProjectState& state, WizardFlow& flow);

  void Prepare() override { InitProjectOptionsPage(); }
  void StoreChoices() override;

  ui::GroupFrame OptionsFrame{"Define Project Options"};
  ui::TextBox ProjectLocationTextBox{"Converter will place XML files here"};
  ui::Button LocationButton{". . .", "Browse to a project folder"};
  ui::TextBox MapTitleTextBox{"This text will appear above the map area in Velorin", "Sample Map"};
  ui::ComboBox AppearanceComboBox{
      "You can also change this setting in layers.xml after conversion"};
  ui::TextBox LogoTextBox{"An icon to be shown near map title, perhaps a company logo"};
  ui::Button LogoCommandButton{". . .", "Browse for an image file"};
  ui::ComboBox MapExtentComboBox{"Initial extent of the map"};
  ui::ComboBox ColorPaletteComboBox{"Colors can be later edited in layers.xml - see the Manual"};
  ui::ComboBox MethodComboBox{
      "Select a choropleth classification method to be used as default; users can later change it"};
  ui::ComboBox IntervalsComboBox{
      "Number of intervals to be used as default; users can later change it"};
  ui::ComboBox ObjectOpacityComboBox{
      "To simulate feature highlighting, this opacity value must differ from base layer opacity "
      "set in the first screen"};
  ui::ComboBox WeedComboBox{"Weed tolerance used in Douglas-Peucker line simplification"};
  ui::ComboBox EncodingComboBox;
  ui::TextBox AnnotationTextBox{"Always a good idea to have it on your map",
                                "Map created by...   Data sources...   Credits..."};
  ui::CheckBox LegendVisibleCheckBox{"Legend Visible", "Intial visibility of choropleth legend "};
  ui::CheckBox LabelsVisibleCheckBox{"Labels Visible", "Initial visibility of labels in Velorin"};
  ui::CheckBox AnnotationVisibleCheckBox{"Annotation Visible",
                                         "Initial visibility of annotation frame"};
  ui::CheckBox SpeechEnabledCheckBox;
  // Another name for the base class's NextButton, not a second button: a caption, handler or
  // enabled state set through one name shows through the other. The binding works here because the
  // base part, with NextButton in it, is constructed before this member. The reference also keeps
  // the class from being assignable.
  ui::Button& FinishButton = NextButton;

 private:
  void Arrange();
  void FillFixedLists();
  void InitProjectOptionsPage();
  void LocationButton_Click();
  void LogoCommandButton_Click();

  std::string last_logo_path_;
};

}  // namespace velorin
