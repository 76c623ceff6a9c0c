/*
 * Sorts a case's main, short-term and minor jobs into their insurance and tax treatment by monthly
 * pay. svzentrum wraps the caller's three objects in a Lauf, whose laufen derives the averages and
 * the deciding pay and then fills one column of svcodes per job: 1 main, 2 short-term, 3 first
 * minor, 4 later minor. Slots 36 to 40 take the codes, while Svanzeige receives the texts and
 * flags that go with them. The run works in place and may clear pay that was entered, so the state
 * afterwards can differ from what was typed.
 */
#include "calc/svklassifikation.h"

#include "calc/kvcode.h"
#include "calc/rechenstand.h"

namespace soldara {

std::array<int16_t, 7> svuebernahmewerte{};
std::array<int16_t, 7> svstatuswerte{};

void svklassifikationzuruecksetzen() { svuebernahmewerte = svstatuswerte = {}; }

namespace {

// The limits of the minor job and the sliding zone, euros. The near values stand beside each other
// in the rules on purpose: "up to 400" and "from 400.01" leave the cent between them to neither.
constexpr Festkomma euro(int64_t euro, int64_t cent = 0) { return Festkomma::ausroh(euro * 10000 + cent * 100); }
constexpr Festkomma null{};
constexpr Festkomma e400 = euro(400);
// Raw values are ten-thousandths of a euro: 400 * 10000 + 1 * 100 = 4,000,100. Averages can
// therefore fall between two cents.
constexpr Festkomma e40001 = euro(400, 1);
// Step 7 uses this limit beside a main job: minor jobs averaging 300.00 and 100.05 euros together
// still give gleitzonenart 1, while 300.00 and 100.10 give 2.
constexpr Festkomma e40010 = euro(400, 10);
constexpr Festkomma e800 = euro(800);
constexpr Festkomma e80001 = euro(800, 1);

constexpr int kvbefreit = 123, kvminijob13 = 126, kvminijob0 = 127, kvgleitzone = 128, kvgleitzonebes = 129;
constexpr int steuerpauschal = 53;

struct Lauf {
    Svzustand& z;
    Svanzeige& a;
    Svfall& f;

    // Returns a reference, so H() = null clears the main pay in the caller's state and later steps
    // see zero. T() keeps the figure step 5 stored, even when H() is cleared afterwards.
    Festkomma& H() { return z.hauptentgelt; }
    Festkomma M1() const { return z.monatsdurchschnitt[1]; }
    Festkomma M2() const { return z.monatsdurchschnitt[2]; }
    Festkomma T() const { return z.gesamtentgelt; }
    int& code(int spalte, int slot) { return z.svcodes[static_cast<size_t>(spalte)][static_cast<size_t>(slot)]; }
    // Options from 47 up count as 0 here. Step 14 reads f.steueroption directly instead and caps
    // it at 47.
    int steueroption() const { return f.steueroption < 47 ? f.steueroption : 0; }
    int monat() const { return f.monatsindex >= 0 && f.monatsindex <= 11 ? f.monatsindex : 0; }

    // KV and PV of column svspalte + 1 from the case's fund.
    void kvbeitragholen() {
        // The target column comes from z.svspalte, not from an argument. laufen must set svspalte
        // to the column less one before calling any helper that ends up here, or the codes land in
        // another job's column.
        int c = z.svspalte + 1;
        code(c, 38) = 0;
        if (z.kvart >= 0 && z.kvart <= 2) {
            int kasse = f.kasse;
            if (kasse == 0) {
                code(c, 37) = f.kvoption;
            } else if (kasse >= 1 && kasse <= 33) {
                auto ratencode = svkassencode(kasse, monat());
                if (!ratencode) {
                    code(c, 37) = 0;
                } else if (z.kvart == 2) {
                    // A rate code and its successor form a pair; kvart 2 takes the second and
                    // marks it with 1 in slot 38. Step 8 accepts either of the two as matching the
                    // fund.
                    code(c, 37) = *ratencode + 1;
                    code(c, 38) = 1;
                } else {
                    code(c, 37) = *ratencode;
                }
            } else if (kasse == 34) {
                code(c, 37) = kvminijob13;
            }
        } else if (z.kvart == 3) {
            code(c, 37) = kvbefreit;
            code(c, 38) = 4;
        }
    }

    // Pupils (hauptart 2) keep their main pay. For the other kinds it is cleared, which sends
    // steps 12 to 14 into their branches for a case without a main job.
    void hbbefreit() {
        code(1, 37) = kvbefreit;
        code(1, 38) = 4;
        code(1, 39) = 1;
        code(1, 40) = 2;
        a.sventgelt = false;
        a.kvtafel = false;
        if (z.hauptart != 2) H() = null;
    }

    void hbmini() {
        bool p = z.privathaushalt[1];
        code(1, 36) = steuerpauschal;
        code(1, 37) = z.kvart == 3 ? kvbefreit : p ? kvminijob0 : kvminijob13;
        code(1, 38) = 4;
        code(1, 39) = z.rvverzicht ? (p ? 12 : 3) : (p ? 11 : 2);
        code(1, 40) = 2;
    }

    // Writes column 1 and leaves slot 36 alone. hrvoll raises the code in slot 39 by one: 7 to 8
    // for a single job, 9 to 10 for several. gleitzonenart must already be set by step 7.
    void gleitzone() {
        bool mehrere = z.gleitzonenart == 2;
        if (z.kvart == 0 || z.kvart == 1) {
            code(1, 37) = mehrere ? kvgleitzonebes : kvgleitzone;
            code(1, 38) = mehrere ? 8 : 7;
        } else if (z.kvart == 2) {
            kvbeitragholen();
        } else if (z.kvart == 3) {
            code(1, 37) = kvbefreit;
            code(1, 38) = 4;
        }
        if (mehrere) {
            code(1, 39) = z.hrvoll ? 10 : 9;
            code(1, 40) = 4;
        } else {
            code(1, 39) = z.hrvoll ? 8 : 7;
            code(1, 40) = 3;
        }
    }

    void hbnormal() {
        if (T() > e800) {
            code(1, 36) = steueroption();
            kvbeitragholen();
            code(1, 39) = 0;
            code(1, 40) = 0;
        } else if (T() >= e40001) {
            a.hr = true;
            gleitzone();
        } else if (T() >= euro(1) && T() <= e400) {
            // T() can leave out part of the pay, so the full sum is tested again. A pupil of
            // schuelerart 1 with 300 euros main pay and two minor averages of 150 has T() = 300
            // but a sum of 600, and goes to the sliding zone.
            if (H() + M1() + M2() >= e40001) {
                a.hr = true;
                gleitzone();
            } else {
                hbmini();
            }
        } else if (T() == null) {
            a.vielleicht[0] = true;
        }
    }

    // --- the minor-job family; c = 3 first minor job, 4 later ones
    void rentnerregel(int c) {
        // Overwrites slots 38 to 40 for some main-job kinds, so callers run it after setting their
        // own codes. Kind 8 keeps the caller's slot 40, and kind 10 changes nothing but that slot.
        if (z.hauptart == 7 || z.hauptart == 8) {
            code(c, 39) = 6;
            code(c, 38) = 4;
        }
        if (z.hauptart == 7) code(c, 40) = 5;
        if (z.hauptart == 10) code(c, 40) = 2;
    }

    void gbmini(int c) {
        // Column 3 reads entry 1 and column 4 entry 2, the same numbering as monatslohn and
        // monate.
        bool p = z.privathaushalt[static_cast<size_t>(c - 2)];
        code(c, 37) = z.kvart == 3 ? kvbefreit : p ? kvminijob0 : kvminijob13;
        code(c, 38) = 4;
        code(c, 39) = z.rvverzicht ? (p ? 12 : 3) : (p ? 11 : 2);
        code(c, 40) = 2;
        if (c == 4) a.priv[2] = true;
    }

    // c and z.svspalte + 1 must name the same column, because kvbeitragholen ignores c. Steps 12
    // and 13 set svspalte to 2 and 3 for this reason.
    void gbnormal(int c) {
        code(c, 36) = steueroption();
        if (z.kvart == 3) {
            code(c, 37) = kvbefreit;
            code(c, 38) = 4;
        } else {
            kvbeitragholen();
        }
        code(c, 39) = 0;
        code(c, 40) = 0;
        if (c == 3) {
            a.gbcheck1 = false;
            a.priv[1] = false;
        } else {
            a.priv[2] = false;
        }
        rentnerregel(c);
    }

    void gbgleit1(int c) {
        code(c, 36) = steueroption();
        if (z.kvart == 0 || z.kvart == 1) {
            code(c, 37) = kvgleitzone;
            code(c, 38) = 7;
        } else if (z.kvart == 2) {
            auto ratencode = svkassencode(f.kasse, monat());
            code(c, 37) = ratencode ? *ratencode + 1 : 1;
            code(c, 38) = 1;
        } else if (z.kvart == 3) {
            code(c, 37) = kvbefreit;
            code(c, 38) = 4;
        }
        code(c, 39) = z.rvverzicht ? 8 : 7;
        code(c, 40) = 3;
        rentnerregel(c);
    }

    // Unlike gbgleit1, this does not treat kvart 2 separately: whatever is not kvart 3 gets code
    // 129 with 8 in slot 38.
    void gbgleit2(int c) {
        if (z.kvart == 3) {
            code(c, 37) = kvbefreit;
            code(c, 38) = 4;
        } else {
            code(c, 37) = kvgleitzonebes;
            code(c, 38) = 8;
        }
        code(c, 39) = z.rvverzicht ? 10 : 9;
        code(c, 40) = 4;
        rentnerregel(c);
    }

    void gb1keinehb() {
        if (T() < e40001) {
            a.gbcheck1text = svtextverzicht;
            gbmini(3);
        } else if (T() <= e800) {
            a.gbcheck1text = svtextgleitzonevoll;
            z.gleitzonenart == 2 ? gbgleit2(3) : gbgleit1(3);
        } else {
            a.gbcheck1 = false;
            gbnormal(3);
        }
    }

    // Writes no codes: slots 37 to 40 of column 2 stay at the zeros of step 1, and the transfer
    // flag goes off. The hint points to the main-job column when ueber400 is set, otherwise to the
    // minor-job column.
    void pflichtig() {
        a.vielleichttext[1] = z.ueber400
            ? "Es liegt keine zeitgeringfügige Beschäftigung vor.     Bitte bewerten Sie die Beschäftigung in der Spalte HAUPTBESCHÄFTIGUNG."
            : "Es liegt keine zeitgeringfügige Beschäftigung vor.     Bitte prüfen Sie in der Spalte rechts, ob eine entgeltgeringfügige Beschäftigung vorliegt.";
        a.vielleicht[1] = true;
        a.uebertrag[1] = false;
    }

    void kurzfristig() {
        a.vielleicht[1] = false;
        code(2, 37) = kvbefreit;
        code(2, 38) = 4;
        code(2, 39) = 1;
        code(2, 40) = 2;
    }

    int steuervorschlag(Festkomma durchschnitt, int rv) const {
        if (durchschnitt >= e40001) return 48;
        // 2, 3, 11 and 12 are the slot 39 codes that gbmini writes, so the flat-rate code 53 needs
        // both a minor-job classification and an average below 400.01 euros.
        return (rv == 2 || rv == 3 || rv == 11 || rv == 12) ? steuerpauschal : 48;
    }

    // Several jobs count as such only if their sum exceeds 400 euros and both averages are
    // positive: 300 and 200 give 2, while 500 and 0 give 1.
    int gleitzonenartohnehb() const {
        if (M1() + M2() <= e400) return 1;
        return (M1() > null && M2() > null) ? 2 : 1;
    }

    void laufen();
};

// The order of the steps matters. Step 9 needs T() and gleitzonenart from steps 5 and 7 and may
// clear H(), which steps 12 to 14 read. Step 14 reads slot 39 as steps 12 and 13 left it and
// replaces their slot 36.
void Lauf::laufen() {
    // 1. Neutral state.
    a.kvtafel = true;
    a.schuelertafel = false;
    a.gbcheck1 = true;
    a.priv[1] = a.priv[2] = true;
    a.sventgelt = true;
    a.vielleicht[0] = false;
    a.lstinfo = a.lstkurz = false;
    a.hb1text = "Zeitgeringfügige Beschäftigung";
    a.hbcheck = a.hr = false;
    z.svspalte = 0;
    for (auto& spalte : z.svcodes) spalte.fill(0);

    // 2. Later minor jobs open only after the first.
    if (z.monatslohn[1] != null && z.monate[1] != 0) {
        a.deckel2 = false;
        a.vielleicht[3] = false;
    } else {
        // Clears the caller's own entries, so pay typed for later minor jobs is gone once the
        // first job has no pay or no months; entering the first job again does not bring it back.
        z.monatslohn[2] = null;
        z.monate[2] = 0;
        a.deckel2 = true;
        a.vielleicht[3] = true;
    }

    // 3. Yearly figures of the minor jobs.
    for (size_t i = 1; i <= 2; ++i) {
        // Zero months would make the division below fail. Without a positive monthly wage, holiday
        // and Christmas pay are ignored as well.
        if (z.monatslohn[i] <= null || z.monate[i] <= 0) {
            z.jahreslohn[i] = z.jahressumme[i] = z.monatsdurchschnitt[i] = null;
        } else {
            z.jahreslohn[i] = z.monatslohn[i] * z.monate[i];
            z.jahressumme[i] = z.jahreslohn[i] + z.weihnachtsgeld[i] + z.urlaubsgeld[i];
            // Yearly extras count towards the limit: 380 * 12 = 4,560, plus 200 and 40 makes
            // 4,800, and divided by 12 gives exactly 400.00, still a minor job.
            z.monatsdurchschnitt[i] = z.jahressumme[i] / z.monate[i];
        }
    }

    // 4. A main job below the limit is judged in the minor-job columns.
    int art = z.hauptart;
    bool angestelltoderrentner = art == 0 || (art >= 7 && art <= 10);
    if (angestelltoderrentner && H() < e40001) {
        a.vielleichttext[0] =
            "Die Sozialversichrungspflicht für Beschäftigungen unter 400,01 Euro ist in den Spalten rechts daneben zu prüfen.";
        a.vielleicht[0] = true;
        H() = null;
    } else {
        a.vielleichttext[0].clear();
        a.vielleicht[0] = false;
    }

    // 5. The pay that decides: a later rule that applies overrides an earlier one.
    Festkomma t = H();
    // A first minor job up to 400 euros stays out of the deciding pay beside a main job. With
    // 1,000 main pay and averages of 380 and 100, T() is 1,100; with 500 and 100 the next rule
    // makes it 1,600.
    if (H() > null && M1() < e40001) t = H() + M2();
    if (H() > null && M1() > e400) t = H() + M1() + M2();
    if (H() + M1() + M2() < e40001) t = H() + M1() + M2();
    if (H() == null && M1() + M2() > e400) t = M1() + M2();
    // Zero here means that no sum above the limit exists, not that no minor job exists. gb1keinehb
    // relies on it to choose gbmini.
    if (H() == null && M1() + M2() < e40001) t = null;
    bool schuelerlaufend = art == 2 && z.schuelerart == 1 && H() < e40001;
    if (schuelerlaufend) t = M1() + M2();
    z.gesamtentgelt = t;

    // 6.
    a.vielleicht[2] = M1() == null;
    a.vielleicht[3] = M2() == null;

    // 7. One or several jobs in the sliding zone.
    if (H() <= null)
        z.gleitzonenart = gleitzonenartohnehb();
    else if (M1() >= e40001)
        z.gleitzonenart = 2;
    else
        z.gleitzonenart = M1() + M2() < e40010 ? 1 : 2;
    // The chain above saw the pupil's main pay as positive; this replaces its answer with the one
    // for minor jobs alone, matching the T() of step 5.
    if (schuelerlaufend) z.gleitzonenart = gleitzonenartohnehb();

    // 8. Start values of the main job.
    code(1, 36) = steueroption();
    if (f.kvoption < 122) {
        if (f.kasse >= 0 && f.kasse <= 33) {
            Festkomma satz = kvsatztabelle[0][static_cast<size_t>(monat())][static_cast<size_t>(f.kasse)];
            int ratencode = kvratencode(satz);
            if (f.kvoption != ratencode && f.kvoption != ratencode + 1)
                code(1, 37) = satz.roh() > 0 ? ratencode : 0;
        } else if (f.kasse == 34) {
            // Changes the caller's case, not just a code. On the next run kvoption is 126 and this
            // whole block is skipped.
            f.kvoption = kvminijob13;
        }
    }
    code(1, 38) = 0;
    code(1, 40) = 0;

    // 9. The main job by its kind.
    a.sventgelt = true;
    switch (art) {
        case 0:
        case 9:
            hbnormal();
            break;
        case 1:
            hbbefreit();
            break;
        case 2:
            a.kvtafel = false;
            a.schuelertafel = true;
            if (z.schuelerart == 0 || z.schuelerart == 2) {
                hbbefreit();
            } else if (z.schuelerart == 1) {
                if (H() < e40001 && H() + M2() < e40001) {
                    hbbefreit();
                    // hbbefreit has just switched this off, so it has to be set again after the
                    // call.
                    a.sventgelt = true;
                } else {
                    hbnormal();
                }
            } else if (z.schuelerart == 3) {
                H() >= e40001 ? hbnormal() : hbmini();
            }
            // Replaces whatever the helpers put in slot 40, such as the 3 or 4 from gleitzone.
            code(1, 40) = 2;
            break;
        case 3:
        case 5:
            code(1, 36) = steueroption();
            kvbeitragholen();
            code(1, 39) = 0;
            code(1, 40) = 0;
            break;
        case 4:
            a.hbcheck = true;
            if (!z.ueber20std) a.kvtafel = false;
            code(1, 37) = kvbefreit;
            code(1, 38) = 4;
            if (T() <= e800) {
                a.hr = true;
                code(1, 39) = z.hrvoll ? 8 : 7;
                // With ueber20std set, gleitzone replaces the exempt codes written above. Without
                // it, 123 and 4 stand and only slot 39 shows the sliding zone.
                if (z.ueber20std) {
                    a.kvtafel = false;
                    gleitzone();
                }
            } else {
                code(1, 39) = 0;
                if (z.ueber20std) {
                    a.kvtafel = true;
                    kvbeitragholen();
                    code(1, 40) = 0;
                }
            }
            break;
        case 6:
            a.kvtafel = false;
            a.hbcheck = false;
            code(1, 37) = kvbefreit;
            code(1, 38) = 4;
            code(1, 39) = 1;
            code(1, 40) = 2;
            break;
        case 7:
        case 8:
            a.hbcheck = false;
            a.gbcheck1 = false;
            code(1, 36) = steueroption();
            if (T() >= e80001)
                kvbeitragholen();
            else
                code(1, 37) = z.gleitzonenart == 2 ? kvgleitzonebes : kvgleitzone;
            // kvbeitragholen may have left 0 or 1 in this slot, so the fixed 4 must follow it.
            code(1, 38) = 4;
            code(1, 39) = 6;
            if (art == 7)
                code(1, 40) = 5;
            else
                code(1, 40) = T() >= e80001 ? 2 : z.gleitzonenart == 2 ? 4 : 3;
            // Step 4 has already cleared a main pay below 400.01 euros. With averages that are not
            // negative, H() and T() are both zero here, and hbnormal does no more than raise the
            // hint.
            if (H() + M1() + M2() < e40001) hbnormal();
            break;
        case 10:
            a.hbcheck = false;
            a.gbcheck1 = false;
            if (T() <= e800) {
                a.hr = true;
                gleitzone();
            } else {
                code(1, 36) = steueroption();
                kvbeitragholen();
                code(1, 39) = 0;
            }
            // Must follow gleitzone and kvbeitragholen, since gleitzone leaves 3 or 4 in this
            // slot.
            code(1, 40) = 2;
            if (H() + M1() + M2() < e40001) hbnormal();
            break;
        case 11:
        case 12:
            H() = null;
            a.sventgelt = false;
            a.hbcheck = false;
            a.kvtafel = false;
            a.vielleicht[0] = true;
            break;
        default:
            break;
    }

    // 10. The short-term job.
    z.svspalte = 1;
    a.uebertrag[1] = true;
    if (z.kurzart == 0 || z.kurzart == 1) {
        a.kbcheck[0] = a.kbcheckb[0] = true;
        // A regular job is liable at any pay. berufsmaessig matters only together with ueber400;
        // below that limit the job counts as short-term even if the flag is set.
        if (z.regelmaessig) {
            pflichtig();
        } else if (z.ueber400) {
            a.kbcheck[2] = a.kbcheckb[2] = true;
            z.berufsmaessig ? pflichtig() : kurzfristig();
        } else {
            a.kbcheck[2] = a.kbcheckb[2] = false;
            kurzfristig();
        }
    } else if (z.kurzart == 2) {
        a.kbcheck[0] = a.kbcheck[2] = a.kbcheckb[0] = a.kbcheckb[2] = false;
        pflichtig();
    }

    // 11.
    z.svspalte = 2;
    if (art >= 0 && art <= 6) {
        a.gbcheck1text = svtextverzicht;
        a.gbcheck1 = true;
    } else if (art >= 7 && art <= 10) {
        a.gbcheck1 = false;
    }
    if (art >= 0 && art <= 10) a.gbgrenze[1] = a.gbgrenze[2] = false;

    // 12. The first minor job.
    if (H() <= null || schuelerlaufend) {
        gb1keinehb();
    } else if (M1() <= e400) {
        // Beside a main job, a first minor job up to 400 euros stays minor however high T() is.
        a.gbcheck1text = svtextverzicht;
        gbmini(3);
    } else {
        a.gbgrenze[1] = true;
        // T() is the sum of all jobs here. A main job of kind 3 with 200 euros and a first minor
        // average of 450 gives 650, and gleitzonenart 2 leads to gbgleit2.
        if (T() >= e80001) {
            gbnormal(3);
            a.gbcheck1 = false;
        } else {
            a.gbcheck1text = svtextgleitzonevoll;
            z.gleitzonenart == 2 ? gbgleit2(3) : gbgleit1(3);
        }
    }

    // 13. The later minor jobs.
    z.svspalte = 3;
    if (M2() > null) {
        a.vielleicht[3] = false;
        // Later jobs are judged together with the first. With 1,000 main pay and averages of 380
        // and 100, the sum 480 is over the limit and T() is 1,100, so column 4 goes through
        // gbnormal while column 3 stays minor.
        if (M1() + M2() < e40001) {
            gbmini(4);
        } else if (M1() + M2() > e400) {
            if (H() <= null) a.gbgrenze[2] = true;
            if (T() <= e800)
                z.gleitzonenart == 2 ? gbgleit2(4) : gbgleit1(4);
            else
                gbnormal(4);
        }
        if (H() > null) code(4, 40) = 2;
    }

    // 14. Tax-class proposals and their hints.
    int F = f.steueroption;
    // Options from 48 up are replaced by 47 in the proposal, and the branches that use this value
    // then raise a hint.
    int eigene = F >= 48 ? 47 : F;
    if (H() > null) {
        code(2, 36) = 48;
        code(3, 36) = steuervorschlag(M1(), code(3, 39));
        code(4, 36) = steuervorschlag(M1() + M2(), code(4, 39));
    } else if (H() == null) {
        if (M1() + M2() != null) {
            code(2, 36) = 48;
        } else {
            code(2, 36) = eigene;
            if (F >= 48) a.lstkurz = true;
        }
        if (M2() != null) {
            if (T() >= e40001) {
                code(3, 36) = eigene;
                code(4, 36) = eigene;
                if (F >= 48) {
                    z.lstinfoart = 2;
                    a.lstinfo = true;
                }
            } else {
                code(3, 36) = code(4, 36) = steuerpauschal;
            }
        } else {
            if (T() >= e40001) {
                code(3, 36) = eigene;
                z.lstinfoart = 2;
            } else {
                code(3, 36) = steuerpauschal;
                z.lstinfoart = 1;
            }
            a.lstinfo = true;
        }
    }
}

}  // namespace

// Empty for a fund outside 0 to 34 or one without a positive rate in that month. A month outside 0
// to 11 is read as January. Callers choose their own substitute: kvbeitragholen writes 0, gbgleit1
// writes 1.
std::optional<int> svkassencode(int kasse, int monatsindex) {
    if (kasse < 0 || kasse > 34) return std::nullopt;
    if (monatsindex < 0 || monatsindex > 11) monatsindex = 0;
    Festkomma satz = kvsatztabelle[0][static_cast<size_t>(monatsindex)][static_cast<size_t>(kasse)];
    if (satz.roh() <= 0) return std::nullopt;
    return kvratencode(satz);
}

void svzentrum(Svzustand& z, Svanzeige& anzeige, Svfall& fall) {
    Lauf{z, anzeige, fall}.laufen();
}

}  // namespace soldara
