#include "wizard/wizard_page.h"

#include <array>
#include <utility>

#include "platform/system/text.h"

namespace velorin {
namespace {

struct PageTexts {
  const char* subject = "";
  const char* back_tooltip = "";
  const char* next_caption = "Next >>";
  const char* next_tooltip = "";
};

constexpr std::array<PageTexts, WizardFlow::kPageCount> kPages{{
    {.subject = "Base Thematic Layer",
     .next_tooltip = "Continue to next dialog (defining background layers)"},
    {.subject = "Background Layers",
     .back_tooltip = "Go back to previous dialog (base thematic layer)"},
    {.subject = "Area Layers",
     .back_tooltip = "Go back to previous dialog (background layers)",
     .next_tooltip = "Continue to next dialog (defining line layers)"},
    {.subject = "Line Layers",
     .back_tooltip = "Go back to previous dialog (defining area layers)",
     .next_tooltip = "Continue to next dialog (defining point layers)"},
    {.subject = "Point Layers", .back_tooltip = "Go back to previous dialog (line layers)"},
    {.subject = "Project Options",
     .back_tooltip = "Go back to previous dialog (defining point layers)",
     .next_caption = "Finish",
     .next_tooltip = "Finish defining the project, and start processing "},
}};

// The same for all pages, so that the buttons stay under the mouse from one to the next.
constexpr ui::Size kPageSize{820, 500};

const PageTexts& TextsOf(std::size_t number) { return kPages.at(number - 1); }

std::string CaptionOf(std::size_t number) {
  return Concat("Velorin Converter, Step ", std::to_string(number), ": ", TextsOf(number).subject);
}

}  // namespace

WizardPage::WizardPage(ProjectState& state, WizardFlow& flow, std::size_t number)
    : ConverterForm{state, CaptionOf(number), Position{50, 50}},
      BackButton{"<< Back", TextsOf(number).back_tooltip},
      NextButton{TextsOf(number).next_caption, TextsOf(number).next_tooltip},
      flow_{flow},
      number_{number} {
  BackButton.on_click = [this] { flow_.Back(number_); };
  NextButton.on_click = [this] {
    if (number_ == WizardFlow::kPageCount) return flow_.Finish();
    flow_.Next(number_);
  };
  CancelButton.on_click = [this] { flow_.Cancel(); };
  HelpButton.on_click = [this] {
    ShowHelp(Concat("qh", std::to_string(number_), "hlp.htm"), " not found.");
  };
}

void WizardPage::SetBody(ui::GroupFrame& frame, ui::Layout content) {
  frame.SetContent(std::move(content));
  std::vector<ui::Layout> buttons{ui::Space()};
  if (number_ > 1) buttons.emplace_back(BackButton);
  buttons.insert(buttons.end(), {NextButton, CancelButton, HelpButton});
  SetDesign({
      .layout = ui::Column({frame, ui::Row(std::move(buttons))}),
      .main_button = &NextButton,
      .cancel_button = &CancelButton,
      // Cancel drops all pages, which is too much for a key that elsewhere abandons one edit.
      .escape_cancels = false,
      .size = kPageSize,
  });
}

}  // namespace velorin
