#pragma once
// A test folder of a few cases takes, while this lives, the roads a reordering takes in large
// folders (the move through its compartments, the files written whole), instead of the record
// journal that a small folder's deletion or sort goes through.

#include <cstddef>

#include "storage/fallbestand.h"

namespace soldara::test {

struct Grosserweg {
    size_t vorher = satzweiseklein;
    Grosserweg() { satzweiseklein = 0; }
    ~Grosserweg() { satzweiseklein = vorher; }
    Grosserweg(const Grosserweg&) = delete;
    Grosserweg& operator=(const Grosserweg&) = delete;
};

}  // namespace soldara::test
