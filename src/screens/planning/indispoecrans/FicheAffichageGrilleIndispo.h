#pragma once
// TFicheAffichageGrilleIndispo: the unavailability display of the teachers', classes', groups'
// and rooms' tabs ("GRILLEINDISPONG"): the wishes and unavailabilities of the resources selected
// in the tab's list, on the timetable grid (TFrameGrilleIndisposOZMRessource) or on the weekly
// planning (TFrameGrilleIndisposHebdo), as the user last chose. Choosing the other kind in the
// brush panel is posted to the display, which then frees its set of frames (the panel with it),
// builds the other one and refreshes it with the same selection.
//
//   TFicheAffichageGrilleIndispo::Enregistrer(registre, [&]() -> IMondeAffichageIndispo* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispoBase.h"
#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"

#include "values/conteneurs/RessourceEx.h"

#include <vector>

namespace orv {

class TRegistreClassesCadres;

class TFicheAffichageGrilleIndispo : public TFicheAffichageGrilleIndispoBase, public IChangementSaisieIndispo
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrilleIndispo";

    // AMonde outlives the form.
    TFicheAffichageGrilleIndispo(QWidget* AProprietaire, IMondeAffichageIndispo& AMonde,
                                 const TReglagesAffichageIndispo& AReglages = {});
    ~TFicheAffichageGrilleIndispo() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // The kind stored in the user's settings, then the set of frames of that kind.
    void CreerFrame(TypeChoixSaisieVoeuxIndispo AChoix);
    TypeChoixSaisieVoeuxIndispo ChoixAffiche() const { return FChoix; }
    // The posted change of kind: the frames of that kind, refreshed.
    void ChangerSaisieIndispo(TypeChoixSaisieVoeuxIndispo AChoix) override;
    // The selected resources over the user's display weeks.
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    // The resources of the current selection, in its order; articles that are no resource left out.
    std::vector<TypeRessourceEx> RessourcesSelectionnees();

private:
    void CreerFrameOZM();
    void CreerFrameHebdo();

    TypeChoixSaisieVoeuxIndispo FChoix = TypeChoixSaisieVoeuxIndispo::svi_EnGrille;
};

} // namespace orv
