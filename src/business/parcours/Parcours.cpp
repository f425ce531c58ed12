/*
 * Walks and counts the articles tied to a resource, a course, a class or a room group. A walk
 * gathers article numbers, puts the cursors on one entry after another and calls the delegate,
 * which finds the entry through those cursors; a true answer stops the walk and becomes its
 * result. Week, placement and multi-room filters are applied while gathering, before the delegate
 * sees anything. Guards put the cursors back when a walk ends. The counting functions query
 * indexes instead, and the small adding procedures at the end are callback bodies that collect the
 * current resource.
 */
#include "business/parcours/Parcours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/TableauIndices.h"
#include "values/conteneurs/TypeTableauIndices.h"

namespace orv {

namespace {

// One course relation of a resource kept by the filter: the relation the cursor is put on (the
// last of a multi-room's run) and its course.
struct TypeEntreeCoursDeRessource
{
    uint32_t Relation = 0;
    uint32_t Cours = 0;
};

// One visit of the walks over the relations of a course: the relation the cursor is put on (the
// last of a multi-room's run), its resource and the weeks of the run.
struct TypeEntreeRessourceDuCours
{
    uint32_t Relation = 0;
    uint32_t Ressource = 0;
    // Serves the week filter while gathering; the walk does not hand it to the callback.
    TypeDomaine Domaine;
};

// A missing article, another genre or a room that counts for one answers false, so its relations
// are taken one by one.
bool EstMultiSalle(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    const TArticle<TypeRessource>* r = ABase.XiRessource()->GetArticle(ANumeroRessource);
    return r && r->Contenu.Genre == TypeGenreRessource::Salle && r->Contenu.NombreSalles > 1;
}

// Gathers the entries in the order the relation table lists them for the resource. Grouping
// compares neighbours only, so it depends on that list keeping the relations of one course side by
// side. The result holds article numbers and no pointers, so a walk can use it while its callbacks
// run.
std::vector<TypeEntreeCoursDeRessource> EntreesCoursDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                                bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                                                bool AbPresenceEleve, uint32_t ANumeroEleve,
                                                                bool AbPlacesSeulement, const TypeDomaine& ADomaine)
{
    std::vector<TypeEntreeCoursDeRessource> entrees;
    // An empty week set meets nothing, so the answer is known at once. With AbSansFiltre the weeks
    // are not looked at, and this shortcut must not apply.
    if (!AbSansFiltre && ADomaine.EstVide())
        return entrees;
    TXiRelationCours* relations = ABase.XiRelationCours();
    const std::vector<uint32_t> numeros = relations->NumerosArticlesDeRessourceNumero(ANumeroRessource);
    if (numeros.empty())
        return entrees;
    // The resource is the same for the whole list, so one test before the loop is enough.
    const bool regrouper = !AbSansRegroupementMultiSalle && EstMultiSalle(ABase, ANumeroRessource);
    const uint32_t nonPlace = ABase.ParametresTemps()->NONPLACE();
    // The relations' articles are found first, then their courses', each in a walk of its own:
    // the loads of one walk do not wait on each other, so the memory serves them together
    // instead of one relation, then its course, at a time (in a large base each is a miss).
    std::vector<const TArticle<TypeRelationCours>*> articlesRelations(numeros.size());
    for (size_t i = 0; i < numeros.size(); ++i)
        articlesRelations[i] = relations->GetArticle(numeros[i]);
    // The pointers start null and stay null where the relation has no article; the last loop
    // relies on that.
    std::vector<const TArticle<TypeCours>*> articlesCours(numeros.size());
    for (size_t i = 0; i < numeros.size(); ++i)
        if (articlesRelations[i])
            articlesCours[i] = ABase.XiCours()->GetArticle(articlesRelations[i]->Contenu.NumeroCours);
    for (size_t i = 0; i < numeros.size(); ++i) {
        const TArticle<TypeRelationCours>* relation = articlesRelations[i];
        if (!relation)
            continue;
        const TArticle<TypeCours>* article = articlesCours[i];
        const uint32_t cours = relation->Contenu.NumeroCours;
        TypeDomaine semaines = relation->Contenu.DomaineRelation;
        uint32_t derniere = numeros[i];
        // A multi-room may have several relations with one course; they become one entry whose
        // weeks are the union of theirs.
        if (regrouper) {
            // The run of the course's relations with the multi-room is consumed at once.
            while (i + 1 < numeros.size()) {
                const TArticle<TypeRelationCours>* suivante = articlesRelations[i + 1];
                // A missing article also ends the run: the outer loop then skips it, and a later
                // relation of the same course starts a new entry.
                if (!suivante || suivante->Contenu.NumeroCours != cours)
                    break;
                semaines = UnionDomaines(semaines, suivante->Contenu.DomaineRelation);
                // Advancing i here leaves it on the last relation consumed, so the outer loop
                // resumes after the run. Relations 10, 11 and 12 with courses 5, 5 and 8 give the
                // entries (11, 5) and (12, 8).
                derniere = numeros[++i];
            }
        } else if (AbPresenceEleve) {
            // The student's presence narrows the weeks of relations taken singly; it is not
            // consulted when a multi-room is grouped.
            semaines = semaines & ABase.RequetesElevesCours()->GetDomainePresenceEtudiantDeRessourceDansCours(
                                      ANumeroEleve, ANumeroRessource, cours);
        }
        // Tested after the run has been consumed, so a course without an article drops its whole
        // run and not just the first relation.
        if (!article)
            continue;
        // One week must be common to the relation, the weeks asked and the course's potential
        // weeks. With {3, 4}, {4, 5} and {3, 5} the sets meet two by two, but no week is in all
        // three, so the course is left out.
        if (!AbSansFiltre && !DomainesSeRencontrent(semaines & ADomaine, article->Contenu.DomainePotentiel))
            continue;
        // This filter is independent of AbSansFiltre: an unplaced course is dropped even when the
        // weeks are ignored.
        if (AbPlacesSeulement && article->Contenu.Place == nonPlace)
            continue;
        entrees.push_back({derniere, cours});
    }
    return entrees;
}

// The relations of the course (of one genre when AGenre is given) in (course, genre, resource)
// order, a multi-room's run taken once unless AbDetailler, kept when the filter lets it pass.
std::vector<TypeEntreeRessourceDuCours> EntreesRessourcesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                                                 const TypeGenreRessource* AGenre, bool AbDetailler,
                                                                 const TypeDomaine& ADomaine, bool AbSansFiltre)
{
    std::vector<TypeEntreeRessourceDuCours> entrees;
    // As for the courses of a resource, the shortcut holds only while the week filter is on.
    if (!AbSansFiltre && ADomaine.EstVide())
        return entrees;
    TXiRelationCours* relations = ABase.XiRelationCours();
    // A null AGenre means all genres. In both lists the relations with one resource must be
    // neighbours for the runs below to be found.
    const std::vector<uint32_t> numeros = AGenre ? relations->NumerosArticlesDeCoursEtGenre(ANumeroCours, *AGenre)
                                                 : relations->NumerosArticlesDeCoursNumero(ANumeroCours);
    for (size_t i = 0; i < numeros.size(); ++i) {
        const TArticle<TypeRelationCours>* relation = relations->GetArticle(numeros[i]);
        if (!relation)
            continue;
        TypeEntreeRessourceDuCours e{numeros[i], relation->Contenu.NumeroRessource, relation->Contenu.DomaineRelation};
        // The resource changes from one relation to the next, so the multi-room test is made for
        // each one, unless the caller wants the detail.
        if (!AbDetailler && EstMultiSalle(ABase, e.Ressource)) {
            while (i + 1 < numeros.size()) {
                const TArticle<TypeRelationCours>* suivante = relations->GetArticle(numeros[i + 1]);
                // The course is fixed here, so the run is recognised by its resource.
                if (!suivante || suivante->Contenu.NumeroRessource != e.Ressource)
                    break;
                e.Domaine = UnionDomaines(e.Domaine, suivante->Contenu.DomaineRelation);
                // With relations 20 and 21 on multi-room 7, for weeks {1} and {2}, the single
                // entry is relation 21, resource 7, weeks {1, 2}.
                e.Relation = numeros[++i];
            }
        }
        // The union is tested, not the single relations: asking for week 2 keeps the run above
        // although relation 20 covers week 1 alone. The course's potential weeks play no part
        // here.
        if (!AbSansFiltre && !DomainesSeRencontrent(e.Domaine, ADomaine))
            continue;
        entrees.push_back(e);
    }
    return entrees;
}

// Takes no guard of its own: the caller must hold one over the three cursors, and must already
// have put the resource cursor on ANumeroRessource. The answer is that of the last call, or false
// when there is no entry.
bool VisiterCoursDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TMethodeParcours& AMethode,
                             void* AParametre, bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                             const TypeDomaine& ADomaine)
{
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    TGestionCourant_* curseurCours = ABase.XiCours()->_Courant();
    TGestionCourant_* curseurRelation = ABase.XiRelationCours()->_Courant();
    // The whole list is built before the first call, so moving cursors in a callback does not
    // disturb the walk.
    const std::vector<TypeEntreeCoursDeRessource> entrees = EntreesCoursDeRessource(
        ABase, ANumeroRessource, AbSansRegroupementMultiSalle, AbSansFiltre, false, 0, false, ADomaine);
    bool resultat = false;
    for (const TypeEntreeCoursDeRessource& e : entrees) {
        // The relation and course cursors are set again for each entry, so a callback may leave
        // them anywhere.
        curseurRelation->Acceder(e.Relation);
        curseurCours->Acceder(e.Cours);
        resultat = AppelerParcours(AMethode, AParametre);
        // The resource is common to all entries and is not set at the top of the loop. If the
        // callback moved it, it is put back here, otherwise the next call would see another
        // resource.
        if (curseurRessource->Numero() != ANumeroRessource)
            curseurRessource->Acceder(ANumeroRessource);
        if (resultat)
            break;
    }
    return resultat;
}

// Unlike the walk over a resource's courses, this one holds its own guard and takes its course
// from the course cursor.
bool VisiterRessourcesDuCours(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                              const TypeGenreRessource* AGenre, bool AbDetailler, const TypeDomaine& ADomaine,
                              bool AbSansFiltre)
{
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    TGestionCourant_* curseurCours = ABase.XiCours()->_Courant();
    TGestionCourant_* curseurRelation = ABase.XiRelationCours()->_Courant();
    TGardeCurseur garde{curseurRessource, curseurCours, curseurRelation};
    // Noted before any callback can move the course cursor; both the list and the repositioning
    // below use this number.
    const uint32_t cours = curseurCours->Numero();
    const std::vector<TypeEntreeRessourceDuCours> entrees =
        EntreesRessourcesDuCours(ABase, cours, AGenre, AbDetailler, ADomaine, AbSansFiltre);
    bool resultat = false;
    for (const TypeEntreeRessourceDuCours& e : entrees) {
        curseurRelation->Acceder(e.Relation);
        curseurRessource->Acceder(e.Ressource);
        resultat = AppelerParcours(AMethode, AParametre);
        // The course is the fixed side of this walk, so it is put back after a callback that moved
        // it.
        if (curseurCours->Numero() != cours)
            curseurCours->Acceder(cours);
        if (resultat)
            break;
    }
    return resultat;
}

// Gives the cursor's number without checking that the article exists; callers that need this test
// it themselves.
uint32_t RessourceCourante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Numero();
}

} // namespace

// Same selection and order as the walk, without callbacks. A course appears once per entry, so one
// with two relations that are not grouped can appear twice.
std::vector<uint32_t> ListerCoursDeRessourceSurDomaine(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                       bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                                       bool AbPresenceEleve, uint32_t ANumeroEleve,
                                                       bool AbPlacesSeulement, const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> liste;
    for (const TypeEntreeCoursDeRessource& e :
         EntreesCoursDeRessource(ABase, ANumeroRessource, AbSansRegroupementMultiSalle, AbSansFiltre, AbPresenceEleve,
                                 ANumeroEleve, AbPlacesSeulement, ADomaine))
        liste.push_back(e.Cours);
    return liste;
}

bool ParcourirCoursDeRessourceCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                       bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                       const TypeDomaine& ADomaine)
{
    // The guard must outlive the visit, which moves these cursors and does not save them.
    TGardeCurseur garde{ABase.XiRessource()->_Courant(), ABase.XiCours()->_Courant(),
                        ABase.XiRelationCours()->_Courant()};
    return VisiterCoursDeRessource(ABase, RessourceCourante(ABase), AMethode, AParametre, AbSansRegroupementMultiSalle,
                                   AbSansFiltre, ADomaine);
}

// Form for a plain procedure. A null one becomes an empty delegate: the entries are gone through
// and the answer is false.
bool TesterRelationsRessourceSurDomaine(TBaseXiOV& ABase, TProcedureParcours AProcedure, void* AParametre,
                                        bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                        const TypeDomaine& ADomaine)
{
    return ParcourirCoursDeRessourceCourante(ABase, ProcedureEnMethode(AProcedure), AParametre,
                                             AbSansRegroupementMultiSalle, AbSansFiltre, ADomaine);
}

// Visits the courses of the group itself and of its rooms, with the cursor on the room concerned,
// so the callback can tell which of them holds the course.
bool ParcourirCoursDesSallesDuGroupeCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                            bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                            const TypeDomaine& ADomaine)
{
    TXiRessource* ressources = ABase.XiRessource();
    TGestionCourant_* curseurRessource = ressources->_Courant();
    TGardeCurseur garde{curseurRessource, ABase.XiCours()->_Courant(), ABase.XiRelationCours()->_Courant()};
    // Read before the loop moves the resource cursor from room to room.
    const uint32_t groupe = curseurRessource->Numero();
    TRequetesSalles* requetesSalles = ABase.RequetesSalles();
    // The group's own rooms are read from its relations (a scan of every room per group made
    // the occupancy of all the rooms grow with the square of their number), then put in name
    // order; a room filed under another group first still counts for that group only.
    std::vector<uint32_t> candidates{groupe};
    for (uint32_t salle : requetesSalles->ListeSallesDuGroupeDeSalles(groupe))
        candidates.push_back(salle);
    // The group is sorted along with its rooms, so it is not necessarily visited first.
    for (uint32_t salle : ressources->FIndexParGenreNomEtCode->TrierNumeros(candidates)) {
        const TArticle<TypeRessource>* article = ressources->GetArticle(salle);
        if (!article || article->Contenu.Genre != TypeGenreRessource::Salle)
            continue;
        // The group is exempt from the test, which is about its rooms. If room 9 is listed in
        // groups 3 and 5 but its group number is 3, the walk of group 5 skips it.
        if (salle != groupe && requetesSalles->NumeroGroupeDeSalles(salle) != groupe)
            continue;
        // Needed before the visit, which puts the resource cursor back after a callback but does
        // not place it for the first one.
        curseurRessource->Acceder(salle);
        // Stops the remaining rooms as well, not just the courses of this one.
        if (VisiterCoursDeRessource(ABase, salle, AMethode, AParametre, AbSansRegroupementMultiSalle, AbSansFiltre,
                                    ADomaine))
            return true;
    }
    return false;
}

// For each linked room the callback finds the relation cursor on the link and the resource cursor
// on the other room.
bool ParcourirSallesLieesDeSalleCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    TGestionCourant_* curseurRelation = relations->_Courant();
    TGardeCurseur garde{curseurRessource, curseurRelation};
    const uint32_t salle = curseurRessource->Numero();
    TypeRelationRessources masque;
    masque.GenreRessource1 = TypeGenreRessource::Salle;
    masque.NumeroRessource1 = salle;
    masque.GenreRessource2 = TypeGenreRessource::Salle;
    // The count 3 limits the comparison to the first three key fields, which the mask fills; the
    // second room is left free, so all rooms linked to this one match.
    const std::vector<uint32_t> lignes = relations->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 3);
    for (uint32_t ligne : lignes) {
        const TArticle<TypeRelationRessources>* r = relations->GetArticle(ligne);
        // A room's relation with itself is not a link to another room.
        if (!r || r->Contenu.NumeroRessource2 == salle)
            continue;
        const uint32_t autre = r->Contenu.NumeroRessource2;
        curseurRelation->Acceder(ligne);
        curseurRessource->Acceder(autre);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

bool ParcourirRessourcesDuCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                       bool AbDetaillerMultiSalles, const TypeDomaine& ADomaine, bool AbSansFiltre)
{
    // The null genre asks for the relations of all genres in one walk.
    return VisiterRessourcesDuCours(ABase, AMethode, AParametre, nullptr, AbDetaillerMultiSalles, ADomaine,
                                    AbSansFiltre);
}

bool ParcourirRessourcesDuCoursCourantDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                              const TMethodeParcours& AMethode, void* AParametre,
                                              const TypeDomaine& ADomaine, bool AbSansFiltre)
{
    // The address of the parameter stays valid because the visit ends before this function
    // returns. A multi-room's run is taken once here, with no option to detail it.
    return VisiterRessourcesDuCours(ABase, AMethode, AParametre, &AGenre, false, ADomaine, AbSansFiltre);
}

// Calls the delegate at most once, on the class the part belongs to. The answer is false when the
// current resource is missing, is not a part or has no class, as well as when the callback answers
// false.
bool ParcourirClasseDePartieCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    TXiRessource* ressources = ABase.XiRessource();
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    TGestionCourant_* curseurRessource = ressources->_Courant();
    // The relation cursor is not moved here, but guarding it also undoes what the callback does to
    // it.
    TGardeCurseur garde{curseurRessource, relations->_Courant()};
    const uint32_t partie = curseurRessource->Numero();
    const TypeGenreRessource genre = ressources->GenreRessourceNumero(partie);
    if (!ressources->Existe(partie) || (genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option))
        return false;
    TypeRelationRessources masque;
    masque.GenreRessource2 = genre;
    masque.NumeroRessource2 = partie;
    masque.GenreRessource1 = TypeGenreRessource::Classe;
    // Searches from the part's side of the relation, with the class left free. It returns a single
    // number, so with several classes just one is visited; 0 means that none was found.
    const uint32_t ligne = relations->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumero(masque, 3);
    if (ligne == 0)
        return false;
    curseurRessource->Acceder(relations->Get(ligne).NumeroRessource1);
    return AppelerParcours(AMethode, AParametre);
}

// Puts the partition cursor on the partitions of the current class that match the genre, TD or
// Option; other genres answer false.
bool ParcourirPartitionsDeClasseCourante(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TMethodeParcours& AMethode,
                                         void* AParametre)
{
    TXiRessource* ressources = ABase.XiRessource();
    TXiPartition* partitions = ABase.XiPartition();
    TGestionCourant_* curseurPartition = partitions->_Courant();
    TGardeCurseur garde{ressources->_Courant(), curseurPartition};
    const uint32_t classe = ressources->_Courant()->Numero();
    if (!ressources->Existe(classe) || ressources->GenreRessourceNumero(classe) != TypeGenreRessource::Classe)
        return false;
    if (AGenre != TypeGenreRessource::TD && AGenre != TypeGenreRessource::Option)
        return false;
    std::vector<uint32_t> retenues;
    for (uint32_t p : partitions->NumerosArticlesDeClasseNumero(classe)) {
        // The name tells the two kinds apart: a partition without a name belongs to the options,
        // one with a name to the TD. For TD the right-hand side below is false, so the named ones
        // are kept.
        const bool sansNom = partitions->Get(p).Nom.isEmpty();
        if (sansNom == (AGenre == TypeGenreRessource::Option))
            retenues.push_back(p);
    }
    // The selection is finished before the first call, so a callback that renames a partition does
    // not change which ones are visited.
    for (uint32_t p : retenues) {
        curseurPartition->Acceder(p);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

// AMode chooses how narrow the list is: 0 takes all relations whose first genre is AGenre, 1 adds
// the visible flag, 2 adds the extracted flag. Another mode visits nothing.
bool ParcourirRessourcesDeGenre(TBaseXiOV& ABase, int32_t AMode, TypeGenreRessource AGenre,
                                const TMethodeParcours& AMethode, void* AParametre, bool AbTous)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    TGestionCourant_* curseurRelation = relations->_Courant();
    TypeRelationRessources masque;
    masque.GenreRessource1 = AGenre;
    // Both flags are filled for all modes; the number of key fields compared decides whether they
    // count. Mode 0 compares one field, the genre, and so ignores them.
    masque.EstVisualisable = true;
    masque.EstExtrait = true;
    std::vector<uint32_t> lignes;
    switch (AMode) {
    case 0:
        lignes = relations->FIndexParGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 1);
        break;
    case 1:
        lignes = relations->FIndexParVisualisableGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 2);
        break;
    case 2:
        lignes = relations->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 3);
        break;
    default:
        return false;
    }
    TGardeCurseur garde{curseurRelation};
    for (uint32_t ligne : lignes) {
        const TArticle<TypeRelationRessources>* r = relations->GetArticle(ligne);
        // Without AbTous, relations between two different genres are skipped: for classes, a
        // relation from a class to a TD is passed over.
        if (!r || (!AbTous && r->Contenu.GenreRessource2 != r->Contenu.GenreRessource1))
            continue;
        // The resource cursor is not placed by this walk: a callback must read the resources from
        // the relation.
        curseurRelation->Acceder(ligne);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

// A link can name the resource on either side, so two passes are made: one over the links where it
// comes first, one where it comes second. The callback gets the link and the resource at the other
// end.
bool ParcourirRessourcesLieesParLiensPartieDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                       const TMethodeParcours& AMethode, void* AParametre,
                                                       bool AbMemeMere, bool AbAutreMere)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    TGestionCourant_* curseurLien = liens->_Courant();
    TGardeCurseur garde{curseurRessource, curseurLien};
    TRequetesRessources* requetes = ABase.RequetesRessources();
    // The parent is looked up only when one of the filters needs it; otherwise the 0 is not used.
    const uint32_t mere = (AbMemeMere || AbAutreMere) ? requetes->NumeroMere(ANumeroRessource) : 0;
    const auto passe = [&](const std::vector<uint32_t>& ALiens, bool APremierCote) {
        for (uint32_t lien : ALiens) {
            const TArticle<TypeLiensPartie>* l = liens->GetArticle(lien);
            if (!l)
                continue;
            const uint32_t autre = APremierCote ? l->Contenu.NumeroRessource2 : l->Contenu.NumeroRessource1;
            if (autre == ANumeroRessource)
                continue;
            if (AbMemeMere || AbAutreMere) {
                const bool memeMere = requetes->NumeroMere(autre) == mere;
                // If the resource and the other end both have parent 3, AbMemeMere keeps the link
                // and AbAutreMere drops it. With both options on, every link fails one of the two
                // tests and nothing is visited.
                if ((AbMemeMere && !memeMere) || (AbAutreMere && memeMere))
                    continue;
            }
            curseurLien->Acceder(lien);
            curseurRessource->Acceder(autre);
            if (AppelerParcours(AMethode, AParametre))
                return true;
        }
        return false;
    };
    // A stop in the first pass must end the walk, so the second pass is not started.
    if (passe(liens->NumerosArticlesDeRessource1Numero(ANumeroRessource), true))
        return true;
    // This list is requested after the first pass, once its callbacks have run.
    return passe(liens->NumerosArticlesDeRessource2Numero(ANumeroRessource), false);
}

// Reads the current resource once and passes its number on; the guard is taken by the function
// called, before any cursor moves.
bool ParcourirRessourcesLieesParLiensPartie(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                            bool AbMemeMere, bool AbAutreMere)
{
    return ParcourirRessourcesLieesParLiensPartieDeRessource(ABase, RessourceCourante(ABase), AMethode, AParametre,
                                                             AbMemeMere, AbAutreMere);
}

// Visits the resources of AGenre that stand first in a relation where the current resource stands
// second. Relations stored the other way round are not looked at.
bool ParcourirRessourcesLieesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TMethodeParcours& AMethode,
                                     void* AParametre)
{
    TXiRessource* ressources = ABase.XiRessource();
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    TGestionCourant_* curseurRessource = ressources->_Courant();
    TGestionCourant_* curseurRelation = relations->_Courant();
    TGardeCurseur garde{curseurRessource, curseurRelation};
    // Noted first, because the loop moves this same cursor.
    const uint32_t ressource = curseurRessource->Numero();
    if (!ressources->Existe(ressource))
        return false;
    TypeRelationRessources masque;
    masque.GenreRessource2 = ressources->GenreRessourceNumero(ressource);
    masque.NumeroRessource2 = ressource;
    masque.GenreRessource1 = AGenre;
    // Genre and number of the second resource plus genre of the first are compared; the first
    // resource's number stays free and is what the walk yields.
    const std::vector<uint32_t> lignes = relations->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumeros(masque, 3);
    for (uint32_t ligne : lignes) {
        const uint32_t premier = relations->Get(ligne).NumeroRessource1;
        curseurRelation->Acceder(ligne);
        curseurRessource->Acceder(premier);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

// Moving the cursor is the purpose here, so no guard is taken: a caller that needs the old
// position must hold one itself.
void PositionnerSurGenreRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    TXiRessource* ressources = ABase.XiRessource();
    TGestionCourant<TypeRessource>* curseur = ressources->_Courant();
    // The search takes its key from the cursor's own contents. Without this clearing, fields of
    // the article it stood on would remain in the key beside the genre.
    TXiRessource::ViderArticle(curseur->Contenu);
    curseur->Contenu.Genre = AGenre;
    curseur->Chercher(ressources->FIndexParGenreNomEtCode);
}

// Mode 0 counts resource articles, modes 1 and 2 count relations that carry the display flags, and
// another mode gives 0.
uint32_t NombreRessourcesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, int32_t AMode)
{
    if (AMode == 0) {
        TXiRessource* ressources = ABase.XiRessource();
        TypeRessource masque;
        masque.Genre = AGenre;
        const uint32_t tous = ressources->FIndexParGenreNomEtCode->NombreArticlesEgaux(masque, 1);
        const uint32_t vide = ressources->NumeroArticleVide(AGenre);
        // The genre's empty article is discounted only if it exists and really has this genre,
        // that is, if the index counted it. With 12 articles including the empty one, the answer
        // is 11.
        const bool avecVide = vide != 0 && ressources->Existe(vide) && ressources->GenreRessourceNumero(vide) == AGenre;
        // The test on tous prevents the unsigned subtraction from wrapping round: 0 - 1 would give
        // 4294967295.
        return avecVide && tous > 0 ? tous - 1 : tous;
    }
    if (AMode != 1 && AMode != 2)
        return 0;
    TypeRelationRessources masque;
    // A part is counted through its relation with a class, other genres through relations within
    // the genre itself. This counts relations, so a part related to two classes would count twice.
    masque.GenreRessource1 = (AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option)
                                 ? TypeGenreRessource::Classe
                                 : AGenre;
    masque.GenreRessource2 = AGenre;
    masque.EstVisualisable = true;
    masque.EstExtrait = true;
    // Three fields stop at the visible flag, four include the extracted flag: this is the whole
    // difference between modes 1 and 2.
    return ABase.XiRelationRessources()->FIndexParGenre1Genre2VisualisableEtExtrait->NombreArticlesEgaux(
        masque, AMode == 1 ? 3 : 4);
}

uint32_t NombreGroupesExtraits(TBaseXiOV& ABase)
{
    return NombreRessourcesDeGenre(ABase, TypeGenreRessource::Groupe, 2);
}

// With AbAvecParties a class count takes in its parts: 5 classes, 8 TD and 3 options give 16.
uint32_t NombreRessourcesDeGenreOuDeClasse(TBaseXiOV& ABase, TypeGenreRessource AGenre, int32_t AMode,
                                           bool AbAvecParties)
{
    if (!AbAvecParties)
        return NombreRessourcesDeGenre(ABase, AGenre, AMode);
    switch (AGenre) {
    case TypeGenreRessource::Groupe:
        // AMode is not used for groups here: the extracted ones are counted whatever the mode.
        return NombreGroupesExtraits(ABase);
    case TypeGenreRessource::Classe:
        return NombreRessourcesDeGenre(ABase, TypeGenreRessource::Classe, AMode)
               + NombreRessourcesDeGenre(ABase, TypeGenreRessource::TD, AMode)
               + NombreRessourcesDeGenre(ABase, TypeGenreRessource::Option, AMode);
    default:
        // Genres other than groups and classes give 0 once parts are asked for, though they have a
        // count without them.
        return 0;
    }
}

uint32_t NombreRelationsDeCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    return ABase.XiRelationCours()->NombreRelationsDuCours(ANumeroCours);
}

// Counts relation articles by the size of their list, so a partition without any gives 0.
uint32_t NombreRessourcesDePartition(TBaseXiOV& ABase, uint32_t ANumeroPartition)
{
    return uint32_t(ABase.XiRelationRessourcePartition()->NumerosArticlesDePartitionNumero(ANumeroPartition).size());
}

// Callback body for walks that place the resource cursor. It takes the base as an extra argument,
// so a lambda holding the base must wrap it to make a TMethodeParcours. AParametre must point to a
// TypeTableauIndices, as the cast is not checked; answering false lets the walk go on to its end.
bool AjouterRessourceCouranteDansTableauIndices(TBaseXiOV& ABase, void* AParametre)
{
    AjouterDansTableauIndices(RessourceCourante(ABase), *static_cast<TypeTableauIndices*>(AParametre));
    return false;
}

// Same contract, but AParametre must point to an EnsembleCardinal.
bool AjouterRessourceCouranteDansEnsemble(TBaseXiOV& ABase, void* AParametre)
{
    static_cast<EnsembleCardinal*>(AParametre)->Ajouter(RessourceCourante(ABase));
    return false;
}

// Here the datum is a TTableauIndices object, a different type from TypeTableauIndices: passing
// one for the other compiles, since both travel as void*.
bool AjouterRessourceCouranteDansTTableauIndices(TBaseXiOV& ABase, void* AParametre)
{
    static_cast<TTableauIndices*>(AParametre)->AjouterUnIndice(RessourceCourante(ABase));
    return false;
}

// Keeps classes and their parts and passes over other genres without stopping the walk, so it
// suits walks that mix genres.
bool AjouterClasseOuPartieCouranteDansTableauIndices(TBaseXiOV& ABase, void* AParametre)
{
    const uint32_t r = RessourceCourante(ABase);
    switch (ABase.XiRessource()->GenreRessourceNumero(r)) {
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        AjouterDansTableauIndices(r, *static_cast<TypeTableauIndices*>(AParametre));
        break;
    default:
        break;
    }
    return false;
}

bool AjouterGroupeCourantDansTableauIndices(TBaseXiOV& ABase, void* AParametre)
{
    const uint32_t r = RessourceCourante(ABase);
    // The existence test comes first, so the genre is not asked of a number without an article.
    if (ABase.XiRessource()->Existe(r) && ABase.XiRessource()->GenreRessourceNumero(r) == TypeGenreRessource::Groupe)
        AjouterDansTableauIndices(r, *static_cast<TypeTableauIndices*>(AParametre));
    return false;
}

// The genre comes as a plain integer, so values outside the cases can arrive; ATexte then keeps
// what it held, and the caller should give it a sensible value beforehand.
void LibellePlurielGenreRessource(int32_t AGenre, QString& ATexte)
{
    switch (AGenre) {
    case int32_t(TypeGenreRessource::Professeur):
        ATexte = Txt_(u"SupConstEnseignants1");
        break;
    case int32_t(TypeGenreRessource::Groupe):
        ATexte = Txt_(u"SupConstRegroupements1");
        break;
    case int32_t(TypeGenreRessource::Classe):
        ATexte = Txt_(u"SupConstDiplomes2");
        break;
    case int32_t(TypeGenreRessource::TD):
        ATexte = Txt_(u"SupConstTd2");
        break;
    case int32_t(TypeGenreRessource::Option):
        ATexte = Txt_(u"SupConstOptions1");
        break;
    case int32_t(TypeGenreRessource::Salle):
        ATexte = Txt_(u"SupConstSalles1");
        break;
    default:
        break;
    }
}

} // namespace orv
