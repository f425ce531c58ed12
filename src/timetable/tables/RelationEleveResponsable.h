#pragma once
// The links between students and their parents: the parent's rank for the student (1 for the
// first responsible, 2 for the second), the kinship, and whether the parent receives the
// student's reports and the letters about the student. A student is linked to a parent once
// and has at most one parent at each rank; the table itself accepts any rank.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiEleve;
class TXiLienParente;
class TXiResponsable;

struct TypeRelationEleveResponsable
{
    uint32_t Ident = 0;
    uint32_t NumeroEleve = 0;
    uint32_t NumeroResponsable = 0;
    uint32_t Niveau = 0;
    uint32_t NumeroLienParente = 0;
    bool DestinataireBulletin = false;
    bool DestinataireCourrier = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationEleveResponsable, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationEleveResponsable>;
class TXiRelationEleveResponsable_Base : public TXiClientServeur<TypeRelationEleveResponsable>
{
public:
    ORV_TABLE_XI(TXiRelationEleveResponsable_Base, TXiClientServeur<TypeRelationEleveResponsable>)
    using TIndex = TIndexComparaison<TypeRelationEleveResponsable>;

    TXiRelationEleveResponsable_Base(TXiEleve* ATableEleve, TXiLienParente* ATableLienParente,
                                     TXiResponsable* ATableResponsable)
        : FTableEleve(ATableEleve), FTableLienParente(ATableLienParente), FTableResponsable(ATableResponsable)
    {
    }

    // The student and the parent required, the kinship 0 allowed.
    void InitialiserReferencement() override;

    // The link, 0 when none.
    uint32_t NumeroArticleDEleveEtResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable);
    // The student's link at that rank, 0 when none.
    uint32_t NumeroArticleDEleveEtNiveau(uint32_t ANumeroEleve, uint32_t ANiveau);
    // The student's links by rank.
    std::vector<uint32_t> NumerosArticlesDEleveNumero(uint32_t ANumero);
    // The parent's links by student number.
    std::vector<uint32_t> NumerosArticlesDeResponsableNumero(uint32_t ANumero);
    // The links with that kinship, ascending.
    std::vector<uint32_t> NumerosArticlesDeLienParenteNumero(uint32_t ANumero);
    // The student's parents, ascending.
    std::vector<uint32_t> NumerosResponsablesDEleveNumero(uint32_t ANumero);
    // The parent's students, ascending.
    std::vector<uint32_t> NumerosElevesDeResponsableNumero(uint32_t ANumero);

    TIndex* IndexParEleveEtResponsable() const { return FIndexParEleveEtResponsable; }
    TIndex* IndexParResponsableEtEleve() const { return FIndexParResponsableEtEleve; }
    TIndex* IndexParEleveEtNiveau() const { return FIndexParEleveEtNiveau; }
    TIndex* IndexParLienParente() const { return FIndexParLienParente; }

protected:
    TXiEleve* FTableEleve;
    TXiLienParente* FTableLienParente;
    TXiResponsable* FTableResponsable;
    TIndex* FIndexParEleveEtResponsable =
        CreerIndex(true, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroResponsable")});
    TIndex* FIndexParResponsableEtEleve =
        CreerIndex(false, {QStringLiteral("NumeroResponsable"), QStringLiteral("NumeroEleve")});
    TIndex* FIndexParEleveEtNiveau = CreerIndex(true, {QStringLiteral("NumeroEleve"), QStringLiteral("Niveau")});
    TIndex* FIndexParLienParente = CreerIndex(false, {QStringLiteral("NumeroLienParente")});
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base
{
public:
    ORV_TABLE_XI(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)
    using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;

    // The link's kinship, 0 when ANumero is not a link.
    uint32_t GetNumeroLienParente(uint32_t ANumero) const;
};

} // namespace orv
