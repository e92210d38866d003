#pragma once
// The float maths functions of the game, the engine and the bot, giving the same bits on every
// processor: x86-64, aarch64 and 32-bit ARM, under glibc or Android's libm alike.
//
// The system maths libraries differ in the last bit of sin, cos, tan, atan2 and pow (each picks its
// own polynomials and, on aarch64, fused multiply-adds), and a last bit is enough to flip a catch at
// the edge of the claw a few minutes into a game. These are computed here in double precision from
// IEEE additions, multiplications, divisions and square roots alone, which round the same way on
// every processor (the tree is built with -ffp-contract=off, so none is fused), then rounded once to
// float: the nearest float in all but about one call in a million, never more than 1 ulp away
// (tests/engine/portable_math_test.cpp measures it).
//
// Domain: every float. NaN in, or an invalid case (sin of infinity, a negative number to a fraction),
// gives the one quiet NaN 0x7fc00000, whatever the processor's own default NaN; the special values
// (zeros, infinities) are those of the C standard's Annex F. sqrt, fabs, floor and fmod are exact in
// every IEEE library already: use std's.
//
// Code of the game, the engine and the bot (desktop/) calls these, never std::sin and friends; a
// test scans those folders for the system ones.

namespace engine::pmath {

float sin(float radians);
float cos(float radians);
float tan(float radians);
// The angle of (x, y) from the positive x axis, in (-π, π].
float atan2(float y, float x);
float pow(float base, float exponent);

} // namespace engine::pmath
