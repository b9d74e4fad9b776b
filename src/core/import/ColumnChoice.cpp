/*
 * Decides which table columns an import reads as time and as one or two ball positions, or builds
 * the refusal that tells the user why it cannot. The Chooser reads every header cell once with
 * ReadColumnHeader(). Decide() then settles what the request and the header fix on their own.
 * Choose() passes a complete result to Checked() for unit checks and scale factors, and an
 * incomplete one to Undecided() for a message listing the open choices. ChooseColumns() and
 * DecideColumns() each build a fresh Chooser, which holds references to the table and request only
 * for that call.
 */
#include "ColumnChoice.h"

#include "ColumnHeader.h"
#include "FieldSplitter.h"
#include "core/data/PrintfText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quendral {
namespace {

// A refusal lists at most this many columns, each cut to this many bytes.
constexpr std::size_t kListedColumns = 20;
constexpr std::size_t kListedCellBytes = 40;

// Trims the cell and, past 40 bytes, cuts it at 40, then steps back over UTF-8 continuation bytes
// (10xxxxxx) so the cut lands on a character's first byte and that whole character is dropped. For
// example, a 3-byte character at bytes 39 to 41 leaves 39 bytes plus the ellipsis.
std::string Shortened(std::string_view cell)
{
    cell = Trim(cell);
    if (cell.size() <= kListedCellBytes)
        return std::string(cell);
    std::size_t cut = kListedCellBytes;
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80)
        --cut; // not inside a UTF-8 sequence
    return std::string(cell.substr(0, cut)) + "…";
}

// What a column is, for the list a refusal shows.
const char* KindOf(const ColumnHeader& h)
{
    // Angle is tested before the unit, so "θ (rad)" is listed as an angle and not as another
    // quantity. After that a unit outranks the name, so "x (s)" is listed as time. An unnamed
    // column without a unit gets null and is listed without a kind.
    if (h.role == ColumnRole::Angle)
        return "角度";
    switch (h.unitKind) {
    case UnitKind::Time:
        return "时间";
    case UnitKind::Length:
        return "位移";
    case UnitKind::OtherQuantity:
        return "其他量";
    case UnitKind::Unknown:
        return "单位不明";
    case UnitKind::None:
        break;
    }
    switch (h.role) {
    case ColumnRole::Index:
        return "序号";
    case ColumnRole::Time:
        return "时间";
    case ColumnRole::Position:
        return "位移";
    case ColumnRole::Angle:
    case ColumnRole::Other:
        break;
    }
    return nullptr;
}

bool CanBeTime(const ColumnHeader& h)
{
    // A column with no unit may still be time; an unrecognised or foreign unit rules it out.
    return h.unitKind == UnitKind::None || h.unitKind == UnitKind::Time;
}

bool CanBePosition(const ColumnHeader& h)
{
    // Angles are excluded even without a unit, since an angle never serves as a displacement.
    return (h.unitKind == UnitKind::None || h.unitKind == UnitKind::Length) &&
           h.role != ColumnRole::Angle;
}

bool NamedTime(const ColumnHeader& h)
{
    // Unlike CanBeTime, an unrecognised unit passes here, so such a column is found as the time
    // and then refused for its unit by TimeProblem() instead of being passed over silently.
    return h.role == ColumnRole::Time &&
           (h.unitKind == UnitKind::None || h.unitKind == UnitKind::Time ||
            h.unitKind == UnitKind::Unknown);
}

bool NamedPosition(const ColumnHeader& h)
{
    // A column named as a position qualifies with no unit, a length or an unrecognised unit, so an
    // unknown unit is reported later by PositionProblem() and not ignored.
    return h.role == ColumnRole::Position && h.unitKind != UnitKind::Time &&
           h.unitKind != UnitKind::OtherQuantity;
}

// A column whose header says nothing of what it holds.
bool Unnamed(const ColumnHeader& h)
{
    return h.role == ColumnRole::Other && h.unitKind == UnitKind::None;
}

class Chooser {
public:
    Chooser(const TableShape& table, const ColumnRequest& request)
        : m_table(table), m_request(request)
    {
        // Columns past the header's end get a default header, so m_headers has one entry per
        // column and can be indexed by any column below table.columns.
        for (std::size_t k = 0; k < table.columns; ++k)
            m_headers.push_back(k < table.header.size() ? ReadColumnHeader(table.header[k])
                                                        : ColumnHeader{});
        // With `only` empty every column is allowed; otherwise just the listed ones, and entries
        // out of range are ignored.
        m_allowed.assign(table.columns, table.only.empty());
        for (std::size_t k : table.only)
            if (k < table.columns)
                m_allowed[k] = true;
        // A single cell that names nothing ("Run 1") is a title, not names.
        m_names = table.header.size() >= 2 ||
                  std::any_of(m_headers.begin(), m_headers.end(), SaysWhatItHolds);
        // A leading index column (#, frame, "Unnamed: 0") is then skipped by Matching(), so the
        // header never makes it time or position, though it still counts in Decide()'s minimum
        // column count.
        if (m_names && !m_headers.empty() && m_headers.front().role == ColumnRole::Index)
            m_first = 1;
    }

    // What the request and the header decide, or the refusal of a column
    // the user asked for.
    struct Decision {
        // Filled as far as Decide() gets before a refusal; DecideColumns() returns these even when
        // a refusal follows.
        std::optional<std::size_t> time;
        std::vector<std::size_t> positions;
        std::string why;
        std::optional<ImportRefusal> refusal;
    };

    Decision Decide() const
    {
        Decision d;
        std::optional<std::size_t>& time = d.time;
        std::vector<std::size_t>& positions = d.positions;
        const std::size_t needed = m_request.twoBalls ? 2 : 1;
        // Applies only when nothing was asked for. One ball with header "#, x" has m_first 1, so 2
        // columns < 1 + 1 + 1 and the table is refused. Any explicit column skips this and lets
        // Resolve() judge instead.
        if (m_table.columns < m_first + 1 + needed && m_request.time.empty() &&
            m_request.position.empty()) {
            d.refusal =
                ImportRefusal{m_table.firstRowLine,
                              m_request.twoBalls ? "碰撞实验每行需要时间、球1位移和球2位移三列数据"
                                                 : "少于两列数据(时间和位移)"};
            return d;
        }

        // The user's columns are checked as soon as they are known, so that
        // a wrong one is named before anything the header leaves open.
        if (!m_request.time.empty()) {
            auto column = Resolve(m_request.time);
            if (auto* refusal = std::get_if<ImportRefusal>(&column)) {
                d.refusal = std::move(*refusal);
                return d;
            }
            time = std::get<std::size_t>(column);
            if ((d.refusal = TimeProblem(*time)))
                return d;
        }
        // position2 is resolved only for two balls. position is listed first, so positions[0] is
        // ball 1 whenever both are given; the check below refuses position2 alone.
        for (const std::string* asked : {&m_request.position, &m_request.position2}) {
            if (asked->empty() || (asked == &m_request.position2 && !m_request.twoBalls))
                continue;
            auto column = Resolve(*asked);
            if (auto* refusal = std::get_if<ImportRefusal>(&column)) {
                d.refusal = std::move(*refusal);
                return d;
            }
            positions.push_back(std::get<std::size_t>(column));
            if ((d.refusal = PositionProblem(positions.back())))
                return d;
        }
        if (!m_request.position2.empty() && m_request.position.empty()) {
            // The refusal names no table line (0), since it concerns only the request.
            d.refusal = ImportRefusal{0, "指定了球2位移列,也需要指定球1位移列(--position)"};
            return d;
        }

        // Each step needs exactly one candidate among allowed columns, so two "t" columns leave
        // the time open rather than picking either.
        if (!time)
            time = Unique(NamedTime, {});
        if (!time)
            time = Unique([](const ColumnHeader& h) { return h.unitKind == UnitKind::Time; }, {});
        // Without names, a table of two or three columns starts with its time.
        if (!time && !m_names && m_table.columns <= 3) {
            // Skips columns the user asked for as positions: with --position 1 on a headerless
            // three-column table, the time becomes column 2.
            for (std::size_t k = 0; k < m_table.columns && !time; ++k)
                if (std::find(positions.begin(), positions.end(), k) == positions.end())
                    time = k;
        }

        // Named positions that exactly fill the gap are all taken. With one ball and a number of
        // candidates other than one, Picked() may choose. Otherwise the positions stay open for
        // Undecided().
        if (positions.size() < needed) {
            const std::vector<std::size_t> named = NamedPositions(Taken(time, positions));
            if (positions.size() + named.size() == needed)
                positions.insert(positions.end(), named.begin(), named.end());
            else if (needed == 1 && positions.empty())
                if (auto picked = Picked(named, d.why))
                    positions.push_back(*picked);
        }
        // Once the time is known, the only columns left that may hold a
        // length are the positions.
        if (time && positions.size() < needed) {
            const std::vector<std::size_t> remaining = Matching(
                [](const ColumnHeader& h) {
                    return h.unitKind != UnitKind::OtherQuantity && h.role != ColumnRole::Angle;
                },
                Taken(time, positions));
            // A leftover column is taken only if the length-capable leftovers exactly fill the gap
            // and no other column remains unused. With "time, value" the value becomes the
            // position. "time, value, temp (°C)" stays open, because temp is still unused.
            if (positions.size() + remaining.size() == needed &&
                Matching([](const ColumnHeader&) { return true; }, Taken(time, positions)).size() ==
                    remaining.size())
                positions.insert(positions.end(), remaining.begin(), remaining.end());
        }
        return d;
    }

    std::variant<ColumnChoice, ImportRefusal> Choose() const
    {
        // Checked() repeats the unit checks because columns found through the header, unlike
        // requested ones, have not yet passed TimeProblem() or PositionProblem(); `why` is kept
        // only on success.
        Decision d = Decide();
        if (d.refusal)
            return std::move(*d.refusal);
        if (!d.time || d.positions.size() < (m_request.twoBalls ? 2u : 1u))
            return Undecided(d.time, d.positions);
        auto checked = Checked(*d.time, d.positions);
        if (auto* choice = std::get_if<ColumnChoice>(&checked))
            choice->why = std::move(d.why);
        return checked;
    }

private:
    // The columns from the first non-index one on that satisfy `test` and are not `taken`.
    template <class Test>
    std::vector<std::size_t> Matching(Test test, const std::vector<std::size_t>& taken) const
    {
        std::vector<std::size_t> found;
        for (std::size_t k = m_first; k < m_headers.size(); ++k)
            if (m_allowed[k] && test(m_headers[k]) &&
                std::find(taken.begin(), taken.end(), k) == taken.end())
                found.push_back(k);
        return found;
    }

    template <class Test>
    std::optional<std::size_t> Unique(Test test, const std::vector<std::size_t>& taken) const
    {
        // Absence and ambiguity both yield nullopt; callers cannot tell them apart.
        const std::vector<std::size_t> found = Matching(test, taken);
        if (found.size() == 1)
            return found.front();
        return std::nullopt;
    }

    // One position among several named ones, by the experiment: a free
    // fall's vertical one, else the one that ranges clearly farthest.
    std::optional<std::size_t> Picked(std::vector<std::size_t> named, std::string& why) const
    {
        // Candidates whose unit rules out a length are dropped first; with fewer than two left
        // nothing is picked here.
        std::erase_if(named, [this](std::size_t k) { return !CanBePosition(m_headers[k]); });
        if (named.size() < 2)
            return std::nullopt;
        // Only a sole vertical column wins; with none or several the span comparison decides.
        if (m_request.freeFall) {
            std::vector<std::size_t> vertical = named;
            std::erase_if(vertical, [this](std::size_t k) { return !m_headers[k].vertical; });
            if (vertical.size() == 1) {
                why = Taking(vertical.front()) + "自由落体取竖直方向的一列(y、高度)";
                return vertical.front();
            }
        }
        // Without row data there is nothing to compare, and the position stays open.
        if (!m_table.span)
            return std::nullopt;
        // Compared in metres: "x (cm)" beside "y (m)".
        std::optional<std::size_t> farthest;
        double longest = 0.0;
        double next = 0.0;
        for (std::size_t k : named) {
            // Spans are scaled to metres. A NaN or infinite span, e.g. from a column holding no
            // numbers, abandons the whole choice rather than skipping that column.
            const double span = m_table.span(k) * m_headers[k].scale;
            if (!std::isfinite(span))
                return std::nullopt;
            // An equal span goes to the else branch and raises next to longest, so a tie fails the
            // test below.
            if (span > longest) {
                next = longest;
                longest = span;
                farthest = k;
            } else {
                next = std::max(next, span);
            }
        }
        constexpr double kClearly = 1.5;
        // Worked case: "x (cm)" ranging 50 gives 0.5 m and "y (m)" ranging 0.2 gives 0.2 m; 0.5 ≥
        // 1.5 × 0.2 = 0.3, so x is taken. With y ranging 0.4 m, 0.5 < 0.6 and nothing is. If every
        // span is 0, farthest stays unset.
        if (!farthest || longest < kClearly * next)
            return std::nullopt;
        // The winner's span is given in its own unit and the runner-up is converted back into that
        // unit, so in the example the message shows 50 and 20.
        why = Taking(*farthest) + PrintfText("可选的位移列中它的数值变化最大(%.3g,其余至多 %.3g)",
                                             m_table.span(*farthest),
                                             next / m_headers[*farthest].scale);
        return farthest;
    }

    std::string Taking(std::size_t column) const
    {
        return PrintfText("位移取第 %zu 列“", column + 1) + Cell(column) + "”: ";
    }

    // The columns named positions, else those with a unit of length.
    std::vector<std::size_t> NamedPositions(const std::vector<std::size_t>& taken) const
    {
        std::vector<std::size_t> named = Matching(NamedPosition, taken);
        if (named.empty())
            named = Matching([](const ColumnHeader& h) { return h.unitKind == UnitKind::Length; },
                             taken);
        return named;
    }

    static std::vector<std::size_t> Taken(const std::optional<std::size_t>& time,
                                          const std::vector<std::size_t>& positions)
    {
        std::vector<std::size_t> taken = positions;
        if (time)
            taken.push_back(*time);
        return taken;
    }

    std::string Cell(std::size_t column) const
    {
        return column < m_table.header.size() ? Shortened(m_table.header[column]) : std::string();
    }

    // "2 “x”, 3 “θ”", or with `kinds` "2 “x”(位移), 3 “θ”(角度)": each
    // column with what its header says it is.
    std::string Listed(const std::vector<std::size_t>& columns, bool kinds = false) const
    {
        std::string list;
        for (std::size_t n = 0; n < columns.size() && n < kListedColumns; ++n) {
            const std::size_t k = columns[n];
            if (!list.empty())
                list += ", ";
            list += PrintfText("%zu", k + 1);
            if (k < m_table.header.size())
                list += " “" + Cell(k) + "”";
            // Kinds are shown only when the header names columns, since a title's parsed header
            // says nothing about the data.
            if (const char* kind = kinds && m_names ? KindOf(m_headers[k]) : nullptr)
                list += std::string("(") + kind + ")";
        }
        if (columns.size() > kListedColumns)
            list += ", …";
        return list;
    }

    std::string ColumnList() const
    {
        // Lists every allowed column from the first, including an index column that Matching()
        // skips, so the user sees the whole table.
        std::vector<std::size_t> all;
        for (std::size_t k = 0; k < m_table.columns; ++k)
            if (m_allowed[k])
                all.push_back(k);
        return "表格的列: " + Listed(all, true);
    }

    // True when every column of `columns` can be named by its header text.
    bool NamesAreUnique(const std::vector<std::size_t>& columns) const
    {
        for (std::size_t k : columns) {
            // Compares against every header cell, allowed or not. A name repeated in another run
            // of the table therefore makes the advice offer numbers only, although Resolve()
            // compares allowed columns only.
            if (k >= m_table.header.size() || Trim(m_table.header[k]).empty())
                return false;
            for (std::size_t other = 0; other < m_table.header.size(); ++other)
                if (other != k && Trim(m_table.header[other]) == Trim(m_table.header[k]))
                    return false;
        }
        return true;
    }

    std::variant<std::size_t, ImportRefusal> Resolve(const std::string& asked) const
    {
        // Only all-digit text counts as a number, so "2a" or " 2" is looked up as header text
        // instead.
        const bool number =
            std::all_of(asked.begin(), asked.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (number) {
            // More than nine digits is treated as 0 and refused, which keeps stoul from
            // overflowing on long input; nine digits always fit.
            const std::size_t column = asked.size() > 9 ? 0 : std::stoul(asked);
            // Numbers are 1-based: "1" resolves to column index 0.
            if (column >= 1 && column <= m_table.columns)
                return column - 1;
            return ImportRefusal{
                0, PrintfText("没有第 %s 列(表格共 %zu 列)", asked.c_str(), m_table.columns)};
        }
        std::vector<std::size_t> named;
        // Both sides are trimmed and compared exactly, case included.
        for (std::size_t k = 0; k < m_table.header.size(); ++k)
            if (m_allowed[k] && Trim(m_table.header[k]) == Trim(asked))
                named.push_back(k);
        if (named.empty())
            return ImportRefusal{m_table.headerLine,
                                 "表头中没有列“" + asked + "”。" + ColumnList()};
        // Two columns of one name: neither is taken without a word.
        if (named.size() > 1)
            return ImportRefusal{m_table.headerLine,
                                 PrintfText("表头中第 %zu 列和第 %zu 列都名为“%s”,请用列序号指定",
                                            named[0] + 1, named[1] + 1, asked.c_str())};
        return named.front();
    }

    ImportRefusal Undecided(const std::optional<std::size_t>& time,
                            std::vector<std::size_t> positions) const
    {
        const std::size_t needed = m_request.twoBalls ? 2 : 1;
        // Built before the filtering below, so a position dropped for its unit is still kept out
        // of the choices offered.
        const std::vector<std::size_t> taken = Taken(time, positions);
        // A named position of a unit that is no length counts for nothing.
        std::erase_if(positions, [this](std::size_t k) { return !CanBePosition(m_headers[k]); });
        // The header line when there is one, else the first data row.
        const std::size_t line =
            m_table.headerLine != 0 ? m_table.headerLine : m_table.firstRowLine;
        if (!m_names && !time)
            return ImportRefusal{line, "表格没有表头且列数多于所需,请指定时间列和位移列(命令行: "
                                       "--time 列 --position 列,列为序号)。" +
                                           ColumnList()};

        // The choices that the checks below would take, for the advice.
        std::vector<std::size_t> timeChoices;
        if (!time)
            timeChoices = Matching(NamedTime, taken);
        // NamedTime lets an unrecognised unit through; CanBeTime removes it, so only columns the
        // checks would accept are offered.
        std::erase_if(timeChoices, [this](std::size_t k) { return !CanBeTime(m_headers[k]); });
        std::vector<std::size_t> positionChoices;
        if (positions.size() < needed) {
            positionChoices = NamedPositions(taken);
            // With no named positions, columns whose header says nothing are offered, as any of
            // them might hold the displacement.
            if (positionChoices.empty())
                positionChoices = Matching(Unnamed, taken);
            std::erase_if(positionChoices,
                          [this](std::size_t k) { return !CanBePosition(m_headers[k]); });
        }
        const bool noTime = !time && timeChoices.empty();
        const bool noLength = positions.size() + positionChoices.size() < needed;
        // Two balls with exactly one candidate get the "two length columns" wording; every other
        // shortfall gets the single-ball wording.
        if (noLength)
            return ImportRefusal{line,
                                 std::string(noTime ? "表格中没有时间列,也没有" : "表格中没有") +
                                     (needed == 2 && positions.size() + positionChoices.size() == 1
                                          ? "两个长度(位移)列,无法作为碰撞实验导入。"
                                          : "长度(位移)列,无法作为运动记录导入。") +
                                     ColumnList()};

        std::string reason;
        std::vector<std::string> advice;
        if (noTime) {
            reason = "表格中没有时间列。";
            // The header names no time; the user may still know one.
            timeChoices = Matching(
                [](const ColumnHeader& h) { return CanBeTime(h) && h.role != ColumnRole::Angle; },
                taken);
            // pool counts the distinct columns that could fill either role. With one ball, at
            // least two are needed before a time and a position can be told apart; otherwise only
            // the reason and the column list are given.
            std::vector<std::size_t> pool = timeChoices;
            for (std::size_t k : positionChoices)
                if (std::find(pool.begin(), pool.end(), k) == pool.end())
                    pool.push_back(k);
            // Advice only where a time and the positions can still be told apart.
            if (timeChoices.empty() || positions.size() + pool.size() < 1 + needed)
                return ImportRefusal{line, reason + ColumnList()};
            advice.push_back("如其中一列是时间,请指定时间列");
        } else {
            // Names the part left open: the positions, the time alone, or both.
            reason = std::string(m_names ? "表头" : "表格没有表头,") + "不能确定" +
                     (time                        ? "位移列"
                      : positions.size() < needed ? "时间列和位移列"
                                                  : "时间列") +
                     "。";
            if (!time)
                advice.push_back("时间列可选: " + Listed(timeChoices));
        }
        if (positions.size() < needed)
            advice.push_back(std::string(needed == 2 ? "球1和球2的位移列" : "位移列") +
                             "可选: " + Listed(positionChoices));

        // Only the flags for parts still open are suggested.
        std::string options = time ? "" : "--time 列";
        if (positions.size() < needed)
            options += std::string(options.empty() ? "" : " ") +
                       (needed == 2 ? "--position 列 --position2 列" : "--position 列");
        std::vector<std::size_t> advised = positionChoices;
        advised.insert(advised.end(), timeChoices.begin(), timeChoices.end());
        for (std::size_t k = 0; k < advice.size(); ++k)
            reason += (k == 0 ? "" : ";") + advice[k];
        // Header text is offered as a way to name columns only when every advised column has a
        // unique, non-empty header cell.
        reason += "(命令行: " + options +
                  (NamesAreUnique(advised) ? ",列为序号或表头文字)。" : ",列为序号)。");
        return ImportRefusal{line, reason + ColumnList()};
    }

    std::optional<ImportRefusal> TimeProblem(std::size_t column) const
    {
        const ColumnHeader& t = m_headers[column];
        if (!CanBeTime(t))
            return UnitRefusal(column, t, "不是时间单位(s、ms、min)");
        return std::nullopt;
    }

    std::optional<ImportRefusal> PositionProblem(std::size_t column) const
    {
        const ColumnHeader& p = m_headers[column];
        // Tested in this order so an unrecognised unit gets its own message first, and an angle
        // with no unit is still caught by its role.
        if (p.unitKind == UnitKind::Unknown)
            return UnitRefusal(column, p, "无法识别(长度单位: m、cm、mm、km)");
        if (p.unitKind != UnitKind::None && p.unitKind != UnitKind::Length)
            return UnitRefusal(column, p, "不是长度单位,不能作位移(m、cm、mm、km)");
        if (p.role == ColumnRole::Angle)
            return ImportRefusal{m_table.headerLine, PrintfText("第 %zu 列“", column + 1) +
                                                         Cell(column) + "”是角度,不能作位移"};
        return std::nullopt;
    }

    std::variant<ColumnChoice, ImportRefusal>
    Checked(std::size_t time, const std::vector<std::size_t>& positions) const
    {
        ColumnChoice choice;
        choice.twoBalls = m_request.twoBalls;
        choice.time = time;
        choice.disp1 = positions[0];
        choice.disp2 = positions.size() > 1 ? positions[1] : positions[0];
        // Catches a request that gives one column two roles, which Decide() does not check.
        for (std::size_t position : positions)
            if (position == time)
                return ImportRefusal{0, PrintfText("第 %zu 列不能同时作时间列和位移列", time + 1)};
        if (positions.size() > 1 && positions[0] == positions[1])
            return ImportRefusal{0, "球1和球2的位移列不能是同一列"};

        if (auto refusal = TimeProblem(time))
            return *refusal;
        choice.timeScale = m_headers[time].scale;
        // positions never holds more than `needed` (at most 2) entries, since each path in
        // Decide() fills only up to it, so the two slots suffice.
        double* scales[] = {&choice.disp1Scale, &choice.disp2Scale};
        for (std::size_t k = 0; k < positions.size(); ++k) {
            if (auto refusal = PositionProblem(positions[k]))
                return *refusal;
            *scales[k] = m_headers[positions[k]].scale;
        }
        if (!m_request.twoBalls)
            choice.disp2 = choice.disp1;
        return choice;
    }

    ImportRefusal UnitRefusal(std::size_t column, const ColumnHeader& header,
                              const char* what) const
    {
        return ImportRefusal{m_table.headerLine, PrintfText("第 %zu 列“", column + 1) +
                                                     Cell(column) + "”的单位“" + header.unit + "”" +
                                                     what};
    }

    // The Chooser must not outlive the table and request it was built from; both entry points use
    // it within one call.
    const TableShape& m_table;
    const ColumnRequest& m_request;
    std::vector<ColumnHeader> m_headers;
    // The columns the choice may take from.
    std::vector<bool> m_allowed;
    // Whether the header names the columns (else it is a title or absent).
    bool m_names = false;
    // First column Matching() considers: 1 when a named header starts with an index column, else
    // 0.
    std::size_t m_first = 0;
};

} // namespace

std::variant<ColumnChoice, ImportRefusal> ChooseColumns(const TableShape& table,
                                                        const ColumnRequest& request)
{
    return Chooser(table, request).Choose();
}

DecidedColumns DecideColumns(const TableShape& table, const ColumnRequest& request)
{
    // Decide()'s refusal is dropped. Whatever it found before refusing is still returned,
    // including a requested position whose unit check then failed.
    const auto decision = Chooser(table, request).Decide();
    return {decision.time, decision.positions, decision.why};
}

} // namespace quendral
