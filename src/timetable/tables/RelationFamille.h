#pragma once
// Memberships in families: one article files an element (a subject, a teacher, a class, a
// student, a room, a cursus, a module or a course, as its kind says) under one sub-family of a
// family. An element may sit in several sub-families of a family, once in each. The element is
// checked against the table the base associates with its kind.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"

#include <vector>

namespace orv {

class TXiCours;
class TXiCursus;
class TXiEleve;
class TXiFamille;
class TXiMatiere;
class TXiModule;
class TXiRessource;
class TXiSousFamille;

struct TypeRelationFamille
{
    uint32_t Ident = 0;
    uint32_t NumeroElement = 0;
    TypeGenreFamilles GenreFamille = TypeGenreFamilles::GF_Matieres;
    uint32_t NumeroFamille = 0;
    uint32_t NumeroSousFamille = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationFamille, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationFamille>;
class TXiRelationFamille_Base : public TXiClientServeur<TypeRelationFamille>
{
public:
    ORV_TABLE_XI(TXiRelationFamille_Base, TXiClientServeur<TypeRelationFamille>)
    using TIndex = TIndexComparaison<TypeRelationFamille>;

    TXiRelationFamille_Base(TXiCours* ATableCours, TXiCursus* ATableCursus, TXiEleve* ATableEleve,
                            TXiFamille* ATableFamille, TXiMatiere* ATableMatiere, TXiModule* ATableModule,
                            TXiRessource* ATableRessource, TXiSousFamille* ATableSousFamille)
        : FTableCours(ATableCours), FTableCursus(ATableCursus), FTableEleve(ATableEleve),
          FTableFamille(ATableFamille), FTableMatiere(ATableMatiere), FTableModule(ATableModule),
          FTableRessource(ATableRessource), FTableSousFamille(ATableSousFamille)
    {
    }

    // The family, the sub-family and the element (through the table of its kind), all required.
    void InitialiserReferencement() override;

    // The membership with exactly these values, 0 when none.
    uint32_t NumeroArticleDElementFamilleGenreEtSousFamille(uint32_t ANumeroElement, uint32_t ANumeroFamille,
                                                            TypeGenreFamilles AGenreFamille,
                                                            uint32_t ANumeroSousFamille);
    // The memberships of the element, ascending.
    std::vector<uint32_t> NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreFamilles AGenre);
    // The memberships in the family, by sub-family then article number.
    std::vector<uint32_t> NumerosArticlesDeFamilleNumero(uint32_t ANumero);
    // The memberships in the sub-family, ascending.
    std::vector<uint32_t> NumerosArticlesDeSousFamilleNumero(uint32_t ANumero);

    TIndex* IndexParElementFamilleGenreEtSousFamille() const { return FIndexParElementFamilleGenreEtSousFamille; }
    TIndex* IndexParFamilleGenreEtElement() const { return FIndexParFamilleGenreEtElement; }
    TIndex* IndexParFamilleEtSousFamille() const { return FIndexParFamilleEtSousFamille; }
    TIndex* IndexParElementEtGenre() const { return FIndexParElementEtGenre; }
    TIndex* IndexParSousFamille() const { return FIndexParSousFamille; }

protected:
    TXiCours* FTableCours;
    TXiCursus* FTableCursus;
    TXiEleve* FTableEleve;
    TXiFamille* FTableFamille;
    TXiMatiere* FTableMatiere;
    TXiModule* FTableModule;
    TXiRessource* FTableRessource;
    TXiSousFamille* FTableSousFamille;
    TIndex* FIndexParElementFamilleGenreEtSousFamille =
        CreerIndex(true, {QStringLiteral("NumeroElement"), QStringLiteral("NumeroFamille"),
                          QStringLiteral("GenreFamille"), QStringLiteral("NumeroSousFamille")});
    TIndex* FIndexParFamilleGenreEtElement = CreerIndex(
        false, {QStringLiteral("NumeroFamille"), QStringLiteral("GenreFamille"), QStringLiteral("NumeroElement")});
    TIndex* FIndexParFamilleEtSousFamille =
        CreerIndex(false, {QStringLiteral("NumeroFamille"), QStringLiteral("NumeroSousFamille")});
    TIndex* FIndexParElementEtGenre =
        CreerIndex(false, {QStringLiteral("NumeroElement"), QStringLiteral("GenreFamille")});
    TIndex* FIndexParSousFamille = CreerIndex(false, {QStringLiteral("NumeroSousFamille")});
};

class TXiRelationFamille : public TXiRelationFamille_Base
{
public:
    ORV_TABLE_XI(TXiRelationFamille, TXiRelationFamille_Base)
    using TXiRelationFamille_Base::TXiRelationFamille_Base;

    // The memberships in the family of elements of that kind, by element then article number.
    std::vector<uint32_t> NumerosArticlesDeFamilleNumeroDuGenre(uint32_t ANumero, TypeGenreFamilles AGenre);
    // The memberships of the element in the family (one per sub-family), ascending.
    std::vector<uint32_t> NumerosArticlesDeFamilleEtDElementNumeroEtGenre(uint32_t ANumeroFamille,
                                                                         uint32_t ANumeroElement,
                                                                         TypeGenreFamilles AGenre);
    // The membership of the element in that sub-family of that family, 0 when none.
    uint32_t NumeroArticleDeSousFamilleEtDElementNumeroEtGenre(uint32_t ANumeroFamille, uint32_t ANumeroSousFamille,
                                                               uint32_t ANumeroElement, TypeGenreFamilles AGenre);
    // The sub-families (of any family) holding the element, each once, in the order of its
    // memberships.
    std::vector<uint32_t> NumerosSousFamillesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreFamilles AGenre);
    // The sub-families of that family holding the element, each once, in the order of its
    // memberships.
    std::vector<uint32_t> NumerosSousFamillesDeFamilleDElementNumeroEtGenre(uint32_t ANumeroFamille,
                                                                            uint32_t ANumeroElement,
                                                                            TypeGenreFamilles AGenre);

private:
    // The sub-families of the memberships, each once, in the order given.
    std::vector<uint32_t> SousFamillesDesAppartenances(const std::vector<uint32_t>& ANumeros);
};

} // namespace orv
