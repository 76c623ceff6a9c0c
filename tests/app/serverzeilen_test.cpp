// The office servers on the administrator page of the user areas, clicked as the administrator
// clicks them: a chosen network folder shows in its line at once, and the page stays in
// administrator mode for the next one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/benutzerregister.h"

namespace soldara {
namespace {

class Serverzeilen : public test::Programmtest {
protected:
    static Steuerelement& feld(const char* name, int index = -1) { return tablett().steuer(name, index); }
    static void adminanmelden() {
        seitencode = 207;
        tablettseitezeigen();
        for (int mal = 0; mal < 2; ++mal) {
            Steuerelement& admin = feld("Text", 0);
            admin.fokussetzen();
            admin.textsetzen("Chef2011");
            admin.tastedruecken(taste::eingabe);
        }
    }
};

TEST_F(Serverzeilen, GewaehlterOrdnerStehtSofortInDerZeile) {
    adminanmelden();
    ASSERT_EQ(seitencode, 209);
    // Two program folders on the network (a registry stands in each), named as the network
    // neighbourhood names them.
    struct Fall {
        int k;
        std::string ordner;
    };
    std::vector<Fall> faelle;
    for (int k : {3, 5}) {
        const auto server = ordner.pfad() / ("server" + std::to_string(k));
        std::filesystem::create_directories(server);
        test::dateischreiben(server / "soldara11.sr", "");
        faelle.push_back({k, "/" + server.string()});
    }
    for (const Fall& f : faelle) {
        feld("Check", f.k).klicken();
        ASSERT_EQ(feld("Check", f.k).wert(), 1) << f.k;
        dialogskript().ordner(std::string(f.ordner));
        feld("zeile", 12 + f.k).klicken();
        EXPECT_EQ(dialogskript().offen(), 0u) << f.k;
        ASSERT_TRUE(formulargeladen("Tablett")) << f.k;
        EXPECT_EQ(seitencode, 209) << f.k;
        EXPECT_TRUE(feld("zeile", 12 + f.k).sichtbar()) << f.k;
        EXPECT_EQ(feld("zeile", 12 + f.k).beschriftung(), f.ordner) << f.k;
        EXPECT_EQ(feld("Check", f.k).wert(), 1) << f.k;
        EXPECT_TRUE(feld("Check", f.k).sichtbar()) << f.k;
        EXPECT_EQ(trimmen(registersatzlesen(ersterserversatz + f.k).pfad), f.ordner) << f.k;
        EXPECT_EQ(trimmen(registersatzlesen(ersterserversatz + f.k).bezeichnung), "1") << f.k;
    }
    // The first server's line kept its folder through the second's choice, and each server got
    // the registry.
    EXPECT_EQ(feld("zeile", 15).beschriftung(), faelle[0].ordner);
    EXPECT_GT(std::filesystem::file_size(ordner.pfad() / "server3" / "soldara11.sr"), 0u);

    // A local folder is refused: the line keeps the folder stored before.
    dialogskript().ordner(std::string("/srv/soldara")).antworten(Antwort::ok, "in der Netzwerkumgebung");
    feld("zeile", 15).klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(feld("zeile", 15).beschriftung(), faelle[0].ordner);
    EXPECT_EQ(trimmen(registersatzlesen(ersterserversatz + 3).pfad), faelle[0].ordner);
    EXPECT_EQ(seitencode, 209);
}

// The administrator page as the main window first opens it: every shown control lies inside the
// panel (or its notice box), and no label, field or button lies over another. The tenth server
// line reached below the panel, and the notice's sentence lay over its caption in a box too small
// for either.
TEST_F(Serverzeilen, AdministratorseiteLiegtGanzImTablett) {
    adminanmelden();
    ASSERT_EQ(seitencode, 209);
    Formular& f = tablett();
    std::vector<Steuerelement*> gezeigt;
    for (Steuerelement* s : f.steuerelemente())
        if (s->tatsaechlichsichtbar() && s->breite() > 0 && s->hoehe() > 0) gezeigt.push_back(s);
    const auto name = [](const Steuerelement& s) {
        return s.index() >= 0 ? s.name() + "(" + std::to_string(s.index()) + ")" : s.name();
    };
    for (Steuerelement* s : gezeigt) {
        const int32_t breite = s->behaelter() ? s->behaelter()->breite() : f.innenbreite();
        const int32_t hoehe = s->behaelter() ? s->behaelter()->hoehe() : f.innenhoehe();
        EXPECT_TRUE(s->links() >= 0 && s->oben() >= 0 && s->links() + s->breite() <= breite && s->oben() + s->hoehe() <= hoehe)
            << name(*s) << " " << s->links() << "," << s->oben() << " " << s->breite() << "x" << s->hoehe() << " in "
            << breite << "x" << hoehe;
    }
    for (size_t i = 0; i < gezeigt.size(); ++i)
        for (size_t j = i + 1; j < gezeigt.size(); ++j) {
            const Steuerelement& a = *gezeigt[i];
            const Steuerelement& b = *gezeigt[j];
            if (a.behaelter() != b.behaelter() || a.art() == Steuerart::tafel || b.art() == Steuerart::tafel) continue;
            const int32_t x = std::min(a.links() + a.breite(), b.links() + b.breite()) - std::max(a.links(), b.links());
            const int32_t y = std::min(a.oben() + a.hoehe(), b.oben() + b.hoehe()) - std::max(a.oben(), b.oben());
            // Two pixels of touching borders are a shared frame line (the lists' own height).
            EXPECT_FALSE(x > 30 && y > 30) << name(a) << " liegt über " << name(b);
        }
    // The notice box itself stays clear of the lists above and of the heading below it.
    const Steuerelement& kasten = f.steuer("Adminmodus");
    EXPECT_TRUE(kasten.tatsaechlichsichtbar());
    for (const Steuerelement* s : {&f.steuer("combo", 9), &f.steuer("zeile", 1)}) {
        const bool getrennt = s->oben() + s->hoehe() <= kasten.oben() || kasten.oben() + kasten.hoehe() <= s->oben() ||
                              s->links() >= kasten.links() + kasten.breite();
        EXPECT_TRUE(getrennt) << name(*s);
    }
}

}  // namespace
}  // namespace soldara
