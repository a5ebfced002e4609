/* Layout of every program image. Initialised data begins with the embedded
   resources, then the signature and program name, then (aligned to 4) the
   runtime's globals block; everything else follows. */
ENTRY(start)
EXTERN(start)
SECTIONS
{
  . = 0x08048000 + SIZEOF_HEADERS;
  .text : { *(.text .text.*) *(.rodata .rodata.*) }
  . = ALIGN(CONSTANT(MAXPAGESIZE)) + (. & (CONSTANT(MAXPAGESIZE) - 1));
  .data : {
    KEEP(*(.tqres .tqres.*))
    KEEP(*(.tqsig))
    . = ALIGN(4);
    KEEP(*(.tqapp))
    *(.data .data.*)
  }
  .bss : { *(.bss .bss.* COMMON) }
  /* Kept through --gc-sections, which would otherwise drop a constructor
     unseen: the assertion below must see every one. */
  .init_array : { KEEP(*(.init_array .init_array.* .ctors .ctors.*)) }
  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.fini_array .dtors) }
}
ASSERT(SIZEOF(.init_array) == 0, "static constructors would never run: start-up does not call them")
