#pragma once
// Line writers for the pick file: items go out one at a time, each followed
// by a separator, with a line end after a fixed number of items. The running
// byte total is the sum of the sizes the owner declares, not a file position.

#include <cstdint>
#include <string>

#include "platform/text_file.h"

class Feedable {
  public:
    Feedable() = default;
    virtual ~Feedable() = default;
    Feedable(const Feedable&) = delete;
    Feedable& operator=(const Feedable&) = delete;

    // Creates or truncates `fileName`. On failure the e1 message goes into
    // `errorText` and the error log.
    bool openOutput();

    // Ends the output and closes the file. False when any write failed; the
    // message is then in `errorText` and the error log.
    virtual bool finish(bool pad) = 0;
    // Writes one item and its separator; returns the running total.
    virtual std::int32_t feed(const std::string& item) = 0;

    // Set by the owner after openOutput, before the first feed.
    bool freeAsStars = false;  // the owner's flag; read back by the owner only
    std::int32_t itemBytes = 0;
    std::int32_t itemsPerLine = 1;
    std::int32_t inLine = 0;
    std::int32_t lineWidth = 0;
    std::int32_t lines = 0;
    std::int32_t separatorBytes = 0;
    std::int32_t lineEndBytes = 0;
    std::int32_t total = 0;
    platform::TextWriter file;
    std::string errorText;
    std::string fileName;
    std::string separator;

  protected:
    void writeItem(const std::string& item);
    void writeLineEnd() { file.write("\n"); }
    bool closeOutput();
    // a + b, held at INT32_MAX instead of overflowing.
    static std::int32_t addBytes(std::int32_t a, std::int32_t b);
};

// No line cap.
class FileOutputNewLine : public Feedable {
  public:
    explicit FileOutputNewLine(const std::string& path) { fileName = path; }
    bool finish(bool pad) override;
    std::int32_t feed(const std::string& item) override;
};

// Returns INT32_MAX once `lineCap` lines are ended, so that an owner looping
// on its size cap stops there.
class FileOutputNewLineCount : public Feedable {
  public:
    FileOutputNewLineCount(const std::string& path, std::int32_t lineCap) : lineCap(lineCap) {
        fileName = path;
    }
    bool finish(bool pad) override;
    std::int32_t feed(const std::string& item) override;

    std::int32_t lineCap;
};
