#pragma once
// The program's random numbers, drawn from the engine's one generator (the
// sequence of the C library's lrand48), so that tests and the scripted driver can
// seed it through one function and every platform draws the same sequence.

namespace platform {

// As srand48: the high 32 bits of the state are the seed's low 32 bits.
void seedRandom(long seed);
// The next value in 0 .. 2^31 - 1, as lrand48 gives it.
long randomBits();
// randomBits() scaled by 2^-31 into [0, 1).
double randomUnit();
// low + r x (high - low) with r from randomUnit().
float randRange(float low, float high);
// An integer in low .. high, both included: low + floor(r x (high - low + 1)).
int randInt(int low, int high);

}  // namespace platform
