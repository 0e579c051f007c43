#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace platform {

LineReader::LineReader(const std::string& path, LineLimit limit, std::size_t size) {
    open(path, limit, size);
}

LineReader::~LineReader() { close(); }

bool LineReader::open(const std::string& path, LineLimit limit, std::size_t size) {
    close();
    limit_ = size < 2 ? LineLimit::none : limit;  // a buffer must hold one byte
    size_ = size;
    failed_ = false;
    readError_ = false;
    ended_ = false;
    origin_ = 0;
    left_ = UINT64_MAX;
    end_ = 0;
    start_ = 0;
    if (isFolder(path)) return false;
    file_ = std::fopen(path.c_str(), "rb");
    return file_ != nullptr;
}

bool LineReader::openPart(const std::string& path, std::uint64_t begin, std::uint64_t end) {
    if (!open(path)) return false;
    if (begin > 0 && ::fseeko(file_, static_cast<off_t>(begin), SEEK_SET) != 0) {
        close();
        return false;
    }
    origin_ = begin;
    endAt(end);
    return true;
}

void LineReader::endAt(std::uint64_t end) {
    const std::uint64_t read = origin_ + end_;  // the file offset reached so far
    if (end >= read) {
        left_ = end - read;
        return;
    }
    left_ = 0;
    end_ = end > origin_ + start_ ? end - origin_ : start_;
}

void LineReader::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

bool LineReader::fill() {
    constexpr std::size_t CHUNK = 1 << 16;
    if (start_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
        end_ -= start_;
        origin_ += start_;
        start_ = 0;
    }
    // The buffer grows only when a long line leaves less than half a chunk
    // free: a board of short lines is read through one chunk of memory.
    if (capacity_ - end_ < CHUNK / 2) {
        const std::size_t capacity = std::max(2 * capacity_, end_ + CHUNK);
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (end_ > 0) std::memcpy(grown.get(), buffer_.get(), end_);
        buffer_ = std::move(grown);
        capacity_ = capacity;
    }
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(capacity_ - end_, left_));
    const std::size_t got = want > 0 ? std::fread(buffer_.get() + end_, 1, want, file_) : 0;
    end_ += got;
    left_ -= got;
    if (got < want && std::ferror(file_) != 0) readError_ = true;
    return got > 0;
}

bool LineReader::next(std::string_view& line) {
    line = {};
    if (file_ == nullptr || failed_) return false;
    const std::size_t keep = size_ > 0 ? size_ - 1 : 0;  // bytes a line buffer holds
    std::size_t scanned = 0;                             // bytes after start_ known to hold no "\n"
    for (;;) {
        const char* begin = buffer_.get() + start_;
        const std::size_t available = end_ - start_;
        const void* found =
            available > scanned ? std::memchr(begin + scanned, '\n', available - scanned) : nullptr;
        if (found != nullptr) {
            std::size_t length = static_cast<const char*>(found) - begin;
            std::size_t consumed = length + 1;
            if (length > 0 && begin[length - 1] == '\r') --length;
            if (limit_ != LineLimit::none && length > keep) {
                if (limit_ == LineLimit::stop) {
                    failed_ = true;
                    return false;
                }
                length = keep;  // split: the rest is the next piece
                consumed = keep;
            }
            line = {begin, length};
            start_ += consumed;
            return true;
        }
        scanned = available;
        // A split piece can be cut without waiting for its line end; one
        // byte more is kept so that a "\r\n" after a full piece stays whole.
        if (limit_ == LineLimit::split && available > keep + 1) {
            line = {begin, keep};
            start_ += keep;
            return true;
        }
        if (limit_ == LineLimit::stop && available > keep + 1) {
            failed_ = true;  // no line end within the buffer's reach
            return false;
        }
        if (!fill()) {
            const std::size_t rest = end_ - start_;
            if (readError_ || rest == 0) {
                ended_ = !readError_;
                failed_ = true;
                return false;
            }
            // A last line without its line end; with a full line buffer the
            // Windows reader reports a failure here.
            if (limit_ == LineLimit::stop && rest >= keep) {
                failed_ = true;
                return false;
            }
            if (limit_ == LineLimit::split && rest > keep) {
                line = {buffer_.get() + start_, keep};
                start_ += keep;
                return true;
            }
            line = {buffer_.get() + start_, rest};
            start_ = end_;
            return true;
        }
    }
}

bool LineReader::next(std::string& line) {
    std::string_view view;
    const bool read = next(view);
    line.assign(view);
    return read;
}

TextWriter::~TextWriter() { close(); }

bool TextWriter::open(const std::string& path) {
    close();
    failed_ = false;
    used_ = 0;
    if (isFolder(path)) return false;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) return false;
    std::setvbuf(file_, nullptr, _IONBF, 0);  // our own buffer is the only one
    if (!buffer_) buffer_ = std::make_unique<char[]>(BUFFER_SIZE);
    return true;
}

void TextWriter::flushBuffer() {
    if (used_ > 0 && std::fwrite(buffer_.get(), 1, used_, file_) != used_) failed_ = true;
    used_ = 0;
}

void TextWriter::append(const char* data, std::size_t size) {
    while (size > 0) {
        if (used_ == BUFFER_SIZE) flushBuffer();
        const std::size_t n = std::min(size, BUFFER_SIZE - used_);
        std::memcpy(buffer_.get() + used_, data, n);
        used_ += n;
        data += n;
        size -= n;
    }
}

void TextWriter::write(std::string_view text) {
    if (file_ == nullptr || failed_) return;
    // Whole runs between line ends are copied at once; each "\n" becomes CR LF.
    const char* begin = text.data();
    const char* const end = begin + text.size();
    while (begin != end) {
        const void* found = std::memchr(begin, '\n', end - begin);
        const char* const stop = found != nullptr ? static_cast<const char*>(found) : end;
        append(begin, stop - begin);
        if (stop == end) break;
        append("\r\n", 2);
        begin = stop + 1;
    }
}

void TextWriter::writeLine(std::string_view line) {
    write(line);
    if (file_ != nullptr && !failed_) append("\r\n", 2);
}

namespace {

// A file system that cannot flush a file (EINVAL) keeps nothing back to flush.
bool flushedToDisk(int result) { return result == 0 || errno == EINVAL; }

// The folder that holds `path`, so that a rename in it can be flushed.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder of a replaced file, opened before the rename: a folder that can
// be opened is flushed after it, so that nothing is left to fail there but
// the disk itself.
class FolderFlush {
  public:
    FolderFlush() = default;
    ~FolderFlush() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FolderFlush(const FolderFlush&) = delete;
    FolderFlush& operator=(const FolderFlush&) = delete;

    // False when the folder cannot be opened. A folder the user may write
    // and enter but not list (a drop folder, mode 0333) cannot be opened for
    // a flush at all: it is not flushed, and that is no failure.
    bool open(const std::string& folder) {
        descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return descriptor_ >= 0 || errno == EACCES || errno == EPERM;
    }
    // False, with errno, when the disk refuses the flush.
    bool flush() { return descriptor_ < 0 || flushedToDisk(::fsync(descriptor_)); }

  private:
    int descriptor_ = -1;
};

// The rename cannot be undone once made: a folder flush that fails after it
// is the disk's error, said on standard error, not a failed write.
void sayFolderNotFlushed(const std::string& path, int error) {
    std::fprintf(stderr, "%s: %s is written, but the disk failed to flush its folder (%s)\n",
                 program_invocation_short_name, path.c_str(), std::strerror(error));
    std::fflush(stderr);
}

}  // namespace

bool TextWriter::syncToDisk() {
    if (file_ == nullptr) return false;
    if (!failed_) flushBuffer();
    if (std::fflush(file_) != 0 || !flushedToDisk(::fdatasync(::fileno(file_)))) failed_ = true;
    return !failed_;
}

bool TextWriter::close() {
    if (file_ == nullptr) return false;
    if (!failed_) flushBuffer();
    if (std::fflush(file_) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    used_ = 0;
    return !failed_;
}

bool writeTextFile(const std::string& path, const std::string& text) {
    TextWriter out;
    if (!out.open(path)) return false;
    out.write(text);
    return out.close();
}

bool ReplacingWriter::open(const std::string& path, Durability durability) {
    discard();
    durability_ = durability;
    // The rename would need only the folder's rights: a file that may not be
    // written is refused here, as writing it in place would be.
    if (isFolder(path) || (fileExists(path) && ::access(path.c_str(), W_OK) != 0)) return false;
    path_ = path;
    temporary_ = path + REPLACING_SUFFIX;
    return out_.open(temporary_);
}

bool ReplacingWriter::commit() {
    if (!out_.isOpen()) return false;
    // Without the flushes a power cut soon after the rename could leave the
    // name on an empty or partial file, since the system may write the
    // rename back before the data.
    const bool keep = durability_ == Durability::keptOnDisk;
    const bool synced = !keep || out_.syncToDisk();
    FolderFlush folder;
    const bool written = out_.close() && synced && !isFolder(path_) &&
                         (!keep || folder.open(folderOf(path_))) &&
                         std::rename(temporary_.c_str(), path_.c_str()) == 0;
    if (!written) ::unlink(temporary_.c_str());
    if (written && keep && !folder.flush()) sayFolderNotFlushed(path_, errno);
    temporary_.clear();
    return written;
}

void ReplacingWriter::discard() {
    if (temporary_.empty()) return;
    out_.close();
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool replaceTextFile(const std::string& path, const std::string& text) {
    ReplacingWriter out;
    if (!out.open(path)) return false;
    out.write(text);
    return out.commit();
}

}  // namespace platform
