// datemarathon's variables and its two subroutines, apart from the main
// body so that a test program can drive the difference report.
#pragma once
#include "datetime/dateobject.h"

extern DATE d;
extern int32_t now, loaded, saved, count;

// Prints the DATE object's eight members behind their labels.
void printobject();
// Shows the loaded and the saved value with their fields, then PAUSE.
void differencereport();

template <size_t N>
constexpr Text literal(const char (&s)[N]) {
    return {s, (int32_t)N - 1};
}
