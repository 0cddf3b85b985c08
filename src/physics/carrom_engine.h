#pragma once
// The carrom engine's foundation: board space, physics tables, geometries, striker gear, launch
// speeds, roundings, the match state and the seats.
#include "physics/board_geo.h"
#include "physics/constants.h"
#include "physics/input_check.h"
#include "physics/launch.h"
#include "physics/match_state.h"
#include "physics/physics_table.h"
#include "physics/rounding.h"
#include "physics/seats.h"
#include "physics/striker_gear.h"
