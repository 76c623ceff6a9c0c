#include "app/anwendungsstart.h"

#include "mainwindow/auswahlboxfenster.h"
#include "mainwindow/form1.h"
#include "mainwindow/regeln.h"
#include "storage/programmstart.h"

namespace soldara {

void anwendungstarten() {
    hauptfensteranmelden();
    auswahlregistrieren();
    auswahlfensteranmelden();
    programmbeginnen();
}

}  // namespace soldara
