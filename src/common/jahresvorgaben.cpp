#include "common/jahresvorgaben.h"

#include "common/satzkodierung.h"

namespace soldara {

namespace {

// The codec walks the fields in order; at each block it checks that it stands where the layout
// says, so that a miscounted field shows as a fault at once instead of shifting every later value.
template <typename Satzcodec>
void stelle(const Satzcodec& codec, size_t offset) {
    if (codec.position() != offset)
        throw Satzlayoutfehler("Jahresvorgaben: Feld bei " + std::to_string(codec.position()) + " statt " +
                               std::to_string(offset));
}

template <typename Satzcodec, typename Satz>
void felder(Satzcodec& c, Satz& s) {
    auto i16 = [&c](auto& wert) { c.i16(wert); };
    auto alle16 = [&c](auto& feld) { for (auto& w : feld) c.i16(w); };
    auto allefk = [&c](auto& feld) { for (auto& w : feld) c.festkomma(w); };
    alle16(s.kvsaetze);
    stelle(c, 3360);
    allefk(s.halbsaetze);
    stelle(c, 3384);
    i16(s.mitgefuehrtwert);
    alle16(s.mitgefuehrttabelle1);
    stelle(c, 3458);
    alle16(s.mitgefuehrttabelle2);
    alle16(s.mitgefuehrttabelle3);
    stelle(c, 3566);
    alle16(s.mitgefuehrttabelle4);
    i16(s.mitgefuehrtschalter);
    stelle(c, 3604);
    allefk(s.grenzpaare);
    stelle(c, 3700);
    for (auto& w : s.atvjahreswerte) c.i32(w);
    stelle(c, 3740);
    allefk(s.zvkvorgabewerte);
    stelle(c, 3780);
    allefk(s.dienstverhaeltnisprozente);
    stelle(c, 4388);
    alle16(s.zuschlagsvorgaben);
    alle16(s.zuschlagsvorgabeflags);
    stelle(c, 4556);
    c.festkomma(s.beamtenmultiplikator);
    c.festkomma(s.beamtenmultiplikatorab);
    c.festkomma(s.angestelltenmultiplikator);
    c.festkomma(s.angestelltenmultiplikatorab);
    c.bytes(s.frei4588);
    stelle(c, 4620);
    c.i32(s.atzaufstockungangestellte);
    c.i32(s.atzaufstockungbeamte);
    for (auto& w : s.farbtabelle) c.i32(w);
    stelle(c, 4700);
    i16(s.zvksvevnichterfuellt);
    i16(s.frei4702);
    alle16(s.kindergeldsummen);
    stelle(c, 4716);
    c.festkomma(s.zvksanierungsgeldsatz);
    c.festkomma(s.zvkpauschalierungsbetrag);
    c.bytes(s.frei4732);
    stelle(c, 4748);
    c.f32(s.kvzusatzsatz);
    c.f32(s.pvzusatzsatz);
    for (auto& t : s.sachbezugsregeln) c.text(t, 6);
    stelle(c, 4852);
    for (auto& t : s.einbehaltsregeln) c.text(t, 6);
    stelle(c, 5158);
    alle16(s.wochenarbeitszeit);
    stelle(c, 5614);
    alle16(s.versorgungssaetze);
    stelle(c, 5652);
    c.bytes(s.frei5652);
    c.fertig();
}

// Adapters that give the writer and the reader the same call shape: the writer takes the value,
// the reader stores into it.
struct Schreiber {
    Satzschreiber w;
    size_t position() const { return w.position(); }
    void i16(int16_t v) { w.i16(v); }
    void i32(int32_t v) { w.i32(v); }
    void f32(float v) { w.f32(v); }
    void festkomma(Festkomma v) { w.festkomma(v); }
    void text(const std::string& t, size_t breite) { w.text(t, breite); }
    template <size_t N> void bytes(const std::array<std::byte, N>& b) { w.bytes(b); }
    void fertig() const { w.fertig(); }
};

struct Leser {
    Satzleser r;
    size_t position() const { return r.position(); }
    void i16(int16_t& v) { v = r.i16(); }
    void i32(int32_t& v) { v = r.i32(); }
    void f32(float& v) { v = r.f32(); }
    void festkomma(Festkomma& v) { v = r.festkomma(); }
    void text(std::string& t, size_t breite) { t = r.text(breite); }
    template <size_t N> void bytes(std::array<std::byte, N>& b) { r.bytes(b); }
    void fertig() const { r.fertig(); }
};

}  // namespace

std::array<std::byte, jahresvorgabenlaenge> jahresvorgabenkodieren(const Jahresvorgaben& satz) {
    std::array<std::byte, jahresvorgabenlaenge> puffer{};
    Schreiber s{Satzschreiber(puffer)};
    felder(s, satz);
    return puffer;
}

Jahresvorgaben jahresvorgabendekodieren(std::span<const std::byte> daten) {
    if (daten.size() != jahresvorgabenlaenge)
        throw Satzlayoutfehler("Jahresvorgaben: " + std::to_string(daten.size()) + " Bytes statt 5674");
    Jahresvorgaben satz;
    Leser l{Satzleser(daten)};
    felder(l, satz);
    return satz;
}

}  // namespace soldara
