#pragma once
// TFicheParametresListeDemandeReservation: the filter dialog of the booking-request list (the
// configuration button of its title): which states to show, and whether only the requests
// addressed to the user or his group. The boxes change the dialog's two values; the caller reads
// them back once the dialog is closed, whatever closed it.
//
//   TFicheParametresListeDemandeReservation fiche(etats, destinataire);
//   fiche.exec();
//   etats = fiche.Etats();  destinataire = fiche.AffichageDestinataire();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "screens/demandes/commun/CasesEtatsDemande.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

class TFicheParametresListeDemandeReservation : public TSXSkinFormArrondie
{
public:
    TFicheParametresListeDemandeReservation(TypeEnsembleEtatDemandeReservation AEtats,
                                            TypeAffichageDestinataireDemandeReservation AAffDest,
                                            QWidget* AParent = nullptr);

    TypeEnsembleEtatDemandeReservation Etats() const { return FEnsembleEtatDemandeReservation; }
    TypeAffichageDestinataireDemandeReservation AffichageDestinataire() const
    {
        return FAffichageDestinataireDemandeReservation;
    }

    TSXSkinCheckBox* CaseEtat(TypeEtatDemandeReservation AEtat) const;
    TSXSkinCheckBox* CaseUniquementLesMiennes() const { return FUniquementLesMiennes; }
    TSXbsSkinButton* BtnFermer() const { return FBtnFermer; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Cocher();

    TypeEnsembleEtatDemandeReservation FEnsembleEtatDemandeReservation;
    TypeAffichageDestinataireDemandeReservation FAffichageDestinataireDemandeReservation;
    TSXSkinGroupBox* FGroupBox = nullptr;
    QLabel* FLabelFiltrerlaliste = nullptr;
    TCasesEtatsDemande FCases;
    TSXSkinCheckBox* FUniquementLesMiennes = nullptr;
    TSXbsSkinButton* FBtnFermer = nullptr;
};

} // namespace orv
