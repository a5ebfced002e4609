/* The library routine both callers reach: stdcall, one argument. */
__attribute__((stdcall)) int Next(int x) { return x + 1; }
