# threadclone(flags, sp, cleartid): clone, and the new task's whole life.
        .section .text.threadclone,"ax",@progbits
        .globl  threadclone
        .type   threadclone, @function
threadclone:
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        movl    16(%esp), %ebx          # flags
        movl    20(%esp), %ecx          # the new task's stack pointer
        xorl    %edx, %edx              # no parent tid word
        xorl    %esi, %esi              # no thread-local storage
        movl    24(%esp), %edi          # word the kernel clears at the end, or 0
        movl    $120, %eax              # clone
        int     $0x80
        testl   %eax, %eax
        jz      1f
        popl    %edi                    # creator: the id or -errno
        popl    %esi
        popl    %ebx
        ret
1:      popl    %eax                    # new task: the routine; the argument is on top
        call    *%eax                   # it removes its argument itself
        popl    %ecx                    # the record
        movl    %eax, 12(%ecx)          # its exit code, for the fallback wait
        movl    %eax, %ebx
        movl    $1, %eax                # exit: this task only
        int     $0x80
        .size   threadclone, . - threadclone
        .section .note.GNU-stack,"",@progbits
