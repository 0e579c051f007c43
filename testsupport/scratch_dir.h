#pragma once
// A scratch working directory and raw file bytes, for the tests and the
// benchmarks alike (no GoogleTest here, so the benchmarks build without it).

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

}  // namespace testsupport
