#pragma once
// IMondeSuiviDemandes: what the follow-up of one's own booking requests asks outside itself,
// handed to the screen's constructor: the request table, the user's own extraction and the
// requests he made, the texts of the rows, the session access and the profile's administration,
// the list's sort setting, the column catalogue, the course sheet, the boxes and the refresh of
// the current display. The program answers it over the open base (app/mondes/demandes); tests
// over a small base and recording fakes.
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class ITextesListeDemandes;
class TSXSkinListe;
class TXiDemandeReservation;
enum class TypeAcces : uint8_t;

struct IMondeSuiviDemandes : virtual IHoteEcran
{
    virtual TXiDemandeReservation* Demandes() = 0;
    virtual ITextesListeDemandes& Textes() = 0;
    // The requests the connected user made (through his copy in the base), and whether one is
    // in his own extraction.
    virtual std::vector<uint32_t> MesDemandes() = 0;
    virtual bool DansMesDemandesExtraites(uint32_t ADemande) = 0;

    virtual bool EstAdministrateurDuProfil() = 0;

    // The user's sort setting of the list.
    virtual TypeColonneSuiviDeDemandes ColonneTri() = 0;
    virtual void DefinirColonneTri(TypeColonneSuiviDeDemandes AColonne) = 0;

    // Whether the sites are shown in lists (the site column is added only then); the catalogue's
    // shown columns, its widths and ranks applied to the list, a moved or resized column stored,
    // and the customisation dialog.
    virtual bool AvecColonneSite() = 0;
    virtual TEnsembleColonnesLignes ColonnesVisibles() = 0;
    virtual void AppliquerColonnes(TSXSkinListe& AListe) = 0;
    virtual void EnregistrerColonnes(TSXSkinListe& AListe) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;

    // The floating course sheet: loaded with these courses, shown, hidden.
    virtual void ChargerFicheCours(const std::vector<uint32_t>& ACours) = 0;
    virtual void MontrerFicheCours() = 0;
    virtual void MasquerFicheCours() = 0;

    // An alert with one OK button.
    virtual void Alerte(const QString& AMessage) = 0;
};

} // namespace orv
