#pragma once
// The operating system's side of files and folders: the current directory,
// finding files by a name pattern, deleting, last-write times and opening a
// document with the desktop's default program.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The current directory without a separator at its end ("/" for the root);
// empty when it cannot be had.
std::string currentDirectory();

// True when `name` matches `pattern`, where "*" stands for any run of bytes
// (none included) and "?" for one byte; every other byte matches itself,
// case-sensitively.
bool matchesPattern(const std::string& pattern, const std::string& name);

// The names of the entries of the current directory (files and folders, never
// "." or "..") that match `pattern`, sorted bytewise so that runs repeat.
std::vector<std::string> listMatchingFiles(const std::string& pattern);

// Deletes a file. A folder is never deleted. True when the file is gone.
bool deleteFile(const std::string& name);

bool fileExists(const std::string& name);  // a file or a folder of that name
// True when both names reach one existing file, however they are spelled
// (links and "." or ".." parts included).
bool sameFile(const std::string& a, const std::string& b);
bool isFolder(const std::string& name);
// The size in bytes of a regular file (links followed); false for a folder,
// a pipe, a device or no such file, whose size says nothing of its bytes.
bool regularFileSize(const std::string& name, std::uint64_t& size);

// What a change to a file's bytes always changes: which file it is, its size
// and its modification and change times (nanoseconds).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    bool operator==(const FileStamp&) const = default;
    // No such file, or a folder.
    bool missing() const { return size < 0; }
};

// The stamp of a file (never a folder); false when there is none.
bool fileStamp(const std::string& name, FileStamp& stamp);
// True when the file's last change lies a second or more in the past, so
// that any later change gives it a new change time: file times advance in
// ticks of the system clock, and two changes in one tick can share a stamp.
bool stampSettled(const FileStamp& stamp);

// The stamp of `name`, the empty stamp (missing) when there is no such file or
// it is a folder. The window's timers compare it to see the settings file
// change: its times have nanoseconds, and a save, which renames a new file
// into place, always gives a new inode, so two saves in one clock tick are
// two changes too.
FileStamp fileAge(const std::string& name);

// Opens a document with the desktop's default program. The program is started
// directly (no shell) and not waited for. False when the document does not
// exist, when parameters are given (the desktop's opener takes none), or when
// no program could be started.
bool openDocument(const std::string& file, const std::string& parameters);

}  // namespace platform
