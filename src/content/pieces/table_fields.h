#pragma once
// Every field of a physics table by name, in one fixed order, for printing and for hashing.
#include <optional>
#include <string_view>
#include <vector>

#include "physics/physics_table.h"

namespace Pieces {

struct TableField {
    std::string_view name;        // "section.field", sides as "coin.side.w.mu"
    std::optional<double> value;  // absent for an optional field the table lacks

    bool operator==(const TableField&) const = default;
};

std::vector<TableField> table_fields(const CarromEngine::PhysicsTable& table);

}  // namespace Pieces
