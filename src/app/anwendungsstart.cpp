#include "app/anwendungsstart.h"

#include "mainwindow/regeln.h"
#include "storage/programmstart.h"

namespace soldara {

void anwendungstarten() {
    auswahlregistrieren();
    programmbeginnen();
}

}  // namespace soldara
