#pragma once
// What the construction, the totals and the texts of the courses-of-resource table read of the
// open base: the ranks that name resources, relations, students, subjects, course types and
// rubrics in the lines, and back. Ranks are taken in the base's name orders at the time of the
// construction; a rank that names nothing any more gives 0. No base cursor is moved.
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
struct TContexteCoursDeRessource;
struct TypeAffichageCoursDeRessource;
struct TypeRelationRessources;
struct TypeRessource;

class TLecteurCoursDeRessource
{
public:
    explicit TLecteurCoursDeRessource(const TContexteCoursDeRessource& AContexte);

    TBaseXiOV& Base;
    const TParametresUtilisateur& Parametres;
    const TypeGenreListe GenreListe;
    // The other-resources column comes before the subject column (indexes 7 and 8).
    const bool RessourcesAvantMatiere;

    // Resource relations by rank in the order of genre and name of both resources.
    uint32_t RangRelation(uint32_t ARelation) const;
    uint32_t RelationDuRang(uint32_t ARang) const;
    bool LireRelation(uint32_t ARang, TypeRelationRessources& ARelation) const;
    // The resource (NumeroRessource2) of the relation at the rank; 0 for none.
    uint32_t RessourceDeRangRelation(uint32_t ARang) const;
    // The relation of the resource to itself (its row in the lists); 0 for none.
    uint32_t RelationPropre(uint32_t ARessource) const;
    // The relation that links a TD or option to its class; 0 for none.
    uint32_t RelationDePartie(uint32_t APartie) const;

    // Resources by rank in the order of genre, name, first name and code.
    uint32_t RangRessource(uint32_t ARessource) const;
    uint32_t RessourceDuRang(uint32_t ARang) const;
    bool LireRessource(uint32_t ARessource, TypeRessource& ARessourceLue) const;
    TypeGenreRessource GenreRessource(uint32_t ARessource) const;
    // Students by rank in the order of name, first name and birth date.
    uint32_t RangEleve(uint32_t AEleve) const;
    uint32_t EleveDuRang(uint32_t ARang) const;
    // Subjects by rank in the order the user's labels of subjects in lists give: by code first
    // when the code is shown, else by label first.
    uint32_t RangMatiere(uint32_t AMatiere) const;
    uint32_t MatiereDuRang(uint32_t ARang) const;
    // Course types by name, rubrics by family and name.
    uint32_t RangType(uint32_t AType) const;
    uint32_t TypeDuRang(uint32_t ARang) const;
    uint32_t RangRubrique(uint32_t ARubrique) const;
    uint32_t RubriqueDuRang(uint32_t ARang) const;

    // The subject's rank, or in the promotion, student and group lists the rank of the personal
    // subject the resource of the relation at ARangRelation has for it.
    uint32_t RangMatiereDeRessource(uint32_t ARangMatiere, uint32_t ARangRelation) const;
    // The rank of the relation of a folded class for its TD or option in the promotions list;
    // else ARangRelRessource.
    uint32_t RangRelRessourceMere(uint32_t ARessource, uint32_t ARangRelRessource) const;
    // The sort key of the line's other resources and the set the totals keep for them.
    uint32_t CalculerRangRessourceSecondaire(const TypeAffichageCoursDeRessource& ALigne,
                                             TypeTableauIndices& AEnsemble) const;

    bool ClasseDeployee(uint32_t AClasse) const;
    // The family of the user's current subject family rank; 0 for none.
    uint32_t FamilleMatieresCourante() const;

private:
    const bool FMatieresParCode;
    std::function<bool(uint32_t)> FClasseDeployee;
};

} // namespace orv
