/*
 * Flattens a physics table into named values whose number and order are the same for each table: a
 * missing optional part gives entries without a value instead of dropping them. Reordering,
 * renaming or adding an entry therefore changes what is printed and hashed, even for an unchanged
 * table.
 */
#include "content/pieces/table_fields.h"

namespace Pieces {

std::vector<TableField> table_fields(const CarromEngine::PhysicsTable& t) {
    // The flag picks mu when true and e when false. A side without factors gives nullopt for both,
    // which stays distinct from a factor of 0.
    auto side = [](const std::optional<CarromEngine::SideFactors>& s, bool mu) -> std::optional<double> {
        if (!s) return std::nullopt;
        return mu ? s->mu : s->e;
    };
    auto flick = [&](bool top) -> std::optional<double> {
        if (!t.flick) return std::nullopt;
        return top ? t.flick->top : t.flick->soft;
    };
    // The names are literals, so their views outlive the returned vector.
    return {
        {"board.mu", t.board.mu},
        {"board.g", t.board.g},
        {"board.drag", t.board.drag},
        {"frame.e", t.frame.e},
        {"frame.keep", t.frame.keep},
        {"frame.grip", t.frame.grip},
        {"hole.e", t.hole.e},
        {"hole.keep", t.hole.keep},
        {"hole.fall", t.hole.fall},
        {"hole.fall_s", t.hole.fall_s},
        {"hole.inset_s", t.hole.inset_s},
        {"coin.mass", t.coin.mass},
        {"coin.thick", t.coin.thick},
        {"coin.e", t.coin.e},
        {"coin.grip", t.coin.grip},
        {"coin.side.w.mu", side(t.coin.side_w, true)},
        {"coin.side.w.e", side(t.coin.side_w, false)},
        {"coin.side.b.mu", side(t.coin.side_b, true)},
        {"coin.side.b.e", side(t.coin.side_b, false)},
        {"striker.mass", t.striker.mass},
        {"striker.thick", t.striker.thick},
        {"striker.e", t.striker.e},
        {"striker.grip", t.striker.grip},
        {"striker.mu", t.striker.mu},
        {"striker.rebound", t.striker.rebound},
        {"impact.soft", t.impact.soft},
        {"impact.at", t.impact.at},
        {"air.rho", t.air.rho},
        {"air.cd", t.air.cd},
        {"flick.top", flick(true)},
        {"flick.soft", flick(false)},
    };
}

}  // namespace Pieces
