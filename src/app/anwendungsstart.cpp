#include "app/anwendungsstart.h"

#include "mainwindow/form1.h"
#include "storage/programmstart.h"

namespace soldara {

void anwendungstarten() {
    hauptfensteranmelden();
    programmbeginnen();
}

}  // namespace soldara
