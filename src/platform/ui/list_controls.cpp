/*
 * Keeps the texts, highlight flags and current index of a list in step. Selecting goes through
 * SetCurrentSilently and then raises Click, while the other changes stay silent. Relabelling,
 * removing and clearing raise the revision; adding and selecting do not.
 */
#include "platform/ui/list_controls.h"

#include <algorithm>
#include <stdexcept>

namespace velorin::ui {

bool ListControl::Contains(std::string_view text) const {
  return std::ranges::find(items_, text) != items_.end();
}

std::string ListControl::Text() const { return current_ ? items_[*current_] : std::string{}; }

void ListControl::Add(std::string text) {
  items_.push_back(std::move(text));
  // One flag per item, at the same index; whatever changes the length of one vector must change
  // the other.
  highlighted_.push_back(false);
}

void ListControl::AddAll(std::span<const std::string> texts) {
  for (const std::string& text : texts) Add(text);
}

void ListControl::Relabel(std::size_t index, std::string text) {
  items_.at(index) = std::move(text);
  ++revision_;
}

void ListControl::Remove(std::size_t index) {
  // Checked by hand because erasing past the end is undefined.
  if (index >= Count()) throw std::out_of_range{"There is no such list item"};
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  highlighted_.erase(highlighted_.begin() + static_cast<std::ptrdiff_t>(index));
  if (current_ == index) current_.reset();
  // Later items move down by one: removing item 2 turns a current 4 into 3. If item 2 itself was
  // current, the line above has already left none.
  if (current_ && *current_ > index) --*current_;
  ++revision_;
}

void ListControl::Clear() {
  items_.clear();
  highlighted_.clear();
  current_.reset();
  ++revision_;
}

void ListControl::Fill(std::span<const std::string> texts) {
  Clear();
  AddAll(texts);
}

void ListControl::Select(std::size_t index) {
  // A bad index throws here, before Click is raised.
  SetCurrentSilently(index);
  Raise(on_click);
}

void ListControl::SelectText(std::string_view text) {
  const auto found = std::ranges::find(items_, text);
  // No Click is raised on this path, although an earlier selection is lost.
  if (found == items_.end()) return SetCurrentSilently(std::nullopt);
  Select(static_cast<std::size_t>(found - items_.begin()));
}

void ListControl::UserSelect(std::size_t index) {
  AsUser([&] { Select(index); });
}

void ListControl::SetCurrentSilently(std::optional<std::size_t> index) {
  // Tested before any change, so a bad index leaves the old selection intact.
  if (index && *index >= Count()) throw std::out_of_range{"There is no such list item"};
  current_ = index;
  highlighted_.assign(Count(), false);
  if (index) highlighted_[*index] = true;
}

std::vector<std::string> ListBox::HighlightedItems() const {
  std::vector<std::string> texts;
  // The texts come in list order, not in the order of highlighting.
  for (std::size_t i = 0; i < Count(); ++i) {
    if (IsHighlighted(i)) texts.push_back(Items()[i]);
  }
  return texts;
}

void ListBox::UserHighlight(std::size_t current, const std::vector<std::size_t>& highlighted) {
  AsUser([&] {
    SetCurrentSilently(current);
    if (mode_ == Mode::kExtendedSelection) {
      // The focused item need not be highlighted: current 3 with highlighted 1 and 2 leaves item 3
      // unmarked. In the other modes the highlighted indexes are ignored.
      SetHighlighted(current, false);
      for (const std::size_t index : highlighted) SetHighlighted(index, true);
    }
    Raise(on_click);
  });
}

void ListBox::UserDoubleClick() {
  AsUser([this] { Raise(on_double_click); });
}

}  // namespace velorin::ui
