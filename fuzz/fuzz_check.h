#pragma once

#include <cstdio>

// A broken property ends the run as a sanitizer report would, so libFuzzer
// keeps the input; the line before says which property it was.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            __builtin_trap();                                                                  \
        }                                                                                      \
    } while (false)
