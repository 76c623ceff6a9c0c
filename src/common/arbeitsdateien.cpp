/*
 * Defines the shared file objects and the damage flags beside them.
 */
#include "common/arbeitsdateien.h"

namespace soldara {

std::array<Satzdatei, 12> tarifdateien;
std::array<bool, 12> tarifdateibeschaedigt{};
Satzdatei textkatalog;

}  // namespace soldara
