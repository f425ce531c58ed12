#pragma once
// Memberships of students: a student belongs to a class, a part of a class (TD, option) or
// another resource from an entry date to an exit date, both inclusive; 0 leaves a bound open.
// A student may hold several successive periods for one resource.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "values/conteneurs/Ensemble.h"

#include <vector>

namespace orv {

class TXiEleve;
class TXiRessource;

struct TypeRelationRessourceEleve
{
    uint32_t Ident = 0;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroEleve = 0;
    TDateTime DateEntree;
    TDateTime DateSortie;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationRessourceEleve, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationRessourceEleve>;
class TXiRelationRessourceEleve_Base : public TXiClientServeur<TypeRelationRessourceEleve>
{
public:
    ORV_TABLE_XI(TXiRelationRessourceEleve_Base, TXiClientServeur<TypeRelationRessourceEleve>)

    TXiRelationRessourceEleve_Base(TXiEleve* ATableEleve, TXiRessource* ATableRessource)
        : FTableEleve(ATableEleve), FTableRessource(ATableRessource)
    {
    }

    // The student and the resource, both required.
    void InitialiserReferencement() override;
    // An empty period of a class.
    void InitialiserArticle(TypeRelationRessourceEleve& AArticle) override;

    // The student's periods, by resource then article number.
    std::vector<uint32_t> NumerosArticlesDEleveNumero(uint32_t ANumero);
    // The resource's periods.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    using TIndex = TIndexComparaison<TypeRelationRessourceEleve>;
    TIndex* IndexParGenreRessourceEtEleve() const { return FIndexParGenreRessourceEtEleve; }
    TIndex* IndexParEleveGenreEtRessource() const { return FIndexParEleveGenreEtRessource; }
    TIndex* IndexParEleveEtRessource() const { return FIndexParEleveEtRessource; }
    TIndex* IndexParGenreEtEleve() const { return FIndexParGenreEtEleve; }
    TIndex* IndexParRessource() const { return FIndexParRessource; }

protected:
    TXiEleve* FTableEleve;
    TXiRessource* FTableRessource;
    TIndex* FIndexParGenreRessourceEtEleve = CreerIndex(
        false, {QStringLiteral("GenreRessource"), QStringLiteral("NumeroRessource"), QStringLiteral("NumeroEleve")});
    TIndex* FIndexParEleveGenreEtRessource = CreerIndex(
        false, {QStringLiteral("NumeroEleve"), QStringLiteral("GenreRessource"), QStringLiteral("NumeroRessource")});
    TIndex* FIndexParEleveEtRessource =
        CreerIndex(false, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroRessource")});
    TIndex* FIndexParGenreEtEleve = CreerIndex(false, {QStringLiteral("GenreRessource"), QStringLiteral("NumeroEleve")});
    TIndex* FIndexParRessource = CreerIndex(false, {QStringLiteral("NumeroRessource")});
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base
{
public:
    ORV_TABLE_XI(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
    using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;
    using TEnsembleCardinal = TEMPLATE_ENSEMBLE<uint32_t>;

    // The periods of the pair, ascending.
    std::vector<uint32_t> NumerosArticlesDEleveEtRessourceNumero(uint32_t ANumeroEleve, uint32_t ANumeroRessource);
    // Resource numbers (each once, ascending) of the student's classes, TDs and options, any date.
    std::vector<uint32_t> NumerosArticlesClassesTdsEtOptionsDEleveNumero(uint32_t ANumero);
    // Resource numbers of all the student's periods, each once, ascending.
    std::vector<uint32_t> NumerosRessourcesDEleveNumero(uint32_t ANumero);
    // The students of the resource, each once, ascending.
    std::vector<uint32_t> NumerosElevesDeRessourceNumero(uint32_t ANumero);

    TEnsembleCardinal ListeClassesDeLEleve(uint32_t ANumeroEleve);
    TEnsembleCardinal ListeTDDeLEleve(uint32_t ANumeroEleve);
    TEnsembleCardinal ListeOptionsDeLEleve(uint32_t ANumeroEleve);
    uint32_t NombreClassesDeLEleve(uint32_t ANumeroEleve);
    uint32_t NombreTDsDeLEleve(uint32_t ANumeroEleve);
    uint32_t NombreOptionsDeLEleve(uint32_t ANumeroEleve);

    // The entry (exit) date of the last period of the pair covering ADate, 0 when none.
    TDateTime DateEntreeEtudiantDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo, TDateTime ADate);
    TDateTime DateSortieEtudiantDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo, TDateTime ADate);
    // The latest entry date of the pair, 0 when none.
    TDateTime DerniereDateEntreeEtudiantDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo);
    // The latest exit date of the pair; 0 (still enrolled) when a period has no end, and 0 when
    // the pair has no period.
    TDateTime DerniereDateSortieEtudiantDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo);
    // The first period of the pair covering ADate, 0 when none.
    uint32_t NumeroArticleDEleveRessourceEtDateChangement(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                          TDateTime ADate);
    // The period of the pair starting soonest strictly after ADateEntree, 0 when none.
    uint32_t NumeroArticleApresLaDate(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree);
    // The resources of the periods starting on or after ADate and not ending on or before it.
    std::vector<uint32_t> NumerosRessourcesApresLaDate(uint32_t ANumeroEleve, TDateTime ADate);
    // The resources of the periods meeting [ADateEntree, ADateSortie] (0 leaves a bound open).
    std::vector<uint32_t> NumerosRessourcesEntreLesDates(uint32_t ANumeroEleve, TDateTime ADateEntree,
                                                         TDateTime ADateSortie);

private:
    TEnsembleCardinal RessourcesDuGenre(uint32_t ANumeroEleve, TypeGenreRessource AGenre);
    // The resources of the student's periods kept by AGarder, each once, ascending.
    template <class F>
    std::vector<uint32_t> RessourcesRetenues(uint32_t ANumeroEleve, F AGarder);
};

} // namespace orv
