// The floor of kivur: the least a program must do to write what
// "kivur -L<count> -s<seed>" writes. It seeds as kivur does, then draws the
// same MT19937 numbers with the standard library's inline engine and writes
// the same bytes (triplets with CR LF) to "floor.txt" in large pieces.
//
//   kivur_floor count seed

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <vector>

#include "randomboard/ball_cell_data.h"
#include "randomboard/prng.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kivur_floor count seed\n");
        return 2;
    }
    const long count = std::atol(argv[1]);
    seed_generator(std::atol(argv[2]), 0);
    // The seeded state handed to the standard engine: 624 words and the index.
    std::stringstream state;
    for (std::int32_t i = 0; i < MT_N; ++i) state << mt[i] << ' ';
    state << mti;
    std::mt19937 engine;
    state >> engine;
    engine.discard(400);

    std::FILE* out = std::fopen("floor.txt", "wb");
    if (out == nullptr) return 1;
    std::vector<char> buffer(1 << 20);
    std::size_t used = 0;
    for (long pick = 0; pick < count; ++pick) {
        int numberOfCell[10] = {};
        bool taken[10] = {};
        taken[5] = true;
        for (int drawn = 0; drawn < 8;) {
            const int n = uniformInteger(engine(), 1, 40);
            const int cell = CELL_OF_NUMBER[n];
            if (taken[cell]) continue;
            taken[cell] = true;
            numberOfCell[cell] = n;
            ++drawn;
        }
        char* p = buffer.data() + used;
        static constexpr int CELLS[8] = {1, 2, 3, 4, 6, 7, 8, 9};
        for (int k = 0; k < 8; ++k) {
            const int n = numberOfCell[CELLS[k]];
            *p++ = static_cast<char>('0' + n / 10);
            *p++ = static_cast<char>('0' + n % 10);
            *p++ = ' ';
            if (k == 2 || k == 4) *p++ = '/';
        }
        std::memcpy(p, "//\r\n", 4);
        used = p + 4 - buffer.data();
        if (used > buffer.size() - 64) {
            std::fwrite(buffer.data(), 1, used, out);
            used = 0;
        }
    }
    std::fwrite(buffer.data(), 1, used, out);
    return std::fclose(out) == 0 ? 0 : 1;
}
