#pragma once
// The colour scheme of the main window: the year presets on `Farbtabelle` and the painting of
// `form1` from it, segment by segment. Entries 0 to 16 colour the seventeen window segments (the
// sheet's areas, the level and month bands, the two backgrounds, the option box of each half),
// entry 17 is the border style of the area panels (0 flat, 1 raised, 2 flat with outline,
// 3 raised with outline). The table is stored with the year's settings record: every write of that
// record takes the table as it stands.

namespace soldara {

// The preset of `jahr` (2008 to 2012) over `Farbtabelle`; other years change nothing. Nothing is
// applied or saved. 2010's preset leaves entries 13 and 15 as they are.
void farbschemaladen(int jahr);
void farbschema2008laden();
void farbschema2009laden();
void farbschema2010laden();
void farbschema2011laden();
void farbschema2012laden();

// Copies `Farbtabelle` into the working year's settings record in memory (not to the file).
void farbtabellevormerken();

// Paints the whole window: segments 0 to 16 in order, then the border style. Also marks some
// amount cells editable by their row's option, as the segments' rules say.
void farbenanwenden();
// One segment 0 to 16; another number changes nothing.
void segmentfaerben(int segment);
// Entry 17 on the area panels 0 to 10; a value outside 0 to 3 changes nothing.
void rahmenartanwenden();

}  // namespace soldara
