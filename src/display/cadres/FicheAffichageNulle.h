#pragma once
// The display frame of the displays that show only a list: it takes no room and makes its
// display fixed, so that the list gets the whole client zone without separator.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"

namespace orv {

class TRegistreClassesCadres;

class TFicheAffichageNulle : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageNulle";

    explicit TFicheAffichageNulle(QWidget* AProprietaire);

    // Registers the class under its name.
    static void Enregistrer(TRegistreClassesCadres& ARegistre);

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage&, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle) override { resize(0, 0); }
    void Entrer() override {}
    void Sortir() override {}
    void ActualiserCadre(bool) override {}
};

} // namespace orv
