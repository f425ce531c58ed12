/*
 * Brings the current resource of the teacher, class, group and room lists into line with the
 * course sheet. For each list other than the one being used, the current resource is kept while a
 * visible line of the sheet concerns it; otherwise a line of the matching kind is sought and its
 * resource becomes current, with its row selected. The relation tests move the base's shared
 * resource and relation cursors, so the entry points that use them take a TGardeCurseur first. The
 * results are written into the list records passed in; the sheet is only read.
 */
#include "screens/cours/fiche/SynchronisationRessourcesFiche.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/rubriques/Rubrique.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"

#include <vector>

namespace orv {

namespace {

using G = TypeGenreRessource;
using R = TypeGenreRubrique;

// Tests the kind of a resource, while EstLigneDePromotion tests the kind of a line and also
// accepts the class.
bool EstPartie(G AGenre)
{
    return AGenre == G::TD || AGenre == G::Option;
}

bool EstLigneDePromotion(R AGenre)
{
    return AGenre == R::RubClasse || AGenre == R::RubTD || AGenre == R::RubOption;
}

// The resource, moved to by the resource cursor, is a class or part held by the group.
bool DansGroupe(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AGroupe)
{
    // The order is essential: Acceder moves the shared cursor, and the group test then reads the
    // resource under it. When the move fails, the test is skipped and the answer is false. The
    // cursor stays where it was moved, so callers must not count on its position afterwards.
    return ABase.XiRessource()->_Courant()->Acceder(ARessource) && TRelationRessources::RessourceCouranteDansGroupe(ABase, AGroupe);
}

// A class line: the class or one of its parts is in the group. A part line: the part, its class
// or a part linked to it is in the group.
bool LigneDansGroupe(TBaseXiOV& ABase, R AGenreLigne, uint32_t ARessource, uint32_t AGroupe)
{
    if (DansGroupe(ABase, ARessource, AGroupe))
        return true;
    // A part also belongs to the group through its class. A class line has no such step, and the
    // comparison with ARessource avoids testing the same resource twice.
    if (AGenreLigne != R::RubClasse) {
        const uint32_t mere = ABase.RequetesRessources()->NumeroMere(ARessource);
        if (mere != 0 && mere != ARessource && DansGroupe(ABase, mere, AGroupe))
            return true;
    }
    // Needed again because the test of the class above may have left the cursor on the class,
    // while the walk below starts from the current resource.
    if (!ABase.XiRessource()->_Courant()->Acceder(ARessource))
        return false;
    // The callback tests each linked resource as the walk makes it current. If a group holds only
    // one part of a class, the class line fails the direct test and is matched here.
    return TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(ABase,
        false, [&ABase, AGroupe](void*) { return TRelationRessources::RessourceCouranteDansGroupe(ABase,
                                                                                                  AGroupe); }, nullptr);
}

// The test of a candidate line's resource: with the course list shown, visible under data
// filtering (a part with its class); otherwise its row (a part's class's) extracted and shown.
bool CandidatVisible(const TypeFicheCours& AFiche, uint32_t ARessource, bool AAvecListeCours)
{
    TBaseXiOV& base = AFiche.Base();
    if (!AAvecListeCours)
        return TRelationRessources::LigneRessourceExtraiteEtVisible(base, ARessource, true);
    if (!AFiche.Contexte().RessourceVisible(ARessource))
        return false;
    if (!EstPartie(base.XiRessource()->GenreRessourceNumero(ARessource)))
        return true;
    // A part is shown under its class, so a part with no class (0), or whose class is hidden, is
    // refused even when it is visible itself.
    const uint32_t mere = base.RequetesRessources()->NumeroMere(ARessource);
    return mere != 0 && AFiche.Contexte().RessourceVisible(mere);
}

// The line has weeks of its course within the display weeks.
bool LigneAffichee(const TRubrique& ARubrique, const TypeDomaine& AAffichage)
{
    // All three domains must share a week. A line on weeks 1-20 of a course on weeks 10-30 has
    // weeks 10-20 in common; with weeks 1-5 displayed, the line does not count.
    return !(ARubrique.DomaineRubrique() & ARubrique.DomaineCoursRubrique() & AAffichage).EstVide();
}

// The order matters for the class list: classes are searched before TDs, and TDs before options. A
// list without line kinds gives an empty result, so nothing is searched for it.
std::vector<R> GenresRubriquesDeListe(TypeGenreListe AListe)
{
    switch (AListe) {
    case TypeGenreListe::GL_Professeur:
        return {R::RubProfesseur};
    case TypeGenreListe::GL_Classe:
        return {R::RubClasse, R::RubTD, R::RubOption};
    case TypeGenreListe::GL_Groupe:
        return {R::RubGroupe};
    case TypeGenreListe::GL_Salle:
        return {R::RubSalle};
    default:
        return {};
    }
}

} // namespace

// Says whether the line concerns the resource, directly or through the links between classes,
// parts and groups. The options only restrict these indirect links.
bool RubriqueConcerneRessource(const TypeFicheCours& AFiche, const TRubrique& ARubrique, uint32_t ARessource,
                               const TOptionsSynchronisationFiche& AOptions)
{
    const R genreLigne = ARubrique.GenreRubrique();
    const uint32_t r = ARubrique.NumeroRessource();
    if (genreLigne == R::RubMatiere || genreLigne == R::RubSalleDemande || r == 0)
        return false;
    // Comes before the options and the existence checks: a line always concerns its own resource.
    if (r == ARessource)
        return true;
    // Teacher, group and room lines match only by their own number; from here on the line is a
    // class, a TD or an option.
    if (!EstLigneDePromotion(genreLigne))
        return false;
    TBaseXiOV& base = AFiche.Base();
    // Both resources must exist before their kind or class is read below.
    if (!base.XiRessource()->Existe(ARessource) || !base.XiRessource()->Existe(r))
        return false;
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiRelationRessources()->_Courant()};
    TRequetesRessources* requetes = base.RequetesRessources();
    switch (base.XiRessource()->GenreRessourceNumero(ARessource)) {
    case G::Groupe:
        return !AOptions.GroupeSeul && LigneDansGroupe(base, genreLigne, r, ARessource);
    case G::Classe:
        // A class concerns the lines of its own parts. Class lines are left out because the class
        // itself was already accepted above, and another class is not concerned.
        return !AOptions.ClasseSeule && genreLigne != R::RubClasse && requetes->NumeroMere(r) == ARessource;
    case G::TD:
    case G::Option:
        if (AOptions.PartieSeule)
            return false;
        // For a part, the class line matches when it is the part's own class. Another part's line
        // matches only if the two are linked, so two parts of the same class are not enough by
        // that alone.
        if (genreLigne == R::RubClasse)
            return requetes->NumeroMere(ARessource) == r;
        return TRelationRessources::RessourcesLiees(base, r, ARessource);
    default:
        return false;
    }
}

void DefinirRessourceCouranteDeListe(const TypeFicheCours& AFiche, TypeInfosListe& AListe, uint32_t ARessource,
                                     bool AViderSelection)
{
    // Set in every case, even for 0 or for a resource that has no row; only the selection depends
    // on AViderSelection.
    AListe.NoElementSelectionne = ARessource;
    if (!AViderSelection)
        return;
    // Emptied before the checks, so a resource that is 0 or no longer exists leaves an empty
    // selection rather than the former one.
    AListe.Selection.Vider();
    TBaseXiOV& base = AFiche.Base();
    if (ARessource == 0 || !base.XiRessource()->Existe(ARessource))
        return;
    // The lists select rows: a part's row goes from its class, any other resource's from itself.
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiRelationRessources()->_Courant()};
    uint32_t origine = ARessource;
    if (EstPartie(base.XiRessource()->GenreRessourceNumero(ARessource)))
        origine = base.RequetesRessources()->NumeroMere(ARessource);
    // The selection holds relation numbers, not resource numbers. For a part the row is the
    // relation from its class to it, for a teacher the relation from the teacher to itself. A
    // result of 0 means there is no such row, and nothing is selected.
    const uint32_t ligne = origine != 0 ? TRelationRessources::NumeroRelationEntreRessources(base, origine,
                                                                                             ARessource) : 0;
    if (ligne != 0)
        AListe.Selection.Ajouter(ligne);
}

void SynchroniserRessourcesCourantesAvecFiche(const TypeFicheCours& AFiche, const TOptionsSynchronisationFiche& AOptions,
                                              TTableInfosListes& AListes, TypeGenreListe AGenreCourant)
{
    // An empty sheet leaves the lists as they are; without this return their current resources
    // would be cleared.
    if (AFiche.Cours.empty())
        return;
    TBaseXiOV& base = AFiche.Base();
    // Covers the whole pass, because the visibility tests and the row lookups below move these
    // cursors as well.
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiRelationRessources()->_Courant()};
    const TypeDomaine affichage = AFiche.Contexte().DomaineAffichage();
    const bool avecListeCours = AGenreCourant == TypeGenreListe::GL_Cours;
    const TRubriqueDynArray rubriques = AFiche.Rubriques();
    for (TypeGenreListe liste : {TypeGenreListe::GL_Professeur, TypeGenreListe::GL_Classe, TypeGenreListe::GL_Groupe,
                                 TypeGenreListe::GL_Salle}) {
        // The list in use keeps the user's own choice. When the course list is the current one,
        // none of the four is skipped.
        if (liste == AGenreCourant)
            continue;
        TypeInfosListe& entree = AListes[size_t(liste)];
        const uint32_t courant = entree.NoElementSelectionne;
        if (courant != 0) {
            // Only the first line that concerns the current resource is considered. If that line
            // is hidden or has no week on display, a replacement is sought even if a later line
            // would also match.
            const TRubrique* concernee = nullptr;
            for (const TRubrique* r : rubriques)
                if (r && RubriqueConcerneRessource(AFiche, *r, courant, AOptions)) {
                    concernee = r;
                    break;
                }
            // The list is then left untouched, selection included. The line's resource is the one
            // tested and may differ from the current one, for example a class line matched through
            // one of its parts.
            if (concernee && AFiche.Contexte().RessourceVisible(concernee->NumeroRessource())
                && LigneAffichee(*concernee, affichage))
                continue;
        }
        uint32_t trouvee = 0;
        for (R genre : GenresRubriquesDeListe(liste)) {
            const uint32_t nombre = AFiche.NombreRubriquesDuGenre(genre);
            for (uint32_t i = 2; i <= nombre && trouvee == 0; ++i) {
                const TRubrique* r = AFiche.TRubriqueNumeroDansLeGenre(i, genre);
                if (r && r->NumeroRessource() != 0 && CandidatVisible(AFiche, r->NumeroRessource(), avecListeCours)
                    && LigneAffichee(*r, affichage))
                    trouvee = r->NumeroRessource();
            }
            // A resource found in an earlier kind wins, so the later kinds are not searched.
            if (trouvee != 0)
                break;
        }
        // When no candidate suits, trouvee is still 0: the list ends with no current resource and
        // an empty selection.
        DefinirRessourceCouranteDeListe(AFiche, entree, trouvee, true);
    }
}

} // namespace orv
