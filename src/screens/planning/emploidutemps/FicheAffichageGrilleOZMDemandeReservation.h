#pragma once
// TFicheAffichageGrilleOZMDemandeReservation: the timetable display beside the booking requests
// (and the list that follows them): the grids show the resource the selected request concerns
// (RessourceDeDemande), or the message that says why none can be shown; the grids have no
// context menu. Otherwise as TFicheAffichageGrilleOZM, whose number of grids and per-position
// resources it shares.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"

namespace orv {

struct ILectureDemandesGrille;

class TFicheAffichageGrilleOZMDemandeReservation : public TFicheAffichageGrilleOZM
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrilleOZMDemandeReservation";

    // ADemandes: the requests as the display reads them; by default those of the world's base.
    TFicheAffichageGrilleOZMDemandeReservation(QWidget* AProprietaire, IMondeEmploiDuTemps& AMonde,
                                               const ILectureDemandesGrille* ADemandes = nullptr);
    ~TFicheAffichageGrilleOZMDemandeReservation() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // The message of the grid without resource for the current request list's selection.
    QString MessageAucuneSelectionDemande() const;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    Possede<ILectureDemandesGrille> FDemandesBase;
    const ILectureDemandesGrille* FDemandes;
};

} // namespace orv
