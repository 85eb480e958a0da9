#pragma once
// The alert sound of the pending-order and payment notices.
#include <QByteArray>

// Plays a WAV held in memory without waiting for it; an empty one plays nothing. The sound is
// handed to the player once, through a private temporary file that lives as long as the program.
void SesCal(const QByteArray& wav);
