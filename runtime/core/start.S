# Process entry. The kernel leaves argc at the stack top, then the argument
# vector, a null word and the environment vector.
        .text
        .globl  start
        .type   start, @function
start:
        popl    %eax                    # argc
        movl    %eax, argc
        movl    %esp, argv              # argv[0] is now at the top
        leal    4(%esp,%eax,4), %edx    # skip argc + 1 words
        movl    %edx, envp
        andl    $-16, %esp              # keep calls 16-byte aligned
        call    startup                 # never returns
        .size   start, . - start
        .section .note.GNU-stack,"",@progbits
