#pragma once
// ExtraireDemandesReservation: the command "Définir l'extraction" over the booking-request list.
// It shows the extraction dialog over the user's two settings of the list (states, recipients)
// and today; on "Valider" it stores the dialog's choices back into those settings, replaces the
// extraction by the requests that match, then refreshes the current display with its primary
// list. Cancelling changes nothing, not even the settings.
//
// IMondeExtractionDemandes: what the command asks outside itself; the program answers it over
// the open base (app/mondes/demandes), tests with a small base and a scripted dialog.
//
//   ExtraireDemandesReservation(monde);
//
// Threads: the user-interface thread only.

#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/DateTime.h"
#include "screens/hote/HoteEcran.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TFicheExtractionDemandeReservation;

struct IMondeExtractionDemandes : virtual IHoteEcran
{
    // The user's settings of the request list.
    virtual TypeEnsembleEtatDemandeReservation EtatsAffiches() = 0;
    virtual void DefinirEtatsAffiches(TypeEnsembleEtatDemandeReservation AEtats) = 0;
    virtual TypeAffichageDestinataireDemandeReservation AffichageDestinataire() = 0;
    virtual void DefinirAffichageDestinataire(TypeAffichageDestinataireDemandeReservation AValeur) = 0;

    // The school year's first and last dates, and today.
    virtual TDateTime PremiereDateAnnee() = 0;
    virtual TDateTime DerniereDateAnnee() = 0;
    virtual TDateTime Aujourdhui() = 0;
    virtual void Alerte(const QString& AMessage) = 0;
    // Shows the dialog modally (skinned, centred); true when it closed with "Valider".
    virtual bool MontrerExtraction(TFicheExtractionDemandeReservation& AFiche) = 0;

    // The extraction becomes the requests that match (ExtraireDemandesAvantDate).
    virtual void Extraire(TDateTime ADate, TypeAffichageDestinataireDemandeReservation AAffDest,
                          const TypeEnsembleEtatDemandeReservation& AEtats) = 0;
};

// True when the dialog closed with "Valider" and the extraction was made.
bool ExtraireDemandesReservation(IMondeExtractionDemandes& AMonde);

} // namespace orv
