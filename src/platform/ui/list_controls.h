#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controls.h"

namespace velorin::ui {

// Only selecting raises Click; every other change is silent. A bad index throws.
class ListControl : public Control {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  std::size_t Count() const { return items_.size(); }
  bool IsEmpty() const { return items_.empty(); }
  bool Contains(std::string_view text) const;

  std::optional<std::size_t> Current() const { return current_; }
  // The current item's text; empty without one.
  std::string Text() const;

  void Add(std::string text);
  void AddAll(std::span<const std::string> texts);
  void Relabel(std::size_t index, std::string text);
  // If the item was current, none is.
  void Remove(std::size_t index);
  void Clear();
  // Clears the list and adds the texts.
  void Fill(std::span<const std::string> texts);

  // Makes the item current and the only highlighted one. Raises Click, also if it was current.
  void Select(std::size_t index);
  // Selects the first item with this text. Without one, the list is left without a selection.
  void SelectText(std::string_view text);
  void UserSelect(std::size_t index);

  bool IsHighlighted(std::size_t index) const { return highlighted_.at(index); }

  // Stays the same while items are only appended, so that a host can follow a long list cheaply.
  std::size_t Revision() const { return revision_; }

  Handler on_click;

 protected:
  using Control::Control;
  ~ListControl() = default;

  void SetCurrentSilently(std::optional<std::size_t> index);
  void SetHighlighted(std::size_t index, bool highlighted) { highlighted_.at(index) = highlighted; }

 private:
  std::vector<std::string> items_;
  std::vector<bool> highlighted_;
  std::optional<std::size_t> current_;
  std::size_t revision_ = 0;
};

// A drop-down list whose text cannot be typed.
class ComboBox : public ListControl {
 public:
  explicit ComboBox(std::string tooltip = {}) : ListControl{std::move(tooltip)} {}
};

class ListBox : public ListControl {
 public:
  enum class Mode {
    kSingleSelection,
    // The highlighted items are the selection; the current item is the one with the focus.
    kExtendedSelection,
    // A single-selection list that keeps its newest item in view.
    kLog,
  };

  explicit ListBox(Mode mode, std::string tooltip = {})
      : ListControl{std::move(tooltip)}, mode_{mode} {}

  Mode GetMode() const { return mode_; }

  // Empty for the host's usual font.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }

  using ListControl::SetHighlighted;
  std::vector<std::string> HighlightedItems() const;

  // A new selection by mouse or keyboard. Raises Click.
  void UserHighlight(std::size_t current, const std::vector<std::size_t>& highlighted);
  // Follows the selection that its first click made.
  void UserDoubleClick();

  Handler on_double_click;

 private:
  Mode mode_;
  std::string font_;
};

}  // namespace velorin::ui
