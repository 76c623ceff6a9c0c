#pragma once
// The taxes an employer bears in a month, printed as "+ Übernommene Steuern": the one rule every
// employer-cost sum reads them by.

#include <cstddef>
#include <cstdint>

namespace soldara {

// From a month's employer block (`arbeitgeberblock` or `arbeitgeberanteile`) and lines: the flat
// taxes of the special rows with their surcharge and church tax and the uniform 2 % of a marginal
// job (elements 4 to 6), the flat tax of the supplementary-pension levy (line 32, its church tax in
// line 6, its surcharge in element 23). The employer owes and bears a flat tax whatever the case's
// status (§ 40 Abs. 3, § 40a Abs. 5, § 40b Abs. 5 EStG): a civil servant's counts as an employee's.
template <class Block, class Zeilen>
int64_t uebernommenesteuern(const Block& block, const Zeilen& zeilen) {
    auto b = [&](size_t i) { return int64_t{block[i]}; };
    return b(4) + b(5) + b(6) + b(23) + int64_t{zeilen[32]} + int64_t{zeilen[6]};
}

}  // namespace soldara
