#pragma once
// IMondeImpressionDemandes: what the booking-request prints (the request list and one's own
// follow-up) ask of the program: the request tables and their texts by the user's labels as the
// request list reads them, the user's shown states and recipient display, the connected user's
// copy, the printed sort column the request list keeps, the requests selected in each list, the
// connected user's own requests and extraction and the follow-up's sort column, with the
// services of every list print (IMondeImpressionListe). The program answers it over the request
// list's and follow-up's worlds (app/mondes/demandes); tests hand in a small base of their own.
//
//   TAffichageListeDemandeReservation table(monde.BaseTable(), monde.Textes(), monde.ColonneTriImpression(), visibles);
//
// Threads: the user-interface thread only.

#include "domain/reservations/DemandeReservation.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionDemandes : public IMondeImpressionListe
{
public:
    // The tables and the texts outlive the dialog.
    virtual TBaseListeDemandes BaseTable() = 0;
    virtual ITextesListeDemandes& Textes() = 0;
    virtual TypeEnsembleEtatDemandeReservation EtatsAffiches() = 0;
    virtual TypeAffichageDestinataireDemandeReservation AffichageDestinataire() = 0;
    virtual uint32_t CopieUtilisateurConnecte() = 0;
    // The sort column of the printed request list, kept while the program runs.
    virtual TypeColonneDemandeReservation ColonneTriImpression() = 0;
    // The requests selected in the request list display.
    virtual std::vector<uint32_t> DemandesSelectionnees() const = 0;

    // ---- the follow-up of the connected user's own requests
    // The requests he made through his copy, and his own extraction of them.
    virtual std::vector<uint32_t> MesDemandes() = 0;
    virtual bool DansMesDemandesExtraites(uint32_t ADemande) = 0;
    virtual TypeColonneSuiviDeDemandes ColonneTriSuivi() = 0;
    // The requests selected in the follow-up display.
    virtual std::vector<uint32_t> SuiviSelectionne() const = 0;
};

} // namespace orv
