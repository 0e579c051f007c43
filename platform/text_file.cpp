#include "platform/text_file.h"

#include "platform/files.h"

#include <unistd.h>

#include <cstdio>

namespace platform {


LineReader::LineReader(const std::string& path, LineLimit limit, std::size_t size) {
    open(path, limit, size);
}

LineReader::~LineReader() { close(); }

bool LineReader::open(const std::string& path, LineLimit limit, std::size_t size) {
    close();
    limit_ = size == 0 ? LineLimit::none : limit;
    size_ = size;
    failed_ = false;
    hasPushed_ = false;
    if (isFolder(path)) return false;
    file_ = std::fopen(path.c_str(), "rb");
    return file_ != nullptr;
}

void LineReader::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

int LineReader::get() {
    if (hasPushed_) {
        hasPushed_ = false;
        return pushed_;
    }
    return std::getc(file_);
}

void LineReader::unget(int c) {
    pushed_ = c;
    hasPushed_ = true;
}

bool LineReader::next(std::string& line) {
    line.clear();
    if (file_ == nullptr || failed_) return false;
    const std::size_t keep = size_ > 0 ? size_ - 1 : 0;  // bytes a buffer holds
    bool sawAny = false;
    for (;;) {
        int c = get();
        if (c == EOF) {
            if (std::ferror(file_) != 0 || !sawAny) {
                failed_ = true;
                return false;
            }
            // A last line without its line end; with a full buffer the
            // Windows reader reports a failure here.
            if (limit_ == LineLimit::stop && line.size() >= keep) {
                failed_ = true;
                return false;
            }
            return true;
        }
        sawAny = true;
        if (c == '\r') {
            int d = get();
            if (d == '\n') return true;
            if (d != EOF) unget(d);
        } else if (c == '\n') {
            return true;
        }
        if (limit_ != LineLimit::none && line.size() == keep) {
            if (limit_ == LineLimit::stop) {
                failed_ = true;
                return false;
            }
            unget(c);  // LineLimit::split: this byte starts the next piece
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
}

TextWriter::~TextWriter() { close(); }

bool TextWriter::open(const std::string& path) {
    close();
    failed_ = false;
    if (isFolder(path)) return false;
    file_ = std::fopen(path.c_str(), "wb");
    return file_ != nullptr;
}

void TextWriter::write(const std::string& text) {
    if (file_ == nullptr || failed_) return;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start && std::fwrite(text.data() + start, 1, stop - start, file_) != stop - start)
            failed_ = true;
        if (end == std::string::npos) break;
        if (std::fwrite("\r\n", 1, 2, file_) != 2) failed_ = true;
        start = end + 1;
    }
}

void TextWriter::writeLine(const std::string& line) {
    write(line);
    write("\n");
}

bool TextWriter::close() {
    if (file_ == nullptr) return false;
    if (std::fflush(file_) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

bool writeTextFile(const std::string& path, const std::string& text) {
    TextWriter out;
    if (!out.open(path)) return false;
    out.write(text);
    return out.close();
}

bool replaceTextFile(const std::string& path, const std::string& text) {
    if (isFolder(path)) return false;
    const std::string temporary = path + ".new~";
    if (!writeTextFile(temporary, text)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
