#pragma once
// How long a list's cell hints stay shown. A list shows them for the platform's time for the
// text, unless its screen asks otherwise: the programmes screen, whose hints (contents,
// descriptions, documents) are read at length, keeps them until the pointer leaves.
//
//   DefinirDureeHintListe(*liste, DureeHintPermanente);

#include <cstdint>

class QWidget;

namespace orv {

// Milliseconds; an hour stands for "until the pointer leaves" (the platform's timers take no
// longer). -1: the platform's time for the text.
inline constexpr int32_t DureeHintPermanente = 3600000;
inline constexpr int32_t DureeHintParDefaut = -1;

// AListe: the skinned list (its widget); kept as one of its properties.
void DefinirDureeHintListe(QWidget& AListe, int32_t ADuree);
int32_t DureeHintListe(const QWidget& AListe);

} // namespace orv
