#pragma once
// TMondeListeDemandesProgramme: the booking-request list's world over the open base: the request
// tables and the texts by the user's labels, the session access and the profile's
// administration, the user's settings of the list, the column catalogue of the users file, the
// course sheet of the course operations, the boxes, the display engine's refresh, and the
// request operations (validate, refuse, delete) and the recipient chooser over the request
// service of the base; the extraction of requests by date over the same settings and tables.
//
//   TMondeListeDemandesProgramme monde(*base, parametres, operations);
//
// The sort column of the printed request list is kept with the other printed lists' sort columns
// in the user's settings, so it outlives this world.
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/demandes/extraction/ExtraireDemandesReservation.h"
#include "screens/demandes/liste/MondeListeDemandes.h"

#include <memory>

namespace orv {

class TArticlesCourantsGlobaux;
class TBaseXiOV;
class TCatalogueColonnes;
class TContexteOperationsCoursProgramme;
class TParametresUtilisateur;
class TTextesListeDemandesProgramme;
struct TContexteDemandes;
struct TContexteDestinatairesDemandes;

class TMondeListeDemandesProgramme : public THoteEcranProgramme<IMondeListeDemandes>, public IMondeExtractionDemandes
{
public:
    TMondeListeDemandesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                 TContexteOperationsCoursProgramme& AOperations);
    ~TMondeListeDemandesProgramme() override;

    TBaseListeDemandes BaseTable() override;
    ITextesListeDemandes& Textes() override;
    bool EstAdministrateurDuProfil() override;
    uint32_t CopieUtilisateurConnecte() override;
    TypeEnsembleEtatDemandeReservation EtatsAffiches() override;
    void DefinirEtatsAffiches(TypeEnsembleEtatDemandeReservation AEtats) override;
    TypeAffichageDestinataireDemandeReservation AffichageDestinataire() override;
    void DefinirAffichageDestinataire(TypeAffichageDestinataireDemandeReservation AValeur) override;
    TypeColonneDemandeReservation ColonneTri() override;
    void DefinirColonneTri(TypeColonneDemandeReservation AColonne) override;
    TypeColonneDemandeReservation ColonneTriImpression() override;
    void DefinirColonneTriImpression(TypeColonneDemandeReservation AColonne) override;
    bool AvecColonneSite() override;
    TEnsembleColonnesLignes ColonnesVisibles() override;
    void AppliquerColonnes(TSXSkinListe& AListe) override;
    void EnregistrerColonnes(TSXSkinListe& AListe) override;
    void EnregistrerLargeurColonne(TSXSkinListe& AListe, int32_t ANumero) override;
    void SauverArticlesCourants() override;
    void RestaurerArticlesCourants() override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;
    void ChargerFicheCours(const std::vector<uint32_t>& ACours) override;
    void MontrerFicheCours() override;
    void MasquerFicheCours() override;
    void Alerte(const QString& AMessage) override;
    bool ConfirmerTraitement(bool& AValider) override;
    void EditerFiltre(TypeEnsembleEtatDemandeReservation& AEtats,
                      TypeAffichageDestinataireDemandeReservation& AAffDest) override;
    void ValiderDemandes(const std::vector<uint32_t>& ADemandes) override;
    void RefuserDemandes(const std::vector<uint32_t>& ADemandes) override;
    bool SupprimerDemandes(const std::vector<uint32_t>& ADemandes) override;
    void ChoisirDestinataires(const std::vector<uint32_t>& ADemandes) override;

    // The extraction of requests by date.
    TDateTime PremiereDateAnnee() override;
    TDateTime DerniereDateAnnee() override;
    TDateTime Aujourdhui() override;
    bool MontrerExtraction(TFicheExtractionDemandeReservation& AFiche) override;
    void Extraire(TDateTime ADate, TypeAffichageDestinataireDemandeReservation AAffDest,
                  const TypeEnsembleEtatDemandeReservation& AEtats) override;

    // The request operations' context over the open base (the menus' commands use it too); with
    // AConfirmer false the operation asks nothing (the state cell asked already).
    TContexteDemandes ContexteDemandes(bool AConfirmer) const;
    // The recipient chooser's context: the users and groups of the users base that may receive
    // requests under the current profile.
    TContexteDestinatairesDemandes ContexteDestinataires() const;
    // The user's column catalogue of the settings file of the world's base (null without one).
    TCatalogueColonnes* Catalogue() const;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TContexteOperationsCoursProgramme& FOperations;
    Possede<TTextesListeDemandesProgramme> FTextes;
    Possede<TArticlesCourantsGlobaux> FArticlesCourants;
};

// The settings' stored state set (bit n for state n) and back.
TypeEnsembleEtatDemandeReservation EtatsDemandesDeOctet(uint8_t AOctet);
uint8_t OctetDeEtatsDemandes(TypeEnsembleEtatDemandeReservation AEtats);

} // namespace orv
