#include "common/satzdatei.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>

#include "common/dateisperren.h"
#include "common/textsatz.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

using test::dateiinhalt;
using test::dateischreiben;
using test::Tempordner;

std::vector<std::byte> satzaus(const std::string& s) {
    std::vector<std::byte> b(s.size());
    std::memcpy(b.data(), s.data(), s.size());
    return b;
}

TEST(Satzdatei, OeffnenLegtAnUndLesenHinterDemEndeGibtNullen) {
    Tempordner ordner;
    Satzdatei datei(ordner / "G2011R.1", 4);
    EXPECT_TRUE(std::filesystem::exists(ordner / "G2011R.1"));
    EXPECT_EQ(datei.satzanzahl(), 0u);
    EXPECT_EQ(datei.lesen(7), std::vector<std::byte>(4));
    EXPECT_EQ(std::filesystem::file_size(ordner / "G2011R.1"), 0u);  // reading never extends
}

// An installed table is opened for reading: a missing one stays missing and nothing can change it.
TEST(Satzdatei, LesendOeffnenLegtNieAnUndSchreibtNie) {
    Tempordner ordner;
    Satzdatei datei;
    try {
        datei.lesendoeffnen(ordner / "Tarife" / "20097.ttt", 4);
        ADD_FAILURE() << "eine fehlende Datei wurde geöffnet";
    } catch (const Dateifehler& f) {
        EXPECT_NE(std::string(f.what()).find("nicht vorhanden"), std::string::npos) << f.what();
    }
    EXPECT_FALSE(datei.offen());
    EXPECT_FALSE(std::filesystem::exists(ordner / "Tarife" / "20097.ttt"));
    dateischreiben(ordner / "t", "AAAABBBB");
    datei.lesendoeffnen(ordner / "t", 4);
    EXPECT_EQ(datei.lesen(2), satzaus("BBBB"));
    EXPECT_EQ(datei.lesen(5), std::vector<std::byte>(4));
    EXPECT_THROW(datei.schreiben(1, satzaus("CCCC")), Dateifehler);
    EXPECT_EQ(dateiinhalt(ordner / "t"), "AAAABBBB");
}

TEST(Satzdatei, SchreibenHinterDemEndeVerlaengertMitNullsaetzen) {
    Tempordner ordner;
    Satzdatei datei(ordner / "f", 4);
    datei.schreiben(3, satzaus("CCCC"));
    EXPECT_EQ(dateiinhalt(ordner / "f"), std::string(8, '\0') + "CCCC");
    datei.schreiben(1, satzaus("AAAA"));
    EXPECT_EQ(dateiinhalt(ordner / "f"), "AAAA" + std::string(4, '\0') + "CCCC");  // only its own bytes
    EXPECT_EQ(datei.satzanzahl(), 3u);
    EXPECT_EQ(datei.lesen(3), satzaus("CCCC"));
    EXPECT_THROW(datei.schreiben(0, satzaus("XXXX")), Dateifehler);
    EXPECT_THROW(datei.schreiben(1, satzaus("XX")), Dateifehler);
}

// The length and the stand a handle keeps must follow every change this program makes to the
// file, through another handle or a whole-file copy, or a reader would act on a stale file.
TEST(Satzdatei, LaengeUndStandFolgenJederAenderungImProgramm) {
    Tempordner ordner;
    Satzdatei a(ordner / "f", 4);
    Satzdatei b(ordner / "f", 4);
    const Satzstand leer = a.stand();
    EXPECT_EQ(b.stand(), leer);  // one file, one stand
    b.schreiben(5, satzaus("EEEE"));
    EXPECT_NE(a.stand(), leer);
    EXPECT_EQ(a.satzanzahl(), 5u);
    const Satzstand geschrieben = a.stand();
    a.lesen(5);
    EXPECT_EQ(a.stand(), geschrieben);  // reading changes nothing

    dateischreiben(ordner / "kurz", "KKKK");
    dateikopieren(ordner / "kurz", ordner / "f");  // in place, over the open file
    EXPECT_NE(a.stand(), geschrieben);
    EXPECT_EQ(a.satzanzahl(), 1u);
    EXPECT_EQ(b.lesen(1), satzaus("KKKK"));

    Satzdatei anderedatei(ordner / "g", 4);
    EXPECT_NE(anderedatei.stand(), a.stand());
}

// Files f0, f1, ... of six records "ABCD" each, open.
std::vector<Satzdatei> sechssaetze(const Tempordner& ordner, int anzahl) {
    std::vector<Satzdatei> dateien;
    for (int i = 0; i < anzahl; ++i) {
        dateien.emplace_back(ordner / ("f" + std::to_string(i)), 4);
        for (size_t n = 1; n <= 6; ++n) dateien.back().schreiben(n, satzaus("ABCD"));
    }
    return dateien;
}

// The files of an operation cut and forced side by side, as one after another with the test seam
// set: each ends at its given length (one that asks for more than the file holds keeps it), and
// every handle on a cut file counts its records from the cut, so that no reader goes past its end.
TEST(Satzdatei, DateienabschliessenKuerztJedeDateiUndJederHandleFolgt) {
    for (const bool nacheinander : {false, true}) {
        Tempordner ordner;
        std::vector<Satzdatei> dateien = sechssaetze(ordner, 5);
        Satzdatei leser(ordner / "f0", 4);
        ASSERT_EQ(leser.satzanzahl(), 6u);
        const std::vector<Dateiabschluss> schluss = {{&dateien[0], 2}, {&dateien[1], std::nullopt}, {&dateien[2], 5},
                                                     {&dateien[3], 9}, {&dateien[4], 0}};
        std::vector<std::string> aufrufe;
        if (nacheinander)
            dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
                if (art == Dateiaufruf::schreiben || art == Dateiaufruf::sichern)
                    aufrufe.push_back(pfad.filename().string() + (art == Dateiaufruf::sichern ? " sichern" : " kuerzen"));
                return true;
            };
        dateienabschliessen(schluss);
        dateiaufrufpruefung = nullptr;
        const std::vector<size_t> laengen = {2, 6, 5, 6, 0};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(std::filesystem::file_size(ordner / ("f" + std::to_string(i))), 4 * laengen[i]) << i;
            EXPECT_EQ(dateien[i].satzanzahl(), laengen[i]) << i;
        }
        EXPECT_EQ(leser.satzanzahl(), 2u);
        EXPECT_EQ(leser.lesen(3), std::vector<std::byte>(4));
        if (nacheinander) {
            EXPECT_EQ(aufrufe, (std::vector<std::string>{"f0 kuerzen", "f0 sichern", "f1 sichern", "f2 kuerzen", "f2 sichern",
                                                         "f3 sichern", "f4 kuerzen", "f4 sichern"}));
        }
    }
}

// Records moved up within each file on the helpers that force it, as one after another with the
// test seam set, before its runs and its cut: every block is read before a write reaches it, and
// every handle reads the moved records at once.
TEST(Satzdatei, DateienabschliessenVerschiebtSaetzeVorLaeufenUndSchnitt) {
    for (const bool pruefung : {false, true}) {
        SCOPED_TRACE(pruefung ? "mit Prüfung" : "ohne Prüfung");
        Tempordner ordner;
        std::vector<Satzdatei> dateien;
        std::string inhalt;
        for (int n = 0; n < 600; ++n) inhalt += "S" + std::string(1, static_cast<char>('0' + n % 10)) + std::string(1, static_cast<char>('a' + n / 10 % 26)) + "x";
        for (int i = 0; i < 3; ++i) {
            dateischreiben(ordner / ("v" + std::to_string(i)), inhalt);
            dateien.emplace_back(ordner / ("v" + std::to_string(i)), 4);
        }
        Satzdatei leser(ordner / "v1", 4);
        ASSERT_EQ(leser.lesen(3), satzaus(inhalt.substr(8, 4)));
        if (pruefung) dateiaufrufpruefung = [](Dateiaufruf, const std::filesystem::path&) { return true; };
        const auto neu = satzaus("NEU!");
        std::vector<Dateiabschluss> schluss;
        // v0 and v1: record 3 deleted, the rest moved up a place and the file cut by one; v1 sets
        // its new last record. v2: records 2 and 3 deleted, two runs moved, not cut.
        schluss.push_back({&dateien[0], 599});
        schluss.back().verschiebungen = {{3, 4, 597}};
        schluss.push_back({&dateien[1], 599});
        schluss.back().verschiebungen = {{3, 4, 597}};
        schluss.back().laeufe = {{599, neu}};
        schluss.push_back({&dateien[2], std::nullopt});
        schluss.back().verschiebungen = {{2, 4, 100}, {102, 104, 400}};
        dateienabschliessen(schluss);
        dateiaufrufpruefung = nullptr;
        std::string v0 = inhalt;
        v0.erase(8, 4);
        EXPECT_EQ(dateiinhalt(ordner / "v0"), v0);
        std::string v1 = v0;
        v1.replace(598 * 4, 4, "NEU!");
        EXPECT_EQ(dateiinhalt(ordner / "v1"), v1);
        std::string v2 = inhalt;
        v2.replace(4, 400, inhalt.substr(12, 400));
        v2.replace(404, 1600, inhalt.substr(412, 1600));
        EXPECT_EQ(dateiinhalt(ordner / "v2"), v2);
        EXPECT_EQ(leser.satzanzahl(), 599u);
        EXPECT_EQ(leser.lesen(3), satzaus(inhalt.substr(12, 4)));
        EXPECT_EQ(leser.lesen(599), neu);
    }
}

// The records each file gets are written on the helpers that force it: the files hold them, cut
// where told and lengthened where a run reaches past the end, and every handle reads them at once.
// A process forked once the helpers run (as a crash test's child is) starts helpers of its own.
TEST(Satzdatei, DateienabschliessenSchreibtDieSaetzeAuchNachEinerGabelung) {
    Tempordner ordner;
    std::vector<Satzdatei> dateien = sechssaetze(ordner, 9);
    Satzdatei leser(ordner / "f0", 4);
    ASSERT_EQ(leser.satzanzahl(), 6u);
    const auto zwei = satzaus("WXYZwxyz"), hinten = satzaus("QQQQ"), marke = satzaus("MMMM"), kind = satzaus("kkkk");
    auto abschliessen = [&](std::span<const std::byte> erster) {
        std::vector<Dateiabschluss> schluss;
        for (size_t i = 0; i < 8; ++i) {
            schluss.push_back({&dateien[i], i == 0 ? std::optional<size_t>(4) : std::nullopt});
            schluss.back().laeufe = {{1, erster}, {2, zwei}};
            if (i == 3) schluss.back().laeufe.push_back({8, hinten});
        }
        schluss.push_back({&dateien[8], std::nullopt, marke});
        dateienabschliessen(schluss);
    };
    abschliessen(satzaus("ABCD"));
    EXPECT_EQ(dateiinhalt(ordner / "f0"), "ABCDWXYZwxyzABCD");
    EXPECT_EQ(dateiinhalt(ordner / "f3"), "ABCDWXYZwxyzABCDABCDABCD" + std::string(4, '\0') + "QQQQ");
    EXPECT_EQ(dateiinhalt(ordner / "f8"), "MMMMABCDABCDABCDABCDABCD");
    EXPECT_EQ(dateien[0].satzanzahl(), 4u);
    EXPECT_EQ(dateien[3].satzanzahl(), 8u);
    EXPECT_EQ(dateien[5].satzanzahl(), 6u);
    EXPECT_EQ(leser.satzanzahl(), 4u);
    EXPECT_EQ(leser.lesen(3), satzaus("wxyz"));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(300);  // helpers that never come back end the child instead of hanging the test
        abschliessen(kind);
        _exit(dateiinhalt(ordner / "f7") == "kkkkWXYZwxyzABCDABCDABCD" && dateien[7].lesen(1) == kind ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Another program's change, whichever way it is made, is noticed at the next round: the stand
// moves and the handle reads the disk's record. A file nobody changed keeps its stand, so that
// kept records stay in use. So also when this program wrote to the file just before, whose own
// notice comes in the same round.
TEST(Satzdatei, AenderungDurchAnderesProgrammWirdInDerNaechstenRundeBemerkt) {
    using Aenderung = std::function<void(const std::filesystem::path& ordner)>;
    const std::filesystem::path datei = "sub/f";
    const struct {
        const char* art;
        Aenderung aendern;
        const char* danach;
    } faelle[] = {
        {"an Ort und Stelle", [&](const auto& o) {
             std::fstream aus(o / datei, std::ios::binary | std::ios::in | std::ios::out);
             aus.write("BBBB", 4);
         }, "BBBB"},
        {"verlängert", [&](const auto& o) {
             std::ofstream aus(o / datei, std::ios::binary | std::ios::app);
             aus.write("CCCC", 4);
         }, "AAAA"},
        {"ersetzt", [&](const auto& o) {
             dateischreiben(o / "sub" / "neu", "DDDD");
             std::filesystem::rename(o / "sub" / "neu", o / datei);
         }, "DDDD"},
        {"beiseitegelegt und neu angelegt", [&](const auto& o) {
             std::filesystem::rename(o / datei, o / "sub" / "f.alt");
             dateischreiben(o / datei, "FFFF");
         }, "FFFF"},
        {"nur die Zeit", [&](const auto& o) {
             std::filesystem::last_write_time(o / datei, std::filesystem::last_write_time(o / datei) - std::chrono::hours(1));
         }, "AAAA"},
        {"Ordner ausgetauscht", [&](const auto& o) {
             std::filesystem::rename(o / "sub", o / "alt");
             std::filesystem::create_directory(o / "sub");
             dateischreiben(o / datei, "EEEE");
         }, "EEEE"},
    };
    for (const auto& fall : faelle)
    for (const bool selbstgeschrieben : {false, true}) {
        SCOPED_TRACE(std::string(fall.art) + (selbstgeschrieben ? ", nach eigenem Schreiben" : ""));
        Tempordner ordner;
        std::filesystem::create_directory(ordner / "sub");
        dateischreiben(ordner.pfad() / datei, "AAAA");
        Satzdatei a(ordner.pfad() / datei, 4);
        for (int runde = 0; runde < 3; ++runde) {  // unchanged: the stand stays
            const Satzstand vorher = a.stand();
            dateienneupruefen();
            a.abgleichen();
            EXPECT_EQ(a.stand(), vorher);
        }
        if (selbstgeschrieben) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            a.schreiben(2, satzaus("SSSS"));
        }
        const Satzstand vorher = a.stand();
        // Past the file system's clock tick, as a change by hand would be.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        fall.aendern(ordner.pfad());
        dateienneupruefen();
        a.abgleichen();
        EXPECT_NE(a.stand(), vorher);
        EXPECT_EQ(a.lesen(1), satzaus(fall.danach));
    }
}

// A removed file is read where it is open until a file is back at its place, which is then read.
TEST(Satzdatei, EntfernteDateiWirdBeimZurueckkommenGelesen) {
    Tempordner ordner;
    dateischreiben(ordner / "f", "AAAA");
    Satzdatei a(ordner / "f", 4);
    std::filesystem::remove(ordner / "f");
    for (int runde = 0; runde < 2; ++runde) {
        dateienneupruefen();
        a.abgleichen();
        EXPECT_EQ(a.lesen(1), satzaus("AAAA"));
    }
    const Satzstand vorher = a.stand();
    dateischreiben(ordner / "f", "ZZZZ");
    dateienneupruefen();
    a.abgleichen();
    EXPECT_NE(a.stand(), vorher);
    EXPECT_EQ(a.lesen(1), satzaus("ZZZZ"));
}

// The handles still open on a file, found through the process's own list of handles.
int handlesauf(const std::filesystem::path& pfad) {
    int anzahl = 0;
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string ziel = std::filesystem::read_symlink(eintrag.path(), ec).string();
        if (!ec && ziel.starts_with(pfad.string() + " ")) ++anzahl;  // "<path> (deleted)"
    }
    return anzahl;
}

// A file replaced whole gives its space back when its last handle closes, left to a thread of its
// own: the name goes at once, and the handle, of a large file or a small one, is closed soon after.
TEST(Satzdatei, LetzterHandleEinerEntferntenDateiWirdGeschlossen) {
    Tempordner ordner;
    dateischreiben(ordner / "gross", std::string(size_t{4} << 20, 'G'));
    dateischreiben(ordner / "klein", "KKKK");
    Satzdatei gross(ordner / "gross", 4), klein(ordner / "klein", 4);
    dateiloeschennebenher(ordner / "gross");
    std::filesystem::remove(ordner / "klein");
    EXPECT_FALSE(std::filesystem::exists(ordner / "gross"));
    EXPECT_EQ(gross.lesen(1), satzaus("GGGG"));
    gross.schliessen();
    klein.schliessen();
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (handlesauf(ordner / "gross") > 0 && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(handlesauf(ordner / "gross"), 0);
    EXPECT_EQ(handlesauf(ordner / "klein"), 0);
}

// A force beside the caller tells its failure where the caller waits for it, naming the file, and
// holds its own handle: the caller may close its handle meanwhile. A force no one waits for is
// waited for as it goes.
TEST(Satzdatei, NebenherGesichertUndFehlschlagBeimWarten) {
    Tempordner ordner;
    {
        Satzdatei datei(ordner / "d", 4);
        datei.schreiben(3, satzaus("DDDD"));
        Nebenhersicherung sicherung = datei.nebenhersichern();
        datei.schliessen();
        EXPECT_NO_THROW(sicherung.abwarten());
        EXPECT_NO_THROW(sicherung.abwarten());  // once waited for, nothing left
    }
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);  // a pipe cannot be forced
    Nebenhersicherung fehlschlag = nebenhersichern(rohr[1], ordner / "rohr", false);
    ::close(rohr[1]);
    try {
        fehlschlag.abwarten();
        ADD_FAILURE() << "kein Fehler";
    } catch (const Dateifehler& f) {
        EXPECT_NE(std::string(f.what()).find("rohr kann nicht gesichert werden"), std::string::npos) << f.what();
    }
    { Nebenhersicherung vergessen = nebenhersichern(rohr[0], ordner / "rohr", true); }
    ::close(rohr[0]);
}

TEST(Satzdatei, AngerissenerLetzterSatzWirdGemeldet) {
    Tempordner ordner;
    dateischreiben(ordner / "kaputt", std::string(10, 'x'));
    try {
        Satzdatei datei(ordner / "kaputt", 4);
        FAIL() << "ein angerissener Satz muss gemeldet werden";
    } catch (const Dateifehler& fehler) {
        EXPECT_NE(std::string(fehler.what()).find("beschädigt"), std::string::npos);
    }
    EXPECT_EQ(dateiinhalt(ordner / "kaputt"), std::string(10, 'x'));  // left as it was
}

TEST(Satzdatei, UnzugaenglicheDateiGibtDeutscheMeldung) {
    Tempordner ordner;
    EXPECT_THROW(Satzdatei(ordner / "fehlt" / "datei", 4), Dateifehler);
}

// Runs `aendern` in a process of its own, as another program would, and waits for it.
void imanderenprozess(const std::function<void()>& aendern) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        try {
            aendern();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A change by another process between two rounds reaches this one at the next round, after rounds
// that found nothing to read and after rounds that took in this program's own writes: the rounds
// in between must not leave the queue of change notices unread.
TEST(Satzdatei, AenderungEinesAnderenProzessesZwischenZweiRunden) {
    const struct {
        const char* art;
        std::function<void(const std::filesystem::path&)> aendern;
        const char* danach;
    } faelle[] = {
        {"an Ort und Stelle", [](const auto& pfad) {
             std::fstream aus(pfad, std::ios::binary | std::ios::in | std::ios::out);
             aus.write("BBBB", 4);
         }, "BBBB"},
        {"ersetzt", [](const auto& pfad) {
             dateischreiben(pfad.string() + ".neu", "DDDD");
             std::filesystem::rename(pfad.string() + ".neu", pfad);
         }, "DDDD"},
        {"entfernt", [](const auto& pfad) { std::filesystem::remove(pfad); }, "AAAA"},
    };
    for (const auto& fall : faelle)
    for (const int eigeneschreibrunden : {0, 1, 3}) {
        SCOPED_TRACE(std::string(fall.art) + ", nach " + std::to_string(eigeneschreibrunden) + " eigenen Schreibrunden");
        Tempordner ordner;
        const auto pfad = ordner / "f";
        dateischreiben(pfad, "AAAA");
        Satzdatei a(pfad, 4);
        for (int runde = 0; runde < 3; ++runde) {
            dateienneupruefen();
            a.abgleichen();
        }
        for (int runde = 0; runde < eigeneschreibrunden; ++runde) {
            a.schreiben(2, satzaus("SSSS"));
            dateienneupruefen();
            a.abgleichen();
        }
        const Satzstand vorher = a.stand();
        // Past the file system's clock tick, as a change by hand would be.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        imanderenprozess([&] { fall.aendern(pfad); });
        dateienneupruefen();
        a.abgleichen();
        EXPECT_EQ(a.lesen(1), satzaus(fall.danach));
        if (std::string(fall.art) != "entfernt") {
            EXPECT_NE(a.stand(), vorher);
            continue;
        }
        // Removed, the file is read where it is open; the file put back in its place is read then.
        imanderenprozess([&] { dateischreiben(pfad, "ZZZZ"); });
        dateienneupruefen();
        a.abgleichen();
        EXPECT_NE(a.stand(), vorher);
        EXPECT_EQ(a.lesen(1), satzaus("ZZZZ"));
    }
}

// The notice of this program's own write is no change at the next round, while another process
// that writes in place, with the same length and within the same clock tick, right after that
// write and before any round is still seen: its notice must not vanish into the own write's.
TEST(Satzdatei, AnderesProgrammGleichNachEigenemSchreiben) {
    Tempordner ordner;
    const auto pfad = ordner / "f";
    dateischreiben(pfad, "AAAABBBB");
    Satzdatei a(pfad, 4);
    Satzdatei zweite(ordner / "g", 4);  // written in turn with `a`, as a month file and the master file
    // Notices of folders that earlier tests of this process removed are taken in by a round of
    // their own: read together with an own write they would rightly make every file compared.
    dateienneupruefen();
    a.abgleichen();
    for (int runde = 0; runde < 3; ++runde) {
        a.schreiben(2, satzaus("SSSS"));
        zweite.schreiben(1, satzaus("GGGG"));
        const Satzstand geschrieben = a.stand();
        dateienneupruefen();
        a.abgleichen();
        EXPECT_EQ(a.stand(), geschrieben);
    }
    for (const bool zweitedanach : {false, true}) {
        SCOPED_TRACE(zweitedanach ? "die zweite Datei danach geschrieben" : "nur diese Datei geschrieben");
        a.schreiben(2, satzaus("SSSS"));
        if (zweitedanach) zweite.schreiben(1, satzaus("GGGG"));
        const Satzstand vorher = a.stand();
        imanderenprozess([&] {
            std::fstream aus(pfad, std::ios::binary | std::ios::in | std::ios::out);
            aus.seekp(4);
            aus.write("TTTT", 4);
        });
        dateienneupruefen();
        a.abgleichen();
        EXPECT_NE(a.stand(), vorher);
        EXPECT_EQ(a.lesen(2), satzaus("TTTT"));
    }
}

// Another program that writes in place and keeps the file open, so that no close tells of it: its
// write is seen at the next round, on a file this program did not write, on one it wrote in turn
// with another file just before, and on one it wrote before a round.
TEST(Satzdatei, AnderesProgrammDasDieDateiOffenHaelt) {
    const struct {
        const char* art;
        std::function<void(Satzdatei& a, Satzdatei& zweite)> vorher;
    } faelle[] = {
        {"nicht selbst geschrieben", [](Satzdatei&, Satzdatei&) {}},
        {"selbst geschrieben im Wechsel mit einer zweiten Datei", [](Satzdatei& a, Satzdatei& zweite) {
             for (int i = 0; i < 2; ++i) {
                 a.schreiben(2, satzaus("SSSS"));
                 zweite.schreiben(1, satzaus("GGGG"));
             }
         }},
        {"selbst geschrieben, eine Runde danach", [](Satzdatei& a, Satzdatei&) {
             a.schreiben(2, satzaus("SSSS"));
             a.schreiben(2, satzaus("SSSS"));
             dateienneupruefen();
             a.abgleichen();
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.art);
        Tempordner ordner;
        const auto pfad = ordner / "f";
        dateischreiben(pfad, "AAAABBBB");
        Satzdatei a(pfad, 4);
        Satzdatei zweite(ordner / "g", 4);
        for (int runde = 0; runde < 3; ++runde) {
            dateienneupruefen();
            a.abgleichen();
        }
        fall.vorher(a, zweite);
        const Satzstand vorher = a.stand();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int geschrieben[2], ende[2];
        ASSERT_EQ(::pipe(geschrieben), 0);
        ASSERT_EQ(::pipe(ende), 0);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            const int fd = ::open(pfad.c_str(), O_WRONLY);
            char zeichen = 0;
            const bool ok = fd >= 0 && ::pwrite(fd, "TTTT", 4, 0) == 4 && ::write(geschrieben[1], "x", 1) == 1;
            // Open until the parent has looked.
            (void)!::read(ende[0], &zeichen, 1);
            ::_exit(ok ? 0 : 1);
        }
        char zeichen = 0;
        ASSERT_EQ(::read(geschrieben[0], &zeichen, 1), 1);
        dateienneupruefen();
        a.abgleichen();
        EXPECT_NE(a.stand(), vorher);
        EXPECT_EQ(a.lesen(1), satzaus("TTTT"));
        ASSERT_EQ(::write(ende[1], "x", 1), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        for (int fd : {geschrieben[0], geschrieben[1], ende[0], ende[1]}) ::close(fd);
    }
}

TEST(Dateiersetzung, UebernehmenErsetztDieDateiGanz) {
    Tempordner ordner;
    dateischreiben(ordner / "G2011R.13", "alt");
    {
        Dateiersetzung ersetzung(ordner / "G2011R.13");
        ersetzung.satzschreiben(2, satzaus("BB"));
        ersetzung.satzschreiben(1, satzaus("AA"));
        ersetzung.uebernehmen();
    }
    EXPECT_EQ(dateiinhalt(ordner / "G2011R.13"), "AABB");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);
}

TEST(Dateiersetzung, UnterbrechungVorDemUmbenennenLaesstDieAlteDateiHeil) {
    Tempordner ordner;
    dateischreiben(ordner / "G2011R.1", "alter Inhalt");
    {
        Dateiersetzung ersetzung(ordner / "G2011R.1");
        ersetzung.anhaengen(satzaus("neuer Inhalt, halb geschrieben"));
        EXPECT_TRUE(std::filesystem::exists(ersetzung.neuerpfad()));
        // abandoned without uebernehmen(), as by an error in the middle of a rewrite
    }
    EXPECT_EQ(dateiinhalt(ordner / "G2011R.1"), "alter Inhalt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);

    dateiersetzen(ordner / "neu", satzaus("xyz"));
    EXPECT_EQ(dateiinhalt(ordner / "neu"), "xyz");
}

// The print a journal names must stay what it was when a journal left by an earlier run was
// written; 70,001 bytes reach past the first 64 KiB read and end inside a word.
TEST(Dateiabdruck, BleibtUeberProgrammfassungenGleich) {
    Tempordner ordner;
    std::string inhalt(70001, '\0');
    for (size_t i = 0; i < inhalt.size(); ++i) inhalt[i] = static_cast<char>((i * 7 + 3) % 251);
    dateischreiben(ordner / "datei", inhalt);
    EXPECT_EQ(dateiabdruck(ordner / "datei"), (Dateiabdruck{70001, 0x79a71dc308793b55ull}));
    // Taken in pieces of any length, the bytes give the same print.
    Abdruckrechnung stueckweise;
    for (size_t von = 0, laenge = 1; von < inhalt.size(); von += laenge, laenge = laenge * 3 % 17 + 1)
        stueckweise.hinzufuegen(std::as_bytes(std::span(inhalt).subspan(von, std::min(laenge, inhalt.size() - von))));
    EXPECT_EQ(stueckweise.ergebnis(), dateiabdruck(ordner / "datei"));
}

// A new version written in blocks gives its print from the bytes it wrote, which the swap's
// journal then names instead of reading the file again: the print must be the file's own, or a
// start after a crash would refuse to complete the swap. Records of 5 bytes and blocks of 3, so
// that neither records nor blocks end on the print's 8-byte words; the old file holds 10.
TEST(Blockfassung, AbdruckDesGeschriebenenIstDerDerDatei) {
    struct Fall {
        const char* name;
        std::vector<int> saetze;  // written in this order; a negative number is a read of that record
        bool inreihe;             // every byte written once, front to back
    };
    const std::vector<Fall> faelle = {
        {"jeder Satz der Reihe nach", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
        {"nur einige, die anderen alt", {2, 3, 7}, true},
        {"keiner", {}, true},
        {"über das alte Ende hinaus", {1, 4, 9, 12, 13}, true},
        {"weit hinter dem alten Ende", {10, 20}, true},
        {"zurück hinter den geschriebenen Block", {1, 2, 3, 4, 2, 8}, false},
        // Reads that move the block on, as recalculating all cases reads and writes.
        {"jeder gelesen, dann geschrieben", {-1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6, -7, 7, -8, 8, -9, 9, -10, 10}, true},
        {"nur gelesen", {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10}, true},
        {"einige gelesen, wenige geschrieben", {-1, -2, 2, -4, -5, -7, 7, -9, -10}, true},
        // Reads move the block only once a write changed the version: before, they read the old file.
        {"erst gelesen, dann geschrieben", {-1, -4, -7, 2, 8}, true},
        {"geschrieben, gelesen, dann hinter den Block geschrieben", {1, -4, -7, 2, 8}, false},
        {"weit voraus gelesen", {-9, 1, -2, 2, -10, 3}, true},
        {"gelesen und über das Ende hinaus geschrieben", {-8, 8, -9, -10, 12, -11}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tempordner ordner;
        {
            Satzdatei alt(ordner / "alt", 5);
            for (size_t n = 1; n <= 10; ++n) alt.schreiben(n, satzaus("alt" + std::to_string(n % 10) + "."));
        }
        // The old records, those written replaced, zero records up to the last one written.
        std::vector<std::string> erwartet;
        for (size_t n = 1; n <= 10; ++n) erwartet.push_back("alt" + std::to_string(n % 10) + ".");
        auto block = std::make_shared<Blockfassung>(ordner / "neu", ordner / "alt", 3 * 5);
        std::optional<Dateiabdruck> abdruck;
        {
            Satzdatei neu(ordner / "neu", 5);
            for (int schritt : f.saetze) {
                const auto n = static_cast<size_t>(std::abs(schritt));
                if (schritt < 0) {
                    // What was written so far, the old record or zeros behind both.
                    const auto satz = neu.lesen(n);
                    const std::string wert = n <= erwartet.size() ? erwartet[n - 1] : std::string(5, '\0');
                    EXPECT_EQ(std::string(reinterpret_cast<const char*>(satz.data()), satz.size()), wert) << "Satz " << n;
                    continue;
                }
                if (n > erwartet.size()) erwartet.resize(n, std::string(5, '\0'));
                erwartet[n - 1] = "neu" + std::to_string(n % 10) + "!";
                neu.schreiben(n, satzaus(erwartet[n - 1]));
            }
            // Read back before completion: from the disk, the block in memory and the old file.
            std::string gelesen;
            for (size_t n = 1; n <= erwartet.size(); ++n) {
                const auto satz = neu.lesen(n);
                gelesen.append(reinterpret_cast<const char*>(satz.data()), satz.size());
            }
            EXPECT_EQ(gelesen, std::accumulate(erwartet.begin(), erwartet.end(), std::string()));
            abdruck = block->abschliessen();
        }
        EXPECT_EQ(dateiinhalt(ordner / "neu"), std::accumulate(erwartet.begin(), erwartet.end(), std::string()));
        ASSERT_EQ(abdruck.has_value(), f.inreihe);
        if (abdruck) {
            EXPECT_EQ(*abdruck, dateiabdruck(ordner / "neu"));
        }
        EXPECT_FALSE(block->abschliessen().has_value());  // completed once only
    }
}

// A new version in blocks that no write changes is its old file: the operation that made it need
// not write it, and nothing is written to it. The first write that changes a byte (a record
// anywhere, or the length) makes it a version of its own that holds every byte: the old records
// before that write copied, those behind it as written. Every record is written, most with the
// bytes they had, as recalculating all cases writes a file it changes only here and there.
TEST(Blockfassung, NurEinGeaenderterSatzMachtEineNeueFassung) {
    struct Fall {
        const char* name;
        std::vector<size_t> geaendert;  // written with new bytes; records 1 to 10 else with their old ones
        size_t verlaengert;             // lengthened to this many records at the end (0: not)
        bool unveraendert;
    };
    const std::vector<Fall> faelle = {
        {"jeder Satz wie er war", {}, 0, true},
        {"auf die eigene Länge verlängert", {}, 10, true},
        {"der erste anders", {1}, 0, false},
        {"einer im zweiten Block anders", {6}, 0, false},
        {"der letzte anders", {10}, 0, false},
        {"hinter dem Ende geschrieben", {12}, 0, false},
        {"verlängert", {}, 11, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tempordner ordner;
        std::vector<std::string> erwartet;
        {
            Satzdatei alt(ordner / "alt", 5);
            for (size_t n = 1; n <= 10; ++n) {
                erwartet.push_back("alt" + std::to_string(n % 10) + ".");
                alt.schreiben(n, satzaus(erwartet.back()));
            }
        }
        auto block = std::make_shared<Blockfassung>(ordner / "neu", ordner / "alt", 3 * 5);
        int schreibaufrufe = 0;
        dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
            if (art == Dateiaufruf::schreiben && pfad == ordner / "neu") ++schreibaufrufe;
            return true;
        };
        {
            Satzdatei neu(ordner / "neu", 5);
            for (size_t n = 1; n <= 12; ++n) {
                if (std::ranges::find(f.geaendert, n) != f.geaendert.end()) {
                    if (n > erwartet.size()) erwartet.resize(n, std::string(5, '\0'));
                    erwartet[n - 1] = "neu" + std::to_string(n % 10) + "!";
                }
                if (n <= erwartet.size()) neu.schreiben(n, satzaus(erwartet[n - 1]));
            }
            if (f.verlaengert > 0) {
                neu.verlaengern(f.verlaengert);
                if (f.verlaengert > erwartet.size()) erwartet.resize(f.verlaengert, std::string(5, '\0'));
            }
            EXPECT_EQ(block->unveraendert(), f.unveraendert);
            if (f.unveraendert) {
                EXPECT_EQ(schreibaufrufe, 0);
            }
            std::string gelesen;
            for (size_t n = 1; n <= erwartet.size(); ++n) {
                const auto satz = neu.lesen(n);
                gelesen.append(reinterpret_cast<const char*>(satz.data()), satz.size());
            }
            EXPECT_EQ(gelesen, std::accumulate(erwartet.begin(), erwartet.end(), std::string()));
            block->abschliessen();
        }
        dateiaufrufpruefung = nullptr;
        EXPECT_FALSE(block->unveraendert());  // completed: a file of its own
        EXPECT_EQ(dateiinhalt(ordner / "neu"), std::accumulate(erwartet.begin(), erwartet.end(), std::string()));
    }
}

// A file an older installation left readable by others (0644, 0640) is its owner's alone once
// this program writes it, whichever way: a record in place, a whole new version renamed over it,
// a new version written in blocks, a copy.
TEST(Dateimodus, GeschriebeneDateienWerdenPrivat) {
    struct Weg {
        const char* name;
        std::function<void(const std::filesystem::path&, const std::filesystem::path&)> schreiben;
    };
    const std::vector<std::byte> satz = satzaus("abcd");
    const Weg wege[] = {
        {"Satz", [&](const std::filesystem::path& p, const std::filesystem::path&) { Satzdatei(p, 4).schreiben(2, satz); }},
        {"Ersetzung", [&](const std::filesystem::path& p, const std::filesystem::path&) { dateiersetzen(p, satz); }},
        {"Blockfassung",
         [&](const std::filesystem::path& p, const std::filesystem::path& neu) {
             auto b = std::make_shared<Blockfassung>(neu, p, 8);
             Satzdatei d(neu, 4);
             d.schreiben(1, satz);
             b->abschliessen();
         }},
        {"Kopie", [&](const std::filesystem::path& p, const std::filesystem::path& neu) { dateikopieren(p, neu); }},
    };
    for (const Weg& w : wege)
        for (const auto alt : {std::filesystem::perms(0644), std::filesystem::perms(0640)}) {
            Tempordner ordner;
            const auto pfad = ordner / "G2011I.1";
            const auto neu = ordner / "G2011I.1.neu";
            dateischreiben(pfad, "wxyzwxyz");
            std::filesystem::permissions(pfad, alt);
            w.schreiben(pfad, neu);
            const auto geschrieben = std::filesystem::exists(neu) ? neu : pfad;
            EXPECT_EQ(std::filesystem::status(geschrieben).permissions(), std::filesystem::perms(0600)) << w.name;
        }
}

// Two programs make run folders beside the same data at once, each clearing the leftovers of runs
// that no program holds: neither takes the other's folder for a leftover in the moment between
// making and locking it.
TEST(Laufordner, ZweiProgrammeNehmenSichKeinenOrdner) {
    Tempordner ordner;
    constexpr int laeufe = 3000;
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        int verloren = 0;
        for (int i = 0; i < laeufe; ++i) {
            Laufordner lauf(ordner.pfad(), ".laden2011");
            verloren += !std::filesystem::is_directory(lauf.pfad());
        }
        ::_exit(verloren == 0 ? 0 : 1);
    }
    ASSERT_GT(kind, 0);
    int verloren = 0;
    for (int i = 0; i < laeufe; ++i) {
        Laufordner lauf(ordner.pfad(), ".laden2011");
        verloren += !std::filesystem::is_directory(lauf.pfad());
    }
    int status = -1;
    ::waitpid(kind, &status, 0);
    EXPECT_EQ(verloren, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second program lost its folder";
}

TEST(Textsatz, LesenSchreibenUndZeilenumbruch) {
    Tempordner ordner;
    Satzdatei katalog(ordner / "MyText11.txt", textsatzlaenge);
    textsatzschreiben(katalog, 2, "Krankenkasse für Bäcker und Köche mit langem Namen");
    EXPECT_EQ(std::filesystem::file_size(ordner / "MyText11.txt"), 70u);
    EXPECT_EQ(textsatzlesen(katalog, 2), "Krankenkasse für Bäcker und Köche m");
    EXPECT_EQ(textsatzlesen(katalog, 1), "");
    EXPECT_EQ(textsatzlesen(katalog, 9), "");

    EXPECT_EQ(zeilenzerlegen("Sehr geehrte$Damen$"), (std::vector<std::string>{"Sehr geehrte", "Damen", ""}));
    EXPECT_EQ(zeilenzerlegen("eine Zeile"), (std::vector<std::string>{"eine Zeile"}));
    EXPECT_EQ(zeilenverbinden({"a", "b"}), "a$b");
}

// --- Files written in place are the folder's own: never written through a symbolic link or a
// second name, nor opened when they are no plain file. -------------------------------------------

// What stands under the name `G2011I.3` in the folder, made beside a file outside it.
struct Art {
    const char* name;
    std::function<void(const std::filesystem::path& name, const std::filesystem::path& draussen)> anlegen;
    const char* meldung;  // a piece of the clerk's message; nullptr: the folder's own plain file
};

const Art arten[] = {
    {"gewöhnliche Datei", [](const auto& name, const auto&) { dateischreiben(name, "abcdefgh"); }, nullptr},
    {"Verknüpfung nach draußen", [](const auto& name, const auto& draussen) { std::filesystem::create_symlink(draussen, name); },
     "ist eine Verknüpfung"},
    {"Verknüpfung ins Leere",
     [](const auto& name, const auto& draussen) { std::filesystem::create_symlink(draussen.parent_path() / "fehlt", name); },
     "ist eine Verknüpfung"},
    {"zweiter Name", [](const auto& name, const auto& draussen) { std::filesystem::create_hard_link(draussen, name); },
     "zweiten Namen"},
    // The old version a swap of whole files keeps under a second name beside it, in the folder.
    {"zweiter Name eines Tauschs",
     [](const auto& name, const auto&) {
         dateischreiben(name, "abcdefgh");
         std::filesystem::create_hard_link(name, name.string() + altfassungsendung);
     },
     nullptr},
    {"Ordner", [](const auto& name, const auto&) { std::filesystem::create_directory(name); }, "ein Ordner"},
    {"Pipe", [](const auto& name, const auto&) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }, "eine Pipe"},
};

class Eigenedatei : public ::testing::Test {
protected:
    Tempordner ordner, anderswo;
    std::filesystem::path name = ordner / "G2011I.3";
    std::filesystem::path draussen = anderswo / "fremd";
    void SetUp() override { dateischreiben(draussen, "FREMDES!"); }
    // Nothing outside the folder was written, created or cut.
    void draussenunberuehrt() const {
        EXPECT_EQ(dateiinhalt(draussen), "FREMDES!");
        EXPECT_FALSE(std::filesystem::exists(anderswo / "fehlt"));
    }
};

TEST_F(Eigenedatei, JedeArtUnterDemNamenBeimOeffnen) {
    for (const Art& art : arten) {
        SCOPED_TRACE(art.name);
        std::filesystem::remove_all(name);
        std::filesystem::remove(name.string() + altfassungsendung);
        art.anlegen(name, draussen);
        // The open routine itself, with the flags a copy uses: O_TRUNC would cut a second name.
        try {
            const int fd = eigenedateioeffnen(name, O_WRONLY | O_CREAT | O_TRUNC);
            EXPECT_EQ(art.meldung, nullptr);
            EXPECT_GE(fd, 0);
            if (fd >= 0) ::close(fd);
        } catch (const Verweisfehler& f) {
            ASSERT_NE(art.meldung, nullptr) << f.what();
            EXPECT_NE(std::string(f.what()).find(art.meldung), std::string::npos) << f.what();
            EXPECT_NE(std::string(f.what()).find(name.string()), std::string::npos) << f.what();
        }
        draussenunberuehrt();
        // A record file opened to be written: the same refusal, and nothing written.
        std::filesystem::remove_all(name);
        std::filesystem::remove(name.string() + altfassungsendung);
        art.anlegen(name, draussen);
        try {
            Satzdatei datei(name, 4);
            datei.schreiben(1, satzaus("neu!"));
            EXPECT_EQ(art.meldung, nullptr);
            EXPECT_EQ(dateiinhalt(name), "neu!efgh");
        } catch (const Verweisfehler& f) {
            ASSERT_NE(art.meldung, nullptr) << f.what();
            EXPECT_NE(std::string(f.what()).find(art.meldung), std::string::npos) << f.what();
        }
        draussenunberuehrt();
        // A copy over it: refused before a byte is written.
        std::filesystem::remove_all(name);
        std::filesystem::remove(name.string() + altfassungsendung);
        art.anlegen(name, draussen);
        dateischreiben(ordner / "quelle", "kopiert!");
        if (art.meldung)
            EXPECT_THROW(dateikopieren(ordner / "quelle", name), Verweisfehler);
        else
            EXPECT_NO_THROW(dateikopieren(ordner / "quelle", name));
        draussenunberuehrt();
    }
}

TEST_F(Eigenedatei, InstallierteTabellenWerdenAuchDurchEineVerknuepfungGelesen) {
    std::filesystem::create_symlink(draussen, name);
    Satzdatei datei;
    datei.lesendoeffnen(name, 4);
    EXPECT_EQ(datei.lesen(2), satzaus("DES!"));
}

// The name changed while the file was open: a link made to it or put in its place is found before
// the next write, which is then not made.
TEST_F(Eigenedatei, VerweisNachDemOeffnenVerhindertDasSchreiben) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&, const std::filesystem::path&)> verweisen;
        const char* meldung;
    } faelle[] = {
        {"zweiter Name draußen", [](const auto& name, const auto& draussen) {
             std::filesystem::remove(draussen);
             std::filesystem::create_hard_link(name, draussen);
         }, "zweiten Namen"},
        {"Verknüpfung an ihrer Stelle", [](const auto& name, const auto& draussen) {
             std::filesystem::rename(name, name.string() + ".alt");
             std::filesystem::create_symlink(draussen, name);
         }, "ist eine Verknüpfung"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove_all(name);
        std::filesystem::remove(name.string() + ".alt");
        dateischreiben(draussen, "FREMDES!");
        Satzdatei datei(name, 4);
        datei.schreiben(1, satzaus("alt1"));
        datei.schreiben(2, satzaus("alt2"));
        f.verweisen(name, draussen);
        const std::string vorher = dateiinhalt(draussen);
        dateienneupruefen();
        try {
            datei.schreiben(2, satzaus("neu2"));
            ADD_FAILURE() << "geschrieben";
        } catch (const Verweisfehler& fehler) {
            EXPECT_NE(std::string(fehler.what()).find(f.meldung), std::string::npos) << fehler.what();
        }
        EXPECT_THROW(datei.verlaengern(5), Verweisfehler);
        EXPECT_THROW(datei.eigenpruefen(), Verweisfehler);
        EXPECT_EQ(dateiinhalt(draussen), vorher);
        // Held writes are refused when the hold hands them out, before any journal or record.
        {
            Satzaufschub aufschub;
            datei.schreiben(1, satzaus("neu1"));
            EXPECT_THROW(aufschub.herausgeben(), Verweisfehler);
            EXPECT_FALSE(Satzaufschub::offen());
        }
        EXPECT_EQ(dateiinhalt(draussen), vorher);
    }
}

TEST_F(Eigenedatei, NeueFassungenEntstehenNieDurchEinenVerweis) {
    // A working version's name taken by a link: the new version is not created through it.
    std::filesystem::create_symlink(draussen, ordner / "G2011I.3.neu");
    EXPECT_THROW(std::make_shared<Blockfassung>(ordner / "G2011I.3.neu", name, 8), Dateifehler);
    draussenunberuehrt();
    // A file replaced whole puts a plain file in the link's place and leaves the link's target alone.
    std::filesystem::create_symlink(draussen, name);
    dateiersetzen(name, satzaus("ersetzt!"));
    EXPECT_FALSE(std::filesystem::is_symlink(name));
    EXPECT_EQ(dateiinhalt(name), "ersetzt!");
    draussenunberuehrt();
}

}  // namespace
}  // namespace soldara
