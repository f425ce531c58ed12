/*
 * Finds and walks the links between resources and subjects, and works out which subject or
 * personal subject applies to a course for a student or a resource. Most operations fill the
 * leading key fields of a mask, ask an index for the matching link numbers, then either put the
 * relation cursor on the first or hand the list to one shared walk. The choice for a course goes
 * through the course's relations and the student's memberships instead. Absence is told by 0 or
 * false, or by the plain subject where the caller asks for it.
 */
#include "business/relations/RelationRessourceMatiereRegles.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RelationRessourceEleveRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

namespace {

using G = TypeGenreRessource;

// Only these genres have their link consulted for a course's personal subject; a resource of
// another genre gets the course's own subject.
bool EstClasseOuPartieMatiere(G AGenre)
{
    return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

// The links of the index equal to the mask on its first ANiveau fields, in key order.
std::vector<uint32_t> LiensMatiere(TIndexComparaison<TypeRelationRessourceMatiere>* AIndex,
                                   const TypeRelationRessourceMatiere& AMasque, int32_t ANiveau)
{
    // Fields after the first ANiveau take no part in the match, so callers may leave them at their
    // defaults, but those before must be filled.
    return AIndex->TrouverNumeros(AMasque, ANiveau);
}

// The first link (subject or personal subject, genre, resource) of the index, 0 when none.
uint32_t LienParMatiere(TIndexComparaison<TypeRelationRessourceMatiere>* AIndex, bool AParPerso,
                        uint32_t ANumeroMatiere, G AGenre, uint32_t ANumeroRessource)
{
    // AIndex and AParPerso must go together: the flag chooses which field is filled, and it has to
    // be the one the index starts with.
    TypeRelationRessourceMatiere masque;
    (AParPerso ? masque.NumeroMatierePerso : masque.NumeroMatiere) = ANumeroMatiere;
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumeroRessource;
    // Level 3 compares the subject, the genre and the resource, so a link under another genre is
    // not found.
    const std::vector<uint32_t> n = LiensMatiere(AIndex, masque, 3);
    return n.empty() ? 0 : n.front();
}

// Picks the index and the flag together, so that they cannot disagree.
bool AccederLienMatiere(TBaseXiOV& ABase, bool AParPerso, uint32_t ANumeroMatiere, G AGenre, uint32_t ANumeroRessource)
{
    TXiRelationRessourceMatiere* table = ABase.XiRelationRessourceMatiere();
    const uint32_t n = LienParMatiere(AParPerso ? table->IndexParMatierePersoGenreEtRessource()
                                                : table->IndexParMatiereGenreEtRessource(),
                                      AParPerso, ANumeroMatiere, AGenre, ANumeroRessource);
    // Zero is tested first: without a link the relation cursor is not touched.
    return n != 0 && table->_Courant()->Acceder(n);
}

// Takes the genre from the resource itself, so an unknown resource is turned away before its genre
// is read.
bool LienMatiereExiste(TBaseXiOV& ABase, bool AParPerso, uint32_t ANumeroMatiere, uint32_t ANumeroRessource)
{
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return false;
    // The search below works by moving the relation cursor; the guard puts it back, so that asking
    // whether a link exists has no visible effect.
    TGardeCurseur garde{ABase.XiRelationRessourceMatiere()->_Courant()};
    return AccederLienMatiere(ABase, AParPerso, ANumeroMatiere,
                              ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource),
                              ANumeroRessource);
}

// Walks the links, the relation cursor on each and ACurseur on the article AArticle reads.
template <class F>
bool ParcourirLiensMatiere(TBaseXiOV& ABase, const std::vector<uint32_t>& ALiens, TGestionCourant_* ACurseur,
                           F AArticle, const TMethodeParcours& AMethode, void* AParametre)
{
    TXiRelationRessourceMatiere* table = ABase.XiRelationRessourceMatiere();
    TGestionCourant_* curseurRelation = table->_Courant();
    // Covers both cursors on either way out, the end of the list or a callback that stops the
    // walk.
    TGardeCurseur garde{ACurseur, curseurRelation};
    for (uint32_t n : ALiens) {
        // The numbers were gathered before the first call, so each is read again: one that no
        // longer gives a record is passed over without a call.
        TypeRelationRessourceMatiere r;
        if (!table->TryGet(n, r))
            continue;
        // Both cursors are set anew for each link, since the callback may have moved them.
        curseurRelation->Acceder(n);
        ACurseur->Acceder(AArticle(r));
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

// This reader and the next choose the article for the second cursor: this one goes with the
// subject cursor, the other with the resource cursor.
uint32_t MatiereDuLien(const TypeRelationRessourceMatiere& ALien)
{
    return ALien.NumeroMatiere;
}

uint32_t RessourceDuLien(const TypeRelationRessourceMatiere& ALien)
{
    return ALien.NumeroRessource;
}

} // namespace

// The fallback answers three cases: unknown resource, no link, or a link without a personal
// subject. For subject 12 it is 12 when AAvecMatiereSiVide is true and 0 when it is false.
uint32_t TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                                           uint32_t ANumeroMatiere,
                                                                           bool AAvecMatiereSiVide)
{
    const uint32_t repli = AAvecMatiereSiVide ? ANumeroMatiere : 0;
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return repli;
    TypeRelationRessourceMatiere lien;
    // The order of the two conditions matters: the personal subject is read only once the search
    // has filled the link.
    if (ChercherRelationRessourceMatiere(ABase, ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource),
                                         ANumeroRessource,
                                         ANumeroMatiere, lien) == 0 ||
        lien.NumeroMatierePerso == 0)
        return repli;
    return lien.NumeroMatierePerso;
}

// For a student, compares the personal subjects given by those of the course's classes and parts
// that the student belongs to. For a resource, looks at its own link only, and ADomaine plays no
// part. An unknown course gives 0.
uint32_t TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(TBaseXiOV& ABase, bool AEstEleve,
                                                                uint32_t ANumeroRessource,
                                                                const TypeDomaine& ADomaine, uint32_t ANumeroCours)
{
    TypeCours cours;
    if (!ABase.XiCours()->TryGet(ANumeroCours, cours))
        return 0;
    const uint32_t matiere = cours.NumeroMatiere;
    TXiRessource* ressources = ABase.XiRessource();
    if (!AEstEleve) {
        if (ressources->Existe(ANumeroRessource) &&
            EstClasseOuPartieMatiere(ressources->GenreRessourceNumero(ANumeroRessource)))
            return NumeroMatierePersoDeRessourceEtMatiere(ABase, ANumeroRessource, matiere, true);
        return matiere;
    }
    // With AEstEleve true the number received is a student's, not a resource's, and must not be
    // looked up in the resource table.
    const uint32_t eleve = ANumeroRessource;
    uint32_t resultat = 0;
    for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        const TypeRelationCours relation = ABase.XiRelationCours()->Get(n);
        const uint32_t r = relation.NumeroRessource;
        // Relations whose domain does not meet the one asked for are left out, so the answer can
        // differ from one period to another.
        if (!DomainesSeRencontrent(relation.DomaineRelation, ADomaine) || !ressources->Existe(r))
            continue;
        const G genre = ressources->GenreRessourceNumero(r);
        if (!EstClasseOuPartieMatiere(genre))
            continue;
        // A class and a part have separate membership tests; the genre decides which one is asked.
        if (!(genre == G::Classe ? EleveDansClasse(ABase, eleve, r) : EleveDansPartie(ABase, eleve, r)))
            continue;
        // Falling back on the subject makes a missing link count as an answer. With subject 12, a
        // class linked to personal subject 31 and a TD without a link give 31 and 12: they differ,
        // so the class is asked again and 31 is returned.
        const uint32_t perso = NumeroMatierePersoDeRessourceEtMatiere(ABase, r, matiere, true);
        if (resultat == 0) {
            resultat = perso;
        } else if (perso != resultat) {
            // The student's class and parts disagree: the class's name holds.
            return NumeroMatierePersoDeRessourceEtMatiere(ABase, NumeroClasseDeLEleve(ABase, eleve), matiere, true);
        }
    }
    // Still 0 when none of the course's relations in the domain concerns the student; unlike the
    // resource case, the course's subject is not used then.
    return resultat;
}

// Copies the link into ARelation and returns its number. The number is given only if the record
// could be read, so ARelation is to be used only after a result other than 0.
uint32_t ChercherRelationRessourceMatiere(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                          uint32_t ANumeroMatiere,
                                          TypeRelationRessourceMatiere& ARelation)
{
    TXiRelationRessourceMatiere* table = ABase.XiRelationRessourceMatiere();
    const uint32_t n = table->NumeroArticleDeGenreRessourceEtMatiere(AGenre, ANumeroRessource, ANumeroMatiere);
    return n != 0 && table->TryGet(n, ARelation) ? n : 0;
}

// The caller supplies the genre here, whereas the existence test that follows reads it from the
// resource.
bool AccederRelationRessourceMatiere(TBaseXiOV& ABase, uint32_t ANumeroMatiere, TypeGenreRessource AGenre,
                                     uint32_t ANumeroRessource)
{
    return AccederLienMatiere(ABase, false, ANumeroMatiere, AGenre, ANumeroRessource);
}

bool RelationRessourceMatiereExiste(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ANumeroRessource)
{
    return LienMatiereExiste(ABase, false, ANumeroMatiere, ANumeroRessource);
}

// Same search as by subject, but through the index that starts with the personal subject.
bool AccederRelationRessourceMatierePerso(TBaseXiOV& ABase, uint32_t ANumeroMatierePerso, TypeGenreRessource AGenre,
                                          uint32_t ANumeroRessource)
{
    return AccederLienMatiere(ABase, true, ANumeroMatierePerso, AGenre, ANumeroRessource);
}

bool RelationRessourceMatierePersoExiste(TBaseXiOV& ABase, uint32_t ANumeroMatierePerso, uint32_t ANumeroRessource)
{
    return LienMatiereExiste(ABase, true, ANumeroMatierePerso, ANumeroRessource);
}

bool ParcourirMatieresDeRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  const TMethodeParcours& AMethode, void* AParametre)
{
    TypeRelationRessourceMatiere masque;
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumeroRessource;
    // Level 2 fixes the genre and the resource, so the links come in order of subject. The list is
    // complete before the walk begins.
    return ParcourirLiensMatiere(
        ABase, LiensMatiere(ABase.XiRelationRessourceMatiere()->IndexParGenreRessourceEtMatiere(), masque, 2),
        ABase.XiMatiere()->_Courant(), &MatiereDuLien, AMethode, AParametre);
}

bool ParcourirMatieresDeRessourceCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    TXiRessource* ressources = ABase.XiRessource();
    const uint32_t r = ressources->_Courant()->Numero();
    // With no existing resource under the cursor there is no genre to read: the answer is false
    // and nothing is called.
    if (!ressources->Existe(r))
        return false;
    return ParcourirMatieresDeRessource(ABase, ressources->GenreRessourceNumero(r), r, AMethode, AParametre);
}

bool ParcourirRessourcesDeMatiere(TBaseXiOV& ABase, uint32_t ANumeroMatiere, const TMethodeParcours& AMethode,
                                  void* AParametre)
{
    TypeRelationRessourceMatiere masque;
    masque.NumeroMatiere = ANumeroMatiere;
    // Level 1 fixes only the subject, so resources of all genres are visited, grouped by genre and
    // then by number.
    return ParcourirLiensMatiere(
        ABase, LiensMatiere(ABase.XiRelationRessourceMatiere()->IndexParMatiereGenreEtRessource(), masque, 1),
        ABase.XiRessource()->_Courant(), &RessourceDuLien, AMethode, AParametre);
}

bool ParcourirRessourcesDeMatiereCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirRessourcesDeMatiere(ABase, ABase.XiMatiere()->_Courant()->Numero(), AMethode, AParametre);
}

// Calls once per link, not once per subject: if two classes are linked to subject 12, the callback
// runs twice with the subject cursor on 12, and the relation cursor tells the two apart.
bool ParcourirMatieresDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TMethodeParcours& AMethode,
                              void* AParametre)
{
    TypeRelationRessourceMatiere masque;
    masque.GenreRessource = AGenre;
    return ParcourirLiensMatiere(ABase,
                                 LiensMatiere(ABase.XiRelationRessourceMatiere()->IndexParGenreEtMatiere(), masque, 1),
                                 ABase.XiMatiere()->_Courant(), &MatiereDuLien, AMethode, AParametre);
}

// Counts links, not distinct subjects: three classes linked to the same subject count for 3. It
// equals the number of links the walk by genre would gather.
uint32_t NombreRelationsRessourceMatiereDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    TypeRelationRessourceMatiere masque;
    masque.GenreRessource = AGenre;
    return uint32_t(LiensMatiere(ABase.XiRelationRessourceMatiere()->IndexParGenreEtMatiere(), masque, 1).size());
}

} // namespace orv
