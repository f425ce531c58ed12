#pragma once
// TMondeImpressionDemandesProgramme: what the booking-request prints ask, answered in the program
// over the request list's and follow-up's worlds of the open base: their tables, texts, settings
// and the connected user's requests, the requests selected in each list (as their screens keep
// them program-wide), the user's column catalogue, and the services of every list print
// (TMondeImpressionListeProgramme). Everything is read at each call, so that one object serves
// the program's life across bases.
//
//   TMondeImpressionDemandesProgramme monde([&l] { return l.Monde(); }, [&s] { return s.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpDemandeReservationListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/demandes/MondeImpressionDemandes.h"

#include <functional>

namespace orv {

class TMondeListeDemandesProgramme;
class TMondeSuiviDemandesProgramme;

class TMondeImpressionDemandesProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionDemandes>
{
public:
    TMondeImpressionDemandesProgramme(std::function<TMondeListeDemandesProgramme*()> AListe,
                                      std::function<TMondeSuiviDemandesProgramme*()> ASuivi,
                                      IPtr<IDefinitionImpressionOV> ACatalogue);

    // A base is open with both worlds, the user's column catalogue and the print catalogue.
    bool Disponible() const;

    TBaseListeDemandes BaseTable() override;
    ITextesListeDemandes& Textes() override;
    TypeEnsembleEtatDemandeReservation EtatsAffiches() override;
    TypeAffichageDestinataireDemandeReservation AffichageDestinataire() override;
    uint32_t CopieUtilisateurConnecte() override;
    TypeColonneDemandeReservation ColonneTriImpression() override;
    std::vector<uint32_t> DemandesSelectionnees() const override;
    std::vector<uint32_t> MesDemandes() override;
    bool DansMesDemandesExtraites(uint32_t ADemande) override;
    TypeColonneSuiviDeDemandes ColonneTriSuivi() override;
    std::vector<uint32_t> SuiviSelectionne() const override;

private:
    std::function<TMondeListeDemandesProgramme*()> FListe;
    std::function<TMondeSuiviDemandesProgramme*()> FSuivi;
};

} // namespace orv
