#include "app/anwendungsstart.h"

#include "mainwindow/form1.h"
#include "mainwindow/regeln.h"
#include "storage/programmstart.h"

namespace soldara {

void anwendungstarten() {
    hauptfensteranmelden();
    auswahlregistrieren();
    programmbeginnen();
}

}  // namespace soldara
