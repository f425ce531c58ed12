#pragma once
// Which resources teach or follow which subject of a teaching programme. The links created
// together for one entry of a programme share a group number, IdentRPR; a resource occurs at most
// once in a group for a given programme and subject, and may occur in several groups.
//
// IndexParIdent() of this table answers its index on IdentRPR (the programme service walks it for
// a free group number); the framework's index on the article's ident stays reachable through
// TXiClientServeur<TypeRelationProgrammeRessource>::IndexParIdent().

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiMatiere;
class TXiProgramme;
class TXiRessource;

struct TypeRelationProgrammeRessource
{
    uint32_t Ident = 0;
    uint32_t NumeroProgramme = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroRessource = 0;
    uint32_t IdentRPR = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationProgrammeRessource, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationProgrammeRessource>;
class TXiRelationProgrammeRessource_Base : public TXiClientServeur<TypeRelationProgrammeRessource>
{
public:
    ORV_TABLE_XI(TXiRelationProgrammeRessource_Base, TXiClientServeur<TypeRelationProgrammeRessource>)

    using TIndex = TIndexComparaison<TypeRelationProgrammeRessource>;

    TXiRelationProgrammeRessource_Base(TXiMatiere* ATableMatiere, TXiProgramme* ATableProgramme,
                                       TXiRessource* ATableRessource)
        : FTableMatiere(ATableMatiere), FTableProgramme(ATableProgramme), FTableRessource(ATableRessource)
    {
    }

    // The subject, the programme and the resource, all required; IdentRPR refers to nothing.
    void InitialiserReferencement() override;

    // The link with these values, 0 when none.
    uint32_t NumeroArticleDeProgrammeRessourceEtMatiere(uint32_t ANumeroProgramme, uint32_t ANumeroMatiere,
                                                         uint32_t AIdentRPR, uint32_t ANumeroRessource);
    // The subject's links, ascending.
    std::vector<uint32_t> NumerosArticlesDeMatiereNumero(uint32_t ANumero);
    // The programme's links by group number, then article number.
    std::vector<uint32_t> NumerosArticlesDeProgrammeNumero(uint32_t ANumero);
    // The resource's links by programme number, then article number.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    TIndex* IndexParProgrammeRessourceEtMatiere() const { return FIndexParProgrammeRessourceEtMatiere; }
    TIndex* IndexParRessourceEtProgramme() const { return FIndexParRessourceEtProgramme; }
    TIndex* IndexParProgrammeEtIdent() const { return FIndexParProgrammeEtIdent; }
    TIndex* IndexParMatiere() const { return FIndexParMatiere; }
    // The index on the group number IdentRPR (see the header comment).
    TIndex* IndexParIdent() const { return FIndexParIdentRPR; }

protected:
    TXiMatiere* FTableMatiere;
    TXiProgramme* FTableProgramme;
    TXiRessource* FTableRessource;
    TIndex* FIndexParProgrammeRessourceEtMatiere =
        CreerIndex(true, {QStringLiteral("NumeroProgramme"), QStringLiteral("NumeroMatiere"),
                          QStringLiteral("IdentRPR"), QStringLiteral("NumeroRessource")});
    TIndex* FIndexParRessourceEtProgramme =
        CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroProgramme")});
    TIndex* FIndexParProgrammeEtIdent =
        CreerIndex(false, {QStringLiteral("NumeroProgramme"), QStringLiteral("IdentRPR")});
    TIndex* FIndexParMatiere = CreerIndex(false, {QStringLiteral("NumeroMatiere")});
    TIndex* FIndexParIdentRPR = CreerIndex(false, {QStringLiteral("IdentRPR")});
};

class TXiRelationProgrammeRessource : public TXiRelationProgrammeRessource_Base
{
public:
    ORV_TABLE_XI(TXiRelationProgrammeRessource, TXiRelationProgrammeRessource_Base)
    using TXiRelationProgrammeRessource_Base::TXiRelationProgrammeRessource_Base;
};

} // namespace orv
