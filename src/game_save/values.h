#pragma once
// Typed fields to and from configuration values. `take` keeps the field as it is when the stored
// value cannot stand for one (a default stays a default); `put` gives the value the file holds.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_save/records.h"
#include "platform/cfg/value.h"

namespace Save::values {

void take(const cfg::Value& v, std::int64_t& out);
void take(const cfg::Value& v, bool& out);
void take(const cfg::Value& v, double& out);  // finite values only
void take(const cfg::Value& v, std::string& out);
// A dictionary of whole numbers; entries that are not numbers are left out, values are clamped.
void take(const cfg::Value& v, Pieces::CounterMap& out);
void take(const cfg::Value& v, std::map<std::string, bool, std::less<>>& out);
void take(const cfg::Value& v, std::vector<FormEntry>& out);
void take(const cfg::Value& v, std::vector<RankJournalEntry>& out);
void take(const cfg::Value& v, DayLog& out);
// An empty or non-dictionary value is none.
void take(const cfg::Value& v, std::optional<GauntletRun>& out);
void take(const cfg::Value& v, std::optional<ActiveGame>& out);
void take(const cfg::Value& v, std::optional<RankAck>& out);
void take(const cfg::Value& v, std::optional<ServerDayCounts>& out);
void take(const cfg::Value& v, RecentPlayer& out);

cfg::Value put(std::int64_t v);
cfg::Value put(bool v);
cfg::Value put(double v);
cfg::Value put(const std::string& v);
cfg::Value put(const Pieces::CounterMap& v);
cfg::Value put(const std::map<std::string, bool, std::less<>>& v);
cfg::Value put(const std::vector<FormEntry>& v);
cfg::Value put(const std::vector<RankJournalEntry>& v);
cfg::Value put(const DayLog& v);
cfg::Value put(const std::optional<GauntletRun>& v);
cfg::Value put(const std::optional<ActiveGame>& v);
cfg::Value put(const std::optional<RankAck>& v);
cfg::Value put(const std::optional<ServerDayCounts>& v);
cfg::Value put(const RecentPlayer& v);

// One journal row as stored: [q, n, day, against, win, res, x]; nullopt for a malformed row.
std::optional<RankJournalEntry> journal_row(const cfg::Value& v);
cfg::Value journal_value(const RankJournalEntry& e);

// A whole number, a real without a fraction, or nullopt.
std::optional<std::int64_t> whole(const cfg::Value& v);

// Whether a stored value is of a kind that the field written as `written` can take: the same type,
// or, for a number or a boolean, any number or boolean (they convert). Null is no value at all.
bool takes_kind(const cfg::Value& stored, const cfg::Value& written);
// What a value's type is called in a message: "text", "a whole number", "a list", ...
std::string kind_name(const cfg::Value& v);

}  // namespace Save::values
