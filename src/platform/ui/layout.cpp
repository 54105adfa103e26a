/*
 * Builds layout trees from nested calls, each helper wrapping its items in a container node.
 */
#include "platform/ui/layout.h"

#include <utility>

namespace velorin::ui {

Layout::Layout(Kind container, std::vector<Layout> items)
    : kind{container}, children{std::move(items)} {}

// A default Layout already has the kind kSpace.
Layout Space() { return {}; }

Layout Row(std::vector<Layout> items) { return {Layout::Kind::kRow, std::move(items)}; }

Layout Column(std::vector<Layout> items) { return {Layout::Kind::kColumn, std::move(items)}; }

Layout Grid(GridRows rows) {
  Layout grid{Layout::Kind::kGrid, {}};
  // Each grid row becomes a kRow child, so two rows of three cells give two children with three
  // each.
  for (std::vector<Layout>& cells : rows) grid.children.push_back(Row(std::move(cells)));
  return grid;
}

Layout Stack(std::vector<Layout> items) { return {Layout::Kind::kStack, std::move(items)}; }

}  // namespace velorin::ui
