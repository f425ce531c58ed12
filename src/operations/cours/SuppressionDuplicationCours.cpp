/*
 * Deletes and duplicates courses through the course service, with the dialogues before the call
 * and the bilan after it. Both deletion commands refuse a single locked course, ask their
 * question, then give a set of weeks to SupprimerCoursSurDomaine, which replaces parents by their
 * children, makes the call and reports the count; the screens are refreshed last. Duplication asks
 * its question once one course passes the check, sends the list as given, then works on the new
 * numbers the service returned.
 */
#include "operations/cours/SuppressionDuplicationCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/services/EnveloppesCours.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/TravailleursCours.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/Statut.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <set>

namespace orv {

namespace {

// A single locked course is not deleted: the user is told before anything is asked.
bool RefuserCoursVerrouilleSeul(TContexteOperationsCours& AContexte, const TListeCours& ACours)
{
    // The size test comes first, so front() is reached with exactly one course. A locked course
    // among several is not stopped here: it goes to the service, which may refuse it and have it
    // counted as a failure.
    if (ACours.size() != 1 || !AContexte.Base().XiCours()->EstVerrouille(ACours.front()))
        return false;
    AContexte.Dialogues.Information(Txt_(u"SupAffCoursSuppressionCoursVerrouilleImpossible"));
    return true;
}

// Runs once the user has confirmed, whether or not a course was deleted. The sheet is shown before
// the extraction is refreshed, and the tests check that order.
void TerminerSuppression(TContexteOperationsCours& AContexte)
{
    AContexte.Ecrans.AfficherFicheCours(true);
    AContexte.Ecrans.ActualiserExtractionApresSuppression(Txt_(u"SupConstTraitement_en_cours...6"));
}

} // namespace

bool SupprimerCoursSurDomaine(TContexteOperationsCours& AContexte, const TListeCours& ACours,
                              const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = AContexte.Base();
    // The set keeps one entry per course: a parent selected together with one of its children
    // sends that child once. It also gives the service an ascending list, whatever the order of
    // the selection.
    std::set<uint32_t> aSupprimer;
    for (uint32_t c : ACours) {
        TypeCours cours;
        // A number that is no longer in the base is dropped and does not count in the total.
        if (!base.XiCours()->TryGet(c, cours))
            continue;
        // The parent itself is never added, so a parent without children adds nothing.
        if (cours.ParenteCours == TypeParenteCours::CoursPere)
            for (uint32_t f : base.RequetesCours()->ListeFils(c))
                aSupprimer.insert(f);
        else
            aSupprimer.insert(c);
    }
    // Nothing left to delete: no service call and no bilan.
    if (aSupprimer.empty())
        return false;
    const TListeCours liste(aSupprimer.begin(), aSupprimer.end());
    const TListeCours fiche = ListeCoursFiche(AContexte);
    // The single-course states depend on the expanded list, not on the selection: one parent with
    // two children gives a list of 2 and so takes the states of a multiple selection.
    const TypeEnsembleEtatCours etats = AContexte.Parametres.EtatsVerrouillage(liste.size() == 1);
    const auto total = int32_t(liste.size());
    int32_t echecs = 0;
    // A refusal of some courses lists them; a call that raised, or failed without listing any,
    // deleted nothing: every course counts as failed, never as deleted, and the bilan tells why
    // (a partial refusal is told by its count alone).
    const TStatut statut = SupprimerTableauViaService(base, liste, ADomaine, etats, echecs);
    QString raison;
    if (!statut && echecs == 0) {
        echecs = total;
        raison = statut.Message();
    }
    // Keeps the count between 0 and total, so that total - echecs cannot go negative and become a
    // huge uint32_t. With 4 courses and 1 failure the bilan gets 3 of 4.
    echecs = std::clamp(echecs, 0, total);
    AfficherBilanOperationCours(AContexte, fiche, uint32_t(total - echecs), uint32_t(total), true, true, raison);
    return echecs != total;
}

bool SupprimerCoursFiche(TContexteOperationsCours& AContexte, const TListeCours& ACours)
{
    if (ACours.empty() || RefuserCoursVerrouilleSeul(AContexte, ACours))
        return false;
    TBaseXiOV& base = AContexte.Base();
    QString question = Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ') + Txt_(u"SupAffCoursLesCoursSelectionnes");
    // The request object may be null; the question then simply leaves out the linked requests.
    if (base.RequetesDemandeReservation() && base.RequetesDemandeReservation()->EstLieAUneDemandeDeReservation(ACours))
        question += QStringLiteral(" en refusant leurs demandes associées");
    question += QStringLiteral(" ?");
    TypeDomaine domaine = DomainePlein;
    // A single course held on one week has nothing to choose between, so it gets the plain
    // question and keeps DomainePlein.
    if (ACours.size() == 1 && base.XiCours()->EstMonoSemaine(ACours.front())) {
        // Any answer other than 6 cancels, here and in the other questions.
        if (AContexte.Dialogues.Confirmation(question) != 6)
            return false;
    } else {
        bool entierement = true;
        if (AContexte.Dialogues.ConfirmationAvecChoix(question, QStringLiteral(" entièrement"),
                                                      QStringLiteral(" sur la période active"), entierement) != 6)
            return false;
        if (!entierement)
            domaine = AContexte.Parametres.DomaineAffichage();
    }
    const bool resultat = SupprimerCoursSurDomaine(AContexte, ACours, domaine);
    TerminerSuppression(AContexte);
    return resultat;
}

bool SupprimerSeancesFiche(TContexteOperationsCours& AContexte, const TListeCours& ACours)
{
    if (ACours.empty() || RefuserCoursVerrouilleSeul(AContexte, ACours))
        return false;
    const QString question = Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ') +
                             Txt_(u"SupAffCoursLesSeancesSelectionnes") + QStringLiteral("?");
    if (AContexte.Dialogues.Confirmation(question) != 6)
        return false;
    // Sessions offer no choice of weeks: the processing weeks are used, where the command above
    // uses the whole year or the displayed weeks.
    const bool resultat = SupprimerCoursSurDomaine(AContexte, ACours, AContexte.Parametres.DomaineTraitement());
    TerminerSuppression(AContexte);
    return resultat;
}

uint8_t VerifierDuplicationCours(const TContexteOperationsCours& AContexte, uint32_t ACours)
{
    TBaseXiOV& base = AContexte.Base();
    TGardeCurseur garde{base.XiCours()->_Courant()};
    // This test comes before the right to create, so an unknown course gives 15 even to a user
    // without that right.
    if (!base.XiCours()->_Courant()->Acceder(ACours))
        return 15;
    if (!AContexte.Parametres.DroitCreationCours())
        return 16;
    if ((base.XiCours()->GetDomaineUtileDuCours(ACours) & AContexte.Parametres.DomaineTraitement()).EstVide())
        return 15;
    return 0;
}

bool DupliquerCours(TContexteOperationsCours& AContexte, const TListeCours& ACours)
{
    bool unPasse = false;
    // One passing course is enough to ask the question. The others are not filtered out: the whole
    // of ACours is sent, and the service decides on each.
    for (uint32_t c : ACours)
        if (VerifierDuplicationCours(AContexte, c) == 0) {
            unPasse = true;
            break;
        }
    const QString aucun = Txt_(u"SupAffCoursAucunCoursNaPuEtreDuplique");
    if (!unPasse) {
        AContexte.Dialogues.Information(aucun);
        return false;
    }
    QString question = Txt_(u"EcrCoursConfirmerDupliquerSelection");
    CompleterTexteDomaineFicheCours(AContexte, question);
    if (AContexte.Dialogues.Confirmation(question, Txt_(u"EcrCoursDuplicationCoursTitre")) != 6) {
        AContexte.Dialogues.Information(aucun);
        return false;
    }
    TListeCours nouveaux;
    const TStatut duplication = DupliquerTableauViaService(AContexte.Base(), ACours,
                                                           AContexte.Parametres.DomaineTraitement(), nouveaux);
    TBaseXiOV& base = AContexte.Base();
    TListeCours existants;
    for (uint32_t c : nouveaux)
        if (base.XiCours()->Existe(c)) {
            TRelationParenteCours::ModifierEstExtraitFamilleCours(base, c, true, false);
            existants.push_back(c);
        }
    if (existants.empty()) {
        // The service's reason, when it refused, on its own line after the text.
        AContexte.Dialogues.Information(TexteAvecRaison(aucun, duplication));
        return true;
    }
    AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    // Some courses not duplicated: the count, then the service's reasons, told once.
    AfficherBilanOperationCours(AContexte, existants, uint32_t(existants.size()), uint32_t(ACours.size()), true,
                                false, duplication ? QString() : duplication.Message());
    return true;
}

bool DupliquerCoursFiche(TContexteOperationsCours& AContexte)
{
    const bool resultat = DupliquerCours(AContexte, ListeCoursFiche(AContexte));
    // Refreshes in every case, also after a refusal or a cancelled question.
    AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    return resultat;
}

} // namespace orv
