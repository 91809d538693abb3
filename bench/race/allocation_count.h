#pragma once

// Every allocation of the benchmark program is counted while `countingAllocations` is set: a racing
// frame is meant to allocate nothing. The replaced operators live in their own source file, so the
// compiler never sees them inlined beside their callers.
inline bool countingAllocations = false;
inline long allocations = 0;
