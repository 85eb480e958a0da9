#pragma once
// Names for assistive technology. A screen reader names a control by its text, its accessible name
// or the label that is its buddy. Many of the program's controls have none of these: picture-only
// buttons carry their meaning in a tooltip, and a caption label stands beside its box in a row
// without being tied to it. This ties them up once a window or page shows.
class QWidget;

// Gives every picture-only button under `kok` its tooltip as its name, and makes a caption label
// that stands just before a box in the same row (a box or grid layout) that box's buddy. What was
// named or tied already is left as it is.
void ErisimAdlariniTamamla(QWidget* kok);
