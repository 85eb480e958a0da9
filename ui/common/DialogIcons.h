#pragma once
// The pictures of the message and question windows, drawn rather than loaded so that they
// are crisp at any size and need no image files.
#include <QPixmap>

enum class DialogIcon { Olumlu, Dikkat, Uyari, Soru, Kopyala };

QPixmap dialogIcon(DialogIcon which, int size);
