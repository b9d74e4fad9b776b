#include "ColumnChoice.h"

#include "ColumnHeader.h"
#include "FieldSplitter.h"
#include "core/data/PrintfText.h"

#include <algorithm>
#include <optional>

namespace quendral {
namespace {

// A refusal lists at most this many columns, each cut to this many bytes.
constexpr std::size_t kListedColumns = 20;
constexpr std::size_t kListedCellBytes = 40;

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

class Chooser {
public:
    Chooser(const TableShape& table, const ColumnRequest& request)
        : m_table(table), m_request(request)
    {
        for (std::size_t k = 0; k < table.columns; ++k)
            m_headers.push_back(k < table.header.size() ? ReadColumnHeader(table.header[k])
                                                        : ColumnHeader{});
        if (!table.header.empty() && !m_headers.empty() &&
            m_headers.front().role == ColumnRole::Index)
            m_first = 1;
    }

    std::variant<ColumnChoice, ImportRefusal> Choose()
    {
        const std::size_t needed = m_request.twoBalls ? 2 : 1;
        if (m_table.columns < m_first + 1 + needed && m_request.time.empty() &&
            m_request.position.empty())
            return ImportRefusal{m_table.firstRowLine,
                                 m_request.twoBalls
                                     ? "碰撞实验每行需要时间、球1位移和球2位移三列数据"
                                     : "少于两列数据(时间和位移)"};

        std::optional<std::size_t> time;
        std::vector<std::size_t> positions;
        if (!m_request.time.empty()) {
            auto column = Resolve(m_request.time);
            if (auto* refusal = std::get_if<ImportRefusal>(&column))
                return *refusal;
            time = std::get<std::size_t>(column);
        }
        for (const std::string* asked : {&m_request.position, &m_request.position2}) {
            if (asked->empty() || (asked == &m_request.position2 && !m_request.twoBalls))
                continue;
            auto column = Resolve(*asked);
            if (auto* refusal = std::get_if<ImportRefusal>(&column))
                return *refusal;
            positions.push_back(std::get<std::size_t>(column));
        }
        if (!m_request.position2.empty() && m_request.position.empty())
            return ImportRefusal{0, "指定了球2位移列,也需要指定球1位移列(--position)"};

        if (!time)
            time = Unique(
                [](const ColumnHeader& h) {
                    return h.role == ColumnRole::Time &&
                           (h.unitKind == UnitKind::None || h.unitKind == UnitKind::Time ||
                            h.unitKind == UnitKind::Unknown);
                },
                {});
        if (!time)
            time = Unique([](const ColumnHeader& h) { return h.unitKind == UnitKind::Time; }, {});

        if (positions.size() < needed) {
            const std::vector<std::size_t> taken = Taken(time, positions);
            std::vector<std::size_t> named = Matching(
                [](const ColumnHeader& h) {
                    return h.role == ColumnRole::Position && h.unitKind != UnitKind::Time &&
                           h.unitKind != UnitKind::OtherQuantity;
                },
                taken);
            if (named.empty())
                named = Matching(
                    [](const ColumnHeader& h) { return h.unitKind == UnitKind::Length; }, taken);
            if (positions.size() + named.size() == needed)
                positions.insert(positions.end(), named.begin(), named.end());
        }

        // A table with just the columns needed takes them in order, unless
        // the header names one of them an angle.
        const std::size_t rest = m_table.columns - m_first;
        const auto namesAngle = [this, needed](std::size_t first) {
            for (std::size_t k = first; k <= first + needed && k < m_headers.size(); ++k)
                if (m_headers[k].role == ColumnRole::Angle)
                    return true;
            return false;
        };
        if (!time && positions.empty() && rest == 1 + needed && !namesAngle(m_first)) {
            time = m_first;
            for (std::size_t k = 1; k <= needed; ++k)
                positions.push_back(m_first + k);
        }
        if (time && positions.size() < needed) {
            std::vector<std::size_t> remaining = Matching(
                [](const ColumnHeader& h) {
                    return h.unitKind != UnitKind::OtherQuantity && h.role != ColumnRole::Angle;
                },
                Taken(time, positions));
            if (positions.size() + remaining.size() == needed &&
                Matching([](const ColumnHeader&) { return true; }, Taken(time, positions)).size() ==
                    remaining.size())
                positions.insert(positions.end(), remaining.begin(), remaining.end());
        }
        if (!time && positions.size() == needed) {
            const std::vector<std::size_t> remaining =
                Matching([](const ColumnHeader&) { return true; }, Taken(time, positions));
            if (remaining.size() == 1)
                time = remaining.front();
        }

        if (!time || positions.size() < needed)
            return Undecided(time, positions);
        return Checked(*time, positions);
    }

private:
    // The columns from the first non-index one on that satisfy `test` and are not `taken`.
    template <class Test>
    std::vector<std::size_t> Matching(Test test, const std::vector<std::size_t>& taken) const
    {
        std::vector<std::size_t> found;
        for (std::size_t k = m_first; k < m_headers.size(); ++k)
            if (test(m_headers[k]) && std::find(taken.begin(), taken.end(), k) == taken.end())
                found.push_back(k);
        return found;
    }

    template <class Test>
    std::optional<std::size_t> Unique(Test test, const std::vector<std::size_t>& taken) const
    {
        const std::vector<std::size_t> found = Matching(test, taken);
        if (found.size() == 1)
            return found.front();
        return std::nullopt;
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

    std::string ColumnList() const
    {
        std::string list;
        for (std::size_t k = 0; k < m_table.columns && k < kListedColumns; ++k) {
            if (!list.empty())
                list += ", ";
            list += PrintfText("%zu", k + 1);
            if (k < m_table.header.size())
                list += " “" + Cell(k) + "”";
        }
        if (m_table.columns > kListedColumns)
            list += ", …";
        return list;
    }

    std::variant<std::size_t, ImportRefusal> Resolve(const std::string& asked) const
    {
        const bool number =
            std::all_of(asked.begin(), asked.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (number) {
            const std::size_t column = asked.size() > 9 ? 0 : std::stoul(asked);
            if (column >= 1 && column <= m_table.columns)
                return column - 1;
            return ImportRefusal{
                0, PrintfText("没有第 %s 列(表格共 %zu 列)", asked.c_str(), m_table.columns)};
        }
        std::vector<std::size_t> named;
        for (std::size_t k = 0; k < m_table.header.size(); ++k)
            if (Trim(m_table.header[k]) == Trim(asked))
                named.push_back(k);
        if (named.empty())
            return ImportRefusal{m_table.headerLine,
                                 "表头中没有列“" + asked + "”。表格的列: " + ColumnList()};
        // Two columns of one name: neither is taken without a word.
        if (named.size() > 1)
            return ImportRefusal{m_table.headerLine,
                                 PrintfText("表头中第 %zu 列和第 %zu 列都名为“%s”,请用列序号指定",
                                            named[0] + 1, named[1] + 1, asked.c_str())};
        return named.front();
    }

    ImportRefusal Undecided(const std::optional<std::size_t>& time,
                            const std::vector<std::size_t>& positions) const
    {
        const bool anyLength = !Matching(
                                    [](const ColumnHeader& h) {
                                        return h.unitKind != UnitKind::OtherQuantity &&
                                               h.unitKind != UnitKind::Time &&
                                               h.role != ColumnRole::Angle;
                                    },
                                    Taken(time, positions))
                                    .empty();
        if (!anyLength && !m_table.header.empty())
            return ImportRefusal{m_table.headerLine,
                                 "表格中没有长度(位移)列,无法作为运动记录导入。表格的列: " +
                                     ColumnList()};
        return ImportRefusal{m_table.header.empty() ? m_table.firstRowLine : m_table.headerLine,
                             std::string(m_table.header.empty() ? "表格没有表头且列数多于所需,"
                                                                : "表头不能确定时间列和位移列,") +
                                 "请指定时间列和位移列(命令行: --time 列 --position 列," +
                                 "列为序号或表头文字)。表格的列: " + ColumnList()};
    }

    std::variant<ColumnChoice, ImportRefusal>
    Checked(std::size_t time, const std::vector<std::size_t>& positions) const
    {
        ColumnChoice choice;
        choice.twoBalls = m_request.twoBalls;
        choice.time = time;
        choice.disp1 = positions[0];
        choice.disp2 = positions.size() > 1 ? positions[1] : positions[0];
        for (std::size_t position : positions)
            if (position == time)
                return ImportRefusal{0, PrintfText("第 %zu 列不能同时作时间列和位移列", time + 1)};
        if (positions.size() > 1 && positions[0] == positions[1])
            return ImportRefusal{0, "球1和球2的位移列不能是同一列"};

        const ColumnHeader& t = m_headers[time];
        if (t.unitKind != UnitKind::None && t.unitKind != UnitKind::Time)
            return UnitRefusal(time, t, "不是时间单位(s、ms、min)");
        choice.timeScale = t.scale;
        double* scales[] = {&choice.disp1Scale, &choice.disp2Scale};
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const ColumnHeader& p = m_headers[positions[k]];
            if (p.unitKind == UnitKind::Unknown)
                return UnitRefusal(positions[k], p, "无法识别(长度单位: m、cm、mm、km)");
            if (p.unitKind != UnitKind::None && p.unitKind != UnitKind::Length)
                return UnitRefusal(positions[k], p, "不是长度单位,不能作位移(m、cm、mm、km)");
            if (p.role == ColumnRole::Angle)
                return ImportRefusal{m_table.headerLine,
                                     PrintfText("第 %zu 列“", positions[k] + 1) +
                                         Cell(positions[k]) + "”是角度,不能作位移"};
            *scales[k] = p.scale;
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

    const TableShape& m_table;
    const ColumnRequest& m_request;
    std::vector<ColumnHeader> m_headers;
    std::size_t m_first = 0;
};

} // namespace

std::variant<ColumnChoice, ImportRefusal> ChooseColumns(const TableShape& table,
                                                        const ColumnRequest& request)
{
    return Chooser(table, request).Choose();
}

} // namespace quendral
