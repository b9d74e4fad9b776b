#include "core/data/FixedDecimal.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace quendral {
namespace {

constexpr std::uint64_t kMillionths = 1000000;
constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075; // the bias plus the mantissa bits
// Beyond this many fraction bits a value is below 2^-67 and rounds to 0.
constexpr int kMaxShift = 120;

// The count of millionths in |value| rounded half to even, computed exactly
// in 128-bit integers: value = m·2^e, so value·10^6 = m·10^6 / 2^-e. False
// when the value has no fraction bits or the count does not fit 63 bits
// (values above about 9·10^12); those go to the general conversion.
bool RoundedMillionths(std::uint64_t bits, std::uint64_t& count)
{
    const int biased = static_cast<int>((bits >> kMantissaBits) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << kMantissaBits) - 1);
    int exponent = 1 - kExponentBias; // subnormal
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << kMantissaBits;
        exponent = biased - kExponentBias;
    }
    if (exponent >= 0)
        return false;
    const int shift = -exponent;
    if (shift > kMaxShift) {
        count = 0;
        return true;
    }
    using U128 = unsigned __int128;
    const U128 scaled = static_cast<U128>(mantissa) * kMillionths;
    U128 quotient = scaled >> shift;
    const U128 remainder = scaled - (quotient << shift);
    const U128 half = U128{1} << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0))
        ++quotient;
    if ((quotient >> 63) != 0)
        return false;
    count = static_cast<std::uint64_t>(quotient);
    return true;
}

} // namespace

char* WriteFixedSix(char* out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::uint64_t count = 0;
    const bool finite = ((bits >> kMantissaBits) & 0x7FF) != 0x7FF;
    // NaN and the infinities are spelled as the C library's "%f" spells them,
    // which differs between C libraries (glibc writes "-nan", others "nan").
    if (!finite) {
        const int written = std::snprintf(out, kFixedSixMaxChars, "%f", value);
        return out + (written > 0 ? written : 0);
    }
    if (!RoundedMillionths(bits, count))
        return std::to_chars(out, out + kFixedSixMaxChars, value, std::chars_format::fixed, 6).ptr;
    if ((bits >> 63) != 0)
        *out++ = '-';
    out = std::to_chars(out, out + kFixedSixMaxChars, count / kMillionths).ptr;
    *out++ = '.';
    std::uint64_t fraction = count % kMillionths;
    for (int digit = 5; digit >= 0; --digit) {
        out[digit] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return out + 6;
}

void AppendFixedSix(std::string& out, double value)
{
    char buffer[kFixedSixMaxChars];
    out.append(buffer, WriteFixedSix(buffer, value));
}

} // namespace quendral
