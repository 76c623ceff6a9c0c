#pragma once
// The assembled program with a page of the yearly parameters open on the panel, and what a user
// does there: clicks on buttons and cells, keys typed into the grid. The stored bytes are read
// back from the user folder's files.

#include <initializer_list>
#include <string>
#include <utility>

#include "common/arbeitsstand.h"
#include "common/jahresvorgaben.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "programmfixture.h"

namespace soldara::test {

// A text typed into a grid cell that its page must refuse: a part of the message the user reads
// and what the cell shows afterwards.
struct Falschezelle {
    int zeile, spalte;
    const char* tasten;
    const char* meldung;
    const char* zeigt;
};

class Parameterseitentest : public Programmtest {
protected:
    static void seiteoeffnen(int seite) {
        seitencode = seite;
        tablettseitezeigen();
    }
    static Formular& tf() { return tablett(); }
    static Steuerelement& feld(const char* name, int index = -1) { return tablett().steuer(name, index); }
    static Steuerelement& gitterfeld() { return tablett().steuer("MSFlexGrid1"); }
    static Gitter& gitter() { return gitterfeld().gitter(); }
    static std::string zelle(int z, int s) { return gitter().textmatrix(z, s); }

    // What the user does, through the pool's handlers.
    static void klick(const char* name, int index = -1) { feld(name, index).klicken(); }
    // A click on a cell: it becomes the current cell (EnterCell when it was another), then Click.
    static void zellklick(int z, int s) { gitterfeld().zelleklicken(z, s); }
    // The current cell moves without a click (as the arrow keys move it).
    static void zellegehen(int z, int s) { gitter().zellewaehlen(z, s); }
    // Keys typed into the grid; "\n" is Enter.
    static void tippen(const std::string& text) {
        for (char c : text) {
            if (c == '\n') gitterfeld().tastedruecken(taste::eingabe);
            else gitterfeld().tippen(std::string(1, c));
        }
    }
    static void rueck(int n = 1) {
        for (int i = 0; i < n; ++i) gitterfeld().tastedruecken(taste::rueck);
    }
    // Backspace until the current cell is empty, then the text and Enter.
    static void eingeben(const std::string& text) {
        rueck(static_cast<int>(gitter().text().size()));
        tippen(text + "\n");
    }
    // Each bad text typed into its cell (clicked, emptied with Backspace) and stored with the
    // page's button `knopf`: the page must refuse it with its message, show `zeigt` in the cell and
    // keep the cell current. `pruefen(f)` checks what else must have stayed.
    template <typename Pruefen>
    void beimspeichernabgelehnt(std::initializer_list<Falschezelle> falsche, const char* knopf, Pruefen pruefen) {
        for (const Falschezelle& f : falsche) {
            zellklick(f.zeile, f.spalte);
            rueck(10);
            tippen(f.tasten);
            dialogskript().antworten(Antwort::ok, f.meldung);
            klick(knopf);
            EXPECT_EQ(dialogskript().offen(), 0u) << f.tasten;
            EXPECT_EQ(zelle(f.zeile, f.spalte), f.zeigt) << f.tasten;
            EXPECT_EQ(gitter().zeile(), f.zeile) << f.tasten;
            EXPECT_EQ(gitter().spalte(), f.spalte) << f.tasten;
            pruefen(f);
        }
    }
    static void listewaehlen(int index, int eintrag) { feld("combo", index).listenindexsetzen(eintrag); }

    // Bytes of the user folder's files.
    std::string dateibytes(const std::string& name) const { return dateiinhalt(benutzer() / name); }
    // `n` bytes at `offset` of the year's record of the yearly settings.
    std::string jahresbytes(size_t offset, size_t n) const {
        const std::string inhalt = dateibytes("soldara11.vee");
        const size_t anfang = static_cast<size_t>(arbeitsjahr - jahresvorgabenersterjahr - 1) * jahresvorgabenlaenge + offset;
        return inhalt.size() >= anfang + n ? inhalt.substr(anfang, n) : std::string();
    }
    static std::string i16(int wert) {
        return std::string{static_cast<char>(wert & 0xFF), static_cast<char>((wert >> 8) & 0xFF)};
    }
    static int liesi16(const std::string& b, size_t o = 0) {
        return static_cast<int16_t>(static_cast<uint8_t>(b[o]) | (static_cast<uint8_t>(b[o + 1]) << 8));
    }
};

}  // namespace soldara::test
