#pragma once

#include "GbkText.h"

#include <array>
#include <cstdint>

namespace quendral {

/// What the header lines of a data file hold: the eight texts of lines 1 to
/// 8 as the GBK bytes read, and the ball and apparatus parameters of lines 9
/// and 10. Units: diameters and the pendulum length in 丝 (0.01 mm), masses
/// in 0.01 g, the rail angle in radians.
struct RecordHeader {
    GbkText school;
    GbkText className;
    GbkText teacher;
    GbkText students;
    GbkText testDate;
    GbkText testTime;
    GbkText experimentName;
    /// Ball description; for a collision "ball 1#ball 2".
    GbkText ballText;

    std::int32_t ballDiameter1 = 0;
    /// Ball 2's diameter and mass change only when a collision record loads.
    std::int32_t ballDiameter2 = 0;
    std::int32_t ballMass1 = 0;
    std::int32_t ballMass2 = 0;
    std::int32_t pendulumLength = 0;
    double railAngle = 0.0;
};

/// One header text: its name (UTF-8) as the data file labels its line, and
/// the field that holds it.
struct HeaderTextItem {
    const char* name;
    GbkText RecordHeader::*text;
};

/// The header texts in the order of their lines in a data file, 1 to 8.
inline constexpr std::array<HeaderTextItem, 8> kHeaderTextItems = {{
    {"学校", &RecordHeader::school},
    {"班级", &RecordHeader::className},
    {"指导教师", &RecordHeader::teacher},
    {"实验同学", &RecordHeader::students},
    {"实验日期", &RecordHeader::testDate},
    {"实验时间", &RecordHeader::testTime},
    {"实验项目", &RecordHeader::experimentName},
    {"实验球", &RecordHeader::ballText},
}};

/// The name kHeaderTextItems gives the header text held in `text`.
constexpr const char* HeaderTextName(GbkText RecordHeader::*text)
{
    for (const HeaderTextItem& item : kHeaderTextItems)
        if (item.text == text)
            return item.name;
    return "";
}

} // namespace quendral
