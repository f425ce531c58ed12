#pragma once
// The creation row's pictures, shared by the painting and the named columns' cell drawing.

#include "controls/listes/TypesListe.h"

class QImage;

namespace orv {

// The plus picture for cbPlus; else the left or the right indicator.
const QImage& ImageCreationListe(TCreateBitmap AGenre, bool ADroite);

} // namespace orv
