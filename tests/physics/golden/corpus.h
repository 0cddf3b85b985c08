#pragma once
// The golden corpus: seeded shots from the rack and from the boards that earlier shots left, each
// hashed over the bits of every event and of the final result. It needs only the engine and the
// standard library, so a cross or web build can run it beside its test.
#include <string>
#include <vector>

namespace golden {

struct CorpusShot {
    int chain = 0;
    int shot = 0;
    std::string variant;  // the set-up the chain plays
    std::string hash;     // 16 hex digits
};

// `nudged`: the shot of that index, counted over the whole corpus from 0, hashes its striker one ulp
// further right, so that the cross check can show it notices the least change in a result.
std::vector<CorpusShot> corpus_shots(int nudged = -1);

// One value over every shot's hash, in order.
std::string corpus_hash(const std::vector<CorpusShot>& shots);

// "chain shot hash variant", one shot a line: the form of the committed list.
std::string corpus_lines(const std::vector<CorpusShot>& shots);

}  // namespace golden
