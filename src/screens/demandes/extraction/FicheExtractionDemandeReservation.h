#pragma once
// TFicheExtractionDemandeReservation: the dialog that defines which booking requests the user
// works on: a date (the requests with a place before it), the states, and whether only the
// requests addressed to him or his group. The boxes change the dialog's values; the caller reads
// them once the dialog closed with "Valider" (Executer answers true).
//
//   TFicheExtractionDemandeReservation fiche({premiere, derniere, alerte}, etats, affDest);
//   fiche.SetDateSaisie(aujourdhui);
//   if (fiche.Executer()) ... fiche.DateSaisie(), fiche.Etats(), fiche.AffichageDestinataire()
//
// A typed date outside the school year is refused with an alert naming the year's first and last
// dates; the field then shows today and the date kept is the previous one.
// Threads: the user-interface thread only.
//
// The requester's booking requests: extraction, follow-up, criteria:
// Decisions:
//
// - **The extraction by date** (`screens/demandes/extraction`): "Définir l'extraction" with the
//   request list current runs `ExtraireDemandesReservation` over `IMondeExtractionDemandes`, which
//   `TMondeListeDemandesProgramme` also answers (`ExtraireDemandesProgramme`, handed to the menus'
//   extraction by start-up). The dialog keeps its values; "Valider" stores the recipient choice and
//   the states in the user's two list settings, then `ExtraireDemandesAvantDate`
//   (`operations/demandes`) clears every request's mark and marks those the request queries find,
//   straight in the request table. A typed date the check refuses keeps the dialog open, so that
//   "Valider" never extracts on a date the user did not see; "mine" without a connected user's copy
//   finds nothing.
//
// - **The splitting and mobility rules of courses**
//   (`business/services/ReglesFractionnementCours.h`) take the base and read the course and its
//   children's list, moving no cursor; the course service asks them through
//   `DonnerReglesProprietesPlacementCours` (handed in when a base opens, the defaults again when it
//   closes) and the course operations through `TParametresOperationsCoursProgramme`.
//
// - **Speed**: `bench/SuiviDemandes_bench.cpp` (the follow-up's rows opened over 1,000 and 10,000
//   generated requests, one in ten the user's, and the type-ahead per letter); not measured yet.

#include "controls/formes/SXSkinFormArrondie.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/DateTime.h"
#include "screens/demandes/commun/CasesEtatsDemande.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <QString>

#include <functional>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinDateEdit;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

// What the dialog is handed besides the two settings.
struct TBornesExtractionDemandes
{
    // The first and last dates of the school year.
    TDateTime PremiereDate;
    TDateTime DerniereDate;
    // Today, shown after a refused date.
    TDateTime Aujourdhui;
    // An alert with one OK button; none: nothing is shown.
    std::function<void(const QString&)> Alerte;
};

class TFicheExtractionDemandeReservation : public TSXSkinFormArrondie
{
public:
    TFicheExtractionDemandeReservation(TBornesExtractionDemandes ABornes, TypeEnsembleEtatDemandeReservation AEtats,
                                       TypeAffichageDestinataireDemandeReservation AAffDest,
                                       QWidget* AParent = nullptr);
    ~TFicheExtractionDemandeReservation() override;

    // Keeps ADate when it lies between the year's first date and that date plus 364 days, else
    // the first date, and shows it.
    void SetDateSaisie(TDateTime ADate);
    TDateTime DateSaisie() const { return FDateSaisie; }
    TypeEnsembleEtatDemandeReservation Etats() const { return FEnsembleEtatDemandeReservation; }
    TypeAffichageDestinataireDemandeReservation AffichageDestinataire() const
    {
        return FAffichageDestinataireDemandeReservation;
    }

    // The check of the date as typed, when the field is left and before "Valider" closes the
    // dialog: false (after the alert) when the text is no date of the school year.
    bool SaisieDateDuJourExit();
    // The same check over a text (the field itself refuses most dates outside the year as they
    // are typed; an incomplete text reaches the check).
    bool VerifierTexteDate(const QString& ATexte);

    // Shows the dialog modally; true when "Valider" closed it.
    bool Executer();
    // "Valider" closed the dialog last.
    bool Valide() const { return FValide; }
    // "Valider": closes with OK unless the typed date is refused; "Annuler": closes.
    void Valider();
    void Annuler();

    TSXbsSkinDateEdit* SaisieDateDuJour() const { return FSaisieDateDuJour; }
    TSXSkinCheckBox* CaseEtat(TypeEtatDemandeReservation AEtat) const;
    TSXSkinCheckBox* CaseUniquementLesMiennes() const { return FUniquementLesMiennes; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnule() const { return FBtnAnnule; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Cocher();

    TBornesExtractionDemandes FBornes;
    TDateTime FDateSaisie;
    TypeEnsembleEtatDemandeReservation FEnsembleEtatDemandeReservation;
    TypeAffichageDestinataireDemandeReservation FAffichageDestinataireDemandeReservation;
    bool FValide = false;
    TSXSkinGroupBox* FGroupBoxDate = nullptr;
    QLabel* FLabelDate = nullptr;
    TSXbsSkinDateEdit* FSaisieDateDuJour = nullptr;
    TSXSkinGroupBox* FGroupBoxEtat = nullptr;
    TCasesEtatsDemande FCases;
    TSXSkinCheckBox* FUniquementLesMiennes = nullptr;
    TSXbsSkinButton* FBtnAnnule = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
};

} // namespace orv
