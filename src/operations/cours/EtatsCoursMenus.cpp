/*
 * Runs five course state changes through one shared walk, ExecuterTravailleurEtat, to which each
 * worker hands a check and a service call as callbacks. The commands settle the course list and
 * the question first, then ExecuterActionEtat picks the worker. The list travels by reference, so
 * a worker can replace it with what the service answered. Success is decided by the number of
 * changed courses, not by the status: a refusal that still changed some courses counts as done and
 * only adds its reason to the summary.
 */
#include "operations/cours/EtatsCoursMenus.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/services/EnveloppesCours.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/cours/TravailleursCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/traduction/Dictionnaire.h"
#include "solver/operations/VerificationsCours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Joins the two halves of a message: "none changed" and the service's reason, or the locked-course
// warning and its question. The tests compare whole strings, so changing it changes the expected
// texts.
const QString KSautLigne = QStringLiteral("\r\n");

using TVerificationEtat = std::function<uint8_t(uint32_t ACours)>;
// Answers why the service refused courses, when the call says; AModifies receives how many changed.
using TAppelEtat = std::function<TStatut(const TListeCours& ACours, TListeCours& ADestination, int32_t& AModifies)>;

// What differs from one state worker to another.
struct TypeEtatTravailleur
{
    // Selects the TravailleurCours entry, which gives the "none changed" text and drives the
    // re-sort. It also decides whether the caller's list is replaced at the end.
    TypeGenreTravailleur Genre;
    // The summary reloads the sheet with the service's courses (unplacing) or the sheet's.
    bool FicheDestination;
};

// The common walk: parents as their children in the display weeks, the check, the call, the
// re-sort and the summary.
bool ExecuterTravailleurEtat(TContexteOperationsCours& AContexte, const TypeEtatTravailleur& AEtat,
                             TListeCours& ACours, const TVerificationEtat& AVerifier, const TAppelEtat& AAppeler)
{
    // An empty list ends without a message, unlike a list whose courses all fail the check, which
    // gets the "none changed" text.
    if (ACours.empty())
        return false;
    TBaseXiOV& base = AContexte.Base();
    const TypeTravailleurCours& travailleur = TravailleurCours(AEtat.Genre);
    // Declared before the expansion and the checks so that it lives through all of them, up to the
    // summary.
    TGardeCurseur garde{base.XiCours()->_Courant()};
    // Parents are replaced before the domain filter, so the filter judges the children. The size
    // of this list is the total shown in the summary: a parent with two children plus one simple
    // course, all within the domain, counts as 3.
    const TListeCours cours = AContexte.Tri.GarderCoursDansDomaine(RemplacerCoursPeresParLeursFils(base, ACours));
    TListeCours gardes;
    for (uint32_t c : cours)
        if (AVerifier(c) == KVerifOK)
            gardes.push_back(c);
    // Starts as the checked courses, and keeps that value when the callback does not write to it,
    // as the lock and unlock callbacks do not.
    TListeCours destination = gardes;
    int32_t n = 0;
    // When no course passes the check the service is not called. The status is then a success and
    // n stays 0, so the text below carries no reason.
    const TStatut statut = gardes.empty() ? TStatut::Succes() : AAppeler(gardes, destination, n);
    // The count is tested rather than the status. With three courses of which the service changed
    // one and refused two, n is 1 and the walk goes on to the summary although the status is a
    // failure.
    if (n <= 0) {
        // Nothing changed: the service's reason, when it gave one, follows on its own line.
        QString texte = Txt_(travailleur.CleAucunModifie);
        if (!statut)
            texte += KSautLigne + statut.Message();
        AContexte.Dialogues.Information(texte);
        return false;
    }
    (void)ReTrierSiNecessaire(AContexte, travailleur);
    // Some courses refused: the count, then why the service refused them, told once.
    AfficherBilanOperationCours(AContexte, AEtat.FicheDestination ? destination : ListeCoursFiche(AContexte),
                                uint32_t(n), uint32_t(cours.size()), true, false,
                                statut ? QString() : statut.Message());
    // Done last, so both early returns leave the caller's list as it was. Making a, b and c
    // placeable when only a is accepted leaves the caller with a alone; locking and unlocking do
    // not touch the list.
    if (AEtat.FicheDestination || AEtat.Genre == TypeGenreTravailleur::RendreNonPlacable ||
        AEtat.Genre == TypeGenreTravailleur::RendrePlacable)
        ACours = destination;
    return true;
}

} // namespace

// The check and the service receive the same set of states, read once here, so a course cannot be
// checked under one rule and sent under another.
bool DepositionnerCours(TContexteOperationsCours& AContexte, TListeCours& ACours)
{
    // The size is taken from the list as received, before parents are expanded: one parent with
    // two children still asks for the single-course states.
    const TypeEnsembleEtatCours etats = AContexte.Parametres.EtatsVerrouillage(ACours.size() == 1);
    const TypeDomaine traitement = AContexte.Parametres.DomaineTraitement();
    return ExecuterTravailleurEtat(
        AContexte, {TypeGenreTravailleur::Depositionner, true}, ACours,
        [&](uint32_t c) { return VerifierDepositionnementCours(AContexte.Base(), c, etats); },
        [&](const TListeCours& t, TListeCours& dest, int32_t& n) {
            return DepositionnerTableauViaService(AContexte.Base(), t, etats, traitement, dest, n);
        });
}

// The check and the call need nothing beyond the base, and the courses in dest become the caller's
// list when at least one changed.
bool RendreNonPlacableCours(TContexteOperationsCours& AContexte, TListeCours& ACours)
{
    return ExecuterTravailleurEtat(
        AContexte, {TypeGenreTravailleur::RendreNonPlacable, false}, ACours,
        [&AContexte](uint32_t c) { return VerifierRendreNonPlacableCours(AContexte.Base(), c); },
        [&AContexte](const TListeCours& t, TListeCours& dest, int32_t& n) {
            return RendreNonPlacableTableauViaService(AContexte.Base(), t, dest, n);
        });
}

bool RendrePlacableCours(TContexteOperationsCours& AContexte, TListeCours& ACours)
{
    return ExecuterTravailleurEtat(
        AContexte, {TypeGenreTravailleur::RendrePlacable, false}, ACours,
        [&AContexte](uint32_t c) { return VerifierRendrePlacableCours(AContexte.Base(), c); },
        [&AContexte](const TListeCours& t, TListeCours& dest, int32_t& n) {
            return RendrePlacableTableauViaService(AContexte.Base(), t, dest, n);
        });
}

// AEtats only feeds the check; the service receives the courses alone. The destination parameter
// is left unnamed because this service call returns no list.
bool VerrouillerCours(TContexteOperationsCours& AContexte, TListeCours& ACours, TypeEnsembleEtatCours AEtats)
{
    return ExecuterTravailleurEtat(
        AContexte, {TypeGenreTravailleur::Verrouiller, false}, ACours,
        [&](uint32_t c) { return VerifierVerrouillageCours(AContexte.Base(), c, AEtats); },
        [&AContexte](const TListeCours& t, TListeCours&, int32_t& n) {
            // The courses that went through count also when others were refused.
            return VerrouillerTableauViaService(AContexte.Base(), t, n);
        });
}

bool DeverrouillerCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, TypeEnsembleEtatCours AEtats)
{
    // The common walk takes a list it may write to, while the caller's list is const here, hence
    // the copy.
    TListeCours cours = ACours;
    return ExecuterTravailleurEtat(
        AContexte, {TypeGenreTravailleur::Deverrouiller, false}, cours,
        [&](uint32_t c) { return VerifierDeverrouillageCours(AContexte.Base(), c, AEtats); },
        [&AContexte](const TListeCours& t, TListeCours&, int32_t& n) {
            // The courses that went through count also when others were refused.
            return DeverrouillerTableauViaService(AContexte.Base(), t, n);
        });
}

namespace {

// The object of the question: the selected or the extracted course(s).
QString ObjetQuestionEtat(const TContexteOperationsCours& AContexte, TypeModificationEtatCours AAction, bool ASelection,
                          size_t ANombre)
{
    const TypeFicheCours* fiche = AContexte.Fiche;
    // The sheet may be null, in which case the wording depends only on ASelection and the number
    // of courses.
    const bool unSeulPere = fiche && fiche->Cours.size() == 1 && fiche->NbCoursPeres == 1;
    // A sheet holding a single parent takes a plural wording for unplacing, even though ANombre is
    // 1. This case must come before the singular tests below, which would otherwise catch it.
    if (AAction == TypeModificationEtatCours::MEC_Depositionner && unSeulPere)
        return Txt_(u"SupConstLes_cours_extraits2");
    if (ASelection)
        return ANombre < 2 ? Txt_(u"SupAffCoursLeCoursSelectionne") : Txt_(u"SupAffCoursLesCoursSelectionnes");
    return ANombre < 2 ? Txt_(u"SupAffCoursLeCoursExtrait") : Txt_(u"SupConstLes_cours_extraits2");
}

// Returns the text Txt_ gives for the key, not the key itself, so the caller can join it directly
// to the object of the question.
QString CleActionEtat(TypeModificationEtatCours AAction)
{
    switch (AAction) {
    case TypeModificationEtatCours::MEC_Depositionner:
        return Txt_(u"SupAffCoursConfirmationDeposition");
    case TypeModificationEtatCours::MEC_RendreNonPlacable:
        return Txt_(u"SupAffCoursConfirmationNonPlacable");
    case TypeModificationEtatCours::MEC_RendrePlacable:
        return Txt_(u"SupAffCoursConfirmationPlacable");
    case TypeModificationEtatCours::MEC_Verrouiller:
        return Txt_(u"SupAffCoursConfirmerVerouiller");
    case TypeModificationEtatCours::MEC_Deverrouiller:
        return Txt_(u"SupAffCoursConfirmerDeverouiller");
    }
    return {};
}

// The first allowed action in the order the dialog offers them.
TypeModificationEtatCours PremiereActionEtat(const TypeSetModificationsEtatCours& AActions)
{
    using A = TypeModificationEtatCours;
    // The order decides the result when several actions are allowed: for a locked course that
    // offers both unlocking and unplacing, unplacing is returned.
    for (A a : {A::MEC_Depositionner, A::MEC_Verrouiller, A::MEC_Deverrouiller, A::MEC_RendreNonPlacable,
                A::MEC_RendrePlacable})
        if (AActions.Contient(a))
            return a;
    // Reached when the set holds none of the five. ModifierEtatUnCours turns an empty set away
    // before calling.
    return A::MEC_Depositionner;
}

bool ExecuterActionEtat(TContexteOperationsCours& AContexte, TypeModificationEtatCours AAction, TListeCours& ACours)
{
    switch (AAction) {
    case TypeModificationEtatCours::MEC_Depositionner:
        return DepositionnerCours(AContexte, ACours);
    case TypeModificationEtatCours::MEC_RendreNonPlacable:
        return RendreNonPlacableCours(AContexte, ACours);
    case TypeModificationEtatCours::MEC_RendrePlacable:
        return RendrePlacableCours(AContexte, ACours);
    case TypeModificationEtatCours::MEC_Verrouiller:
        // The empty set asks the check for no particular state, here and for unlocking below.
        return VerrouillerCours(AContexte, ACours, {});
    case TypeModificationEtatCours::MEC_Deverrouiller:
        return DeverrouillerCours(AContexte, ACours, {});
    }
    return false;
}

} // namespace

bool CommandeEtatCours(TContexteOperationsCours& AContexte, TypeModificationEtatCours AAction, bool ASelection,
                       bool ASansConfirmation)
{
    // A local list: what the worker writes back into it stays inside this command.
    TListeCours cours = ASelection ? ListeCoursFiche(AContexte) : ListerCoursExtraits(AContexte.Base());
    if (cours.empty())
        return false;
    if (!ASansConfirmation) {
        int32_t verrouilles = 0;
        // Locks are counted for unplacing only; for the other actions the count stays 0 and the
        // ordinary question is asked. The count is made on the chosen courses, before the worker
        // expands parents.
        if (AAction == TypeModificationEtatCours::MEC_Depositionner) {
            const TXiCours& xi = *AContexte.Base().XiCours();
            for (uint32_t c : cours)
                if (xi.EstVerrouille(c))
                    ++verrouilles;
        }
        // One locked course alone gets the singular text without a number. Three courses of which
        // two are locked give a text starting with "2 ".
        if (verrouilles > 0) {
            // Locked courses are warned about in a box that is always shown; No is Cancel.
            const QString question =
                (cours.size() == 1 ? Txt_(u"SupConstAttention,_ce_cours_est_verrouillé_!9")
                                   : QString::number(verrouilles) + QLatin1Char(' ') +
                                         Txt_(u"SupConstAttention,_plusieurs_cours_verrouillé")) +
                KSautLigne + Txt_(u"SupAffCoursConfirmationDepositionCoursVerrouille");
            // Only the answer 6 goes on; any other answer leaves before the service is called.
            if (AContexte.Dialogues.Confirmation(question) != 6)
                return false;
        } else {
            const QString question = CleActionEtat(AAction) + QLatin1Char(' ') +
                                     ObjetQuestionEtat(AContexte, AAction, ASelection, cours.size()) +
                                     QStringLiteral(" ?");
            if (AContexte.Dialogues.ConfirmationAvecCase(question) != 6)
                return false;
        }
    }
    // From here on the screens are refreshed whatever the result, so a refused change also shows
    // the sheet again. With ASansConfirmation no refresh is made and it is left to the caller.
    const bool resultat = ExecuterActionEtat(AContexte, AAction, cours);
    if (!ASansConfirmation) {
        AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
        AContexte.Ecrans.AfficherFicheCours(true);
    }
    return resultat;
}

TypeSetModificationsEtatCours ActionsEtatAutorisees(const TContexteOperationsCours& AContexte, uint32_t ACours)
{
    TypeCours cours;
    // An unknown course gives an empty set, which ModifierEtatUnCours turns into its "impossible"
    // message.
    if (!AContexte.Base().XiCours()->TryGet(ACours, cours))
        return {};
    const auto n = [](TypeModificationEtatCours a) { return a; };
    switch (cours.Etat) {
    case TypeEtatCours::EnEchec:
        return {n(TypeModificationEtatCours::MEC_Depositionner)};
    // Unplacing is offered on a locked course only when the single-course states do not contain
    // Impose; otherwise it must be unlocked first.
    case TypeEtatCours::Impose:
        if (AContexte.Parametres.EtatsVerrouillage(true).Contient(TypeEtatCours::Impose))
            return {n(TypeModificationEtatCours::MEC_Deverrouiller)};
        return {n(TypeModificationEtatCours::MEC_Deverrouiller), n(TypeModificationEtatCours::MEC_Depositionner)};
    case TypeEtatCours::Pose:
        return {n(TypeModificationEtatCours::MEC_Depositionner), n(TypeModificationEtatCours::MEC_Verrouiller)};
    case TypeEtatCours::APoser:
        return {n(TypeModificationEtatCours::MEC_RendreNonPlacable)};
    case TypeEtatCours::NonPlacable:
        return {n(TypeModificationEtatCours::MEC_RendrePlacable)};
    }
    return {};
}

bool ModifierEtatUnCours(TContexteOperationsCours& AContexte, uint32_t ACours, bool ASansConfirmation)
{
    const TypeSetModificationsEtatCours actions = ActionsEtatAutorisees(AContexte, ACours);
    if (actions.EstVide()) {
        AContexte.Dialogues.Information(Txt_(u"SupAffCoursModificationPorprietesPlacementImpossible"));
        return false;
    }
    TypeModificationEtatCours action = PremiereActionEtat(actions);
    // The dialog is given the first allowed action. Whatever action holds afterwards must still
    // belong to the set, or nothing is done.
    if (!AContexte.Ecrans.ChoisirActionEtat(actions, action) || !actions.Contient(action))
        return false;
    if (!ASansConfirmation &&
        AContexte.Dialogues.ConfirmationAvecCase(Txt_(u"SupAffCoursConfirmationChangerProprietesPlacement")) != 6)
        return false;
    // A list of one makes DepositionnerCours read the single-course states, the same ones
    // ActionsEtatAutorisees used to build the offer.
    TListeCours cours{ACours};
    const bool resultat = ExecuterActionEtat(AContexte, action, cours);
    // Only the course sheet is shown again here, without the display refresh that
    // CommandeEtatCours makes.
    if (!ASansConfirmation)
        AContexte.Ecrans.AfficherFicheCours(true);
    return resultat;
}

} // namespace orv
