// carrom-sim medals: the medal lines in display order with their rows, then the counts.
#include <map>

#include <nlohmann/json.hpp>

#include "command.h"
#include "content/score/medals.h"

namespace {

// Prints each medal line with the medals it contains, then one closing line of totals. The medal
// lines hold only row numbers, and the details come from the medal table. The totals are counted
// from the whole table rather than from the lines, so a medal that no line lists would still be
// counted.
int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "carrom-sim medals: takes no arguments\n";
        return 2;
    }
    const auto& lines = Score::lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (int row : lines[i].rows) {
            // A row is a position in the table, so reordering the table changes which medals a
            // line refers to. The index is not checked here.
            const Score::MedalRow& m = Score::MEDALS[row];
            rows.push_back(
                {{"row", row}, {"need", m.need}, {"name", m.name}, {"grade", m.grade}, {"group", m.group}});
        }
        out << nlohmann::ordered_json{{"line", i},
                                      {"id", lines[i].id},
                                      {"name", lines[i].name},
                                      {"group", lines[i].group},
                                      {"rows", rows}}
                   .dump()
            << "\n";
    }
    std::map<std::string_view, int> groups;
    std::map<int, int> grades;
    for (const Score::MedalRow& m : Score::MEDALS) {
        ++groups[m.group];
        ++grades[m.grade];
    }
    // Grades are turned into text because JSON object keys must be strings; a map with int keys
    // would be written as an array of pairs. Filling it from the sorted map keeps number order,
    // with 2 before 10.
    nlohmann::ordered_json by_grade;
    for (const auto& [grade, n] : grades) by_grade[std::to_string(grade)] = n;
    out << nlohmann::ordered_json{{"medals", Score::MEDALS.size()},
                                  {"lines", lines.size()},
                                  {"groups", groups},
                                  {"grades", by_grade}}
               .dump()
        << "\n";
    return 0;
}

// The 72 and 32 are plain text and do not follow the tables, unlike the counts that the command
// prints.
const bool registered = sim::register_command(
    {"medals", "", "the 72 medals in their 32 lines, with counts by group and grade", run});

}  // namespace
