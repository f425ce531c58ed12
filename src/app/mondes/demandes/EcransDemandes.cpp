#include "app/mondes/demandes/EcransDemandes.h"

#include "app/mondes/demandes/CompteRenduDemandesDit.h"
#include "app/mondes/demandes/MondeListeDemandesProgramme.h"
#include "app/mondes/demandes/MondeSuiviDemandesProgramme.h"
#include "app/mondes/demandes/TextesListeDemandesProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "domain/reservations/DemandeReservation.h"
#include "operations/demandes/ContexteDemandes.h"
#include "operations/demandes/OperationsDemandes.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "screens/demandes/criteres/FicheDetailDemandeCriteres.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "screens/demandes/suivi/FicheListeSuiviDeDemandes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <set>
#include <utility>
#include <vector>

namespace orv {

Possede<TMondeDeBase<TMondeListeDemandesProgramme>> CreerEcransDemandes(TRegistreClassesCadres& ARegistre,
                                                                         TContexteOperationsCoursProgramme& AOperations)
{
    return FairePossede<TEcransMonde<TMondeListeDemandesProgramme, TFicheListeDemandeReservation>>(
        ARegistre, ecrans::FabriqueMonde<TMondeListeDemandesProgramme>(std::ref(AOperations)));
}

Possede<TMondeDeBase<TMondeSuiviDemandesProgramme>>
CreerEcransSuiviDemandes(TRegistreClassesCadres& ARegistre, TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes)
{
    return FairePossede<TEcransMonde<TMondeSuiviDemandesProgramme, TFicheListeSuiviDeDemandes>>(
        ARegistre, [&ADemandes](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            TMondeListeDemandesProgramme* demandes = ADemandes.Monde();
            return AParametres && demandes ? FairePossede<TMondeSuiviDemandesProgramme>(ABase, *AParametres, *demandes)
                                           : Possede<TMondeSuiviDemandesProgramme>();
        });
}

void ValiderDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, const std::vector<uint32_t>& ANumeros)
{
    if (TMondeListeDemandesProgramme* monde = ADemandes.Monde())
        DireCompteRenduDemandes(DonnerDialoguesApplication(),
                                orv::ValiderDemandes(monde->ContexteDemandes(true), ANumeros));
}

void RefuserDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, const std::vector<uint32_t>& ANumeros)
{
    if (TMondeListeDemandesProgramme* monde = ADemandes.Monde())
        DireCompteRenduDemandes(DonnerDialoguesApplication(),
                                orv::RefuserDemandes(monde->ContexteDemandes(true), ANumeros));
}

void AnnulerDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, const std::vector<uint32_t>& ANumeros)
{
    if (TMondeListeDemandesProgramme* monde = ADemandes.Monde())
        DireCompteRenduDemandes(DonnerDialoguesApplication(),
                                orv::AnnulerDemandes(monde->ContexteDemandes(true), ANumeros));
}

void VoirCriteresDemande(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, uint32_t ADemande, QWidget* AParent)
{
    TBaseXiOV* base = ADemandes.Base();
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ADemandes.Base());
    TypeDemandeReservation demande;
    if (!base || !parametres || !base->XiDemandeReservation()
        || !base->XiDemandeReservation()->TryGet(ADemande, demande))
        return;
    // The request's texts as the request list writes them, its sub-families one a line.
    TTextesListeDemandesProgramme textes(*base, *parametres);
    TCriteresDemande criteres;
    criteres.NumeroDemande = ADemande;
    criteres.Effectif = demande.Effectif;
    criteres.Salles = textes.SallesDemandees(ADemande);
    criteres.Site = textes.Site(demande.NumeroSite).Nom;
    criteres.SousFamilles = textes.SousFamillesParLigne(ADemande);
    TTFicheDetailDemandeCriteres fiche(AParent);
    fiche.SetInformations(criteres);
    fiche.Executer();
}

void TransfererDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, const std::vector<uint32_t>& ANumeros)
{
    if (TMondeListeDemandesProgramme* monde = ADemandes.Monde())
        monde->ChoisirDestinataires(ANumeros);
}

void ExtraireDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes)
{
    if (TMondeListeDemandesProgramme* monde = ADemandes.Monde())
        (void)ExtraireDemandesReservation(*monde);
}

namespace {

bool ModeExtraction(int32_t AMode, TypeExtractionDemandes& AExtraction)
{
    if (AMode < 0 || AMode > int32_t(TypeExtractionDemandes::AjouterSelection))
        return false;
    AExtraction = TypeExtractionDemandes(AMode);
    return true;
}

// The selection of a request list, as its screen keeps it program-wide.
std::set<uint32_t> SelectionDeLaListe(TypeGenreListe AGenre)
{
    const std::vector<uint32_t> s = InfosListes()[size_t(AGenre)].Selection.CopierVersTableau();
    return std::set<uint32_t>(s.begin(), s.end());
}

} // namespace

void ExtraireListeDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, int32_t AMode)
{
    TMondeListeDemandesProgramme* monde = ADemandes.Monde();
    TypeExtractionDemandes mode{};
    if (!monde || !ModeExtraction(AMode, mode))
        return;
    TContexteDemandes c = monde->ContexteDemandes(false);
    TSelectionDemandes selection;
    selection.DemandesSelectionnees = SelectionDeLaListe(TypeGenreListe::GL_DemandeReservation);
    c.Selection = &selection;
    orv::ExtraireDemandes(c, mode);
}

void ExtraireSuiviDemandesProgramme(TMondeDeBase<TMondeListeDemandesProgramme>& ADemandes, int32_t AMode)
{
    TMondeListeDemandesProgramme* monde = ADemandes.Monde();
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ADemandes.Base());
    TypeExtractionDemandes mode{};
    if (!monde || !parametres || !ModeExtraction(AMode, mode))
        return;
    TContexteDemandes c = monde->ContexteDemandes(false);
    // The settings change before the display refreshes over them.
    const auto rafraichir = std::exchange(c.ActualiserAffichage, {});
    const std::vector<uint32_t> avant = parametres->MesDemandesExtraites.CopierVersTableau();
    const std::set<uint32_t> apres = ExtraireMesDemandes(c, std::set<uint32_t>(avant.begin(), avant.end()),
                                                         SelectionDeLaListe(TypeGenreListe::GL_SuiviDeDemandes), mode);
    parametres->MesDemandesExtraites.AffecterValeurs(apres);
    parametres->SetSontModifies(true);
    if (rafraichir)
        rafraichir();
}

} // namespace orv
