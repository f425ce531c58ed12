#pragma once
// IMondeListeDemandes: what the booking-request list screen and its columns ask outside
// themselves, handed to the screen's constructor: the request tables and the texts of the rows,
// the connected user (his copy, the session access, whether he administers the profile), his
// settings for the list (state filter, recipient filter, sort column, the printed list's sort
// column), the column catalogue, the course sheet, the boxes, the refresh of the current
// display and the processing of requests (validate, refuse, delete, transfer). The program
// answers it over the open base (app/mondes/demandes); tests over a small base and recording
// fakes.
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"
#include "screens/demandes/lignes/ColonnesDemandes.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TSXSkinListe;
class ITextesListeDemandes;
enum class TypeAcces : uint8_t;

struct IMondeListeDemandes : virtual IHoteEcran
{
    // The request tables the rows read, and the texts they show.
    virtual TBaseListeDemandes BaseTable() = 0;
    virtual ITextesListeDemandes& Textes() = 0;

    // Read at each set-up and action.
    virtual bool EstAdministrateurDuProfil() = 0;
    virtual uint32_t CopieUtilisateurConnecte() = 0;

    // The user's settings of the list.
    virtual TypeEnsembleEtatDemandeReservation EtatsAffiches() = 0;
    virtual void DefinirEtatsAffiches(TypeEnsembleEtatDemandeReservation AEtats) = 0;
    virtual TypeAffichageDestinataireDemandeReservation AffichageDestinataire() = 0;
    virtual void DefinirAffichageDestinataire(TypeAffichageDestinataireDemandeReservation AValeur) = 0;
    virtual TypeColonneDemandeReservation ColonneTri() = 0;
    virtual void DefinirColonneTri(TypeColonneDemandeReservation AColonne) = 0;
    // The sort column of the printed list of requests.
    virtual TypeColonneDemandeReservation ColonneTriImpression() = 0;
    virtual void DefinirColonneTriImpression(TypeColonneDemandeReservation AColonne) = 0;

    // Whether the sites are shown in lists (the site column is added only then).
    virtual bool AvecColonneSite() = 0;
    // The catalogue's shown columns of the list, its widths, ranks and editability applied to
    // the list, the columns' order stored once one moved, the width of the list's column
    // ANumero stored once it was resized, and the customisation dialog.
    virtual TEnsembleColonnesLignes ColonnesVisibles() = 0;
    virtual void AppliquerColonnes(TSXSkinListe& AListe) = 0;
    virtual void EnregistrerColonnes(TSXSkinListe& AListe) = 0;
    virtual void EnregistrerLargeurColonne(TSXSkinListe& AListe, int32_t ANumero) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;

    // The floating course sheet: loaded with these courses, shown, hidden.
    virtual void ChargerFicheCours(const std::vector<uint32_t>& ACours) = 0;
    virtual void MontrerFicheCours() = 0;
    virtual void MasquerFicheCours() = 0;

    // Every current article saved before the list paints its rows and restored after (the
    // rows read the base's tables through their cursors).
    virtual void SauverArticlesCourants() = 0;
    virtual void RestaurerArticlesCourants() = 0;

    // An alert with one OK button.
    virtual void Alerte(const QString& AMessage) = 0;
    // The question of the state cell, with two radio buttons (validate first); true on Yes,
    // AValider then telling which was chosen.
    virtual bool ConfirmerTraitement(bool& AValider) = 0;
    // The filter dialog over the two settings, changed in place.
    virtual void EditerFiltre(TypeEnsembleEtatDemandeReservation& AEtats,
                              TypeAffichageDestinataireDemandeReservation& AAffDest) = 0;

    // The processing of requests; each tells its refusals itself.
    virtual void ValiderDemandes(const std::vector<uint32_t>& ADemandes) = 0;
    virtual void RefuserDemandes(const std::vector<uint32_t>& ADemandes) = 0;
    // The confirmed deletion (pending requests are never deleted); true when it went through.
    virtual bool SupprimerDemandes(const std::vector<uint32_t>& ADemandes) = 0;
    // The recipient chooser over these requests.
    virtual void ChoisirDestinataires(const std::vector<uint32_t>& ADemandes) = 0;
};

} // namespace orv
