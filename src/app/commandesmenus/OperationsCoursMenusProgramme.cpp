// The course commands over the course operations of the open base: the sheet's courses, their
// deletion (the current display's selection too), duplication, grouping (under a parent too) and property changes, one course per
// selected resource, the rooms found for the sheet, the resources made present over the active
// period, a lesson added to a course, the sheet reloaded, the course list sorted again and the
// export status of the sheet's courses changed, the cursus of the sheet's courses chosen, and
// the detail of the lessons of one teaching service.

#include "app/commandesmenus/CommandesMenusProgramme.h"
#include "app/commandesmenus/DetailPlaceCoursProgramme.h"
#include "app/commandesmenus/EcransListesRessourcesProgramme.h"

#include "app/mondes/cours/ContexteCursusProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransSuppressionSelectionProgramme.h"
#include "app/mondes/cours/TriListeCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "business/parcours/GardeCurseur.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/MobiliteCours.h"
#include "business/services/ModelesEnveloppes.h"
#include "business/services/ServiceCours.h"
#include "business/textes/SeancesCours.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/commandes/RegroupementFiche.h"
#include "editing/commandes/RemplacementRessourcesFiche.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/PresenceRessourcesPeriode.h"
#include "screens/planning/traitements/ListeParents.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "operations/cours/NombreSeancesCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/cours/SuppressionDuplicationCours.h"
#include "operations/cours/TravailleursCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/StatutExportLumerel.h"
#include "screens/cours/liste/RectangleListeCours.h"
#include "screens/cursus/SelecCursusDuCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCoursProtectionDemande.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

namespace orv {

namespace {

TListeCours VersListeCours(const TListeNumeros& ACours)
{
    TListeCours l;
    l.reserve(size_t(ACours.size()));
    for (const int32_t c : ACours)
        l.push_back(uint32_t(c));
    return l;
}

} // namespace

template <typename TOperation>
void TOperationsCoursMenusProgramme::SurContexteCours(TOperation&& AOperation)
{
    if (TContexteOperationsCoursProgramme* programme = FOperations ? FOperations() : nullptr) {
        TContexteOperationsCours contexte = programme->Contexte();
        if (contexte.Fiche)
            AOperation(contexte);
    }
}

TListeNumeros TOperationsCoursMenusProgramme::CoursFiche(bool AAvecFils)
{
    TListeNumeros numeros;
    SurContexteCours([&](TContexteOperationsCours& C) {
        std::vector<uint32_t> cours = ListerCoursFicheSansFilsRedondants(*C.Fiche);
        if (AAvecFils)
            cours = RemplacerCoursPeresParLeursFils(C.Fiche->Base(), cours);
        for (const uint32_t c : cours)
            numeros << int32_t(c);
    });
    return numeros;
}

QString TOperationsCoursMenusProgramme::TexteDomaineFiche()
{
    QString texte = QStringLiteral(" ?");
    SurContexteCours([&](TContexteOperationsCours& C) {
        texte.clear();
        CompleterTexteDomaineFicheCours(C, texte);
    });
    return texte;
}

std::optional<int32_t> TOperationsCoursMenusProgramme::NombreSeancesCommun(const TListeNumeros& ACours)
{
    TBaseXiOV* base = Base();
    if (base == nullptr)
        return std::nullopt;
    std::optional<int32_t> commun;
    for (const int32_t c : ACours) {
        TypeCours cours;
        if (!base->XiCours()->TryGet(uint32_t(c), cours))
            continue;
        if (commun && *commun != int32_t(cours.NombreSemaines))
            return std::nullopt;
        commun = int32_t(cours.NombreSemaines);
    }
    return commun;
}

int32_t TOperationsCoursMenusProgramme::GenreCours(int32_t ACours)
{
    // The course's state: failed, to place and not placeable courses (0, 3, 4) have their rooms
    // replaced, imposed and placed ones follow the dialog's choice.
    TBaseXiOV* base = Base();
    TypeCours cours;
    return base != nullptr && base->XiCours()->TryGet(uint32_t(ACours), cours) ? int32_t(cours.Etat) : 0;
}

void TOperationsCoursMenusProgramme::Executer(TypeOperationCours AOperation)
{
    switch (AOperation) {
    case TypeOperationCours::Supprimer:
        SurContexteCours([](TContexteOperationsCours& C) { (void)SupprimerCoursFiche(C, ListeCoursFiche(C)); });
        return;
    case TypeOperationCours::SupprimerSeancesPeriodeActive:
        SurContexteCours([](TContexteOperationsCours& C) { (void)SupprimerSeancesFiche(C, ListeCoursFiche(C)); });
        return;
    case TypeOperationCours::SupprimerSelectionAffichage:
        // The current tab decides what is deleted: on the courses tab, the sheet's courses.
        if (TContexteOperationsCoursProgramme* programme = FOperations ? FOperations() : nullptr) {
            TEcransListesRessourcesProgramme listes(MondeComposantes);
            TEcransSuppressionSelectionProgramme ecrans(*programme, listes);
            SupprimerSelectionAffichage(ecrans);
        }
        return;
    case TypeOperationCours::Dupliquer:
        SurContexteCours([](TContexteOperationsCours& C) { (void)DupliquerCoursFiche(C); });
        return;
    // The creation form and the access-rights dialog over the open base's sheet; nothing while
    // no base is open.
    case TypeOperationCours::CreerAvecRessourcesSelectionnees:
        // The form tells a refused creation itself, once, after its count of the copies made:
        // "Aucun cours n'a pu être créé." and the service's reason (false also says the planner
        // closed it), so nothing is left to tell here.
        if (TContexteFicheProgramme* f = Fiche())
            (void)f->CreerCours(true);
        return;
    case TypeOperationCours::ProtectionCours:
    case TypeOperationCours::ProtectionRessources:
        if (TContexteFicheProgramme* f = Fiche())
            (void)f->ModifierProtection(AOperation == TypeOperationCours::ProtectionCours);
        return;
    // Each asks its value (the duration, the memo, the group's name) in its own dialog.
    case TypeOperationCours::ModifierDuree:
        SurContexteCours([](TContexteOperationsCours& C) { (void)ModifierDureeCoursFiche(C, nullptr, false); });
        return;
    case TypeOperationCours::AffecterMemo:
        SurContexteCours([](TContexteOperationsCours& C) { (void)AffecterMemoCoursFiche(C, false); });
        return;
    case TypeOperationCours::StatutExportLumerel:
        // The status chosen goes to every course of the sheet; the sheet shows them again after.
        // The status dialog opens over the course list when one shows.
        if (Selection == nullptr)
            return;
        SurContexteCours([this](TContexteOperationsCours& C) {
            ModifierStatusExportLumerel(C.Fiche->Base(), C, ListeCoursFiche(C), true, [this](TypeStatusExportationLumerel& AStatus) {
                return ChoisirStatusExportLumerel(*Selection, AStatus, RectangleEcranListeCours());
            });
        });
        return;
    case TypeOperationCours::DetailsCours:
        // The occurrences of the sheet's one course, week by week.
        if (Selection != nullptr)
            SurContexteCours([this](TContexteOperationsCours& C) { AfficherDetailCoursFiche(C.Fiche->Base(), *Selection, C); });
        return;
    case TypeOperationCours::ReactiverFiche:
        // The sheet shows again over the courses it holds, after a change made from the menu.
        SurContexteCours([](TContexteOperationsCours& C) { C.Ecrans.AfficherFicheCours(false); });
        return;
    case TypeOperationCours::Grouper:
        SurContexteCours([](TContexteOperationsCours& C) { (void)GrouperCoursFiche(C); });
        return;
    case TypeOperationCours::RendrePresentesRessources:
        // The resources selected on the sheet join all its courses on every week they can.
        if (FSurExtraction)
            FSurExtraction([](const TContexteExtraction& C) {
                // The courses the service refused the resources on: its reasons, told once.
                if (const TStatut s = RendreRessourcesPresentesSurTouteLaPeriode(C); !s)
                    (void)DonnerDialoguesApplication().OzmMessage(s.Message(), Txt_(u"SupEditeModificationImpossible"),
                                                                  TOzMMsgDlgType::MDTInformation, MDBOK);
            });
        return;
    case TypeOperationCours::NommerRegroupement:
    case TypeOperationCours::RenommerRegroupement:
        if (TContexteFicheProgramme* f = Fiche()) {
            const Possede<TCommandesFicheProgramme> commandes = f->Commandes();
            if (AOperation == TypeOperationCours::NommerRegroupement)
                NommerRegroupement(commandes->Contexte, f->EcransRegroupement());
            else
                ModifierNomGroupe(commandes->Contexte, f->EcransRegroupement());
        }
        return;
    case TypeOperationCours::ChoisirCursus:
        // The cursus of the sheet's courses, added or removed for all of them at once.
        SurContexteCours([](TContexteOperationsCours& C) {
            const std::vector<uint32_t> cours = ListerCoursFicheSansFilsRedondants(*C.Fiche);
            if (!cours.empty())
                SurContexteCursusProgramme(
                    C.Fiche->Base(), [&](const TContexteCursus& AC) { ModifierCursusAssociesAuxCours(C, AC, cours); });
        });
        return;
    default:
        break;
    }
    static const char* const noms[] = {
        "Créer un cours", "Supprimer", "Supprimer sur la période active", "Supprimer la sélection", "Dupliquer",
        "Modifier la durée", "Affecter un mémo", "Modifier les droits d'accès des cours",
        "Modifier les droits d'accès des ressources", "Grouper les cours", "Nommer le regroupement",
        "Modifier le nom du regroupement", "Statut de l'export", "Réactiver la fiche cours", "Détail du cours", "Rendre les ressources présentes", "Choisir les cursus",
    };
    static_assert(std::size(noms) == size_t(TypeOperationCours::ChoisirCursus) + 1);
    // An operation beyond the table (a value the menus do not send) is told without a name.
    const size_t numero = size_t(AOperation);
    SignalerCommandeIndisponible(numero < std::size(noms) ? QString::fromUtf8(noms[numero]) : QString());
}

void TOperationsCoursMenusProgramme::Modifier(TypeProprieteCours APropriete, const TListeNumeros& ACours, int32_t AValeur)
{
    const TListeCours cours = VersListeCours(ACours);
    const uint32_t valeur = uint32_t(std::max(AValeur, 0));
    SurContexteCours([&](TContexteOperationsCours& C) {
        const TypeDomaine domaine = C.Parametres.DomaineTraitement();
        switch (APropriete) {
        case TypeProprieteCours::Ponderation:
            (void)ModifierPonderationCours(C, cours, valeur);
            break;
        case TypeProprieteCours::PonderationT2:
            (void)ModifierPonderationT2Cours(C, cours, valeur);
            break;
        case TypeProprieteCours::Typologie:
            (void)ModifierTypologieCours(C, cours, valeur, domaine);
            break;
        case TypeProprieteCours::Site:
            (void)ModifierSiteCours(C, cours, valeur, domaine);
            break;
        case TypeProprieteCours::Effectif:
            (void)ModifierEffectifCours(C, cours, valeur);
            break;
        case TypeProprieteCours::NombreSeances:
            (void)ModifierNombreSeancesCours(C, cours, AValeur);
            break;
        case TypeProprieteCours::RespectPauses:
            (void)ModifierRespecterPausesCours(C, cours, AValeur != 0);
            break;
        case TypeProprieteCours::AppelObligatoire:
            (void)ModifierAppelObligatoireCours(C, cours, AValeur != 0, true);
            break;
        case TypeProprieteCours::Matiere:
            // Parents carry the change to their children; the display shows the new subject, also
            // when only some parents took it. A refusal is told once with the service's reason.
            if (!cours.empty() && valeur != 0) {
                const TStatut statut =
                    ModifierMatiereTableauPereViaService(C.Base(), TTableauNumeros(cours.begin(), cours.end()), valeur);
                C.Ecrans.ActualiserAffichageCourant(true, false);
                if (!statut)
                    C.Dialogues.Information(statut.Message());
            }
            break;
        }
    });
}

void TOperationsCoursMenusProgramme::ModifierProprietesPlacement(const TListeNumeros& ACours, bool AVariable,
                                                                 int32_t AModeSeances)
{
    const TypeMobiliteCours mobilite = AModeSeances == 2   ? TypeMobiliteCours::Cumulable
                                       : AModeSeances == 1 ? TypeMobiliteCours::Mobile
                                                           : TypeMobiliteCours::Determine;
    const TListeCours cours = VersListeCours(ACours);
    SurContexteCours(
        [&](TContexteOperationsCours& C) { (void)ModifierProprietesPlacementCours(C, cours, AVariable, mobilite); });
}

void TOperationsCoursMenusProgramme::AjouterSeance(int32_t ACours)
{
    SurContexteCours([&](TContexteOperationsCours& C) {
        // The base of the sheet the operation runs on.
        TBaseXiOV& base = C.Fiche->Base();
        TypeCours cours;
        if (!base.XiCours()->TryGet(uint32_t(ACours), cours))
            return;
        if (!C.Parametres.DroitModificationCours()) {
            C.Dialogues.Information(Txt_(u"SupRessourceSuppressionImpossibleDroitUtilisateur"),
                                    Txt_(u"EcrFicheCoursModificationImpossible"));
            return;
        }
        // One lesson more, to place, on any week of the year the course may take.
        TypeParamModifExistenceCours ordre;
        ordre.NouvNbSeances = int32_t(cours.NombreSemaines) + 1;
        ordre.PlaceFutur = base.ParametresTemps()->NONPLACE();
        ordre.DPAAjouter = DomainePlein;
        ordre.EtatsOuLeVerrouillageEstActifEnMono = C.Parametres.EtatsVerrouillage(true);
        TTableauNumeros modifies;
        const TStatut statut = ModifierDomainesTableauViaService(base, TTableauNumeros{uint32_t(ACours)}, ordre,
                                                                 modifies);
        TypeCours apres;
        // No lesson added: the service's reason, when it refused, follows on its own line.
        if (modifies.empty() || !base.XiCours()->TryGet(modifies.front(), apres)
            || apres.NombreSemaines == cours.NombreSemaines)
            C.Dialogues.Information(TexteAvecRaison(Txt_(u"SupAffDomaineAucunCoursAModifier"), statut));
    });
}

void TOperationsCoursMenusProgramme::RemplacerRessources(const TListeRessourcesMenus& ASalles, bool ARemplacer)
{
    TContexteFicheProgramme* f = Fiche();
    if (f == nullptr || ASalles.isEmpty())
        return;
    std::vector<uint32_t> salles;
    for (const TRessourceMenus& r : ASalles)
        salles.push_back(uint32_t(r.Numero));
    // The rooms come from the main menu, not from a rubric of the sheet: none is replaced by name.
    const Possede<TCommandesFicheProgramme> commandes = f->Commandes();
    uint8_t code = KCodeAbandon;
    (void)ConfirmerRemplacementRessourceFicheCours(commandes->Contexte, salles, 0, ARemplacer, true, code, true);
}

void TOperationsCoursMenusProgramme::CreerCoursParRessource(const TListeRessourcesMenus& ARessources)
{
    std::set<uint32_t> ressources;
    for (const TRessourceMenus& r : ARessources)
        ressources.insert(uint32_t(r.Numero));
    // The operation asks to confirm and loads the new courses into the sheet when asked to.
    SurContexteCours([&](TContexteOperationsCours& C) { (void)::orv::CreerCoursParRessource(C, ressources); });
}

void TOperationsCoursMenusProgramme::RechargerFiche(const TListeNumeros& ACours)
{
    SurContexteCours([&](TContexteOperationsCours& C) {
        TGardeCurseur garde{C.Fiche->Base().XiCours()->_Courant()};
        SelectionnerCoursDansFicheCours(C, VersListeCours(ACours), true, true);
    });
}

void TOperationsCoursMenusProgramme::TrierCours()
{
    if (TContexteOperationsCoursProgramme* programme = FOperations ? FOperations() : nullptr)
        programme->Tri().TrierLesCours(1, true);
}

std::optional<TRegroupementSousPere> TOperationsCoursMenusProgramme::RegrouperSousPere(const TListeNumeros& ACours)
{
    std::optional<TRegroupementSousPere> bilan;
    SurContexteCours([&](TContexteOperationsCours& C) {
        TBaseXiOV& base = C.Fiche->Base();
        TEMPLATE_ENSEMBLE<uint32_t> ensemble;
        for (const int32_t c : ACours)
            ensemble.Ajouter(uint32_t(c));
        TypeEchecsFusionCours echecs;
        TRegroupementSousPere r;
        uint32_t pereSelectionne = 0;
        try {
            pereSelectionne = base.RequetesCoursProtectionDemande()->LesCoursPeuventEtreRegroupesSousLePere(ensemble, echecs);
        } catch (...) {
            // A course of the sheet vanished meanwhile: it cannot be grouped.
            echecs.Inclure(TypeEchecFusionCours::EFC_ErreurAutre);
        }
        r.Possible = echecs == TypeEchecsFusionCours{TypeEchecFusionCours::EFC_OK};
        if (!r.Possible) {
            r.Raisons = StrEchecsFusionCours(echecs);
            bilan = r;
            return;
        }
        TTableauNumeros tableau;
        for (const uint32_t c : ensemble)
            tableau.push_back(c);
        uint32_t pere = 0;
        try {
            enveloppes::ServiceDe<IServiceCours>(base)->RegrouperSimpleOuFilsDansPere(tableau, pere);
        } catch (...) {
            r.Echec = true;
            bilan = r;
            return;
        }
        TypeCours lu;
        r.PereRetourne = base.XiCours()->TryGet(pere, lu) && lu.ParenteCours == TypeParenteCours::CoursPere;
        r.PereDejaSelectionne = pereSelectionne != 0;
        if (C.Ecrans.ListeCouranteEstListeCours())
            C.Ecrans.ActualiserAffichageCourant(true, false);
        SelectionnerCoursDansFicheCours(C, r.PereRetourne ? TListeCours{pere} : VersListeCours(ACours), true, true);
        bilan = r;
    });
    return bilan;
}

bool TOperationsCoursMenusProgramme::FicheAvecCoursNonPlace()
{
    bool nonPlace = false;
    SurContexteCours([&](TContexteOperationsCours& C) { nonPlace = C.Fiche->NbCoursNonPlaces > 0; });
    return nonPlace;
}

// The lessons of the one teaching service of the courses, from the first week shown, each over
// its own week in the detail window; false when the courses' lessons belong to several services.
bool TOperationsCoursMenusProgramme::AfficherDetailService(const TListeNumeros& ACours)
{
    bool unService = true;
    SurContexteCours([&](TContexteOperationsCours& C) {
        const std::vector<uint32_t> cours = VersListeCours(ACours);
        const TypeDomaine semaines =
            TypeDomaine(C.Parametres.DomaineAffichage().Masquee() & C.Fiche->DomaineFiche.Masquee());
        if (cours.empty() || semaines.EstVide())
            return;
        unService = TCours::ToutesLesSeancesSontDuMemeService(C.Fiche->Base(), cours, semaines);
        if (!unService)
            return;
        std::vector<uint32_t> seances, semainesSeances;
        TCours::GetListeSeancesDuMemeService(C.Fiche->Base(), cours.front(), semaines.PremiereSemaine(), seances,
                                             semainesSeances);
        std::vector<TypeDomaine> domaines;
        domaines.reserve(semainesSeances.size());
        for (const uint32_t s : semainesSeances) {
            TypeDomaine semaine;
            semaine.Ajouter(s);
            domaines.push_back(semaine);
        }
        if (Selection != nullptr)
            AfficherDetailPlacesCoursProgramme(C.Fiche->Base(), *Selection, C, seances, domaines, false, false);
    });
    return unService;
}

} // namespace orv
