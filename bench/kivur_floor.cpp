// The floor of kivur: the least a program must do to write what
// "kivur -L<count> -s<seed>" writes. It seeds as kivur does, then draws the
// same MT19937 numbers with the standard library's inline engine through
// kivur's own draw, and writes the same bytes (triplets with CR LF) to
// "floor.txt" straight into one large buffer.
//
//   kivur_floor count seed

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <vector>

#include "randomboard/ball_cell_data.h"
#include "randomboard/pick_draw.h"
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
    KivurTable table{};
    BallCellData data;
    makeBallCellData(table, data);
    PickDraw pick(table);
    for (long i = 0; i < count; ++i) {
        pick.draw(engine);  // kivur's own draw, on the inline engine
        char* p = buffer.data() + used;
        static constexpr int CELLS[8] = {1, 2, 3, 4, 6, 7, 8, 9};
        for (int k = 0; k < 8; ++k) {
            const int n = pick.numberOfCell[CELLS[k]];
            *p++ = static_cast<char>('0' + n / 10);
            *p++ = static_cast<char>('0' + n % 10);
            *p++ = ' ';
            if (k == 2 || k == 4) *p++ = '/';
        }
        pick.cellTaken.fill(false);
        pick.cellTaken[5] = true;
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
