#include "common/arbeitsdateien.h"

namespace soldara {

std::array<Satzdatei, 12> tarifdateien;
Satzdatei textkatalog;

}  // namespace soldara
