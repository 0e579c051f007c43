/*
 * Runs tarvik on the words after the program name; its status is the exit status.
 */
#include <string>
#include <vector>

#include "tools/tarvik/tarvik.h"

int main(int argc, char** argv) {
    return tarvik::runTarvik(std::vector<std::string>(argv + 1, argv + argc));
}
