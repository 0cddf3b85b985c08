#pragma once
// The computer's plans and the trick boards for a fixed set of seeds, hashed over every bit, whole
// and part by part so that a differing build can be told where it went astray first. It needs only
// the engine and the standard library, so a cross or web build can run it beside its test.
#include <string>
#include <vector>

namespace golden {

struct PlanPart {
    std::string name;
    std::string hash;  // 16 hex digits
};

struct Plans {
    std::vector<PlanPart> parts;
    std::string hash;  // over every part's bits, in order
};

Plans plans();

// "hash name", one part a line.
std::string plan_lines(const Plans& p);

}  // namespace golden
