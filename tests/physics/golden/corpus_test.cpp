// Every compiler and optimisation level must give the committed bits for every shot of the corpus:
// the server's twin and every client replay the same shots.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "physics/golden/corpus.h"
#include "support/golden_file.h"

namespace {

constexpr const char* HASH_FILE = "tests/physics/golden/corpus_hash.txt";
constexpr const char* SHOTS_FILE = "tests/physics/golden/corpus_shots.txt";

// The first line that differs, for the message: which shot went astray first.
std::string first_difference(const std::string& want, const std::string& got) {
    std::istringstream a(want);
    std::istringstream b(got);
    std::string la;
    std::string lb;
    while (true) {
        const bool more_a = static_cast<bool>(std::getline(a, la));
        const bool more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b) return "none";
        if (la != lb || more_a != more_b) {
            return "committed \"" + (more_a ? la : "") + "\", now \"" + (more_b ? lb : "") + "\"";
        }
    }
}

TEST(GoldenCorpus, EveryShotHasTheCommittedBits) {
    const auto shots = golden::corpus_shots();
    const std::string lines = golden::corpus_lines(shots);
    const std::string hash = golden::corpus_hash(shots) + "\n";

    const std::string want_lines = golden::read_text(SHOTS_FILE);
    if (lines == want_lines) {
        golden::forget_fresh(SHOTS_FILE);
    } else {
        ADD_FAILURE() << "the corpus's shots differ; first: " << first_difference(want_lines, lines) << "\n"
                      << golden::write_fresh(SHOTS_FILE, lines);
    }
    const std::string want_hash = golden::read_text(HASH_FILE);
    if (hash == want_hash) {
        golden::forget_fresh(HASH_FILE);
    } else {
        ADD_FAILURE() << "corpus hash " << hash << "committed " << want_hash << "\n"
                      << golden::write_fresh(HASH_FILE, hash);
    }
}

}  // namespace
