#include "calc/rueckwaertsrechnung.h"

#include "calc/dienste.h"
#include "calc/monatsberechnung.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {

int32_t schiebereglerbrutto(int grob, int mittel, int fein) {
    return static_cast<int32_t>(int64_t{10000} * grob + int64_t{100} * mittel + fein);
}

Arbeitgeberaufwand rueckwaertsrechnen(int32_t brutto) {
    Rechenspalte[20] = brutto;
    Rechenspalte[7] = brutto;
    zeilenwahl = 22;
    monatberechnen();
    dienstaufrufen(rechendienste.rechenblattanzeigen);
    return arbeitgeberaufwandbilden();
}

Arbeitgeberaufwand arbeitgeberaufwandbilden() {
    auto zeile = [](int n) { return int64_t{Rechenspalte[static_cast<size_t>(n)]}; };
    auto ag = [](int n) { return int64_t{arbeitgeberanteile[static_cast<size_t>(n)]}; };
    Arbeitgeberaufwand a{};
    a[0] = zeile(22);
    for (int i = 0; i < 4; ++i) a[static_cast<size_t>(1 + i)] = ag(i);
    a[5] = zeile(31) + zeile(5) + ag(25);
    a[6] = ag(23) + zeile(32) + zeile(6);
    a[7] = ag(29) + ag(30);
    a[8] = (Fallkopf[22] == 2 || Fallkopf[22] == 3) ? int64_t{Eingabespalte[34]} : 0;
    // The sum in cents: adding the shown euro amounts in floating point could lose a cent.
    a[9] = 0;
    for (int i = 0; i < 9; ++i) a[9] += a[static_cast<size_t>(i)];
    return a;
}

}  // namespace soldara
