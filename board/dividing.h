#pragma once
// Splitters that cut one text into fields, one field per call, left to right:
// Dividing at blanks (command lines, option lines), DividingCSV at commas
// (rows of the CSV winner table). In both, a field that begins with a double
// quote runs to the next double quote. The text is scanned byte by byte; the
// bytes of a Shift-JIS character never equal a blank, comma, quote or digit.

#include <cstdint>
#include <string>

class Dividable {
  public:
    virtual ~Dividable() = default;
    // The next field, without its grouping quotes; empty once the text is used up.
    virtual std::string nextField(const std::string& text) = 0;
    // Entry `index` of `fields`; empty for an index past the last entry.
    std::string fieldAt(unsigned index) const;
    // Fills fields 0 to 11 from twelve nextField calls on text, the way every
    // user reads a command line, an option line or a CSV row.
    void fillFields(const std::string& text);

    static constexpr std::int32_t FIELD_COUNT = 12;

    char charBuffer[2] = {'\0', '\0'};  // the last digit candidate and a NUL
    std::int32_t fieldCount = FIELD_COUNT;
    std::int32_t position = 0;  // next byte to examine
    std::int32_t length = 0;    // bytes of the text to split
    std::string fields[FIELD_COUNT];
    std::string currentChar;  // the byte under examination
    std::string terminator;   // what ends the current field
    std::string quote = "\"";

  protected:
    explicit Dividable(const std::string& text);
    // One field by the rules of both splitters. With `csv`, a separator at
    // field start gives an empty field and a closing quote takes the byte
    // after it along; without, separators before a field are skipped.
    std::string scan(const std::string& text, const std::string& separator, bool digitsOnly,
                     bool csv);
};

class Dividing : public Dividable {
  public:
    explicit Dividing(const std::string& text);
    // The next field with the same bounds as nextField, keeping only "0".."9".
    std::string nextDigits(const std::string& text);
    std::string nextField(const std::string& text) override;

    std::string separator = " ";
};

class DividingCSV : public Dividable {
  public:
    explicit DividingCSV(const std::string& text);
    // The next field with the same bounds as nextField, keeping only "0".."9".
    std::string nextDigits(const std::string& text);
    std::string nextField(const std::string& text) override;

    std::string separator = ",";
};
