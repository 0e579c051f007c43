/*
 * Wraps POSIX calls for the current directory, wildcard matching, listing the current folder, file
 * tests, deletion, stamps with nanosecond times, and starting xdg-open for a document. Most
 * helpers call stat and so follow links, while deleteFile uses lstat. fileStamp fills a FileStamp,
 * which fileAge returns whole and stampSettled checks against the real-time clock.
 */
#include "platform/files.h"

#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

std::string currentDirectory() {
    // The buffer starts at 4096 bytes and doubles on ERANGE; past 1 MiB, or on any other error,
    // the result is an empty string.
    std::vector<char> buffer(4096);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) return std::string(buffer.data());
        if (errno != ERANGE || buffer.size() > (1u << 20)) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

bool matchesPattern(const std::string& pattern, const std::string& name) {
    // Iterative matcher with one backtrack point for the last "*".
    std::size_t p = 0, n = 0;
    // starP is npos until a star is seen; starN is where the name stood when that star's run last
    // grew.
    std::size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // A new star is first tried as matching nothing: p moves past it while n stays.
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // On a mismatch the last star takes one more name byte and the pattern resumes just
            // after it; for "*a*b" and "xaybzb" the second star covers "y", then "yb", then "ybz"
            // before the last "b" ends both.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Only trailing stars may be left over; "a?c" against "ac" stops with "c" unmatched and gives
    // false.
    return p == pattern.size();
}

std::vector<std::string> listMatchingFiles(const std::string& pattern) {
    std::vector<std::string> names;
    // A current directory that cannot be opened gives an empty list.
    DIR* dir = ::opendir(".");
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (matchesPattern(pattern, name)) names.push_back(name);
    }
    ::closedir(dir);
    // readdir's order depends on the file system; for example '-' (0x2D) sorts before '.' (0x2E),
    // and 0x81 sorts after every ASCII byte.
    std::sort(names.begin(), names.end());  // std::string compares bytes as unsigned
    return names;
}

bool isFolder(const std::string& name) {
    struct stat st;
    // stat follows links, so a link to a folder counts as a folder.
    return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool regularFileSize(const std::string& name, std::uint64_t& size) {
    struct stat st;
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

bool fileExists(const std::string& name) {
    struct stat st;
    return ::stat(name.c_str(), &st) == 0;
}

// Two names are one file when device and inode match; if either stat fails, the result is false.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool deleteFile(const std::string& name) {
    struct stat st;
    // lstat sees a link to a folder as a link, so unlink removes the link and leaves the folder.
    if (::lstat(name.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(name.c_str()) == 0;
}

bool fileStamp(const std::string& name, FileStamp& stamp) {
    struct stat st;
    if (::stat(name.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    constexpr std::int64_t NANOS = 1000000000;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    // Seconds and nanoseconds become one count: 1700000000 s and 100 ns give 1700000000000000100.
    stamp.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * NANOS + st.st_mtim.tv_nsec;
    // The change time also moves on renames, chmod and link changes that leave the modification
    // time alone.
    stamp.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * NANOS + st.st_ctim.tv_nsec;
    return true;
}

FileStamp fileAge(const std::string& name) {
    FileStamp stamp;
    // The default stamp has size -1, which missing() reports.
    if (!fileStamp(name, stamp)) return FileStamp{};
    return stamp;
}

bool stampSettled(const FileStamp& stamp) {
    constexpr std::int64_t NANOS = 1000000000;
    timespec now{};
    // Without a clock reading, the stamp is never taken as settled.
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    const std::int64_t nowNanos = static_cast<std::int64_t>(now.tv_sec) * NANOS + now.tv_nsec;
    // Both times must be a full second old: a change 0.5 s ago is not settled.
    return stamp.changed <= nowNanos - NANOS && stamp.modified <= nowNanos - NANOS;
}

bool openDocument(const std::string& file, const std::string& parameters) {
    // The argument list is only the opener and the file, so parameters are refused rather than
    // dropped.
    if (file.empty() || !fileExists(file) || !parameters.empty()) return false;
    std::vector<std::string> words = {"xdg-open", file};
    std::vector<char*> argv;
    // argv points into words, which lives until the fork and spawn are done.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The opener runs in a grandchild so that it is never left as a zombie;
    // the child only reports whether the program could be started.
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t opener;
        // The child exits without waiting for the opener, which is then orphaned and reaped by the
        // system; exit code 127 tells the parent the spawn failed.
        int rc = ::posix_spawnp(&opener, argv[0], nullptr, nullptr, argv.data(), environ);
        ::_exit(rc == 0 ? 0 : 127);
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it; any other error counts as failure.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // True only when posix_spawnp started xdg-open; what the opener does later is never seen.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
