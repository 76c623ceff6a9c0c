#pragma once
// The one QApplication of a Qt test program, made on first use.

#include <QApplication>

namespace soldara::test {

inline QApplication& qtanwendung() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's devices must outlive every static of the test program.
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

}  // namespace soldara::test
