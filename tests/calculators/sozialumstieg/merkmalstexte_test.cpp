/*
 * Checks texts kept as fixed-length records in one file, and the lookups that decide which records
 * a group shows. The editor test works on a real file in a temporary folder, while the list and
 * note tests pass in a reader function, so their results show which record numbers were requested.
 * Numbers saved by a click must lead back to the same list position and record when a case is
 * reopened.
 */
#include "calculators/sozialumstieg/merkmalstexte.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "testhilfe/tempordner.h"
#include "common/arbeitsstand.h"

namespace soldara {
namespace {

// Every record reads "R<n>", so a list shows which records it took.
std::string satzname(int n) { return "R" + std::to_string(n); }

// A record has 450 bytes, one per character, filled up with spaces that decoding removes again.
// The long text has 451 characters but 453 bytes in UTF-8; only its last ö is dropped, so the cut
// must come after the conversion to single bytes.
TEST(Merkmalstexte, KodierungAufFestenSatz) {
    const auto daten = merkmalstextkodieren("Ärztin $ Ü");
    EXPECT_EQ(daten[0], std::byte{0xC4});
    EXPECT_EQ(daten[9], std::byte{0xDC});
    EXPECT_EQ(daten[10], std::byte{' '});
    EXPECT_EQ(daten[449], std::byte{' '});
    EXPECT_EQ(merkmalstextdekodieren(daten), "Ärztin $ Ü");
    // A longer text is cut to the record, counting characters.
    const std::string lang = std::string(449, 'a') + "öö";
    EXPECT_EQ(merkmalstextdekodieren(merkmalstextkodieren(lang)), std::string(449, 'a') + "ö");
}

TEST(Merkmalstexte, EditorSpeichertBeimBlaetternUndSchliessen) {
    test::Tempordner ordner;
    // The data path is shared by the whole program and is put back in the last line. The checks
    // here are all EXPECT, which carry on after a failure; a failed ASSERT would return before the
    // path is restored.
    const std::string alterpfad = datenpfad;
    datenpfad = ordner.pfad().string() + "/";
    std::filesystem::create_directories(ordner / "Texte");
    // Reading a missing file leaves none behind.
    EXPECT_EQ(merkmalstextlesen(5), "");
    EXPECT_FALSE(std::filesystem::exists(merkmalsdateipfad()));

    merkmalstextschreiben(5, "S 4, Fallgruppe 3");
    Merkmalseditor editor;
    EXPECT_EQ(editor.oeffnen(), "");
    // Paging first stores the given text in the record being left, then returns the text of the
    // target. The editor opens on record 1, so "erster Satz" goes there although 5 is requested.
    EXPECT_EQ(editor.blaettern(5, "erster Satz"), "S 4, Fallgruppe 3");
    EXPECT_EQ(editor.blaettern(6, "geändert 5"), "");
    EXPECT_EQ(editor.blaettern(5, "geändert 6"), "geändert 5");
    editor.blaettern(6, "geändert 5");
    // Closing keeps what is on screen, too.
    editor.schliessen("zuletzt 6");
    EXPECT_EQ(merkmalstextlesen(1), "erster Satz");
    EXPECT_EQ(merkmalstextlesen(6), "zuletzt 6");
    // Records lie back to back without a header, so the highest one written, 6, sets the file
    // size.
    EXPECT_EQ(std::filesystem::file_size(merkmalsdateipfad()), 6u * merkmalstextlaenge);
    // A number below the first record leads to record 1.
    EXPECT_EQ(editor.blaettern(0, "zuletzt 6"), "erster Satz");
    EXPECT_EQ(editor.satznummer(), 1);
    EXPECT_EQ(merkmalsresttext("  abc  "), "übrig 447");
    datenpfad = alterpfad;
}

// Position counts from 1 within the group's list, and the record need not equal the number: in
// group 10, number 13 is fifth and reads record 86. Position 0 marks rows where nothing may be
// found.
TEST(Fallgruppen, NummernUndSaetze) {
    struct {
        int gruppeS, nummer;
        int position, satz;
    } faelle[] = {
        {10, 9, 1, 9},   {10, 12, 4, 12}, {10, 13, 5, 86}, {10, 14, 0, 0}, {14, 3, 1, 2},  {14, 4, 2, 3},
        {14, 5, 3, 85},  {14, 2, 0, 0},   {4, 26, 1, 26},  {4, 27, 0, 0},  {9, 13, 1, 13}, {16, 84, 1, 84},
        {0, 46, 2, 46},  {3, 34, 7, 34},  {15, 1, 1, 1},   {17, 1, 0, 0},
    };
    for (auto f : faelle) {
        const auto fund = fallgruppesuchen(f.gruppeS, f.nummer);
        if (f.position == 0) {
            EXPECT_FALSE(fund) << f.gruppeS << "/" << f.nummer;
            continue;
        }
        ASSERT_TRUE(fund) << f.gruppeS << "/" << f.nummer;
        EXPECT_EQ(fund->position, f.position) << f.gruppeS << "/" << f.nummer;
        EXPECT_EQ(fund->satz, f.satz) << f.gruppeS << "/" << f.nummer;
    }
}

TEST(Fallgruppen, KlickUndWiederherstellungTreffenDieselbeFallgruppe) {
    // Every text of every list: the number a click saves finds the same text again on reopening.
    for (int g = 0; g <= 16; ++g) {
        const auto liste = fallgruppenliste(g);
        // A joined list shows its records as one text, so it has one clickable entry, identified
        // by its first record.
        const int anzahl = liste.verbunden ? 1 : static_cast<int>(liste.saetze.size());
        for (int p = 0; p < anzahl; ++p) {
            const auto wahl = fallgruppeklicken(g, p);
            const auto fund = fallgruppesuchen(g, wahl.fallgruppennummer);
            ASSERT_TRUE(fund) << g << "/" << p;
            EXPECT_EQ(fund->position, wahl.fallgruppenposition);
            EXPECT_EQ(fund->satz, liste.saetze[size_t(p)]);
        }
    }
    EXPECT_EQ(fallgruppeklicken(10, 4).fallgruppennummer, 13);
    EXPECT_EQ(fallgruppenlistentitel(10), "Fallgruppen der Entgeltgruppe S 8");
}

TEST(Fallgruppen, TexteDerListeUndDesWiederhergestelltenFalls) {
    std::map<int, std::string> saetze{{26, "  Erster Teil  "}, {27, " zweiter Teil"}};
    // Asking count first keeps the lookup from inserting empty entries into the map.
    auto lesen = [&](int n) { return saetze.count(n) ? saetze[n] : satzname(n); };
    EXPECT_EQ(fallgruppentexte(10, lesen), (std::vector<std::string>{"R9", "R10", "R11", "R12", "R86"}));
    EXPECT_EQ(fallgruppentexte(14, lesen), (std::vector<std::string>{"R2", "R3", "R85"}));
    EXPECT_EQ(fallgruppentexte(4, lesen), (std::vector<std::string>{"Erster Teil zweiter Teil"}));
    // A saved number shows the text the user chose, found through its group's list.
    EXPECT_EQ(fallgruppentext(10, 13, lesen), "R86");
    // Number 3 is the first entry of group 14, which is record 2; reading record 3 directly would
    // show the neighbouring text.
    EXPECT_EQ(fallgruppentext(14, 3, lesen), "R2");
    EXPECT_EQ(fallgruppentext(14, 5, lesen), "R85");
    EXPECT_EQ(fallgruppentext(4, 26, lesen), "Erster Teil zweiter Teil");
    EXPECT_EQ(fallgruppentext(9, 13, lesen), "R13");
    // A number outside the list (a damaged record) reads its own record; 0 reads the first.
    EXPECT_EQ(fallgruppentext(10, 40, lesen), "R40");
    EXPECT_EQ(fallgruppentext(10, 0, lesen), "R1");
    // The limit of 390 characters applies without the outer spaces: this text is 392 long and
    // still gets size 10.
    EXPECT_EQ(merkmalsschriftgroesse(" " + std::string(390, 'x') + " "), 10);
    EXPECT_EQ(merkmalsschriftgroesse(std::string(391, 'x')), 8);
}

// The second argument narrows the range for old group 6 from 3 to 11 down to 9 to 10, but leaves
// group 7 unchanged. A preset other than -1 lies within its range.
TEST(Fallgruppen, ZulaessigeSGruppen) {
    struct {
        int altgruppe, s8, von, bis, vor;
    } faelle[] = {
        {3, 0, 0, 2, 0},   {4, 0, 0, 2, 1},   {5, 0, 1, 4, -1},  {6, 0, 3, 11, -1},  {6, 1, 9, 10, -1},
        {7, 0, 9, 13, -1}, {7, 1, 9, 13, -1}, {8, 0, 10, 13, -1}, {9, 0, 11, 14, -1}, {10, 0, 12, 15, 14},
        {11, 0, 14, 16, 15}, {12, 0, 14, 16, 15}, {13, 0, 14, 16, 16},
    };
    for (auto f : faelle) {
        const auto b = sgruppenbereich(f.altgruppe, f.s8);
        EXPECT_EQ(b.von, f.von) << f.altgruppe;
        EXPECT_EQ(b.bis, f.bis) << f.altgruppe;
        EXPECT_EQ(b.voreinstellung, f.vor) << f.altgruppe;
    }
    // An upper bound below the lower one means that no group is allowed.
    EXPECT_LT(sgruppenbereich(2, 0).bis, sgruppenbereich(2, 0).von);
}

TEST(Protokollnotizen, EinzelneUndVerbundeneSaetze) {
    auto lesen = [](int n) { return n == 64 ? std::string() : "  " + satzname(n) + "  "; };
    auto p = protokollnotizbilden(1, lesen);
    // Joined records are trimmed and put together without a separator, whereas single records keep
    // their spaces. The slots are not the number of records: three records here take four slots,
    // and the hidden entries 1 to 3 make room for the long text.
    EXPECT_EQ(p.texte[0], "R47R48R49");
    EXPECT_EQ(p.slots, 4);
    EXPECT_FALSE(p.sichtbar[1] || p.sichtbar[2] || p.sichtbar[3]);
    EXPECT_TRUE(p.sichtbar[4]);
    p = protokollnotizbilden(6, lesen);
    EXPECT_EQ(p.slots, 1);
    EXPECT_EQ(p.texte[0], "  R61  ");
    EXPECT_EQ(p.texte[6], "  R67  ");
    EXPECT_TRUE(p.grau[1]);
    // Entries 1 and 5 are grey, but entry 3 between them is not, because an empty text gets no
    // grey.
    EXPECT_FALSE(p.grau[3]);  // record 64 is empty
    EXPECT_TRUE(p.grau[5]);
    EXPECT_FALSE(p.grau[0] || p.grau[2] || p.grau[4] || p.grau[6]);
    p = protokollnotizbilden(12, lesen);
    EXPECT_EQ(p.texte[0], "  R80  ");
    EXPECT_EQ(p.slots, 2);
    EXPECT_FALSE(p.sichtbar[1]);
    p = protokollnotizbilden(9, lesen);
    EXPECT_EQ(p.texte[0], "R71R72");
    EXPECT_EQ(p.slots, 3);
    EXPECT_EQ(protokollnotizbilden(13, lesen).texte[0], "");
}

}  // namespace
}  // namespace soldara
