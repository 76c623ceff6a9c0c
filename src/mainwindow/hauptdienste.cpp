#include "mainwindow/hauptdienste.h"

namespace soldara {

Hauptdienste hauptdienste;

}  // namespace soldara
