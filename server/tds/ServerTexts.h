#pragma once
// The few SQL Server texts of the client that the stand-in's rewrite cannot translate (string
// concatenation with `+`, the server's connection views): the TDS server swaps each for the
// stand-in's own text. Over the in-process route the catalogue hands the stand-in text over
// directly. A parameter in a text is written %P and matches any parameter name.
#include <QString>

namespace standin::tds {

// `text` with every known server piece replaced; `changed` tells whether any was.
QString withStandinPieces(const QString& text, bool* changed);

}  // namespace standin::tds
