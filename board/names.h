#pragma once

#include <string>

// A path split into its root (up to and including the first separator), its
// folders (up to and including the last separator) and its file name. The
// separator is the first "\" or "/" found; a path without one leaves every
// member empty, `path` included.
struct NAMES {
    explicit NAMES(const std::string& path);

    std::string path;
    std::string root;
    std::string folders;
    std::string fileName;
    std::string separator;
};
