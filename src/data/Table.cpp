/*
 * Prints a failed lookup's index and valid range, then aborts; an empty table shows 0 to -1.
 */
#include "data/Table.h"

#include <cstdio>
#include <cstdlib>

void AbortOnBadIndex(const char* table, int index, int count) {
    std::fprintf(stderr, "Index %d is outside %s (0 to %d)\n", index, table, count - 1);
    std::abort();
}
