/*
 * Hands every word after the program name to runKivur and returns its status.
 */
#include "tools/kivur/kivur.h"

int main(int argc, char** argv) {
    return runKivur(std::vector<std::string>(argv + 1, argv + argc));
}
