#pragma once
// TPatienceCompteur: the plain waiting form with a countdown: the text, the logo and the count
// of passes left, repainted at once when it is a multiple of the refresh step.

#include "runtime/patience/Patience2.h"

#include <cstdint>

namespace orv {

class TPatienceCompteur : public TPatience2
{
public:
    TPatienceCompteur(QWidget* AOwner, const QString& AText);

    // Shows the value and repaints the counter at once.
    void SetValCompteur(uint32_t AValeur);
    uint32_t ValCompteur() const { return FValCompteur; }
    // 0 is ignored.
    void SetPasRafraichissement(uint32_t APas);
    // Nothing at 0; otherwise one less, repainted when a multiple of the refresh step.
    void DecrementerCompteur();
    // Shows the value, repainted at once when it is a multiple of the refresh step.
    void MontrerCompte(uint32_t AValeur);

    QLabel* Compteur() const { return FCompteur; }
    // How many times the counter was repainted at once.
    int NombreRepeints() const { return FNombreRepeints; }

private:
    void RepeindreCompteur();

    QLabel* FCompteur;
    uint32_t FValCompteur = 0;
    uint32_t FPasRafraichissement = 10;
    int FNombreRepeints = 0;
};

} // namespace orv
