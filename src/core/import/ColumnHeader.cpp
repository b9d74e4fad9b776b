/*
 * Parses one header cell into a ColumnHeader: a unit with its kind and factor to seconds or
 * metres, a role read from the name, and for positions whether the name is vertical.
 * ReadColumnHeader() strips surrounding quotes and looks for a unit in round, square or full-width
 * brackets. Failing that, it tries a trailing "/unit" or " in unit", and it hands the text before
 * the unit to RoleOf(). Word tables are matched exactly after ASCII lowering, and BaseName() lets
 * ball marks such as "x1" or "x_A" match the bare word.
 */
#include "ColumnHeader.h"

#include "FieldSplitter.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quendral {
namespace {

// No unit is longer than this; a longer bracketed text is a remark.
constexpr std::size_t kLongestUnit = 16;

// scale turns a value in this unit into seconds or metres: 5 cm × 1e-2 = 0.05 m.
struct Unit {
    std::string_view name;
    UnitKind kind;
    double scale;
};

// Matched exactly and case-sensitively, so "M" or "Ms" is no known unit.
constexpr Unit kUnits[] = {
    {"s", UnitKind::Time, 1.0},       {"sec", UnitKind::Time, 1.0},
    {"ms", UnitKind::Time, 1e-3},     {"min", UnitKind::Time, 60.0},
    {"秒", UnitKind::Time, 1.0},      {"毫秒", UnitKind::Time, 1e-3},
    {"分", UnitKind::Time, 60.0},     {"分钟", UnitKind::Time, 60.0},
    {"m", UnitKind::Length, 1.0},     {"cm", UnitKind::Length, 1e-2},
    {"mm", UnitKind::Length, 1e-3},   {"km", UnitKind::Length, 1e3},
    {"米", UnitKind::Length, 1.0},    {"厘米", UnitKind::Length, 1e-2},
    {"毫米", UnitKind::Length, 1e-3}, {"千米", UnitKind::Length, 1e3},
    {"公里", UnitKind::Length, 1e3},  {"公分", UnitKind::Length, 1e-2},
};

// Units of other quantities, so that they are never read as lengths.
constexpr std::string_view kOtherUnits[] = {
    "°",    "deg",  "degree", "degrees", "rad",  "rad/s", "°/s",    "m/s",   "m/s^2",
    "m/s²", "m/s2", "m/s/s",  "cm/s",    "mm/s", "km/h",  "cm/s^2", "cm/s²", "1/s",
    "g",    "kg",   "N",      "J",       "W",    "Hz",    "%",      "°C",    "K",
    "Pa",   "hPa",  "kPa",    "V",       "mV",   "A",     "mA",     "lx",    "µT",
    "uT",   "T",    "dB",     "度",      "弧度", "米/秒", "米每秒", "牛",    "焦",
    "千克", "克",   "kg*m/s", "kg·m/s",  "N*s",  "rpm",
};

constexpr std::string_view kTimeWords[] = {
    "t",    "time", "times",        "zeit", "tid",  "temps", "tiempo", "tempo",
    "czas", "aika", "elapsed time", "时间", "時間", "时刻",  "t(s)",   "timestamp",
};
// "s" is also a unit of time; inside a bracket it means seconds, as a column name it means a path
// length.
constexpr std::string_view kPositionWords[] = {
    "x",           "y",          "z",          "s",          "h",
    "d",           "pos",        "position",   "distance",   "displacement",
    "height",      "x position", "y position", "posisjon",   "strekning",
    "avstand",     "høyde",      "ort",        "weg",        "strecke",
    "abstand",     "höhe",       "hoehe",      "auslenkung", "distancia",
    "posición",    "posicion",   "altura",     "hauteur",    "déplacement",
    "deplacement", "distanza",   "posizione",  "位移",       "位置",
    "距离",        "高度",       "路程",       "坐标",
};
// The positions that name the up-down direction (a video's y axis).
constexpr std::string_view kVerticalWords[] = {
    "y", "h", "height", "y position", "høyde", "höhe", "hoehe", "altura", "hauteur", "高度",
};
// An angle is never a displacement, even where its column has no unit.
constexpr std::string_view kAngleWords[] = {
    "angle",  "theta",  "θ",      "phi", "φ",    "ϕ",    "winkel", "ángulo",
    "angulo", "angolo", "vinkel", "kąt", "角度", "摆角", "偏角",   "角",
};
// The empty word makes a cell with no name, or only a bracketed unit such as "(s)", an index
// column.
constexpr std::string_view kIndexWords[] = {
    "",    "#",    "index", "idx", "no",    "no.",    "nr",
    "nr.", "序号", "编号",  "row", "frame", "frames", "帧",
};

// ASCII only: other bytes pass unchanged, so a capitalised non-ASCII word such as "HÖHE" matches
// no table entry.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool Contains(const auto& words, std::string_view word)
{
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Classifies a unit text; false when it is no unit we know.
bool ReadUnit(std::string_view text, ColumnHeader& header)
{
    // Text over 16 bytes is rejected before lookup; an other-quantity unit leaves scale as it was.
    text = Trim(text);
    if (text.empty() || text.size() > kLongestUnit)
        return false;
    for (const Unit& unit : kUnits)
        if (text == unit.name) {
            header.unitKind = unit.kind;
            header.scale = unit.scale;
            header.unit = std::string(text);
            return true;
        }
    if (Contains(kOtherUnits, text)) {
        header.unitKind = UnitKind::OtherQuantity;
        header.unit = std::string(text);
        return true;
    }
    return false;
}

// The column's name without a ball mark: "x1" and "x_A" name what "x" does.
std::string BaseName(std::string name)
{
    // An underscore suffix of up to three characters is dropped ("x_a" becomes "x", but "x_ball"
    // stays). Then trailing digits and spaces go, keeping at least one character ("y 2" becomes
    // "y", "12" becomes "1").
    if (const std::size_t underscore = name.find('_');
        underscore != std::string::npos && underscore > 0 && name.size() - underscore <= 4)
        name.resize(underscore);
    while (name.size() > 1 && ((name.back() >= '0' && name.back() <= '9') || name.back() == ' '))
        name.pop_back();
    return name;
}

// Where the last " in " (any case) starts.
std::size_t FindIn(std::string_view cell)
{
    // Spellings are tried in this order and the first one found anywhere wins, so a lowercase " in
    // " is chosen even when an " In " stands later.
    for (std::string_view in : {" in ", " In ", " IN "})
        if (const std::size_t found = cell.rfind(in); found != std::string_view::npos)
            return found;
    return std::string_view::npos;
}

ColumnRole RoleOf(std::string_view name)
{
    // No word a tool names a column with is this long.
    constexpr std::size_t kLongestName = 64;
    // The length is checked before trimming.
    if (name.size() > kLongestName)
        return ColumnRole::Other;
    const std::string lower = Lower(Trim(name));
    // Index words are matched on the full name only; the other tables also match the base name.
    // The first table in this order to match decides the role.
    if (Contains(kIndexWords, lower) || lower.starts_with("unnamed:"))
        return ColumnRole::Index;
    const std::string base = BaseName(lower);
    if (Contains(kTimeWords, lower) || Contains(kTimeWords, base))
        return ColumnRole::Time;
    if (Contains(kPositionWords, lower) || Contains(kPositionWords, base))
        return ColumnRole::Position;
    if (Contains(kAngleWords, lower) || Contains(kAngleWords, base))
        return ColumnRole::Angle;
    return ColumnRole::Other;
}

} // namespace

ColumnHeader ReadColumnHeader(std::string_view cell)
{
    cell = Trim(cell);
    // One pair of surrounding double quotes is removed, then the inside is trimmed again.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = Trim(cell.substr(1, cell.size() - 2));

    ColumnHeader header;
    static constexpr std::array<std::string_view, 3> kOpen = {"(", "[", "（"};
    static constexpr std::array<std::string_view, 3> kClose = {")", "]", "）"};
    // Where each kind of bracket next closes, found once and reused, so that
    // many opening brackets do not each search the rest of the cell.
    std::array<std::size_t, 3> nextClose = {0, 0, 0};
    std::array<bool, 3> searched = {false, false, false};
    std::size_t nameEnd = std::string_view::npos;
    std::string_view unknownUnit;
    bool found = false;
    // The first bracket with a closing partner ends the name even when its text is no unit. "t
    // (run 1) (s)" reads as name "t" with seconds taken from the second bracket.
    for (std::size_t pos = 0; pos < cell.size() && !found; ++pos) {
        std::size_t k = 0;
        if (cell[pos] == '(')
            k = 0;
        else if (cell[pos] == '[')
            k = 1;
        else if (cell[pos] == kOpen[2][0] && cell.compare(pos, kOpen[2].size(), kOpen[2]) == 0)
            k = 2;
        else
            continue;
        const std::size_t start = pos + kOpen[k].size();
        // A cached closer is reused while it still lies after this opener, otherwise the search
        // restarts here. A cached npos stays valid, because no closer after an earlier point means
        // none after a later one.
        if (!searched[k] || (nextClose[k] != std::string_view::npos && nextClose[k] < start)) {
            nextClose[k] = cell.find(kClose[k], start);
            searched[k] = true;
        }
        if (nextClose[k] == std::string_view::npos)
            continue;
        nameEnd = std::min(nameEnd, pos);
        const std::string_view inside = cell.substr(start, nextClose[k] - start);
        // Unrecognised text of at most 16 bytes is kept from the first such bracket only; longer
        // text counts as a remark.
        if (ReadUnit(inside, header))
            found = true;
        else if (unknownUnit.empty() && inside.size() <= kLongestUnit)
            unknownUnit = Trim(inside);
    }
    // Tried only when no bracket closed at all. "x/cm" reads as name "x" in centimetres, and "Time
    // in s" as "Time" in seconds. If a slash is present but its tail is no unit, " in " is not
    // tried.
    if (!found && nameEnd == std::string_view::npos) {
        if (const std::size_t slash = cell.rfind('/'); slash != std::string_view::npos) {
            if (ReadUnit(cell.substr(slash + 1), header))
                nameEnd = slash;
        } else if (const std::size_t in = FindIn(cell); in != std::string_view::npos) {
            if (ReadUnit(cell.substr(in + 4), header))
                nameEnd = in;
        }
    }
    // An unrecognised bracket text makes the unit Unknown, so the chooser reports it instead of
    // treating the column as unitless.
    if (!found && header.unitKind == UnitKind::None && !unknownUnit.empty()) {
        header.unitKind = UnitKind::Unknown;
        header.unit = std::string(unknownUnit);
    }
    // With no unit or closed bracket, nameEnd stays npos and the whole cell is the name.
    const std::string_view name = cell.substr(0, std::min(nameEnd, cell.size()));
    header.role = RoleOf(name);
    if (header.role == ColumnRole::Position) {
        const std::string lower = Lower(Trim(name));
        header.vertical =
            Contains(kVerticalWords, lower) || Contains(kVerticalWords, BaseName(lower));
    }
    return header;
}

bool SaysWhatItHolds(const ColumnHeader& header)
{
    // Any unit, even an unrecognised one or another quantity, counts; a name read as index or
    // Other alone does not, so a lone "Run 1" cell is taken for a title.
    return header.unitKind != UnitKind::None ||
           (header.role != ColumnRole::Other && header.role != ColumnRole::Index);
}

} // namespace quendral
