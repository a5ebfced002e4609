// ENVIRON: replaces the named entry in place, or appends the text as a new
// entry to a vector the runtime owns.
#include "core/app.h"
#include "core/heap.h"
#include "environ.h"

Descriptor envblock;

namespace {

// The first addition moves the vector into envblock; later ones grow it
// there whenever the next entry and the null would not fit.
void envadd(char* entry) {
    char** vector = envp;
    int32_t n = 0;
    while (vector[n]) ++n;
    const int32_t need = (n + 2) * 4;
    if (envblock.base == nullptr) bufinit(&envblock, 200);
    if (envblock.cap < need) {
        const bool inblock = (char*)vector == envblock.loc;
        bufgrow(&envblock, need);
        if (inblock) vector = (char**)envblock.loc;
    }
    char** block = (char**)envblock.loc;
    for (int32_t i = 0; i < n; ++i) block[i] = vector[i];
    block[n] = entry;
    block[n + 1] = nullptr;
    envp = block;
}

}  // namespace

void ENVIRON(char* text, int32_t len) {
    int32_t sep = 0;
    while (sep < len && text[sep] != ' ' && text[sep] != '=') ++sep;
    if (len <= 0) return;
    ENVIR$(text, sep);
    char* entry = text;
    if (sep == len) {
        // No separator inside the text: the whole text names a variable
        // set to empty, in an entry of the runtime's own. One that already
        // reads "NAME=" stays, so repeating the call makes no new text.
        if (*envcursor && (*envcursor)[len + 1] == 0) return;
        Block b = memalloc(len + 2);
        memcopy(text, b.addr, len);
        b.addr[len] = '=';
        b.addr[len + 1] = 0;
        entry = b.addr;
    } else if (text[sep] != '=') {
        text[sep] = '=';
    }
    if (*envcursor) {
        *envcursor = entry;
    } else {
        envadd(entry);
    }
}
