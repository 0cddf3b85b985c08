// musl names the memory page PAGE_SIZE, a macro that would rewrite the glyph atlas's own constant.
#pragma once
#include_next <limits.h>
#undef PAGE_SIZE
