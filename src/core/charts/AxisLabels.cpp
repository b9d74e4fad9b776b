#include "core/charts/AxisLabels.h"

#include "core/data/PrintfText.h"

#include <cmath>
#include <cstddef>

namespace quendral {

namespace {

std::string Label(double value, int decimals)
{
    std::string text = PrintfText("%.*f", decimals, value);
    // A small negative value rounded to zero reads "-0.00": the zero line has no sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::vector<std::string> Labels(const std::vector<double>& values, AxisDecimals decimals, int added)
{
    std::vector<std::string> labels;
    labels.reserve(values.size());
    for (const double value : values)
        labels.push_back(Label(value, decimals(std::fabs(value)) + added));
    return labels;
}

bool TellsApart(const std::vector<double>& values, const std::vector<std::string>& labels)
{
    // An axis has a dozen ticks: comparing every pair is the plain way.
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (labels[i] == labels[j] && values[i] != values[j])
                return false;
    return true;
}

} // namespace

std::vector<std::string> AxisLabels(const std::vector<double>& values, AxisDecimals decimals)
{
    std::vector<std::string> labels = Labels(values, decimals, 0);
    for (int added = 1; added <= kMostAddedDecimals && !TellsApart(values, labels); ++added)
        labels = Labels(values, decimals, added);
    return labels;
}

} // namespace quendral
