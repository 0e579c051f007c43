/*
 * Joins the arguments with single blanks, quoting any that is empty or holds a blank so the batch
 * driver's splitter keeps each whole.
 */
#include "runs/command_line.h"

std::string joinCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t n = 0; n < arguments.size(); ++n) {
        const std::string& argument = arguments[n];
        if (n > 0) line += ' ';
        // Only a blank triggers quotes; a tab stays bare.
        if (argument.empty() || argument.find(' ') != std::string::npos) {
            line += '"';
            line += argument;
            line += '"';
        } else {
            line += argument;
        }
    }
    return line;
}
