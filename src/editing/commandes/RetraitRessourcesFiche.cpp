/*
 * Takes resources out of the sheet's courses after a single question that covers them all. Parents
 * are first replaced by their children; then, for a single resource, the courses that cannot be
 * changed are counted, and these counts shape the question or end the command. Once confirmed,
 * each resource goes in turn through RemplacerRessourceDesCoursDeLaFiche with no new resource,
 * which means removal.
 */
#include "editing/commandes/RetraitRessourcesFiche.h"

#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "editing/commandes/RemplacementRessourcesFiche.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "editing/semaines/SemainesRessourceCours.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "platform/rtl/FormatTraduit.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

const QString KSautRetrait = QStringLiteral("\r\n");

} // namespace

void RetirerRessourcesDesCoursFiche(TContexteCommandesFiche& AContexte, const std::vector<uint32_t>& ARessources)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    // Fiche is tested first because it is dereferenced just below.
    if (!ops.Fiche || ARessources.empty() || !AContexte.Acces.ModificationsAutorisees())
        return;
    TBaseXiOV& base = ops.Fiche->Base();
    const std::vector<uint32_t> cours = RemplacerCoursPeresParLeursFils(base, ListerCoursFicheSansFilsRedondants(*ops.Fiche));
    const TypeDomaine semaines = ops.Parametres.DomaineTraitement();

    // With several resources both counts stay at 0, and the general question is asked.
    int32_t proteges = 0, derniere = 0;
    if (ARessources.size() == 1) {
        const uint32_t r = ARessources.front();
        TypeRessource ressource;
        const bool salle = base.XiRessource()->TryGet(r, ressource) && ressource.Genre == TypeGenreRessource::Salle;
        // A room can leave a protected course only if the room itself is not protected and the
        // user has the right to the rooms of protected courses. For other genres the course's
        // protection is enough to exclude it.
        const bool salleInterdite = salle && (AContexte.Acces.RessourceProtegee(r) ||
                                              !AContexte.Acces.DroitAccesSallesDesCoursProteges());
        TSemainesRessourceCours semainesRessource(base);
        for (uint32_t c : cours) {
            // The else keeps a course from being counted twice, so the sum never exceeds the
            // number of courses. A course without the resource enters neither count.
            if (AContexte.Acces.CoursProtege(c) && (!salle || salleInterdite))
                ++proteges;
            else if (!base.XiRelationCours()->NumerosArticlesDeCoursEtRessource(c, r).empty() &&
                     !semainesRessource.RessourceNonDerniereDuCours(r, c, semaines))
                ++derniere;
        }
    }

    QString texte;
    const int32_t exclus = proteges + derniere;
    // With 5 courses, 1 protected and 1 on its last resource, 2 are excluded and this sentence
    // opens the text; with 5 excluded it is left out and the text is shown as a refusal.
    if (exclus > 0 && exclus < int32_t(cours.size()))
        texte = Txt_(u"SupEditeCertainsCoursNePeuventEtreTraites");
    if (proteges > 0)
        texte += KSautRetrait + FormatTraduit(Txt_(u"SupEditeCoursProteges"), {proteges});
    if (derniere > 0)
        texte += KSautRetrait + Txt_(u"SupEditePour") + QLatin1Char(' ') + QString::number(derniere) +
                 QLatin1Char(' ') + Txt_(u"SupEditeCoursAvecDerniereRessource");
    // Without the first test, an empty sheet would give 0 == 0 and show an empty refusal.
    if (!cours.empty() && exclus == int32_t(cours.size())) {
        ops.Dialogues.Information(texte, Txt_(u"SupEditeSuppressionImpossible"));
        return;
    }
    QString question;
    if (!texte.isEmpty())
        question = texte + KSautRetrait + Txt_(u"SupEditeVoulezVousSupprimerRessResteSelection");
    else
        question = ARessources.size() == 1 ? Txt_(u"SupConstVoulez-vous_supprimer_la_ressource_de_la7")
                                           : Txt_(u"SupEditeRetraitRessourcesDuCours");
    // A removal is always asked, whatever the user's confirmation setting.
    if (ops.Dialogues.Confirmation(question) != 6)
        return;

    TPatienceCommande patience(AContexte.Patience, Txt_(u"SupConstTraitement_en_cours_...7"));
    for (uint32_t r : ARessources) {
        TypeRessource ressource;
        // An unknown number is skipped and the following resources are still handled.
        if (!base.XiRessource()->TryGet(r, ressource))
            continue;
        AContexte.Edition.RessourceARemplacer = r;
        AContexte.Edition.GenreRessourceEdite = ressource.Genre;
        AContexte.Edition.GenreRubriqueEdite = GenreRessourceVersGenreRubrique(ressource.Genre);
        // Afterwards the sheet's selection goes on with the next resource selected.
        std::set<uint32_t> selection = AContexte.Etat.SelectionRessource;
        (void)RemplacerRessourceDesCoursDeLaFiche(AContexte, {}, r, false, ARessources.size() == 1, true, semaines);
        // The copy taken before the call replaces the selection the call leaves: {101, 102}
        // without 101 gives {102}.
        selection.erase(r);
        AContexte.Etat.SelectionRessource = selection;
    }
}

} // namespace orv
