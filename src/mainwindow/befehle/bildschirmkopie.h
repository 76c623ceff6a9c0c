#pragma once
// The screen hard copy: the main window's sheet of the current case and month (or year) printed
// as one landscape picture page with a letter-style title block, in colour or in black and white.
// The window is prepared for the print (input and navigation controls hidden, the two halves
// fitted to the left one, the title panel shown) under a redraw freeze and afterwards given back
// every property the copy changed; the user's colour table survives the black-and-white copy, and
// the printer keeps its orientation and font.

#include <string>
#include <string_view>

namespace soldara {

class Formular;

// The colour copy.
void bildschirmausdrucken();
// The black-and-white copy: white areas with black outlines, then the colour copy's steps.
void bildschirmschwarzweissausdrucken();

// The title panel `Abereich`(13) with its labels, hidden until a copy shows it (part of the main
// window's design).
void kopiertitelanlegen(Formular& f);

// The closing text of the settings as the caption of `Label29`: each "$" a line break, every
// piece after a carriage return, a last piece of blanks dropped.
std::string schlusstextzeilen(std::string_view schlusstext);

}  // namespace soldara
