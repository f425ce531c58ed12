#pragma once
// TMondeSuiviDemandesProgramme: the world of the follow-up of one's own booking requests over the
// open base: the request table, the requests the connected user made through his copy and his
// own extraction (MesDemandesExtraites of his settings), the sort setting, the column catalogue
// of the users file; the texts, the access, the course sheet, the boxes and the refresh are the
// booking-request list's world's.
//
//   TMondeSuiviDemandesProgramme monde(*base, parametres, mondeListe);
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/demandes/suivi/MondeSuiviDemandes.h"

namespace orv {

class TBaseXiOV;
class TMondeListeDemandesProgramme;
class TParametresUtilisateur;

class TMondeSuiviDemandesProgramme : public THoteEcranProgramme<IMondeSuiviDemandes>
{
public:
    // The three outlive the world.
    TMondeSuiviDemandesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                 TMondeListeDemandesProgramme& AListe);

    TXiDemandeReservation* Demandes() override;
    ITextesListeDemandes& Textes() override;
    std::vector<uint32_t> MesDemandes() override;
    bool DansMesDemandesExtraites(uint32_t ADemande) override;
    bool EstAdministrateurDuProfil() override;
    TypeColonneSuiviDeDemandes ColonneTri() override;
    void DefinirColonneTri(TypeColonneSuiviDeDemandes AColonne) override;
    bool AvecColonneSite() override;
    TEnsembleColonnesLignes ColonnesVisibles() override;
    void AppliquerColonnes(TSXSkinListe& AListe) override;
    void EnregistrerColonnes(TSXSkinListe& AListe) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;
    void ChargerFicheCours(const std::vector<uint32_t>& ACours) override;
    void MontrerFicheCours() override;
    void MasquerFicheCours() override;
    void Alerte(const QString& AMessage) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TMondeListeDemandesProgramme& FListe;
};

} // namespace orv
