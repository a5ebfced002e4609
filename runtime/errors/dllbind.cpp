// dllbind: DECLARE's run-time half. Every declaration opens its library
// again (the loader counts references); nothing is ever closed.
#include "dllbind.h"

#include "rterror.h"

void* dllbind(const char* path, const char* name) {
    void* handle = dlopen(path, RTLD_NOW);
    if (!handle) rterror(ERR_LIBRARY, path);
    void* address = dlsym(handle, name);
    if (!address) rterror(ERR_FUNCTION, name);
    return address;
}

void dllunbound(const char* name) { rterror(ERR_FUNCTION, name); }
