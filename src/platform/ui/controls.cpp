/*
 * Changes the state of controls and raises their events. What the user does goes through AsUser,
 * which drops it for an unusable control and otherwise has the form dispatch it; the form's code
 * calls the setters directly. Most user actions then share those setters, but a text edit stores
 * its text itself and so leaves the revision alone.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/system/text.h"
#include "platform/ui/form.h"

namespace velorin::ui {
namespace {

std::u32string CharactersOf(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text).value_or(U'?');
  return characters;
}

// What an edit has put between the start and the end that it left alone.
std::u32string Inserted(std::string_view before, std::string_view after) {
  const std::u32string old = CharactersOf(before);
  std::u32string edited = CharactersOf(after);
  const auto [old_rest, edited_rest] = std::ranges::mismatch(old, edited);
  // The backward comparison stops where the common start ended, so the two cannot overlap: from
  // "aa" to "aaa" the start takes both old letters and one "a" counts as inserted.
  const auto same_end = std::mismatch(old.rbegin(), std::reverse_iterator{old_rest},
                                      edited.rbegin(), std::reverse_iterator{edited_rest});
  return {edited_rest, same_end.second.base()};
}

}  // namespace

bool Control::Usable() const {
  return form_ != nullptr && enabled_ && visible_ && (frame_ == nullptr || frame_->Usable());
}

void Control::Raise(const Handler& handler) {
  if (handler) handler();
}

void Control::AsUser(const Handler& action) {
  if (Usable()) form_->Dispatch(action);
}

std::vector<AnyControl> Control::Siblings() const {
  if (form_ == nullptr) return {};
  std::vector<AnyControl> siblings = form_->Controls();
  // Compares the innermost frame only; controls outside any frame share a null one and form a
  // group too.
  std::erase_if(siblings, [this](AnyControl other) { return AsControl(other).frame_ != frame_; });
  return siblings;
}

void Button::UserClick() {
  AsUser([this] { Raise(on_click); });
}

void CheckBox::SetChecked(bool checked) {
  // Setting the present value again raises nothing, so a handler that does so cannot recurse.
  if (std::exchange(checked_, checked) != checked) Raise(on_click);
}

void CheckBox::UserClick() {
  AsUser([this] { SetChecked(!checked_); });
}

void OptionButton::Select() {
  if (selected_) return;
  // The siblings include this button, so its own flag is set only after the loop.
  for (const AnyControl sibling : Siblings()) {
    if (auto* const* option = std::get_if<OptionButton*>(&sibling)) (*option)->selected_ = false;
  }
  selected_ = true;
  Raise(on_click);
}

void OptionButton::UserClick() {
  AsUser([this] { Select(); });
}

void TextBox::SetText(std::string text) {
  text_ = std::move(text);
  ++revision_;
  Raise(on_change);
}

bool TextBox::UserPressKey(char32_t character) {
  // Stays false when the control is unusable, as the action then does not run.
  bool accepted = false;
  AsUser([&] { accepted = !on_key || on_key(character); });
  return accepted;
}

void TextBox::UserEdit(const std::string& text) {
  AsUser([&] {
    // One refused character rejects the whole edit. A pure deletion inserts nothing and passes.
    if (on_key && !std::ranges::all_of(Inserted(text_, text), on_key)) return;
    text_ = text;
    Raise(on_change);
  });
}

void TabStrip::Select(std::size_t index) {
  if (index >= tabs_.size()) throw std::out_of_range{"There is no such tab"};
  selected_ = index;
  Raise(on_click);
}

void TabStrip::UserSelect(std::size_t index) {
  AsUser([&] { Select(index); });
}

void ProgressBar::SetRange(std::size_t minimum, std::size_t maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

double ProgressBar::Fraction() const {
  // These tests also cover an empty range, so the division never sees zero: with 5 to 5, a value
  // of 5 gives 1 and 4 gives 0.
  if (value_ >= maximum_) return 1;
  if (value_ <= minimum_) return 0;
  return static_cast<double>(value_ - minimum_) / static_cast<double>(maximum_ - minimum_);
}

}  // namespace velorin::ui
