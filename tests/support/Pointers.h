#pragma once
// The two primary pointers a test taps with: the mouse (pointer -1) and the first finger
// (pointer 0). A parameterised suite runs its cases with each:
//
//   class ChestTap : public ::testing::TestWithParam<int> {};
//   INSTANTIATE_TEST_SUITE_P(ByPointer, ChestTap, velorim::test::kPrimaryPointers, velorim::test::PointerName);
#include <gtest/gtest.h>

#include <string>

namespace velorim::test {

inline constexpr int kMouse = -1;
inline constexpr int kFinger = 0;
inline const auto kPrimaryPointers = ::testing::Values(kMouse, kFinger);

inline std::string PointerName(const ::testing::TestParamInfo<int>& info) {
  return info.param == kMouse ? "Mouse" : "Finger";
}

}  // namespace velorim::test
