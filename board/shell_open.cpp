/*
 * Hands the open request to the platform layer unchanged.
 */
#include "board/shell_open.h"

#include "platform/files.h"

bool shellOpen(const std::string& file, const std::string& parameters) {
    return platform::openDocument(file, parameters);
}
