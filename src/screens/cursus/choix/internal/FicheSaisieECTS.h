#pragma once
// TFicheSaisieECTS: ECTS credits in a value panel whose in-place editor (0 to 99, one decimal)
// opens as soon as the dialog shows.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheSaisieEnPlace.h"

namespace orv {

class TFicheSaisieECTS : public TFicheSaisieEnPlace
{
public:
    explicit TFicheSaisieECTS(QWidget* AParent = nullptr);

    // The credits as the panel shows them.
    static QString TexteECTS(double AECTS);

    QLabel* MsgAide = nullptr;
    double ECTSSaisi = 0;

protected:
    void AfficherValeur() override;
    void SaisirValeur() override;
};

} // namespace orv
