# objmod: a separately compiled module with two subroutines and a function.
# Procedures take their arguments on the stack (first argument lowest),
# copy them into their parameter variables and remove them on return; all
# variables are static, in .data. The runtime is reached through the
# decorated entry points (registers as fixed in runtime/core/objentry.h:
# a text is eax = pointer, edx = length).

        .text
        .p2align 4

# SUB ObjSub1
        .globl  "_ObjSub1@0", ObjSub1
        .type   "_ObjSub1@0", @function
        .type   ObjSub1, @function
"_ObjSub1@0":
ObjSub1:
        movl    $L61C, %eax
        movl    $19, %edx
        call    "_printtext@0"
        call    "_printcrlf@0"
        call    "_printcrlf@0"
        ret
        .size   "_ObjSub1@0", . - "_ObjSub1@0"
        .size   ObjSub1, . - ObjSub1

# SUB ObjSub2(n, lpstring)
        .globl  "_ObjSub2@8", ObjSub2
        .type   "_ObjSub2@8", @function
        .type   ObjSub2, @function
"_ObjSub2@8":
ObjSub2:
        movl    4(%esp), %eax
        movl    %eax, n
        movl    8(%esp), %eax
        movl    %eax, lpstring
        pushl   $59                     # bufinit(c$, 59)
        pushl   $"ObjSub2c$"
        call    "_bufinit@8"
        movl    $L113E, %eax
        movl    $53, %edx
        call    "_printtext@0"
        call    "_printcrlf@0"
        movl    lpstring, %eax          # c$ = the text at lpstring
        call    "_hLEN@0"
        pushl   %edx
        pushl   $"ObjSub2c$"
        pushl   %eax
        call    "_bufassign@12"
        # FOR i = 1 TO n: the counter word holds the passes still to go
        # after this one; comparing first keeps n - 1 from wrapping.
        movl    $1, ObjSub2i
        movl    n, %eax
        cmpl    $1, %eax
        jl      2f
        decl    %eax
        movl    %eax, tqF1
1:      movl    "ObjSub2c$.loc", %eax
        movl    "ObjSub2c$.len", %edx
        call    "_printtext@0"
        call    "_printcrlf@0"
        incl    ObjSub2i
        decl    tqF1
        jns     1b
2:      ret     $8
        .size   "_ObjSub2@8", . - "_ObjSub2@8"
        .size   ObjSub2, . - ObjSub2

# FUNCTION ObjFun1(j, k)
        .globl  "_ObjFun1@8", ObjFun1
        .type   "_ObjFun1@8", @function
        .type   ObjFun1, @function
"_ObjFun1@8":
ObjFun1:
        movl    4(%esp), %eax
        movl    %eax, j
        movl    8(%esp), %eax
        movl    %eax, k
        fildl   j                       # j = j + k on the x87 stack; out of
        fiaddl  k                       # range it stores the integer
        fistpl  j                       # indefinite, 0x80000000
        movl    $L172C, %eax
        movl    $35, %edx
        call    "_printtext@0"
        movl    j, %eax
        movl    $1, %edx                # signed integer
        call    "_hSTR$@0"
        call    "_printtext@0"
        call    "_printcrlf@0"
        movl    j, %eax
        movl    %eax, "R$ObjFun1"
        ret     $8
        .size   "_ObjFun1@8", . - "_ObjFun1@8"
        .size   ObjFun1, . - ObjFun1

# Every variable, zero at start; offsets are part of the module's interface.
        .data
        .p2align 4
        .type   n, @object
n:      .long   0                       # 0
        .size   n, 4
        .type   lpstring, @object
lpstring: .long 0                       # 4
        .size   lpstring, 4
        .type   j, @object
j:      .long   0                       # 8
        .size   j, 4
        .type   k, @object
k:      .long   0                       # 12
        .size   k, 4
        .type   L61C, @object
L61C:   .asciz  "Hello From ObjSub1!"   # 16
        .size   L61C, 20
        .type   ObjSub2i, @object
ObjSub2i: .long 0                       # 36
        .size   ObjSub2i, 4
        .type   "ObjSub2c$", @object
        .type   "ObjSub2c$.loc", @object
        .type   "ObjSub2c$.len", @object
"ObjSub2c$":                            # 40: a 28-byte string descriptor
"ObjSub2c$.loc": .long 0
        .size   "ObjSub2c$.loc", 4
        .long   0
"ObjSub2c$.len": .long 0
        .size   "ObjSub2c$.len", 4
        .fill   16, 1, 0
        .size   "ObjSub2c$", 28
        .type   L113E, @object
L113E:  .asciz  "Hello From ObjSub2!  Using arguments to do something:"   # 68
        .size   L113E, 54
        .type   tqF1, @object
        .type   "tqF1.cnt", @object
tqF1:                                   # 122
"tqF1.cnt": .long 0
        .size   tqF1, 4
        .size   "tqF1.cnt", 4
        .fill   16, 1, 0
        .type   L172C, @object
L172C:  .asciz  "objmod.obj ObjFun1 says the sum is "                     # 142
        .size   L172C, 36
        .type   "R$ObjFun1", @object
"R$ObjFun1": .long 0                    # 178
        .size   "R$ObjFun1", 4
        .p2align 4, 0                   # 192
