// A recalculation of the month refreshes the explanation page that is open.

#include <gtest/gtest.h>

#include "calc/monatsberechnung.h"
#include "mainwindow/hauptdienste.h"
#include "panel/seitenverteiler.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Seitenaktualisierung : public test::Programmtest {};

// The social-insurance derivation (page 29) follows a recalculation of the month while it is
// open, as the tax derivation does.
TEST_F(Seitenaktualisierung, OffeneAbleitungsseiteFolgtDerRechnung) {
    seitenbauerregistrieren("svableitungaufbauen", [] {});
    seitenbauerregistrieren("svableitungfuellen", [] {});
    int aufgefrischt = 0;
    seitenaktualisiererregistrieren(29, [&] { ++aufgefrischt; });
    hauptdienste.tablettseitezeigen(29);
    aenderungscode = 0;
    monatberechnen();
    EXPECT_EQ(aufgefrischt, 1);
}

}  // namespace
}  // namespace soldara
