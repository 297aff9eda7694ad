#pragma once

namespace game {

// Seeds for the generators whose draws decide a folder's records. A level
// builds many folders within one millisecond, so the tick count alone would
// give every folder the same records: each seed is the tick count taken at
// first use combined with a process-wide sequence number, and no two seeds
// of a process are equal (the first 2^31 - 1 of them).
int nextRecordSeed();
// Starts the sequence again from a known base: the next seed is `base`.
void restartRecordSeeds(int base);

}
