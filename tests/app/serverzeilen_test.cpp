// The office servers on the administrator page of the user areas, clicked as the administrator
// clicks them: a chosen network folder shows in its line at once, and the page stays in
// administrator mode for the next one.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace soldara
