// Pseudo-random numbers: one global sequence of the minimal standard
// generator (16807 modulo 2^31 - 1), and xorcrypt over the same sequence.
#pragma once
#include <stdint.h>

#include "core/descriptor.h"

extern uint32_t rndseed;

// One seed step; the new seed modulo range (unsigned).
uint32_t rndnext(uint32_t range);

// RND(n): for n > 0 an integer from 0 to n; for n = 0 a fraction in [0, 1);
// for n < 0 an integer from n to 0, the mirror of RND(-n) drawn from the
// same step (RND(-1) gives 0 or -1).
long double RND(int32_t n);
void RANDOMIZE(int32_t seed);

// Scrambles d's text in place with the sequence started from key; the same
// key undoes it. The global sequence is left where it was.
void xorcrypt(Descriptor* d, int32_t key);
