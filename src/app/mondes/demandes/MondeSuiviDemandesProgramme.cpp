/*
 * Answers the follow-up list from three references: the open base, the user's settings and the
 * request list's world. Texts, access, the site column, the course sheet and the messages are
 * passed straight on to that other world, so a change there shows in both lists. The sort column
 * and the extraction are read from the settings at each call, and the catalogue is looked up again
 * at each use, so this class holds no copy that could go stale.
 */
#include "app/mondes/demandes/MondeSuiviDemandesProgramme.h"

#include "app/mondes/colonnes/CatalogueSurListeProgramme.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/demandes/MondeListeDemandesProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

using ColS = TypeColonneSuiviDeDemandes;

// The column catalogue of the settings file of the world's base; null when it is no longer open.
TCatalogueColonnes* CatalogueSuivi(const TBaseXiOV& ABase)
{
    // Both users of the result must accept null: ColonnesVisibles then shows all its columns, and
    // AppliquerColonnes hands the null on.
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? CatalogueColonnes(*net) : nullptr;
}

} // namespace

TMondeSuiviDemandesProgramme::TMondeSuiviDemandesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                           TMondeListeDemandesProgramme& AListe)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FListe(AListe)
{
}

TXiDemandeReservation* TMondeSuiviDemandesProgramme::Demandes() { return FBase.XiDemandeReservation(); }

ITextesListeDemandes& TMondeSuiviDemandesProgramme::Textes() { return FListe.Textes(); }

std::vector<uint32_t> TMondeSuiviDemandesProgramme::MesDemandes()
{
    // A copy number of 0 means there is no requester to look for, so the answer is an empty list
    // and the request table is not queried.
    const uint32_t copie = FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    if (copie == 0)
        return {};
    // The kind goes with the number, since the number alone does not say which sort of requester
    // it belongs to.
    return FBase.XiDemandeReservation()->NumerosArticlesDeDemandeurNumeroEtGenre(
        copie, TypeDemandeurDemandeReservation::ddrUtilisateur);
}

bool TMondeSuiviDemandesProgramme::DansMesDemandesExtraites(uint32_t ADemande)
{
    // Tests only the number against the stored set; whether the request still exists in the base
    // is not checked.
    return FParametres.MesDemandesExtraites.Contient(ADemande);
}

bool TMondeSuiviDemandesProgramme::EstAdministrateurDuProfil() { return FListe.EstAdministrateurDuProfil(); }

ColS TMondeSuiviDemandesProgramme::ColonneTri()
{
    return ColonneSuiviDeValeur(FParametres.TriAffichage.ChampsListeSuiviDeDemandes);
}

void TMondeSuiviDemandesProgramme::DefinirColonneTri(ColS AColonne)
{
    // The column is stored as its number in one byte, and ColonneTri converts it back. Renumbering
    // the enumeration would change the meaning of settings already saved.
    FParametres.TriAffichage.ChampsListeSuiviDeDemandes = uint8_t(AColonne);
}

bool TMondeSuiviDemandesProgramme::AvecColonneSite() { return FListe.AvecColonneSite(); }

TEnsembleColonnesLignes TMondeSuiviDemandesProgramme::ColonnesVisibles()
{
    TEnsembleColonnesLignes visibles;
    const TCatalogueColonnes* catalogue = CatalogueSuivi(FBase);
    // Starts at 1, so the column of value 0 is never reported visible, and stops before the count:
    // a count of 5 would visit 1 to 4. The catalogue is searched by column name, so
    // NomColonneSuivi must give the names it stores.
    for (int32_t c = 1; c < NombreColonnesSuiviDeDemandes; ++c)
        if (!catalogue
            || catalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageSuiviDeDemandes,
                                                      NomColonneSuivi(ColS(c))))
            visibles.Inclure(ColS(c));
    return visibles;
}

void TMondeSuiviDemandesProgramme::AppliquerColonnes(TSXSkinListe& AListe)
{
    (void)AppliquerCatalogueSurListe(CatalogueSuivi(FBase), AListe, TypeEnumereListe::ListeAffichageSuiviDeDemandes,
                                     NomColonneSuivi(ColonneTri()), NomColonneSuivi(ColS::ColDateSD));
}

// Widths and moves are kept by the list for the display's life, as in the request list.
void TMondeSuiviDemandesProgramme::EnregistrerColonnes(TSXSkinListe&) {}

void TMondeSuiviDemandesProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    OuvrirPersonnalisationDesListesSurListe(Base(), AListe, TypeEnumereListe::ListeAffichageSuiviDeDemandes);
}

void TMondeSuiviDemandesProgramme::ChargerFicheCours(const std::vector<uint32_t>& ACours)
{
    FListe.ChargerFicheCours(ACours);
}

void TMondeSuiviDemandesProgramme::MontrerFicheCours() { FListe.MontrerFicheCours(); }

void TMondeSuiviDemandesProgramme::MasquerFicheCours() { FListe.MasquerFicheCours(); }

void TMondeSuiviDemandesProgramme::Alerte(const QString& AMessage) { FListe.Alerte(AMessage); }

} // namespace orv
