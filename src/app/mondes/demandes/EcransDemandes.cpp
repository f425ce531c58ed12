#include "app/mondes/demandes/EcransDemandes.h"

#include "app/mondes/demandes/CompteRenduDemandesDit.h"
#include "app/mondes/demandes/MondeListeDemandesProgramme.h"
#include "app/mondes/demandes/MondeSuiviDemandesProgramme.h"
#include "app/mondes/demandes/TextesListeDemandesProgramme.h"
#include "domain/reservations/DemandeReservation.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "operations/demandes/ContexteDemandes.h"
#include "operations/demandes/OperationsDemandes.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "screens/demandes/criteres/FicheDetailDemandeCriteres.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "screens/demandes/suivi/FicheListeSuiviDeDemandes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <set>
#include <utility>
#include <vector>

namespace orv {

TEcransDemandes::TEcransDemandes(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations)
    : FRegistre(ARegistre), FOperations(AOperations)
{
    TFicheListeDemandeReservation::Enregistrer(FRegistre, [this]() -> IMondeListeDemandes* { return Monde(); });
    TFicheListeSuiviDeDemandes::Enregistrer(FRegistre, [this]() -> IMondeSuiviDemandes* {
        Monde();
        return FMondeSuivi.get();
    });
}

TEcransDemandes::~TEcransDemandes()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeDemandeReservation::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheListeSuiviDeDemandes::NomClasse));
}

TMondeListeDemandesProgramme* TEcransDemandes::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransDemandes::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransDemandes::Fermer()
{
    FMondeSuivi.reset();
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransDemandes::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondeListeDemandesProgramme>(*base, *parametres, FOperations);
    FMondeSuivi = FairePossede<TMondeSuiviDemandesProgramme>(*base, *parametres, *FMonde);
}

void TEcransDemandes::ValiderDemandes(const std::vector<uint32_t>& ADemandes)
{
    if (TMondeListeDemandesProgramme* monde = Monde())
        DireCompteRenduDemandes(DonnerDialoguesApplication(),
                                orv::ValiderDemandes(monde->ContexteDemandes(true), ADemandes));
}

void TEcransDemandes::RefuserDemandes(const std::vector<uint32_t>& ADemandes)
{
    if (TMondeListeDemandesProgramme* monde = Monde())
        DireCompteRenduDemandes(DonnerDialoguesApplication(),
                                orv::RefuserDemandes(monde->ContexteDemandes(true), ADemandes));
}

void TEcransDemandes::AnnulerDemandes(const std::vector<uint32_t>& ADemandes)
{
    if (TMondeListeDemandesProgramme* monde = Monde())
        DireCompteRenduDemandes(DonnerDialoguesApplication(),
                                orv::AnnulerDemandes(monde->ContexteDemandes(true), ADemandes));
}

void TEcransDemandes::VoirCriteres(uint32_t ADemande, QWidget* AParent)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    TypeDemandeReservation demande;
    if (!FBaseOuverte || !base || !parametres || !base->XiDemandeReservation()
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

void TEcransDemandes::TransfererDemandes(const std::vector<uint32_t>& ADemandes)
{
    if (TMondeListeDemandesProgramme* monde = Monde())
        monde->ChoisirDestinataires(ADemandes);
}

void TEcransDemandes::ExtraireDemandes()
{
    if (TMondeListeDemandesProgramme* monde = Monde())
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

void TEcransDemandes::ExtraireListeDemandes(int32_t AMode)
{
    TMondeListeDemandesProgramme* monde = Monde();
    TypeExtractionDemandes mode{};
    if (!monde || !ModeExtraction(AMode, mode))
        return;
    TContexteDemandes c = monde->ContexteDemandes(false);
    TSelectionDemandes selection;
    selection.DemandesSelectionnees = SelectionDeLaListe(TypeGenreListe::GL_DemandeReservation);
    c.Selection = &selection;
    orv::ExtraireDemandes(c, mode);
}

void TEcransDemandes::ExtraireSuiviDemandes(int32_t AMode)
{
    TMondeListeDemandesProgramme* monde = Monde();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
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
