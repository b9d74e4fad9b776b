#pragma once

#include "core/analysis/FitResults.h"
#include "core/data/ExperimentRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// A column of the result list: caption and width in pixels.
struct ResultColumn {
    std::string_view caption;
    int width;
};

/// The values of the result output's list, one row per sample: the sample
/// number, the time and, by kind, the momenta of both balls and the system
/// (collision), the measured displacement and the kinetic, potential and
/// mechanical energy (energy conservation), or the measured and fitted
/// displacement, the fitted velocity and acceleration (every other name).
///
/// Values are computed when asked for, so a record of a million samples
/// costs one pass (the energy experiment's largest kinetic energy) to set up
/// and nothing per row until a row is shown. The record and fits are copied
/// by reference: both must outlive the list and not change while it lives.
///
/// Nothing is guarded against degenerate data: a zero mass or a record with
/// no positive displacement gives infinite or not-a-number values. Such a
/// value, like those of a fit that could not be made, is no figure: its cell
/// is empty.
class ResultList {
public:
    /// `fitMethod` chooses the fitted columns of the "every other name"
    /// layout ("直线拟合", "正弦拟合", anything else the parabola).
    ResultList(const ExperimentRecord& record, const FitResults& fits, std::string_view fitMethod);

    /// The columns of a record's list, the sample number first.
    static std::vector<ResultColumn> Columns(const ExperimentRecord& record);

    /// One row per usable sample; 0 without samples.
    int rowCount() const { return m_rowCount; }
    /// Columns after the sample number: 4 for the collision, else 5.
    int valueColumns() const { return m_layout == Layout::Momentum ? 4 : 5; }

    /// The value in column `column` after the sample number (0 is the time).
    double Value(int row, int column) const;
    /// The text of a list cell: "%d" of row + 1 in column 0, "%f" of the
    /// value in every other column; empty for a value that is not finite.
    std::string Text(int row, int listColumn) const;

private:
    enum class Layout {
        Momentum,
        Energy,
        Fitted
    };
    enum class Method {
        Line,
        Sine,
        Parabola
    };

    // The layout of a record's kind.
    static Layout LayoutOf(const ExperimentRecord& record);

    const ExperimentRecord& m_record;
    const FitResults& m_fits;
    Layout m_layout;
    Method m_method;
    int m_rowCount;
    double m_mass1;
    double m_mass2;
    /// Potential energy scale of the energy layout.
    double m_energyScale = 0.0;
};

} // namespace quendral
