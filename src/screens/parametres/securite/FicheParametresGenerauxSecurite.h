#pragma once
// TFicheParametresGenerauxSecurite: the settings page of the length of the passwords given to
// teachers for the web spaces: 8, 10 or 12 characters. A stored length that is neither 8 nor
// 10 (none stored reads as 0) shows 12; nothing is written until a button is clicked. A refused
// write is told and the stored length shown again.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"

class QRadioButton;

namespace orv {

class IMondeParametresSecurite;
class TRegistreClassesCadres;

class TFicheParametresGenerauxSecurite : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametresGenerauxSecurite";

    TFicheParametresGenerauxSecurite(QWidget* AProprietaire, IMondeParametresSecurite& AMonde);

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeParametresSecurite& AMonde);

    QRadioButton* CBMotDePasse8Caract() const { return FBouton8; }
    QRadioButton* CBMotDePasse10Caract() const { return FBouton10; }
    QRadioButton* CBMotDePasse12Caract() const { return FBouton12; }

private:
    void MontrerLongueur();
    void ChoixLongueur();

    IMondeParametresSecurite& FMonde;
    QRadioButton* FBouton8 = nullptr;
    QRadioButton* FBouton10 = nullptr;
    QRadioButton* FBouton12 = nullptr;
};

} // namespace orv
