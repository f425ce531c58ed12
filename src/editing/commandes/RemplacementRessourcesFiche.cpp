/*
 * Adds or replaces resources in the sheet's courses, from the lines picked in the dialog to the
 * summary shown afterwards. The two entry commands list the choice and pass it to
 * ConfirmerRemplacementRessourceFicheCours, which checks access, asks the user and hands over to
 * RemplacerRessourceDesCoursDeLaFiche for the service call and the refresh. The genre and the
 * resource to replace travel in AContexte.Edition and must be set before the checks. The outcome
 * comes back as a code: abandoned, refused or without effect, or modified.
 */
#include "editing/commandes/RemplacementRessourcesFiche.h"

#include "business/ressources/Groupe.h"
#include "business/rubriques/Rubrique.h"
#include "business/services/EnveloppesCours.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "editing/commandes/ListesCoursCommandes.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Puts the course and course-relation cursors back where the command found them.
class TCurseursCoursRemplacement
{
public:
    // The positions are read at construction, so the object has to exist before the first call
    // that may move a cursor.
    explicit TCurseursCoursRemplacement(TBaseXiOV& ABase)
        : FBase(ABase), FCours(ABase.XiCours()->_Courant()->Numero()),
          FRelation(ABase.XiRelationCours()->_Courant()->Numero())
    {
    }
    ~TCurseursCoursRemplacement()
    {
        // A number of 0 means there was no current article to return to, and the cursor is left
        // where it is.
        if (FCours != 0)
            (void)FBase.XiCours()->_Courant()->Acceder(FCours);
        if (FRelation != 0)
            (void)FBase.XiRelationCours()->_Courant()->Acceder(FRelation);
    }
    TCurseursCoursRemplacement(const TCurseursCoursRemplacement&) = delete;
    TCurseursCoursRemplacement& operator=(const TCurseursCoursRemplacement&) = delete;

private:
    TBaseXiOV& FBase;
    uint32_t FCours;
    uint32_t FRelation;
};

// The relations of the courses with resources of the genre.
std::set<uint32_t> RelationsDuGenre(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, TypeGenreRessource AGenre)
{
    // A set allows the relations before and after the service call to be compared by number.
    std::set<uint32_t> r;
    for (uint32_t c : ACours)
        for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursEtGenre(c, AGenre))
            r.insert(n);
    return r;
}

bool EstNonPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser || AEtat == TypeEtatCours::NonPlacable;
}

// The rubric of the sheet showing that relation: by its number, else the first of its resource in
// the genre.
uint32_t NumeroRubriqueDeRelation(TypeFicheCours& AFiche, uint32_t ARelation)
{
    uint32_t trouvee = 0;
    (void)AFiche.ParcoursTRubriques([&](TRubrique& R) {
        if (R.NumeroRessource() != 0 && R.NumeroRelationCours == ARelation) {
            trouvee = AFiche.NumeroDeLaRubrique(&R);
            return true;
        }
        return false;
    });
    // The fallback reads the relation to search by resource and genre instead; 0 is returned when
    // the relation cannot be read or no rubric matches.
    if (trouvee != 0)
        return trouvee;
    TypeRelationCours relation;
    if (!AFiche.Base().XiRelationCours()->TryGet(ARelation, relation))
        return 0;
    uint32_t numero = 0;
    return AFiche.ChercherNumeroRubrique(relation.NumeroRessource, GenreRessourceVersGenreRubrique(relation.Genre),
                                         numero)
               ? numero
               : 0;
}

// Called once every course has been found protected. For rooms, the last pair of texts is reached
// only when the user lacks the right to the rooms of protected courses, since with that right and
// an unprotected replaced room no course is counted.
QString MessageTousProteges(bool AUnCours, bool ASalle, bool ASalleRemplaceeProtegee)
{
    if (!ASalle)
        return AUnCours ? Txt_(u"SupEditeAccesProtege") : Txt_(u"SupEditeAccesProteges");
    if (ASalleRemplaceeProtegee)
        return AUnCours ? Txt_(u"SupEditeAccesProtegePourSalleEtCours") : Txt_(u"SupEditeAccesProtegePourSalleEtCourss");
    return AUnCours ? Txt_(u"SupEditeAccesProtegeEtPasDroitSallesDesCoursProteges")
                    : Txt_(u"SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges");
}

} // namespace

// Runs the replacement without asking anything and returns whether at least one course changed.
// The list l is what the sheet and the summary show, while c, with the children in place of their
// parents, is what the service works on.
bool RemplacerRessourceDesCoursDeLaFiche(TContexteCommandesFiche& AContexte, const std::vector<uint32_t>& ANouvelles,
                                         uint32_t AARemplacer, bool AAffectationPartielle, bool ABilanAvecCompte,
                                         bool AActualiser, const TypeDomaine& ASemaines)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    if (!ops.Fiche)
        return false;
    TypeFicheCours& fiche = *ops.Fiche;
    TBaseXiOV& base = fiche.Base();
    TCurseursCoursRemplacement curseurs(base);

    TListeCours l = ListerCoursFicheSansFilsRedondants(fiche);
    // The parents have to be read before the service call: a child merged into its parent can no
    // longer be asked for it.
    const std::vector<uint32_t> peres = ParentsALaPlaceDesFils(base, l);
    const std::vector<uint32_t> c = RemplacerCoursPeresParLeursFils(base, l);
    const uint32_t n = uint32_t(c.size());
    const TypeGenreRessource genre = AContexte.Edition.GenreRessourceEdite;
    // Taken before the call, this snapshot is what later tells a new relation from one the courses
    // already had.
    const std::set<uint32_t> avant = RelationsDuGenre(base, c, genre);
    const uint32_t derniere = ANouvelles.empty() ? 0 : ANouvelles.back();

    // Filled by the service call with the courses it changed; the count, the search for new
    // relations and the return value all rest on it.
    TTableauNumeros m;
    const TStatut statut = RemplacerRessourcesDesCours(base, c, m, AARemplacer, ANouvelles, ASemaines,
                                                       AAffectationPartielle);
    if (!statut)
        m.clear(); // a refused or raised call changed nothing the summary may count

    // With relations 40 and 41 before and 41 and 57 after, only 57 is new.
    std::set<uint32_t> nouvelles;
    for (uint32_t r : RelationsDuGenre(base, m, genre))
        if (!avant.count(r))
            nouvelles.insert(r);

    // The list is mended before the summary and the refresh, which would otherwise receive courses
    // that no longer exist.
    CombinerCoursEtParents(base, l, peres);
    // If 3 of 5 courses changed, the summary gets 3 of 5 with ABilanAvecCompte, and 5 of 5 without
    // it.
    const uint32_t traites = ABilanAvecCompte ? uint32_t(m.size()) : n;
    const QString raison = statut ? QString() : statut.Message();
    AfficherBilanOperationCours(ops, l, traites, n, AActualiser, false, raison);
    if (AActualiser) {
        ActualiserApresOperationCours(ops, l, true);
        ops.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    }
    // The sheet highlights the resource just added: its rubric exists once the sheet is reloaded.
    AContexte.Etat.SelectionRubrique.clear();
    AContexte.Etat.SelectionRessource = {derniere};
    // When several relations are new, the one with the lowest number is highlighted. With none,
    // the last resource of ANouvelles remains the only mark.
    if (!nouvelles.empty())
        if (const uint32_t rubrique = NumeroRubriqueDeRelation(fiche, *nouvelles.begin()); rubrique != 0)
            AContexte.Etat.SelectionRubrique.insert(rubrique);
    return !m.empty();
}

// Returns false when the command must stop, either silently (no right to modify, no sheet) or
// after telling the user why. On true, ANbProteges may still be above 0, and the caller turns it
// into a warning.
bool VerifierAccesCoursFiche(TContexteCommandesFiche& AContexte, const std::vector<uint32_t>& AChoisies,
                             int32_t& ANbProteges)
{
    ANbProteges = 0;
    if (!AContexte.Acces.ModificationsAutorisees())
        return false;
    // The choice window is hidden before any of the messages below can appear.
    AContexte.Selection.Masquer();
    TContexteOperationsCours& ops = AContexte.Operations;
    if (!ops.Fiche)
        return false;
    TBaseXiOV& base = ops.Fiche->Base();
    const std::vector<uint32_t> cours = RemplacerCoursPeresParLeursFils(base, ListerCoursFicheSansFilsRedondants(*ops.Fiche));

    const bool salle = AContexte.Edition.GenreRessourceEdite == TypeGenreRessource::Salle;
    const uint32_t remplacee = AContexte.Edition.RessourceARemplacer;
    const bool salleRemplaceeProtegee = remplacee != 0 && AContexte.Acces.RessourceProtegee(remplacee);
    // A user with the right to the rooms of protected courses may still change their rooms.
    const bool sansCompter = salle && !salleRemplaceeProtegee && AContexte.Acces.DroitAccesSallesDesCoursProteges();
    // When counting is skipped the number stays at 0, so such a user gets neither the refusal nor
    // the warning about protected courses.
    if (!sansCompter)
        for (uint32_t c : cours)
            if (AContexte.Acces.CoursProtege(c))
                ++ANbProteges;

    // Only a fully protected list is refused: 2 protected courses out of 3 go on with a count of
    // 2. An empty list is let through, as 0 would equal its size.
    if (!cours.empty() && ANbProteges == int32_t(cours.size())) {
        ops.Dialogues.Information(MessageTousProteges(cours.size() == 1, salle, salleRemplaceeProtegee),
                                  Txt_(u"SupEditeModificationNonAutorise"));
        return false;
    }
    // The test covers a choice of exactly one resource; a group without components would bring
    // nothing to the courses.
    if (AChoisies.size() == 1) {
        TypeRessource r;
        if (base.XiRessource()->TryGet(AChoisies.front(), r) && r.Genre == TypeGenreRessource::Groupe &&
            TGroupe::ListeComposantesDeGroupeNumero(base, AChoisies.front()).empty()) {
            ops.Dialogues.Information(Txt_(u"SupConstLe_regroupement_ne_contient_pas_de_compo7"));
            return false;
        }
    }
    return true;
}

// The return value and ACode say different things: false means the access check stopped the
// command, while a user who declines the question gives true with KCodeAbandon.
bool ConfirmerRemplacementRessourceFicheCours(TContexteCommandesFiche& AContexte,
                                              const std::vector<uint32_t>& ANouvelles, uint32_t AARemplacer,
                                              bool AAffectationPartielle, bool AFormulationAjout, uint8_t& ACode,
                                              bool AActualiser)
{
    ACode = KCodeRefusOuSansEffet;
    int32_t proteges = 0;
    if (!VerifierAccesCoursFiche(AContexte, ANouvelles, proteges))
        return false;
    TContexteOperationsCours& ops = AContexte.Operations;

    QString texte;
    // The warning opens the question itself, so the user learns before answering that some courses
    // are protected.
    if (proteges > 0)
        texte = Txt_(u"SupEditeAccesProtegesPourCertainsCours") + QLatin1Char(' ');
    texte += Txt_(u"SupConstVoulez-vous2") + QLatin1Char(' ');
    if (!AFormulationAjout)
        texte += Txt_(u"SupConstRemplacer_la_ressource_de3") + QLatin1Char(' ') + Txt_(u"SupConstLa_sélection_?4");
    else if (ANouvelles.size() > 1)
        texte += Txt_(u"SupEditeAjouterRessourcesSelectionnees");
    else
        texte += Txt_(u"SupConstAjouter_la_ressource_à4") + QLatin1Char(' ') + Txt_(u"SupConstLa_sélection_?4");

    // From here an early exit is an abandon and no longer a refusal.
    ACode = KCodeAbandon;
    if (!ops.Fiche || !ops.Fiche->ContientAuMoinsUnCours())
        return true;
    // With confirmations switched off the replacement starts at once; otherwise any answer but 6
    // leaves the courses untouched.
    if (ops.Parametres.ConfirmerMessages() && ops.Dialogues.Confirmation(texte) != 6)
        return true;

    TPatienceCommande patience(AContexte.Patience, Txt_(u"SupConstTraitement_en_cours_...7"));
    const bool modifie = RemplacerRessourceDesCoursDeLaFiche(AContexte, ANouvelles, AARemplacer, AAffectationPartielle,
                                                             true, AActualiser, ops.Parametres.DomaineTraitement());
    ACode = modifie ? KCodeModifie : KCodeRefusOuSansEffet;
    return true;
}

// Turns the dialog's lines into resource numbers of the edited genre, in the order of the lines.
// Repeats are kept, because one line can ask for the same resource several times.
std::vector<uint32_t> ListerRessourcesChoisies(TContexteCommandesFiche& AContexte, bool APlusieurs)
{
    std::vector<uint32_t> r;
    const TypeGenreRessource genre = AContexte.Edition.GenreRessourceEdite;
    for (const TypeSelection& l : AContexte.Selection.LignesChoisies()) {
        if (l.EstInfo || l.NumeroPointeur == 0)
            continue;
        // A partition stands for several resources, so it is expanded when several are allowed and
        // passed over when one is wanted.
        if (l.EstPartition) {
            if (!APlusieurs)
                continue;
            for (uint32_t p : AContexte.Selection.RessourcesDePartition(l.NumeroPointeur, genre))
                r.push_back(p);
            continue;
        }
        if (l.GenrePointeur != genre)
            continue;
        // A line with NbOccurence 3 gives its number three times; 0 or less still gives it once.
        for (int32_t i = 0; i < std::max(l.NbOccurence, 1); ++i)
            r.push_back(l.NumeroPointeur);
        if (!APlusieurs)
            break;
    }
    // The loop above stops after one line, but a line with NbOccurence 3 has already pushed three
    // entries, which are cut to one.
    if (!APlusieurs && r.size() > 1)
        r.resize(1);
    return r;
}

// Decides whether the resource may be assigned on part of the weeks. This needs a sheet with
// exactly one readable course; several courses give false.
bool AffectationPartielleSelonFiche(TContexteCommandesFiche& AContexte)
{
    const TypeFicheCours* fiche = AContexte.Operations.Fiche;
    if (!fiche || fiche->Cours.size() != 1)
        return false;
    TypeCours cours;
    if (!fiche->Base().XiCours()->TryGet(*fiche->Cours.begin(), cours))
        return false;
    // A course without a place always allows it; for a placed one it depends on whether the dialog
    // was limited to free resources.
    if (EstNonPlace(cours.Etat))
        return true;
    return !AContexte.Selection.UniquementLibres(AContexte.Edition.GenreRessourceEdite);
}

uint8_t AppliquerSelectionAuxCoursFiche(TContexteCommandesFiche& AContexte, bool AAjout)
{
    if (!AContexte.Acces.ModificationsAutorisees())
        return KCodeAbandon;
    std::vector<uint32_t> choisies = ListerRessourcesChoisies(AContexte, true);
    if (choisies.empty())
        return KCodeAbandon;
    // A replacement puts one resource in the place of another, so only the first choice is kept.
    // The list is not empty here, so the resize can only shorten it.
    if (!AAjout)
        choisies.resize(1);
    // An empty selection counts as 0, meaning that no resource is replaced.
    const uint32_t aRemplacer = AContexte.Etat.SelectionRessource.empty() ? 0 : *AContexte.Etat.SelectionRessource.begin();
    uint8_t code = KCodeAbandon;
    (void)ConfirmerRemplacementRessourceFicheCours(AContexte, choisies, aRemplacer,
                                                   AffectationPartielleSelonFiche(AContexte), AAjout, code, true);
    return code;
}

uint8_t AjouterSallesAuxCoursFiche(TContexteCommandesFiche& AContexte)
{
    // The context is prepared before the dialog opens, because the reading of the lines and the
    // access check take their genre from it.
    AContexte.Edition.RessourceARemplacer = 0;
    AContexte.Edition.GenreRessourceEdite = TypeGenreRessource::Salle;
    AContexte.Edition.GenreRubriqueEdite = TypeGenreRubrique::RubSalle;
    // One element, 0, is stored so that begin() can be dereferenced below to give the resource to
    // replace.
    AContexte.Etat.SelectionRessource = {0};
    TParametresOuvertureFiche p;
    p.Genre = TypeGenreRessource::Salle;
    p.Plusieurs = true;
    p.ReinitialiserRessource = true;
    p.NombreCoursFiche = AContexte.Operations.Fiche ? uint32_t(AContexte.Operations.Fiche->Cours.size()) : 0;
    // Any result but 1 abandons the command, and the right to modify is tested after the dialog
    // has closed.
    if (AContexte.Selection.Ouvrir(p) != 1 || !AContexte.Acces.ModificationsAutorisees())
        return KCodeAbandon;
    const std::vector<uint32_t> salles = ListerRessourcesChoisies(AContexte, true);
    if (salles.empty())
        return KCodeAbandon;
    uint8_t code = KCodeAbandon;
    (void)ConfirmerRemplacementRessourceFicheCours(AContexte, salles, *AContexte.Etat.SelectionRessource.begin(),
                                                   AffectationPartielleSelonFiche(AContexte), true, code, true);
    return code;
}

} // namespace orv
