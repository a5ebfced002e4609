// objmod's procedures as a program calls them: arguments pushed last to
// first and removed by the procedure; text as a NUL-terminated address.
#pragma once
#include <stdint.h>

extern "C" {
__attribute__((stdcall)) void ObjSub1();
__attribute__((stdcall)) void ObjSub2(int32_t n, const char* lpstring);
__attribute__((stdcall)) int32_t ObjFun1(int32_t j, int32_t k);
}
