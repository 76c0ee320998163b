#pragma once
// Checks on what the fake windowing drew.

#include <gtest/gtest.h>

#include "support/fake_windowing.h"
#include "ui/windowing.h"

namespace zorvex::testing {

// Every pixel of the rectangle has the colour; names the first that has not.
::testing::AssertionResult AllPixels(const FakeWindowing& windowing, const ui::Rect& rect,
                                     ui::Rgb colour);

// No fill was handed an empty or inverted rectangle.
::testing::AssertionResult NoEmptyFills(const FakeWindowing& windowing);

}  // namespace zorvex::testing
