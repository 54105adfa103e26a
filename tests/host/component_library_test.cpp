/*
 * Loads the built component library and drives it from outside as a COM host would: through class
 * factories, the command object and the registry entries. The tests share nothing but the library
 * at `VELORIN_LIBRARY`, and the expected ids and texts are the ones a host relies on.
 */
#include "host/component_library.h"

#include <gmock/gmock.h>

#include "platform/com/registry.h"
#include "support/memory_application.h"
#include "support/scratch_folder.h"

namespace velorin::test {
namespace {

using host::ComponentLibrary;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The same id is registered below as the interface `_VelorinConverter`.
constexpr com::Guid kDefaultInterfaceId{"{AC22A515-6A0B-4FB2-8A22-0166827229B1}"};

TEST(BuiltLibrary, GivesTheCommandThroughItsFactory) {
  const ComponentLibrary library{VELORIN_LIBRARY};
  // This is an interface id, not a class id, so no factory exists for it.
  EXPECT_THROW(library.GetClassFactory(com::ICommand::kId), std::runtime_error);
  const auto command = library.CreateCommand();
  EXPECT_THAT(
      (std::vector<std::string>{command->Name(), command->Caption(), command->Tooltip(),
                                command->Message(), command->HelpFile(), command->Category()}),
      ElementsAre("Velorin", "[Velorin]", "Launch Velorin converter",
                  "Converts ArcMAP Layers into XML Documents for Use with Velorin", "",
                  "Velorin Converter"));
  EXPECT_TRUE(command->Enabled() && !command->Checked());
  EXPECT_TRUE(command->HelpContextID() == 0 && command->Bitmap() == 0);

  void* found = nullptr;
  ASSERT_EQ(command->QueryInterface(kDefaultInterfaceId, &found), com::Result::kOk);
  // `QueryInterface` hands out a counted reference, which `Adopt` takes over without counting
  // again. COM requires that asking any interface of one object for `IUnknown` gives the same
  // pointer, and the next check relies on that.
  const auto other_face = com::Ptr<com::IUnknown>::Adopt(found);
  EXPECT_EQ(com::Query<com::IUnknown>(other_face.Get()).Get(),
            com::Query<com::IUnknown>(command.Get()).Get());
  EXPECT_FALSE(com::Query<com::IClassFactory>(command.Get()));
}

TEST(BuiltLibrary, StaysLoadedForObjectsLocksAndWindows) {
  const auto application = com::Make<MemoryApplication>();
  const ComponentLibrary library{VELORIN_LIBRARY};
  library.GetClassFactory(com::kVelorinConverterClassId)->LockServer(true);
  EXPECT_FALSE(library.CanUnloadNow());
  // This is a new factory object, so the lock has to be counted by the library and not by the
  // factory that set it.
  library.GetClassFactory(com::kVelorinConverterClassId)->LockServer(false);
  EXPECT_TRUE(library.CanUnloadNow());

  const auto shown = [&] { return application->desktop.Shown<ui::Form>().GetDesign(); };
  auto command = library.CreateCommand();
  EXPECT_FALSE(library.CanUnloadNow());
  ASSERT_EQ(command->OnCreate(application.Get()), com::Result::kOk);
  ASSERT_EQ(command->OnClick(), com::Result::kOk);
  shown().main_button->UserClick();
  // The command is gone, but its window is still open and runs code from the library, so unloading
  // has to wait until the form is cancelled.
  command = {};
  EXPECT_FALSE(library.CanUnloadNow());
  shown().cancel_button->UserClick();
  EXPECT_TRUE(library.CanUnloadNow());
}

TEST(BuiltLibrary, RegistersItselfAndRemovesOnlyItsOwnEntries) {
  const ScratchFolder folder;
  // Sends the registry to the scratch folder, so it has to come before the `Registry` is made.
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  com::Registry registry;
  // The value holds an equals sign, so an entry must be split at the first one only to survive the
  // round trip.
  registry.Set("CLSID/other", "a=b");
  registry.Save();
  EXPECT_THROW(ComponentLibrary::Find(folder.Path()), std::runtime_error);

  const ComponentLibrary library{VELORIN_LIBRARY};
  library.Register();
  EXPECT_EQ(ComponentLibrary::Find(folder.Path()), VELORIN_LIBRARY);
  for (const char* entry : {"CLSID/{A9AD1B4E-E067-4EE5-8A01-1C8D5E44E6B7}=VelorinConverter\n",
                            "ICommand={36B06538-4437-11D1-B970-080009EE4E51}\n",
                            "Interface/{AC22A515-6A0B-4FB2-8A22-0166827229B1}=_VelorinConverter\n",
                            "TypeLib/{62DF437E-3058-4907-9B31-41824CB75EA7}/Version=24.0\n"}) {
    EXPECT_THAT(folder.Read("velorin/registry"), HasSubstr(entry));
  }
  // A library file in the given folder wins over the registered one.
  const std::string beside = folder.Write("libvelorin.so", "");
  EXPECT_EQ(ComponentLibrary::Find(folder.Path()), beside);

  library.Unregister();
  EXPECT_EQ(folder.Read("velorin/registry"), "CLSID/other=a=b\n");
}

}  // namespace
}  // namespace velorin::test
