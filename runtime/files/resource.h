// Texts embedded in the program at build time. RESOURCE(name, "file")
// takes in the bytes of a file from the program's folder, at the start of
// the initialised data in the order declared, with nothing between them;
// extractres copies one into the string in curfile. Names exist only at
// build time: an undeclared one does not compile.
#pragma once
#include "core/app.h"

#define RESOURCE(name, file)                                        \
    __asm__(".pushsection .tqres,\"aw\",@progbits\n"                \
            "tqres_" #name ":\n"                                    \
            ".incbin \"" file "\"\n"                                \
            ".set tqres_" #name "_len, . - tqres_" #name "\n"       \
            ".popsection");                                         \
    extern "C" const char tqres_##name[], tqres_##name##_len[]

// The length is an absolute symbol: it arrives as an immediate.
#define EXTRACTRES(name) extractres(tqres_##name, (int32_t)(uintptr_t)tqres_##name##_len)

inline void extractres(const char* resource, int32_t length) { bufassign(resource, curfile, length); }
