/*
 * Plays a user on the wizard's second page and compares what the controls show with what the
 * settings store. One fixture covers local rasters and polygon layers, the other map services,
 * their components and the capabilities requests made from them. Both open the page in a member
 * initializer, so it is there before a test body starts. Their references lead into the shared
 * state, which therefore shows the effect of a click at once.
 */
#include "wizard/wizard_fixture.h"

namespace velorin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

class LocalLayers : public WizardTest {
 protected:
  // Members are initialized before this body runs, so the page is already open when the tab is
  // selected.
  LocalLayers() { GoTo<Page2>().TabStrip1.UserSelect(1); }

  void AddPolygon(const std::string& name) {
    Pick(frame.AvailablePolygonLayersComboBox, name);
    frame.AddPolygonButton.UserClick();
  }

  LocalLayersFrame& frame = GoTo<Page2>().frmLocalimages;
  // Refers to the stored vector itself. Index it afresh after an add or a remove, since both can
  // move its elements.
  std::vector<BackgroundPolygonLayer>& polygons = state.BackgroundSettings.BackgroundPolygons;
};

TEST_F(LocalLayers, IncludeARasterOnce) {
  EXPECT_TRUE(state.BackgroundSettings.UseLocalBackground);
  frame.AddImageButton.UserClick();
  // A second click on the same raster must not list it twice.
  frame.AddImageButton.UserClick();
  EXPECT_THAT(state.BackgroundSettings.ImageLayerNames, ElementsAre("Relief"));
  // A double click takes the raster out again, and with the list empty there is nothing left to
  // remove.
  frame.IncludedImageLayersListBox.UserDoubleClick();
  EXPECT_THAT(state.BackgroundSettings.ImageLayerNames, IsEmpty());
  EXPECT_FALSE(frame.RemoveImageButton.Enabled());
}

TEST_F(LocalLayers, KeepEachPolygonLayersOwnSettings) {
  AddPolygon("Counties");
  Pick(frame.Fields.NameComboBox, "POP");
  Pick(frame.Fields.URLComboBox, "LINK");
  Pick(frame.OpacityComboBox, "0.9");
  frame.Style.CustomStyleButton.UserClick();
  // Sets the fill and the width. The outline stays black, as the check of polygons[0] below shows.
  DefineStyle(frame.Style.ChooseStyleButton, kBlue, "5");
  // The second "Lakes" is a duplicate and adds nothing, which leaves Counties, Lakes and Parks.
  for (const char* name : {"Lakes", "Parks", "Lakes"}) AddPolygon(name);
  ASSERT_EQ(polygons.size(), 3);
  // Parks starts with its own default fields but takes over the opacity 0.9 that was picked for
  // Counties.
  EXPECT_THAT((Texts{polygons[2].nameField, polygons[2].URLField, polygons[2].opacity}),
              ElementsAre("NAME", "", "0.9"));

  Highlight(frame.IncludedPolygonsListBox, {"Lakes"});
  frame.RemovePolygonButton.UserClick();
  // The box falls back to 0.2 after a removal, while Counties still stores 0.9, as highlighting it
  // below shows.
  EXPECT_EQ(frame.OpacityComboBox.Text(), "0.2");
  EXPECT_EQ(polygons[0].Style(), (OutlinedStyle{kBlue, kBlack, 5}));
  // Parks has moved from index 2 to 1 and has its own colors, not the custom style given to
  // Counties.
  EXPECT_EQ(polygons[1].Style(), (OutlinedStyle{kGreen, kRed, 0.4F}));

  Highlight(frame.IncludedPolygonsListBox, {"Counties"});
  EXPECT_THAT((Texts{frame.Fields.NameComboBox.Text(), frame.Fields.URLComboBox.Text(),
                     frame.OpacityComboBox.Text()}),
              ElementsAre("POP", "LINK", "0.9"));
  EXPECT_TRUE(frame.Style.ChooseStyleButton.Enabled());
  // Only the next Add enables the options again.
  EXPECT_FALSE(frame.Style.CurrentStyleButton.Enabled());
}

TEST_F(LocalLayers, SurviveAFailedAdd) {
  AddPolygon("Counties");
  // The failure comes in the middle of adding Lakes, so neither the list box nor the vector may
  // keep a trace of it.
  faults.Fail("render Lakes");
  AddPolygon("Lakes");
  EXPECT_THAT(desktop.TakeMessages(), ElementsAre(HasSubstr("cannot render Lakes")));
  EXPECT_THAT(frame.IncludedPolygonsListBox.Items(), ElementsAre("Counties"));
  // This pick must reach Counties. It would go astray if the frame still pointed at the layer that
  // failed.
  Pick(frame.OpacityComboBox, "1");
  ASSERT_EQ(polygons.size(), 1);
  EXPECT_EQ(polygons[0].opacity, "1");
}

class RemoteServices : public WizardTest {
 protected:
  void AddComponent(const std::string& host) {
    frame.NewServerCommandButton.UserClick();
    Type(frame.ServerHostTextBox, host);
  }

  // Overwrites both boxes, so one component can serve for several requests in a row.
  void Request(const std::string& host, const std::string& service) {
    frame.ServerHostTextBox.UserEdit(host);
    frame.ServerServiceTextBox.UserEdit(service);
    frame.CapabilityButton.UserClick();
  }

  RemoteServicesFrame& frame = GoTo<Page2>().frmRemoteServers;
  std::vector<MapService>& services = state.BackgroundSettings.MapServices;
};

TEST_F(RemoteServices, CloseUpWhenOneIsRemoved) {
  // Every new service is made the default in turn. The mark moves along, so at the end the first
  // one has lost it and the third has it.
  for (int i = 0; i < 3; ++i) {
    frame.NewServiceButton.UserClick();
    frame.DefaultServiceCheckBox.UserClick();
  }
  Pick(frame.ServiceTypeComboBox, "WMS");
  Type(frame.ServiceCaptionTextBox, "Third");
  // The components go to the third service, the current one, and the edits that follow go to "c",
  // the newest component.
  for (const char* host : {"a", "b", "c"}) AddComponent(host);
  Type(frame.ServerServiceTextBox, "name");
  Type(frame.ProjectionTextBox, "3857");
  Type(frame.ServerLegendTextBox, "key.gif");
  Type(frame.ServerLayersTextBox, "x,y");
  Pick(frame.OutputComboBox, "PNG");
  Pick(frame.ServerOpacityComboBox, "1");
  // Selects "b", so that the removal has a neighbor on either side. Afterwards the first component
  // is shown.
  Pick(frame.ServerNumberComboBox, "2");
  frame.RemoveServerCommandButton.UserClick();
  EXPECT_EQ(frame.ServerHostTextBox.Text(), "a");

  Pick(frame.ImageServiceListComboBox, "2");
  // Picking a service does not yet pick a component, so the host box refuses the key.
  EXPECT_FALSE(frame.ServerHostTextBox.UserPressKey(U'x'));
  frame.RemoveServiceButton.UserClick();
  EXPECT_EQ(frame.ServiceCaptionTextBox.Text(), "New Service 1");
  EXPECT_THAT(frame.ImageServiceListComboBox.Items(), ElementsAre("1", "2"));
  // "Third" has moved from place 3 to 2 with its components. "a" still has the defaults, and "c"
  // has every value typed above. FieldsAre needs one matcher for each field, so a new field in
  // these records must be added here.
  EXPECT_THAT(
      services,
      ElementsAre(
          FieldsAre(ServiceKind::kArcIms, "New Service 1", false, IsEmpty()),
          FieldsAre(ServiceKind::kWms, "Third", true,
                    ElementsAre(FieldsAre("a", "", "4326", "image/gif", "0.2", "", ""),
                                FieldsAre("c", "name", "3857", "PNG", "1", "key.gif", "x,y")))));

  // Each arrival shows the default format and opacity, and stores neither.
  Pick(frame.ImageServiceListComboBox, "2");
  Pick(frame.ServerNumberComboBox, "2");
  CurrentPage().BackButton.UserClick();
  GoTo<Page2>();
  EXPECT_EQ(frame.OutputComboBox.Text(), "image/gif");
  EXPECT_EQ(services[1].Components[1].OutputFormat, "PNG");
}

TEST_F(RemoteServices, EnableTheirControlsStepByStep) {
  // The service's controls, the component's buttons, its editors, and its layers box.
  const auto enabled = [&] {
    return std::vector{frame.RemoveServiceButton.Enabled(), frame.CapabilityButton.Enabled(),
                       frame.ServerHostTextBox.Enabled(), frame.ServerLayersTextBox.Enabled()};
  };
  EXPECT_THAT(enabled(), ElementsAre(false, false, false, false));
  // The steps build on each other, so their order matters. The layers box stays enabled once a
  // component has existed. The number of services runs 1, 1, 1, 1, 2, 1, 0, and the first flag
  // turns false only at 0.
  const std::pair<ui::Button*, std::vector<bool>> steps[] = {
      {&frame.NewServiceButton, {true, false, false, false}},
      {&frame.NewServerCommandButton, {true, true, true, true}},
      {&frame.RemoveServerCommandButton, {true, false, false, true}},
      {&frame.NewServerCommandButton, {true, true, true, true}},
      {&frame.NewServiceButton, {true, false, true, true}},
      {&frame.RemoveServiceButton, {true, false, true, true}},
      {&frame.RemoveServiceButton, {false, false, true, true}},
  };
  for (const auto& [button, expected] : steps) {
    button->UserClick();
    EXPECT_EQ(enabled(), expected) << button->Caption();
  }
}

TEST_F(RemoteServices, PassAWmsRequestAsOneArgumentAndNeverAsAnOption) {
  system.settings["BrowserProgram"] = "browser";
  frame.NewServiceButton.UserClick();
  Pick(frame.ServiceTypeComboBox, "WMS");
  // The component is needed to enable the request button. Request fills in its host later.
  AddComponent("");
  Request("http://example.org/wms?", "a\" b");
  // The upper-case prefix is kept, and an empty service name leaves out the Service part.
  Request("HTTP://x", "");
  Request("-new-window", "");
  // Without its prefix this is "--evil", which begins with a dash like the host before it, so
  // neither starts a program.
  Request("http://--evil", "");
  EXPECT_THAT(system.started,
              ElementsAre(Pair("browser", "example.org/wms?&Service=a\" b&Request=GetCapabilities"),
                          Pair("browser", "HTTP://x&Request=GetCapabilities")));

  faults.Fail("start a program");
  Request("example.org", "");
  // Two messages come from the hosts with a dash and one from the start that fails here.
  EXPECT_EQ(desktop.TakeMessages(), Texts(3, "Velorin: Error sending Capabilities request"));
  frame.BrowseGeographyButton.UserClick();
  EXPECT_THAT(desktop.TakeMessages(), ElementsAre("Velorin: cannot start a program"));
}

TEST_F(RemoteServices, WriteTheArcImsRequestPageWithItsValuesEscaped) {
  const std::string path = R"(C:\Temp\aimscapabilities.htm)";
  frame.NewServiceButton.UserClick();
  AddComponent("");
  // The second character is a full-width apostrophe, which becomes a plain one in the page's
  // encoding. It must come out as &#39; too, so escaping has to work on the converted text. The
  // accented letter becomes the single byte E9.
  Request("http://example.org", "'＇><é&");
  // No BrowserProgram is set here, so the fixed path is used.
  EXPECT_THAT(system.started,
              ElementsAre(Pair(R"(c:\Program Files\Internet Explorer\IEXPLORE.exe)", path)));
  const std::string& page = system.files.at(path);
  EXPECT_EQ(std::ranges::count(page, '\n'), 45);
  EXPECT_THAT(page, HasSubstr("<p> Map server: \r\n    <input name='host' type='text' id='host' "
                              "size='50' value='http://example.org'>\r\n </p>\r\n"));
  EXPECT_THAT(page, HasSubstr("value='&#39;&#39;&gt;&lt;\xE9&amp;'>\r\n"));
  EXPECT_THAT(page, HasSubstr("value='http://localhost/asp/getserviceinfo.asp' size='70'>\r\n"));

  faults.Fail("close " + path);
  frame.CapabilityButton.UserClick();
  EXPECT_THAT(desktop.TakeMessages(), ElementsAre("Velorin: Error sending Capabilities request"));
  // The page could not be closed, so no browser may be started on it, and the count stays at 1.
  EXPECT_EQ(system.started.size(), 1);
}

}  // namespace
}  // namespace velorin::test
