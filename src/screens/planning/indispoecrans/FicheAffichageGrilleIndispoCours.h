#pragma once
// TFicheAffichageGrilleIndispoCours: the unavailability display beside the course list
// ("GRILLEINDISPONG" of the courses tab): the wishes and unavailabilities of the selected courses
// on the timetable grid (TFrameGrilleIndisposOZMCours), without the grid-kind choice; with no
// course selected, the grid's message asks for one.
//
// Threads: the user-interface thread only.

#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispoBase.h"

namespace orv {

class TRegistreClassesCadres;

class TFicheAffichageGrilleIndispoCours : public TFicheAffichageGrilleIndispoBase
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrilleIndispoCours";

    // AMonde outlives the form.
    TFicheAffichageGrilleIndispoCours(QWidget* AProprietaire, IMondeAffichageIndispo& AMonde,
                                      const TReglagesAffichageIndispo& AReglages = {});
    ~TFicheAffichageGrilleIndispoCours() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // The selected courses over the user's display weeks.
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
};

} // namespace orv
