/*
 * Works out which command a click on a sheet line stands for and prepares the context for it. The
 * row is turned into a rubric number, then the genre, the resource to replace and the selection
 * are written to AContexte, because the commands called afterwards read them there instead of
 * receiving them as parameters. A subject goes to RemplacerMatiereDesCoursFiche, which changes the
 * courses itself; the other genres go to ChoisirRessourcePourCommande with a mode and two sets of
 * protection cases. A sheet in course-creation mode leaves early, through
 * ChoisirRessourcesRubrique.
 */
#include "editing/commandes/EditionRubriqueFiche.h"

#include "business/rubriques/Rubrique.h"
#include "business/services/EnveloppesCours.h"
#include "domain/cours/Cours.h"
#include "editing/commandes/ContexteCommandesFiche.h"
#include "editing/commandes/DemandesSallesFiche.h"
#include "editing/commandes/RemplacementRessourcesFiche.h"
#include "platform/rtl/RefusCumules.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/fiche/ChoixRubriqueFiche.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <QStringList>

namespace orv {

namespace {

// The protection cases the dialog shows and lets pick (bits of TypeParamProtection).
constexpr TypeParamProtections KProtegeLibre = 1;
// The sets are sums of single bits: 3 is 1 + 2, 5 is 1 + 4 and 7 is 1 + 2 + 4.
constexpr TypeParamProtections KProtegeLibreOuPartiel = 3;
constexpr TypeParamProtections KNonProtege = 4;
constexpr TypeParamProtections KProtegeLibreOuNonProtege = 5;
constexpr TypeParamProtections KToutesProtections = 7;

// A room of the sheet that answers a request not yet validated keeps its place until then.
bool SalleRepondADemandeNonValidee(const TypeFicheCours& AFiche, const TRubrique& ARubrique)
{
    // Without a relation there is nothing to look up, so the room does not block its replacement.
    if (ARubrique.NumeroRelationCours == 0)
        return false;
    return AFiche.Base().RequetesDemandeReservation()->GetGenreAffectationSalleDeRelationCours(
               false, ARubrique.NumeroRelationCours) != TypeGenreAffectationSalle::AffectationSalle_Aucune;
}

} // namespace

void EditerRubriqueFicheCours(TContexteCommandesFiche& AContexte, uint32_t AListe, uint32_t ALigne)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    // The bounds come before the subtraction below: AListe is unsigned, and 0 would wrap round
    // instead of giving a genre.
    if (!ops.Fiche || AListe < 1 || AListe > uint32_t(NombreGenresRubrique) || ALigne == 0)
        return;
    TypeFicheCours& fiche = *ops.Fiche;
    const auto genre = TypeGenreRubrique(AListe - 1);
    uint32_t numero = ALigne;
    // The sheet numbers its rubrics through all genres, so the rows of the lists before this one
    // are added, title lines included. With AListe 3, ALigne 1 and 4 and 2 rubrics in the first
    // two genres, numero is 1 + 4 + 2 = 7.
    for (uint32_t g = 0; g + 1 < AListe; ++g)
        numero += fiche.NombreRubriquesDuGenre(TypeGenreRubrique(g));
    bool titre = fiche.EstLeNumeroDuLabelDuGenre(numero, genre);
    AContexte.Edition.GenreRubriqueEdite = genre;
    // The creation form's sheet describes a course still to make: its rubrics themselves take
    // the chosen resources, through the resource choice of the sheet being edited (the heading
    // adds, a rubric line is replaced).
    // A chosen row it refuses (a group without components) is told here, once.
    if (fiche.ModeUtilisation == TypeModeUtilisationFicheCours::CreationCours) {
        // Row 1 is the title, so the first rubric line (ALigne 2) is passed as 1; the title passes
        // 0 with the option to add.
        if (const TStatut s = ChoisirRessourcesRubrique(genre, titre ? 0 : int32_t(ALigne) - 1, nullptr,
                                                        titre ? OptionAjouterRubrique : 0);
            !s)
            ops.Dialogues.Information(s.Message());
        return;
    }
    const bool demande = genre == TypeGenreRubrique::RubSalleDemande;
    const bool droitDemande = AContexte.Acces.DroitCreationDemande();
    // Asking for a room from the title needs the right to create requests; an existing request is
    // answered only while the sheet holds fewer than two courses.
    if (titre ? (demande && !droitDemande) : (demande && fiche.Cours.size() >= 2))
        return;

    // The subject's title line stands for the subject line below it while there is one subject.
    if (titre && genre == TypeGenreRubrique::RubMatiere) {
        // The count includes the title line: 2 means one subject, which the title can stand for,
        // and 3 means two, where the click would be ambiguous.
        if (fiche.NombreRubriquesDuGenre(genre) > 2)
            return;
        ops.Ecrans.AfficherFicheCours(true);
        ++numero;
        titre = false;
    }
    const TRubrique* rubrique = titre ? nullptr : fiche.TRubriqueNumero(numero);
    if (!titre && !rubrique)
        return;
    if (rubrique) {
        // The same number is kept in three places for different readers: the access check reads
        // RessourceARemplacer, RemplacerMatiereDesCoursFiche compares with MatiereARemplacer, and
        // AppliquerSelectionAuxCoursFiche takes the first of SelectionRessource.
        AContexte.Edition.RessourceARemplacer = rubrique->NumeroRessource();
        AContexte.Etat.MatiereARemplacer = rubrique->NumeroRessource();
        AContexte.Etat.SelectionRessource = {rubrique->NumeroRessource()};
        // A rubric that shares no week with the weeks being worked on is not replaced. The subject
        // is exempt here because its replacement tests the weeks course by course.
        if (genre != TypeGenreRubrique::RubMatiere &&
            (rubrique->DomaineRubrique() & ops.Parametres.DomaineTraitement()).EstVide())
            return;
    } else {
        // Number 0 means that nothing is replaced and the choice is an addition.
        AContexte.Edition.RessourceARemplacer = 0;
        AContexte.Etat.SelectionRessource = {0};
    }
    // This must be set before a choice is applied: the access check and the reading of the chosen
    // lines both depend on this genre.
    AContexte.Edition.GenreRessourceEdite = GenreRubriqueVersGenreRessource(genre);

    if (genre == TypeGenreRubrique::RubMatiere) {
        const uint32_t matiere = AContexte.Selection.ChoisirMatiere();
        if (matiere == 0)
            return;
        QString texte = Txt_(u"SupEditeConfirmezModificationMatiere");
        CompleterTexteDomaineFicheCours(ops, texte);
        // A single course is changed without a question. With several, and confirmations switched
        // on, any answer but 6 gives up before anything is modified.
        if (fiche.Cours.size() >= 2 && ops.Parametres.ConfirmerMessages() && ops.Dialogues.Confirmation(texte) != 6)
            return;
        (void)RemplacerMatiereDesCoursFiche(AContexte, matiere);
        return;
    }
    if (rubrique && genre == TypeGenreRubrique::RubSalle && SalleRepondADemandeNonValidee(fiche, *rubrique)) {
        ops.Dialogues.Information(QStringLiteral("Cette salle répond à une demande non validée. La demande doit être "
                                                 "validée pour que la salle puisse être remplacée."),
                                  QStringLiteral("Remplacement impossible"));
        return;
    }

    const bool droitOccupee = AContexte.Acces.DroitCreationDemandeSiSalleOccupee();
    if (titre && demande) {
        if (droitOccupee)
            AContexte.Selection.DefinirOptionsSalles(true, std::nullopt);
        else
            AContexte.Selection.DefinirOptionsSalles(false, true);
        // The same set is passed as shown and as selectable, so the dialog lists no room that
        // cannot be asked for.
        const TypeParamProtections p = droitOccupee ? KProtegeLibreOuPartiel : KProtegeLibre;
        ChoisirRessourcePourCommande(AContexte, 2, 0, p, p);
        return;
    }
    if (titre) {
        AContexte.Selection.DefinirOptionsSalles(true, true);
        // Protected rooms become selectable only for the room genre and with the right to create
        // requests, since choosing one leads to a request.
        TypeParamProtections p = KNonProtege;
        if (genre == TypeGenreRubrique::RubSalle && droitDemande)
            p = droitOccupee ? KToutesProtections : KProtegeLibreOuNonProtege;
        // With p at 4 the dialog shows every case (7) but lets pick only 4; with p at 5 it shows
        // and lets pick the same 5.
        ChoisirRessourcePourCommande(AContexte, 0, 0, p == KNonProtege ? KToutesProtections : p, p);
        return;
    }
    if (demande) {
        // A requested-room line stands for its request: it is answered with the room chosen.
        const uint32_t numeroDemande = rubrique->NumeroRessource();
        // For this genre NumeroRessource gives the request's number, hence its place as ADemande
        // and not as a resource to replace.
        ChoisirRessourcePourCommande(AContexte, 3, numeroDemande, KToutesProtections, KNonProtege);
        return;
    }
    ChoisirRessourcePourCommande(AContexte, 1, 0, KToutesProtections, KNonProtege);
}

uint32_t RemplacerMatiereDesCoursFiche(TContexteCommandesFiche& AContexte, uint32_t ANouvelleMatiere)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    if (!ops.Fiche || ANouvelleMatiere == 0 || !AContexte.Acces.ModificationsAutorisees())
        return 0;
    int32_t proteges = 0;
    // The empty choice skips the test for a group without components; what remains is the refusal
    // when every course is protected.
    if (!VerifierAccesCoursFiche(AContexte, {}, proteges))
        return 0;
    TBaseXiOV& base = ops.Fiche->Base();
    // Two lists are kept: gardes, with the parents, serves the summary, while the changes are made
    // on the children that replace them.
    const std::vector<uint32_t> gardes = ListerCoursFicheSansFilsRedondants(*ops.Fiche);
    const std::vector<uint32_t> cours = RemplacerCoursPeresParLeursFils(base, gardes);
    const TypeDomaine lecons = ops.Parametres.DomaineTraitement();
    uint32_t changes = 0;
    QStringList raisons;
    ops.Ecrans.DebuterPatience(Txt_(u"SupConstTraitement_en_cours_...7"), int32_t(cours.size()));
    for (uint32_t c : cours) {
        ops.Ecrans.AvancerPatience();
        TypeCours article;
        // Courses skipped here still count in the total of the summary: with 5 courses of which 2
        // have another subject, at most 3 of 5 are reported as changed.
        if (!base.XiCours()->TryGet(c, article) || AContexte.Acces.CoursProtege(c) ||
            (article.DomainePotentiel & lecons).EstVide() || article.NumeroMatiere != AContexte.Etat.MatiereARemplacer)
            continue;
        const TStatutOu<uint32_t> change = ModifierMatiereViaService(base, c, ANouvelleMatiere, lecons);
        // A call that succeeds with 0 adds neither a change nor a reason.
        if (change.ValeurOu(0) != 0)
            ++changes;
        else if (!change)
            AjouterRaisonDistincte(raisons, change.Message());
    }
    ops.Ecrans.TerminerPatience();
    // The count of courses changed, then the service's distinct reasons for those it refused.
    AfficherBilanOperationCours(ops, gardes, changes, uint32_t(cours.size()), true, false,
                                raisons.join(QStringLiteral("\r\n")));
    return changes;
}

} // namespace orv
