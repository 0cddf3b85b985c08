// carrom-sim material KIND ID: the shader and uniforms that a piece, board or venue is drawn with.
#include <nlohmann/json.hpp>

#include "command.h"
#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/strikers.h"
#include "content/pieces/venues.h"
#include "content/score/piece_material.h"
#include "content/score/place_material.h"

namespace {

// Looks up a piece or place by kind and id, asks for its material, and prints the shader with its
// uniforms as one JSON line. Each kind has a branch that fills the same two variables, the
// material and the id to print, and the code after the branches is common to all of them. This
// list of kinds serves both error messages, so a new kind needs a branch and a word here.
constexpr std::string_view KINDS = "striker, showcase, coins, queen, coin-showcase, board or venue";

// Visits whichever type the uniform holds: a colour becomes an array of four numbers, a texture
// its path, and the rest convert directly. The choice must be made with if constexpr, because the
// lambda is compiled once for each type and v.r would not compile for one without that member. The
// stated return type gives all the branches one common type, as std::visit requires.
nlohmann::ordered_json value_of(const Pieces::Uniform& u) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Pieces::Rgba>) {
                return {v.r, v.g, v.b, v.a};
            } else if constexpr (std::is_same_v<T, Pieces::Texture>) {
                return v.path;
            } else {
                return v;
            }
        },
        u);
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: carrom-sim material KIND ID (KIND: " << KINDS << ")\n";
        return 2;
    }
    const std::string_view kind = args[0];
    const std::string_view id = args[1];
    Pieces::Material m;
    // A view that owns no text, so the id it points at must live until the final print.
    std::string_view resolved;
    if (kind == "striker" || kind == "showcase") {
        // The id is taken from the row that the lookup returned, and the material is then fetched
        // with it, so the printed id and uniforms belong to the same row.
        resolved = Pieces::striker(id).id;
        m = kind == "striker" ? Pieces::striker_material(resolved) : Pieces::showcase_material(resolved);
    } else if (kind == "coins" || kind == "coin-showcase") {
        resolved = Pieces::coin_set(id).id;
        // The second argument picks the piece within the set: "w" here, "q" in the queen branch.
        m = kind == "coins" ? Pieces::coin_material(resolved, "w")
                            : Pieces::coin_showcase_material(resolved, "w");
    } else if (kind == "queen") {
        resolved = Pieces::DEFAULT_SET;
        m = Pieces::coin_material(id, "q");
    } else if (kind == "board") {
        resolved = Pieces::board(id).id;
        m = Pieces::board_material(resolved);
    } else if (kind == "venue") {
        resolved = Pieces::venue(id).id;
        // Both brace lists are constants, so ID is the only input that varies from run to run.
        m = Pieces::venue_material(resolved, {1080.0, 2340.0}, {40.0, 670.0, 1000.0, 1000.0});
    } else {
        err << "carrom-sim material: KIND is one of " << KINDS << "\n";
        return 2;
    }
    // Starts as an object so that a material without uniforms prints {} and not null.
    nlohmann::ordered_json uniforms = nlohmann::ordered_json::object();
    for (const auto& [name, value] : m.uniforms) uniforms[name] = value_of(value);
    out << nlohmann::ordered_json{{"kind", kind},
                                  {"id", resolved},
                                  {"shader", m.shader},
                                  {"uniforms", uniforms}}
               .dump()
        << "\n";
    return 0;
}

const bool registered = sim::register_command(
    {"material", "KIND ID", "the shader and uniforms of a striker, coin set, queen, board or venue", run});

}  // namespace
