#pragma once
// Tests that touch files run in a fresh temporary directory of their own.

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Makes a temporary directory, changes into it, and on destruction changes
// back and removes it with everything in it.
class ScopedTempDir {
  public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::string previous_;
};

// Raw bytes of a file, no line-end conversion; empty when missing.
std::string readBytes(const std::string& name);
// Writes raw bytes, no line-end conversion.
void writeBytes(const std::string& name, const std::string& bytes);
// Turns "\n" into "\r\n": the on-disk form of an in-memory text.
std::string crlf(const std::string& text);

// A gtest fixture that runs every test in its own temporary directory, with
// a fresh settings record, and clears the clock after it.
class TempDirTest : public ::testing::Test {
  protected:
    TempDirTest();
    void TearDown() override;
    ScopedTempDir dir_;
};

}  // namespace testsupport
