#pragma once

#include <gtest/gtest.h>

#include <string>

namespace velorin::test {

// By an independent parser, in the encoding that the document declares.
::testing::AssertionResult IsWellFormed(const std::string& document);

}  // namespace velorin::test
