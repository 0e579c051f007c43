#pragma once
// Text-mode files as the system sees them: CR LF on disk, "\n" in memory.
// Every file of the system is read and written through these two classes.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// How a reader treats a line that does not fit its line buffer.
enum class LineLimit {
    none,   // lines of any length
    stop,   // a line of `size` bytes or more (or a last line of size-1 bytes
            // without its line end) fails the read; the file ends there
    split,  // a long line comes back in pieces of at most size-1 bytes
};

// Reads a file line by line the way a Windows text-mode stream does:
// a line ends at "\n", one "\r" right before it is dropped, the line end is
// not stored. A last line without a line end is read like any other.
class LineReader {
  public:
    LineReader() = default;
    explicit LineReader(const std::string& path, LineLimit limit = LineLimit::none,
                        std::size_t size = 0);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool open(const std::string& path, LineLimit limit = LineLimit::none, std::size_t size = 0);
    // Opens the file to read only its bytes from `begin` up to `end` (lines
    // of any length): a part of a file that starts and ends at line starts
    // reads the very lines a reading of the whole file gives for it.
    bool openPart(const std::string& path, std::uint64_t begin, std::uint64_t end);
    bool isOpen() const { return file_ != nullptr; }
    void close();
    // The reading ends at byte `end` of the file (a line start after the
    // ones already read); bytes read ahead beyond it are dropped.
    void endAt(std::uint64_t end);
    // The offset in the file of the first byte not yet given out as a line.
    std::uint64_t position() const { return origin_ + start_; }
    // True when the reading ended at a read error rather than the end.
    bool readError() const { return readError_; }

    // The next line into `line`. False at the end of the file, after a read
    // error and, with LineLimit::stop, at an over-long line; every later call
    // is false too.
    bool next(std::string& line);
    // After next() gave false: true when the file had no more lines, false
    // when an over-long line or a read error ended it.
    bool atEnd() const { return ended_; }
    // The same, the line left in the reader's buffer: valid until the next
    // call, which a board of short lines then costs no copy.
    bool next(std::string_view& line);

  private:
    bool fill();  // more bytes into the buffer; false at the end or an error

    std::FILE* file_ = nullptr;
    LineLimit limit_ = LineLimit::none;
    std::size_t size_ = 0;
    bool failed_ = false;
    bool readError_ = false;
    bool ended_ = false;
    std::uint64_t origin_ = 0;         // file offset of buffer_[0]
    std::uint64_t left_ = UINT64_MAX;  // bytes the reader may still read from the file
    // Bytes read ahead, never cleared before use: a small file costs no
    // more than its own bytes.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t end_ = 0;    // bytes held in buffer_
    std::size_t start_ = 0;  // first unread byte of buffer_
};

// Writes a text, turning every "\n" into CR LF. Errors are sticky and shown
// by ok(), which close() also returns.
class TextWriter {
  public:
    TextWriter() = default;
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Creates or truncates the file. False when it cannot be opened
    // (including a folder of that name).
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void write(std::string_view text);
    void writeLine(std::string_view line);  // the line and a line end
    bool ok() const { return file_ != nullptr && !failed_; }
    // Hands everything written so far to the disk and waits until it is
    // there. False (and the writer failed) when the disk refuses it.
    bool syncToDisk();
    bool close();  // flushes; true when every write reached the file

  private:
    // Text goes out through one large buffer of our own: a board of short
    // lines then costs a few system calls, not two library calls a line.
    static constexpr std::size_t BUFFER_SIZE = 1 << 18;
    void append(const char* data, std::size_t size);
    void flushBuffer();

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

// What the file written beside a target is named: the target's name and this.
inline constexpr const char* REPLACING_SUFFIX = ".new~";

// What ReplacingWriter::commit waits for.
enum class Durability {
    // The new file's data, then the rename, reach the disk before commit
    // returns: after a power cut the name holds the old file or the new one,
    // whole. For a file that holds the user's data. Two cases keep the rename
    // itself from being flushed, though the data is: a folder the user may
    // not list (it cannot be opened for the flush), and a disk that fails the
    // folder's flush after the rename (said on standard error).
    keptOnDisk,
    // The system writes the file back in its own time: for a new output that
    // replaces nothing, which a power cut can only cost itself.
    writtenBack,
};

// Writes a file that replaces another in one step: the text goes to a file
// beside it (named with REPLACING_SUFFIX), which commit() renames into place.
// A failure reported anywhere, commit() included, leaves the old file whole
// (or no file, where there was none) and nothing beside it; a commit() that
// succeeds has put the new file in place. A writer dropped without a
// successful commit removes what it wrote. A file kept on disk also survives
// a power cut (Durability).
class ReplacingWriter {
  public:
    ReplacingWriter() = default;
    ~ReplacingWriter() { discard(); }
    ReplacingWriter(const ReplacingWriter&) = delete;
    ReplacingWriter& operator=(const ReplacingWriter&) = delete;

    // False when the file beside `path` cannot be made, or `path` is a folder
    // or a file that may not be written.
    bool open(const std::string& path, Durability durability = Durability::keptOnDisk);
    bool isOpen() const { return out_.isOpen(); }
    void write(std::string_view text) { out_.write(text); }
    void writeLine(std::string_view line) { out_.writeLine(line); }
    bool ok() const { return out_.ok(); }  // no write has failed so far
    // True when every write reached the file and it is in place. With
    // Durability::keptOnDisk, in this order:
    //   - the new file's data is flushed to the disk: a failure there is a
    //     failed write;
    //   - its folder is opened for the flush of the rename: a folder that may
    //     not be opened (no right to list it) is not flushed, any other
    //     failure to open it is a failed write;
    //   - the file is renamed into place, then the folder flushed. The rename
    //     cannot be undone: a failed folder flush is said in one line on
    //     standard error ("<program>: <path> is written, but the disk failed
    //     to flush its folder (<error>)") and the commit succeeds.
    // EINVAL from either flush (a file system that keeps nothing back to
    // flush) counts as flushed.
    bool commit();
    void discard();

  private:
    std::string path_;
    std::string temporary_;
    Durability durability_ = Durability::keptOnDisk;
    TextWriter out_;
};

// Replaces a file with `text` in one piece. False when it cannot be opened or
// written.
bool writeTextFile(const std::string& path, const std::string& text);

// Replaces a file that holds the user's data: the text is written beside it,
// flushed to the disk and renamed into place (ReplacingWriter, kept on disk),
// so a failed write or a power cut leaves the old file whole.
bool replaceTextFile(const std::string& path, const std::string& text);

}  // namespace platform
