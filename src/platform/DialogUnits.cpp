#include "DialogUnits.h"

namespace quendral {

int Dlu(int units)
{
    return units * 3 / 2;
}

QRect DluRect(int x, int y, int width, int height)
{
    return QRect(Dlu(x), Dlu(y), Dlu(width), Dlu(height));
}

} // namespace quendral
