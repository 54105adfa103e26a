// A user who does anything that the windows allow.

#include <random>

#include "platform/ui/folder_controls.h"
#include "support/xml.h"
#include "wizard/wizard_fixture.h"

namespace velorin::test {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::HasSubstr;

// Compares whole lists, so a difference in order, count or duplicates fails too.
template <class Record>
void ExpectListed(const ui::ListControl& list, const std::vector<Record>& records) {
  Texts names;
  for (const Record& record : records) names.push_back(record.Name);
  EXPECT_EQ(list.Items(), names);
}

// An empty URLField is shown as kNotDefined, while an empty nameField is shown as it is.
void ExpectShown(const FieldChoice& fields, const LayerRecord& record) {
  EXPECT_EQ(fields.NameComboBox.Text(), record.nameField);
  EXPECT_EQ(fields.URLComboBox.Text(), record.URLField.empty() ? kNotDefined : record.URLField);
}

// The counts are asserted first because the current item is then used to find its record. A failed
// ASSERT leaves only this function; the walk itself ends through HasFailure.
void ExpectAgreement(const Page1& page, BaseLayerSettings& base) {
  ASSERT_EQ(page.GroupNumComboBox.Count(), base.AttributeGroupCount());
  if (const AttributeGroup* group = CurrentOf(page.GroupNumComboBox, base.AttributeGroups)) {
    EXPECT_EQ(page.GroupNameTextBox.Text(), group->Name);
    EXPECT_EQ(page.IncludedListBox.Items(), group->Fields);
  }
}

void ExpectAgreement(const Page2& page, BackgroundSettings& background) {
  const LocalLayersFrame& local = page.frmLocalimages;
  EXPECT_EQ(local.IncludedImageLayersListBox.Items(), background.ImageLayerNames);
  ExpectListed(local.IncludedPolygonsListBox, background.BackgroundPolygons);
  if (const auto* layer = CurrentOf(local.IncludedPolygonsListBox, background.BackgroundPolygons)) {
    ExpectShown(local.Fields, *layer);
    EXPECT_EQ(local.OpacityComboBox.Text(), layer->opacity);
  }

  const RemoteServicesFrame& remote = page.frmRemoteServers;
  ASSERT_EQ(remote.ImageServiceListComboBox.Count(), background.MapServiceCount());
  // No default service at all is allowed, but never two.
  EXPECT_LE(std::ranges::count(background.MapServices, true, &MapService::DefaultService), 1);
  MapService* service = CurrentOf(remote.ImageServiceListComboBox, background.MapServices);
  if (service == nullptr) return;
  EXPECT_EQ(remote.ServiceCaptionTextBox.Text(), service->ServiceCaption);
  EXPECT_EQ(remote.DefaultServiceCheckBox.Checked(), service->DefaultService);
  ASSERT_EQ(remote.ServerNumberComboBox.Count(), service->ComponentCount());
  if (const auto* component = CurrentOf(remote.ServerNumberComboBox, service->Components)) {
    EXPECT_EQ(remote.ServerHostTextBox.Text(), component->ServerHost);
  }
}

template <class Record>
void ExpectAgreement(const LayerGroupPage<Record>& page, LayerGroupList<Record>& groups) {
  ASSERT_EQ(page.GroupNumComboBox.Count(), groups.size());
  LayerGroup<Record>* group = CurrentOf(page.GroupNumComboBox, groups);
  // Unlike the groups of the first page, these lists may never be without a current group.
  // Returning here on null also keeps the lines below from reading an empty list.
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(groups[0].Name, "Foreground");
  EXPECT_EQ(page.GroupNameTextBox.Text(), group->Name);
  ExpectListed(page.IncludedListBox, group->Layers);
  if (const Record* layer = CurrentOf(page.IncludedListBox, group->Layers)) {
    ExpectShown(page.Fields, *layer);
    EXPECT_EQ(page.NameTextBox.Text(), layer->LName);
  }
}

// A walk is fully determined by its seed, so a failing step can be reached again. Adding, dropping
// or reordering a draw changes all that follows it.
class RandomWalk : public WizardTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void Step() {
    if (desktop.VisibleWindows().empty() || OneIn(300)) return Start();
    // The answers are set before the control is used because a click may ask for them at once. A
    // dialog worked from in_dialog keeps the same answers until it closes.
    desktop.answer = OneIn(2);
    desktop.picked_color = Color{static_cast<std::uint8_t>(Below(256))};
    desktop.picked_file = OneIn(2) ? std::optional{AnyText()} : std::nullopt;
    UseAnyControl(*desktop.VisibleWindows()[Below(desktop.VisibleWindows().size())]->form);
  }

  void UseAnyControl(ui::Form& form) {
    const ui::AnyControl control = form.Controls()[Below(form.Controls().size())];
    // Most runs are to get far.
    const ui::Button* cancel = form.GetDesign().cancel_button;
    // Cancel on a wizard page goes through only once in 25 draws. Other forms are exempt, so that
    // a dialog can still be closed by its Cancel button.
    if (dynamic_cast<WizardPage*>(&form) != nullptr && &ui::AsControl(control) == cancel &&
        !OneIn(25)) {
      return;
    }
    std::visit([this](auto* any) { Use(*any); }, control);
  }

  // Runs between steps, when no handler is active, so EventsEnabled has to be true again. Forms
  // other than the wizard pages count for nothing, which is why zero pages is also fine.
  void ExpectPagesToAgree() {
    std::size_t pages = 0;
    for (const MemoryDesktop::Window* window : desktop.VisibleWindows()) {
      ui::Form* form = window->form;
      if (dynamic_cast<WizardPage*>(form) != nullptr) ++pages;
      if (auto* page = dynamic_cast<Page1*>(form)) ExpectAgreement(*page, state.BaseLayerSettings);
      if (auto* page = dynamic_cast<Page2*>(form)) ExpectAgreement(*page, state.BackgroundSettings);
      if (auto* page = dynamic_cast<Page3*>(form)) ExpectAgreement(*page, state.AreaGroups);
      if (auto* page = dynamic_cast<Page4*>(form)) ExpectAgreement(*page, state.LineGroups);
      if (auto* page = dynamic_cast<Page5*>(form)) ExpectAgreement(*page, state.PointGroups);
    }
    EXPECT_LE(pages, 1);
    EXPECT_TRUE(state.EventsEnabled);
  }

 private:
  // The limit must be above zero, hence the checks for empty lists below. A plain remainder gives
  // the same walk with every standard library, which uniform_int_distribution does not promise.
  std::size_t Below(std::size_t limit) { return random_() % limit; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }

  // Mixes empty text, markup characters, non-ASCII characters, a control character and a byte that
  // is invalid in UTF-8, all of which may end up in the files tested for well-formedness.
  std::string AnyText() {
    const Texts texts{"",         "7", "<a href='\"'>&", "＜北😀\x01\xFF", "http://example.org",
                      R"(C:\out)"};
    return texts[Below(texts.size())];
  }

  // Controls without UserClick are left alone. A type derived from one of those below needs its
  // own overload, since this template would match it better than the overload for its base.
  template <class Control>
  void Use(Control& control) {
    if constexpr (requires { control.UserClick(); }) control.UserClick();
  }
  void Use(ui::TabStrip& strip) { strip.UserSelect(Below(strip.Tabs().size())); }
  void Use(ui::TextBox& box) {
    // The key only asks whether the box takes input; the text then replaces the content in one
    // edit, unlike Type, which tests each key.
    if (box.UserPressKey(U'7')) box.UserEdit(AnyText());
  }
  void Use(ui::ComboBox& list) {
    if (!list.IsEmpty()) list.UserSelect(Below(list.Count()));
  }
  void Use(ui::FolderList& list) {
    // The cast selects the ListBox overload; without it this function would call itself.
    OneIn(3) ? list.UserGoUp() : Use(static_cast<ui::ListBox&>(list));
  }
  void Use(ui::ListBox& list) {
    if (list.IsEmpty()) return;
    // Zero to two highlighted items, possibly the same one twice, and the current item is drawn
    // separately, so it need not be among them.
    std::vector<std::size_t> highlighted(Below(3));
    for (std::size_t& index : highlighted) index = Below(list.Count());
    list.UserHighlight(Below(list.Count()), highlighted);
    if (OneIn(3)) list.UserDoubleClick();
  }

  std::mt19937 random_{GetParam()};
};

TEST_P(RandomWalk, KeepsListsAndRecordsInStepAndWritesSoundFiles) {
  // Runs inside the click that opened the dialog, so it has to go on until the dialog is no longer
  // the top window.
  desktop.in_dialog = [this](ui::Form& dialog) {
    while (desktop.VisibleWindows().back()->form == &dialog) UseAnyControl(dialog);
  };
  std::size_t conversions = 0;
  for (int step = 0; step < 20'000 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    Step();
    ExpectPagesToAgree();
    EXPECT_EQ(system.causes, Texts{});
    EXPECT_THAT(desktop.TakeMessages(),
                Each(AnyOf(HasSubstr("Help file"), HasSubstr("group first"), HasSubstr("Drive is"),
                           HasSubstr("project folder"))));
    // Only the remaining files are parsed as XML, and a step that wrote nothing but .htm files
    // does not count as a conversion.
    std::erase_if(system.files, [](const auto& file) { return file.first.ends_with(".htm"); });
    if (!system.files.empty()) ++conversions;
    // The exchange empties the file system, so each step is judged by its own output.
    for (const auto& [path, content] : std::exchange(system.files, {})) {
      EXPECT_TRUE(IsWellFormed(content)) << path;
    }
  }
  // Guards against a walk that passes because it hardly ever got as far as writing files.
  EXPECT_GT(conversions, 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, ::testing::Values(1U, 2U, 3U));

}  // namespace
}  // namespace velorin::test
