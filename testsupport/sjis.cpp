/*
 * Converts a UTF-8 fixture to CP932 in one iconv call, aborting when the converter is missing or a
 * character cannot be converted.
 */
#include "testsupport/sjis.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace testsupport {

std::string sjis(const std::string& utf8) {
    iconv_t cd = ::iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "iconv has no CP932\n");
        std::abort();
    }
    std::vector<char> in(utf8.begin(), utf8.end());
    // No character takes more bytes in CP932 than in UTF-8, so this buffer is always large enough.
    std::vector<char> out(utf8.size() * 2 + 16);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        std::fprintf(stderr, "fixture has no Shift-JIS form: %s\n", utf8.c_str());
        std::abort();
    }
    ::iconv_close(cd);
    // The output's length is the buffer size minus what iconv left unused.
    return std::string(out.data(), out.size() - outLeft);
}

}  // namespace testsupport
