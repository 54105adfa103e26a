/*
 * Drives a form's controls without a screen: the methods that start with User act as a person
 * would, the others as the program does. SampleForm's handlers append to a log, and the tests
 * compare it to see what raised an event and in what order. The fixture owns that log and declares
 * it before the form, which only refers to it, so the log can outlive the form.
 */
#include <gmock/gmock.h>

#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"

namespace velorin::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SampleForm : public Form {
 public:
  explicit SampleForm(std::vector<std::string>& events) : events_{events} {
    // Two options share the frame and the third stands beside it, which makes two separate groups.
    frame.SetContent(Row({list, first, second, button, box}));
    SetDesign({.layout = Column({frame, outside})});
    list.on_click = [this] { events_.push_back("list " + list.Text()); };
    first.on_click = [this] { events_.emplace_back("first"); };
    second.on_click = [this] { events_.emplace_back("second"); };
    // The click handler is already set, so an Add that raised a click would show in the log.
    for (const char* item : {"a", "b", "c"}) list.Add(item);
  }

  GroupFrame frame;
  ListBox list{ListBox::Mode::kExtendedSelection};
  OptionButton first;
  OptionButton second;
  OptionButton outside;
  Button button;
  TextBox box;

 private:
  // What a handler throws ends up here, and so in the same log as the clicks.
  void ReportError(const std::string& cause) noexcept override { events_.push_back(cause); }

  std::vector<std::string>& events_;
};

class Toolkit : public ::testing::Test {
 protected:
  std::vector<std::string> events;
  std::shared_ptr<SampleForm> form = std::make_shared<SampleForm>(events);
};

TEST_F(Toolkit, OnlySelectingRaisesAListsClick) {
  ListBox& list = form->list;
  // Makes "c" current, with "a" and "c" highlighted. Removing "b" then moves "c" from index 2 to
  // 1, without a click.
  list.UserHighlight(2, {0, 2});
  list.Remove(1);
  list.Relabel(0, "A");
  EXPECT_EQ(list.Text(), "c");
  // This removes the current item itself, so none is current, yet the other highlight stays.
  list.Remove(1);
  EXPECT_EQ(list.Current(), std::nullopt);
  EXPECT_THAT(list.HighlightedItems(), ElementsAre("A"));

  list.Add("d");
  list.Select(1);
  // Item 1 is already "d", but selecting it again still raises a click, hence "list d" twice. A
  // text that isn't found clears the selection silently.
  list.SelectText("d");
  EXPECT_THAT(list.HighlightedItems(), ElementsAre("d"));
  list.SelectText("missing");
  EXPECT_EQ(list.Text(), "");
  EXPECT_THROW(list.Select(2), std::out_of_range);
  EXPECT_THAT(events, ElementsAre("list c", "list d", "list d"));
}

TEST_F(Toolkit, OptionsExcludeEachOtherWithinTheirFrame) {
  form->outside.Select();
  form->first.Select();
  // This option is already selected, and the two calls together log a single "first".
  form->first.UserClick();
  form->second.UserClick();
  EXPECT_FALSE(form->first.Selected());
  EXPECT_TRUE(form->outside.Selected());
  EXPECT_THAT(events, ElementsAre("first", "second"));
}

TEST_F(Toolkit, APasteGetsNoFurtherThanItsKeysWould) {
  // Only digits pass, yet the space already in the box may stay: " 2" can become "1 2", which adds
  // a digit, but not "  2", which adds a space.
  form->box.on_key = [](char32_t key) { return key >= U'0' && key <= U'9'; };
  const std::pair<const char*, bool> cases[] = {
      {"-2.5", false}, {" 2.5", false}, {"  2", false}, {" 2²", false},
      {" 22", true},   {"1 2", true},   {"35", true},   {"", true},
  };
  for (const auto& [text, accepted] : cases) {
    form->box.SetText(" 2");
    form->box.UserEdit(text);
    EXPECT_EQ(form->box.Text(), accepted ? text : " 2");
  }
}

TEST_F(Toolkit, DisabledAndHiddenControlsIgnoreTheUser) {
  form->first.SetEnabled(false);
  form->first.UserClick();
  // The list itself is untouched; hiding the frame around it is enough to silence it.
  form->frame.SetVisible(false);
  form->list.UserSelect(0);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Toolkit, AFormThatItsHandlerDiscardsStillReportsTheError) {
  const std::weak_ptr<Form> watched = form;
  // Drops the fixture's only owning pointer while the button's handler still runs. The form has to
  // last until the error is reported and be gone afterwards, which the weak pointer can tell
  // without keeping it alive.
  form->button.on_click = [this] {
    form.reset();
    throw std::runtime_error{"broken"};
  };
  form->button.UserClick();
  EXPECT_THAT(events, ElementsAre("broken"));
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace velorin::ui
