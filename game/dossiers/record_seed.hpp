#pragma once

#include "engine/services/random.hpp"

namespace game {

// Seeds for the generators whose draws decide a folder's records. A level
// builds many folders within one millisecond, so the tick count alone would
// give every folder the same records: each seed comes from the tick count
// taken at first use plus a process-wide sequence number, scrambled (nearby
// seeds give related first draws) by a one-to-one mix, so no two seeds of a
// process are equal (the first 2^31 of them).
int nextRecordSeed();
// Starts the sequence again so that the next seed is `nextSeed` (0 to 2^31 - 1).
void restartRecordSeeds(int nextSeed);

// A generator seeded with the next record seed, and seeded anew when copied:
// folders copied from one template must not share their draws.
class RecordRandom : public engine::Random {
public:
    RecordRandom() : engine::Random(nextRecordSeed()) { }
    RecordRandom(const RecordRandom&) : RecordRandom() { }
    // Tests set a known generator.
    RecordRandom& operator=(const engine::Random& generator)
    {
        engine::Random::operator=(generator);
        return *this;
    }
};

}
