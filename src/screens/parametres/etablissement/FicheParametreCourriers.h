#pragma once
// TFicheParametreCourriers: the settings page of the SMS, where the default international
// dialling code (digits without the "+") is typed. The code is written when the page is left,
// and only when it changed.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"

class QLineEdit;

namespace orv {

class IMondeEtablissement;
class TRegistreClassesCadres;

class TFicheParametreCourriers : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametreCourriers";

    TFicheParametreCourriers(QWidget* AProprietaire, IMondeEtablissement& AMonde);
    // Leaving the page writes a changed code.
    ~TFicheParametreCourriers() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde);

    QLineEdit* EditIndicatifParDefaut() const { return FEditIndicatifParDefaut; }

private:
    void EnregistrerIndicatif();

    IMondeEtablissement& FMonde;
    QLineEdit* FEditIndicatifParDefaut = nullptr;
};

} // namespace orv
