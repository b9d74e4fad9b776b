#pragma once

#include <string>
#include <string_view>

namespace quendral {

/// What a column header's words say the column holds.
enum class ColumnRole {
    Other,
    /// A running count ("序号", "Unnamed: 0", an empty cell, "index",
    /// "frame"): skipped where it leads, and never a time or a length.
    Index,
    Time,
    Position,
    /// An angle ("θ", "angle", "theta", "角度", …): whatever its unit, never
    /// a length.
    Angle,
};

/// What the unit a header names measures.
enum class UnitKind {
    /// The header names no unit.
    None,
    Time,
    Length,
    /// A known unit of something else (°, rad, m/s, m/s², N, Hz, %, …).
    OtherQuantity,
    /// Something in the unit's place that is no unit we know.
    Unknown,
};

/// One column header read for its meaning.
struct ColumnHeader {
    ColumnRole role = ColumnRole::Other;
    UnitKind unitKind = UnitKind::None;
    /// The unit as written ("cm", "毫秒", "m/s^2"); empty when none.
    std::string unit;
    /// Seconds or metres per unit of the column; 1 for no or another unit.
    double scale = 1.0;
    /// A position named as the vertical one (y, h, height, 高度, …), the
    /// way video tracks and falls are written.
    bool vertical = false;
};

/// Reads a header cell: the unit in (), [], （）, after the last '/' or
/// after " in " ("Time (s)", "x [cm]", "位移（毫米）", "t/ms", "height in
/// mm"); the words before it name the column (time: t, time, Zeit, tid,
/// temps, tiempo, 时间, …; position: x, y, s, h, position, distance,
/// displacement, height, Ort, strekning, 位移, 位置, 距离, 高度, …; angle:
/// θ, angle, theta, phi, 角度, Winkel, …; each also with a ball number such
/// as "x1" or "x_A"). The scan is linear in the cell's length.
ColumnHeader ReadColumnHeader(std::string_view cell);

/// True when a header says what its column holds: a unit, or a name of
/// time, position or angle. A title ("Run 1") or a count says nothing.
bool SaysWhatItHolds(const ColumnHeader& header);

} // namespace quendral
