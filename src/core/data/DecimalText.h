#pragma once

#include <string>

namespace quendral {

/// `value` with `decimals` decimals, as printf's "%.*f" writes it, except
/// that a value which rounds to zero at those decimals is written without
/// its sign: −0.00004 with four decimals gives "0.0000", never "-0.0000",
/// which would name a value that is not shown. Values that are not finite
/// are written as printf writes them ("nan", "-inf").
///
/// For the figures the program shows (cursor readouts, fit quality);
/// tables that keep printf's own form (the report's samples, CSV) do not
/// use it.
std::string DecimalText(double value, int decimals);

} // namespace quendral
