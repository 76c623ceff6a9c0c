#include "calc/jahreswerte.h"

namespace soldara {

Svrechengroessen svrechengroessen;
std::array<int32_t, 2> umlagebemessungsgrenzen{};
std::array<int32_t, 8> zusatzumlagegrenzen{};
Festkomma atvvorgabeumlagesatz;
Festkomma atvreferenzumlagesatz;

}  // namespace soldara
