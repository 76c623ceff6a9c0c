#include "calc/atvzeilen.h"

#include <algorithm>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "calc/zusatzversorgung.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr int steuerklasse6 = 48;

std::string r(Festkomma prozent) { return satzalstext(prozent.alsdouble()); }

}  // namespace

std::string satzalstext(double prozent) { return zahlformatieren(prozent, ""); }

std::array<std::string, atvzeilenanzahl> atvzeilentexte(const std::string& bisherzeile33) {
    std::array<std::string, atvzeilenanzahl> z;
    // The monthly tax-free amount in euros (the yearly one under the consuming model).
    double frei = static_cast<double>(rvbemessungsgrenze[0]) / 10000.0;
    if (freibetragsmodell != 0) frei *= 12;
    std::string t = zahlformatieren(frei, "###0.00");
    std::string u = zahlformatieren(static_cast<double>(zvkzeilen[10]) / 100.0, "###0.00");
    z[0] = "A T V - B E T R I E B S R E N T E";
    z[1] = "1. BRUTTOGEHALT";
    z[2] = "2. - davon umlagefreie";
    z[3] = "3. - umlagefr.Anteil i.d.Zuwendung";
    z[4] = "4. + umlagepflichtige Sachbezüge";
    z[5] = "5. + umlagepflichtige Geldleistungen";
    z[6] = "6. - umlagefreie Beträge";
    z[7] = "7. = Summe";
    z[8] = "8. Umlagebemessungsgrenze";
    z[9] = "9. Umlagepflichtiges Entgelt";
    z[10] = "10. * 1,8 bei ATZ vereinb.ab 1.1.03";
    z[11] = "11. Umlage des AG aus Nr.10 (" + r(arbeitgeberumlagesatz) + " %)";
    z[12] = "12. Im Nov. zusätzl.beitragspfl.";
    z[13] = ".     ergibt Zusatzumlage (9%)";
    z[14] = "13. Gesamtumlage (Nr. 11 + 12)";
    z[15] = "14. Str.frei " + t + " - §3Entg.Umw(" + u + ")";
    z[16] = "15. Rest zu versteuern ( Nr. 13 - 14)";
    z[17] = "16. lt.ATV versteuert AG pauschal";
    z[18] = "17. Rest zu versteuern durch AN";
    z[19] = "18. AN verbeitragt voll Nr.13 - Nr.19";
    z[20] = "19. Ermäß.Verbeitr.Nr14+Nr16, max.100";
    z[21] = "20. entspricht Entgelt bei " + r(arbeitgeberumlagesatz) + " % Umlagesatz";
    z[22] = "21. davon sind 2,5 zu verbeitragen";
    z[23] = "22. - Freibetrag";
    z[24] = Fallkopf[zeilesteuerklasse] == steuerklasse6 ? "23. Insgesamt zu verbeitragen (18+29)"
                                                         : "23. Insgesamt zu verbeitragen (18+21-22)";
    z[25] = "A U F W E N D U N G E N  des  A G";
    z[26] = "24. Umlage lt. Nr. 13";
    z[27] = "25. 20 % Lohnsteuer aus Nr. 16";
    z[28] = "26. 5,5 % Soli-Zuschlag aus Nr. 25";
    z[29] = "27. " + r(kirchensteuersatz) + " % Kirchensteuer aus Nr. 25";
    z[30] = "28. " + r(sanierungsgeldsatz) + " % Sanierungszusch.aus Nr.9";
    z[31] = "29. " + r(kapitalbeitragssatz - kapitalbeitragssatzarbeitnehmer) + " % Kapitalbeitrag des AG";
    z[32] = "30. S U M M E  AG-AUFWAND";
    int code = Fallkopf[41];
    if (code <= 400)
        z[33] = "31. " + satzalstext(code / 100.0) + " % v.Nr.10 AN-Anteil";
    else if (code == 401 || code == 402)
        z[33] = "31. 0,00 % v.Nr.10 AN-Anteil";
    else if (code == 403)
        z[33] = "31. 1,25 % RG-Beitrag Hamburg";
    else
        z[33] = bisherzeile33;
    return z;
}

std::array<int64_t, atvzeilenanzahl> atvzeilenbetraege() {
    std::array<int64_t, atvzeilenanzahl> b{};
    auto e = [](size_t i) -> int64_t { return zvkzeilen[i]; };
    b[1] = e(1);
    b[2] = e(2);
    b[3] = -e(29);
    b[4] = e(3);
    b[5] = e(4);
    b[6] = e(31);
    b[7] = e(5);
    b[8] = e(6);
    b[9] = e(28);
    b[10] = e(7);
    b[11] = e(8);
    b[12] = std::max<int64_t>(0, rundengerade(static_cast<double>(e(7)) - static_cast<double>(zusatzumlagegrenze)));
    b[13] = e(11);
    b[14] = e(12);
    b[15] = e(0);
    b[16] = e(13);
    b[17] = e(14);
    b[18] = e(15);
    b[19] = e(16);
    b[20] = e(19);
    b[21] = e(20);
    b[22] = e(26);
    b[23] = e(27);
    b[24] = e(18);
    b[26] = e(21);
    b[27] = e(22);
    b[28] = e(24);
    b[29] = e(23);
    b[30] = arbeitgeberanteile[25];
    b[31] = Rechenspalte[5];
    b[32] = e(25);
    b[33] = -static_cast<int64_t>(Rechenspalte[41]);
    return b;
}

}  // namespace soldara
