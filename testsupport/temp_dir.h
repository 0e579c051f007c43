#pragma once
// Tests that touch files run in a fresh temporary directory of their own.

#include <gtest/gtest.h>

#include <string>

#include "testsupport/scratch_dir.h"

namespace testsupport {

// A gtest fixture that runs every test in its own temporary directory, with
// a fresh settings record, and clears the clock after it.
class TempDirTest : public ::testing::Test {
  protected:
    TempDirTest();
    void TearDown() override;
    ScopedTempDir dir_;
};

}  // namespace testsupport
