/*
 * Gives each test a private working directory and raw byte access to files. The constructor makes
 * the directory under the system temporary path and changes into it, aborting when either step
 * fails; the destructor changes back and removes the whole tree.
 */
#include "testsupport/scratch_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files.h"

namespace testsupport {

ScopedTempDir::ScopedTempDir() {
    previous_ = platform::currentDirectory();
    std::string templ = (std::filesystem::temp_directory_path() / "dorvtest-XXXXXX").string();
    char* made = ::mkdtemp(templ.data());
    if (made == nullptr) std::abort();
    path_ = made;
    if (::chdir(path_.c_str()) != 0) std::abort();
}

ScopedTempDir::~ScopedTempDir() {
    if (::chdir(previous_.c_str()) != 0) {
        // The old directory is gone; stay out of the one we remove.
        if (::chdir("/") != 0) return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string readBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    // A stream that did not open yields no bytes, so a missing file reads as empty.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Each LF gets a CR before it: "a\nb\n" becomes "a\r\nb\r\n".
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace testsupport
