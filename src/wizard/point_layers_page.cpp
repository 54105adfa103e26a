/*
 * Supplies what the point page adds to the shared layer-group skeleton: extra fields, a symbol, an
 * image file and a size for each layer. The symbol steers the rest: ovals and rectangles use the
 * style dialog, images use the file box, and EnableControlsFor switches between them. Handlers
 * write straight into the record that EditedLayer returns and do nothing when it is null, which is
 * what lets the base fill and clear the controls with events paused.
 */
#include "wizard/point_layers_page.h"

#include <algorithm>

#include "wizard/style_capture.h"

namespace velorin {
namespace {

constexpr LayerGroupPageDesign kDesign{
    .number = 5,
    .offer = LayerOffer::kPoints,
    .frame_caption = "Define Point Layers",
    .new_group_tooltip = "Create a new group of point layers",
    .available_tooltip = "Point layers available in the project",
    .name_field_tooltip = "Field with point labels for the current layer",
};

// Bounds the size list and also serves as the offset between a size and its position in that list.
constexpr int kLargestSize = 10;

// Gives the exact text of a list item, as SelectText finds a size by it: 0 is "Standard", 3 is
// "+3" and -3 is "-3", whose sign comes from to_string.
std::string SizeText(int size) {
  if (size == 0) return "Standard";
  return (size > 0 ? "+" : "") + std::to_string(size);
}

}  // namespace

ArcGISConverterStep5Form::ArcGISConverterStep5Form(ProjectState& state, WizardFlow& flow)
    : LayerGroupPage{state, flow, state.PointGroups, kDesign} {
  // Adds 21 items in rising order. The size handler relies on this order and on there being no
  // gaps.
  for (int size = -kLargestSize; size <= kLargestSize; ++size) SizeComboBox.Add(SizeText(size));
  // There is no current layer yet; ShowOwnDetails enables what the first one shown needs.
  ui::SetEnabled(false, OvalStyleButton, RectangleStyleButton, ImageStyleButton, ChooseStyleButton);

  using ui::Row, ui::Space;
  Arrange(
      {
          {"Additional fields :", AddFieldsListBox},
          {"Symbology:"},
          {Row({OvalStyleButton, RectangleStyleButton, ImageStyleButton})},
          {"Image file :", Row({ImageFileTextBox, ImageCommandButton})},
          {"Size :", SizeComboBox},
          {"Color and Outline :", Row({ChooseStyleButton, Space()})},
      },
      ui::Column({}));
  ConnectEvents();
}

void ArcGISConverterStep5Form::ConnectEvents() {
  // Raised by mouse and keyboard alike, and never by highlighting from code.
  AddFieldsListBox.on_click = [this] {
    if (PointLayer* layer = EditedLayer()) layer->AddFields = AddFieldsListBox.HighlightedItems();
  };
  for (const PointSymbolKind kind :
       {PointSymbolKind::kOval, PointSymbolKind::kRectangle, PointSymbolKind::kImage}) {
    // The kind is captured by value, since the loop variable is gone by the time of a click.
    ButtonOf(kind).on_click = [this, kind] {
      if (PointLayer* layer = EditedLayer()) {
        layer->SymbolType = kind;
        EnableControlsFor(kind);
        // The record keeps its file while the layer is shown with another symbol and an empty box.
        if (kind == PointSymbolKind::kImage) ImageFileTextBox.SetText(layer->ImageFile);
      }
    };
  }
  ImageFileTextBox.on_change = [this] {
    // Stores the text only while the image symbol is chosen, so changes to the box under another
    // symbol leave the record's file alone.
    if (PointLayer* layer = EditedImageLayer()) layer->ImageFile = ImageFileTextBox.Text();
  };
  ImageCommandButton.on_click = [this] { ImageCommandButton_Click(); };
  SizeComboBox.on_click = [this] {
    if (PointLayer* layer = EditedLayer()) {
      // Turns the position back into a size: item 0 gives -10, item 10 gives 0 and item 20 gives
      // +10.
      layer->size = static_cast<int>(SizeComboBox.Current().value()) - kLargestSize;
    }
  };
  ConnectStyleDialog(ChooseStyleButton, Flow(), StyleCaller::kPointLayer,
                     [this] { return EditedLayer(); });
}

void ArcGISConverterStep5Form::InitOwnFields(const Layer& layer, PointLayer& record) const {
  CaptureStyle(layer, record);
}

void ArcGISConverterStep5Form::ShowOwnDetails(const PointLayer& record,
                                              std::span<const std::string> fields) {
  AddFieldsListBox.Fill(fields);
  // Sets each item explicitly, on or off, from the record's own list. Fields recorded there but
  // not offered by the layer simply have no item to highlight.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    AddFieldsListBox.SetHighlighted(i, std::ranges::count(record.AddFields, fields[i]) > 0);
  }
  SizeComboBox.SelectText(SizeText(record.size));
  ui::SetEnabled(true, OvalStyleButton, RectangleStyleButton, ImageStyleButton);
  // Selecting the button from code is not enough to set the dependent controls, because handlers
  // see no current layer while events are paused; hence the direct call to EnableControlsFor
  // below.
  ButtonOf(record.SymbolType).Select();
  if (record.SymbolType == PointSymbolKind::kImage) ImageFileTextBox.SetText(record.ImageFile);
  EnableControlsFor(record.SymbolType);
}

// Runs with events paused, so emptying the box and resetting the size do not alter a record.
void ArcGISConverterStep5Form::ClearOwnDetails() {
  AddFieldsListBox.Clear();
  OvalStyleButton.Select();
  ImageFileTextBox.SetText("");
  SizeComboBox.SelectText(SizeText(0));
}

ui::OptionButton& ArcGISConverterStep5Form::ButtonOf(PointSymbolKind kind) {
  if (kind == PointSymbolKind::kOval) return OvalStyleButton;
  return kind == PointSymbolKind::kRectangle ? RectangleStyleButton : ImageStyleButton;
}

// Null in two cases: another symbol is chosen, or EditedLayer has no layer to give.
PointLayer* ArcGISConverterStep5Form::EditedImageLayer() const {
  return ImageStyleButton.Selected() ? EditedLayer() : nullptr;
}

// The file controls and the style button exclude each other: an image brings its own look, so it
// has no colour or outline to choose.
void ArcGISConverterStep5Form::EnableControlsFor(PointSymbolKind kind) {
  const bool image = kind == PointSymbolKind::kImage;
  ui::SetEnabled(image, ImageFileTextBox, ImageCommandButton);
  ChooseStyleButton.SetEnabled(!image);
}

void ArcGISConverterStep5Form::ImageCommandButton_Click() {
  // Checked before the dialog opens, so that the user is not asked for a file that no layer could
  // take.
  if (EditedImageLayer() == nullptr) return;
  if (const auto path = BrowseForImage(*this, "", "")) {
    // Only the file name goes into the box, without its folder. Nothing is written to the record
    // here; that is left to the box's on_change handler.
    ImageFileTextBox.SetText(GetSystem().Files().FileName(*path));
  }
}

}  // namespace velorin
