#include "fixed_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace surfscope {

namespace {

using u128 = unsigned __int128;

// "00", "01", ... "99": two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr uint64_t kPow10[] = {1,      10,      100,      1000,      10000,
                               100000, 1000000, 10000000, 100000000, 1000000000};

void AppendWithSnprintf(std::string& out, double value, int width, int precision) {
  char buf[400];
  const int n = std::snprintf(buf, sizeof buf, "%*.*f", width, precision, value);
  if (n > 0) out.append(buf, static_cast<size_t>(n) < sizeof buf ? n : sizeof buf - 1);
}

// |value| * 10^precision rounded half to even, computed exactly: value is
// M * 2^e with a 53-bit integer M, so the product M * 10^precision fits in
// 83 bits and the shift by -e is exact.
uint64_t ScaledRounded(double magnitude, int precision) {
  int exp = 0;
  const double frac = std::frexp(magnitude, &exp);  // magnitude = frac * 2^exp
  const uint64_t mantissa = static_cast<uint64_t>(std::ldexp(frac, 53));
  const int e = exp - 53;
  const u128 product = static_cast<u128>(mantissa) * kPow10[precision];
  if (e >= 0) return static_cast<uint64_t>(product << e);
  const int shift = -e;
  if (shift >= 127) return 0;  // below 2^-44 after scaling: rounds to zero
  u128 q = product >> shift;
  const u128 rem = product & ((static_cast<u128>(1) << shift) - 1);
  const u128 half = static_cast<u128>(1) << (shift - 1);
  if (rem > half || (rem == half && (q & 1) != 0)) ++q;
  return static_cast<uint64_t>(q);
}

// Writes the decimal digits of v right-aligned ending at end; returns the start.
char* WriteDigits(char* end, uint64_t v, int min_digits) {
  char* p = end;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
    --min_digits;
  } while (v != 0 || min_digits > 0);
  return p;
}

// As ScaledRounded for a float: magnitude = mantissa * 2^e with a 24-bit
// mantissa, so mantissa * 10^precision stays below 2^54.
uint64_t ScaledRoundedFloat(float magnitude, int precision) {
  uint32_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const uint32_t biased = (bits >> 23) & 0xFF;
  uint64_t mantissa = bits & 0x7FFFFF;
  int e = -149;  // subnormal
  if (biased != 0) {
    mantissa |= 0x800000;
    e = static_cast<int>(biased) - 150;
  }
  const uint64_t product = mantissa * kPow10[precision];
  if (e >= 0) return product << e;  // magnitude below 1e9: at most 30 bits of shift room used
  const int shift = -e;
  if (shift > 55) return 0;  // product < 2^54: below one half after the shift
  uint64_t q = product >> shift;
  const uint64_t rem = product & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  if (rem > half || (rem == half && (q & 1) != 0)) ++q;
  return q;
}

void AppendScaled(std::string& out, bool negative, uint64_t scaled, int width, int precision) {
  const uint64_t whole = scaled / kPow10[precision];
  const uint64_t fraction = scaled % kPow10[precision];
  char buf[48];
  char* const end = buf + sizeof buf;
  char* p = end;
  if (precision > 0) {
    p = WriteDigits(p, fraction, precision);
    *--p = '.';
  }
  p = WriteDigits(p, whole, 1);
  if (negative) *--p = '-';
  const int length = static_cast<int>(end - p);
  if (length < width) out.append(static_cast<size_t>(width - length), ' ');
  out.append(p, static_cast<size_t>(length));
}

}  // namespace

char* WriteFixed(char* dst, float value, int width, int precision) {
  const float magnitude = std::fabs(value);
  if (precision < 0 || precision > 9 || !(magnitude < 1e9f) || width > 16) {
    const int n = std::snprintf(dst, kMaxFixedFloatChars, "%*.*f", width, precision,
                                static_cast<double>(value));
    return dst + std::clamp(n, 0, kMaxFixedFloatChars - 1);
  }
  const uint64_t scaled = ScaledRoundedFloat(magnitude, precision);
  uint64_t whole = scaled / kPow10[precision];
  uint64_t fraction = scaled % kPow10[precision];
  // Digits right to left into a scratch area, then padded into place.
  char buf[32];
  char* const end = buf + sizeof buf;
  char* p = end;
  int digits = precision;
  for (; digits >= 2; digits -= 2) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (fraction % 100), 2);
    fraction /= 100;
  }
  if (digits == 1) *--p = static_cast<char>('0' + fraction % 10);
  if (precision > 0) *--p = '.';
  while (whole >= 10) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (whole % 100), 2);
    whole /= 100;
  }
  if (whole > 0 || p == end || *p == '.') *--p = static_cast<char>('0' + whole);
  if (std::signbit(value)) *--p = '-';
  const int length = static_cast<int>(end - p);
  for (int i = length; i < width; ++i) *dst++ = ' ';
  std::memcpy(dst, p, static_cast<size_t>(length));
  return dst + length;
}

void AppendFixed(std::string& out, float value, int width, int precision) {
  char buf[kMaxFixedFloatChars];
  out.append(buf, static_cast<size_t>(WriteFixed(buf, value, width, precision) - buf));
}

void AppendFixed(std::string& out, double value, int width, int precision) {
  if (precision < 0 || precision > 9 || !std::isfinite(value) || std::fabs(value) >= 1e9) {
    AppendWithSnprintf(out, value, width, precision);
    return;
  }
  AppendScaled(out, std::signbit(value), ScaledRounded(std::fabs(value), precision), width,
               precision);
}

}  // namespace surfscope
