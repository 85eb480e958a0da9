#pragma once
// The demo database of the embedded stand-in: made on first use, while the wait window shows.
class TProperties;
class TfrmPreloader;

// When the program runs on the stand-in and its file is missing or was made by an older build,
// writes the demo database (20 000 products, 200 customers). Throws db::DbError when it cannot be written.
void DemoVeritabaniHazirla(const TProperties& props, TfrmPreloader* bekle);
