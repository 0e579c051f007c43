#include "board/error_file.h"

#include "platform/text_file.h"

void writeErrorFile(const std::string& message) {
    // Nothing to tell anybody when the error log itself cannot be written.
    static_cast<void>(platform::writeTextFile(ERROR_FILE, message + "\n"));
}
