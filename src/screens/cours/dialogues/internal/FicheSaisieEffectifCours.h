#pragma once
// TFicheSaisieEffectifCours: the head-count of a course, in a value panel whose in-place number
// editor (0 to 99999) opens as soon as the dialog shows.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheSaisieEnPlace.h"

#include <cstdint>

namespace orv {

class TFicheSaisieEffectifCours : public TFicheSaisieEnPlace
{
public:
    explicit TFicheSaisieEffectifCours(QWidget* AParent = nullptr);

    // "-" for 0.
    static QString TexteEffectif(int32_t AEffectif);

    QLabel* MsgAide = nullptr;
    int32_t EffectifSaisi = 0;

protected:
    void AfficherValeur() override;
    void SaisirValeur() override;
};

} // namespace orv
