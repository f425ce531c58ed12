#pragma once
// The stored course relations:
//
//   "RELATIONCOURS" (".RLC", from 0.0.0.0): which resource takes part in which course, in which
//   weeks. Before 6.0.99 a raw 16-byte record naming both by their position in the file, then
//   TypeNetRelationCours (20 bytes). A change applied through the stored table tells the courses
//   table that the relation's course changed (its stamp), before and after.
//   "RELATIONPARENTECOURS" (".RPC", from 0.0.0.0): parent and child courses; before 6.0.99 two
//   positions (8 bytes), then TypeNetRelationParenteCours (12 bytes).
//
// A relation whose course or resource cannot be found is not kept: the table reports how many
// it left out in one line. A relation kept in this process only (epLocale) is never stored.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/cours/RelationCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/base/ResumeLecture.h"
#include "storage/cours/TablesNet.h"
#include "timetable/tables/RelationParenteCours.h"

namespace orv {

#pragma pack(push, 1)
struct TypeNetRelationCours
{
    uint32_t Ident;
    uint32_t IdentRessource;
    uint32_t IdentCours;
    uint64_t DomaineRelation;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationCoursAvant7_0_0
{
    int32_t PositionRessource;
    int32_t PositionCours;
    uint8_t DomaineRelation[7];
    uint8_t Remplissage;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationParenteCours
{
    uint32_t Ident;
    uint32_t IdentCoursPere;
    uint32_t IdentCoursFils;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationParenteCoursAvant7_0_0
{
    int32_t PositionCoursPere;
    int32_t PositionCoursFils;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationCours) == 20);
static_assert(sizeof(TypeNetRelationCoursAvant7_0_0) == 16);
static_assert(sizeof(TypeNetRelationParenteCours) == 12);
static_assert(sizeof(TypeNetRelationParenteCoursAvant7_0_0) == 8);

// The summary of the course tables' dropped articles: its line names the time grid as well and
// is added to the reading's result as it is.
TResumeLecture ResumeAbandonsCours();

// The part shared by the layouts of a table whose articles are dropped when a required reference
// is missing: the count of the dropped articles and its summary once the table is read.
template <class TBase>
class TNetAvecAbandons : public TBase
{
public:
    using TBase::TBase;

    [[nodiscard]] IPtr<IErreur> FaireApresLectureDonnee() override
    {
        IPtr<IErreur> erreur = TBase::FaireApresLectureDonnee();
        FAbandons.Terminer(erreur, this->NomDonnee());
        FAbandons.Commencer();
        return erreur;
    }

protected:
    template <class T>
    T* Table() const
    {
        return TableDeBase<T>(this->BaseXi());
    }

    TResumeLecture FAbandons = ResumeAbandonsCours();
};

class TNetRelationCours : public TNetAvecAbandons<TNetXiOVType<TypeRelationCours, TypeNetRelationCours>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationCours, TNetXiOVType)
    using TNetAvecAbandons::TNetAvecAbandons;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationCours& ANetArticle,
                                                    TypeRelationCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationCours& AXiArticle,
                                                  TypeNetRelationCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool EstArticleStocke(const void* AContenu) const override;
    void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu) override;
    void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRelationCours& ANetArticle) override;

private:
    // Tells the courses table that the course of relation ANumero changed, when it exists.
    void NotifierCoursDeRelation(uint32_t ANumero);
};

class TNetRelationCoursAvant7_0_0
    : public TNetAvecAbandons<TNetXiOVTypeAncien<TypeRelationCours, TypeNetRelationCoursAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationCoursAvant7_0_0, TNetXiOVTypeAncien)
    using TNetAvecAbandons::TNetAvecAbandons;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationCoursAvant7_0_0& ANetArticle,
                                                    TypeRelationCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetRelationParenteCours
    : public TNetAvecAbandons<TNetXiOVType<TypeRelationParenteCours, TypeNetRelationParenteCours>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationParenteCours, TNetXiOVType)
    using TNetAvecAbandons::TNetAvecAbandons;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationParenteCours& ANetArticle,
                                                    TypeRelationParenteCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationParenteCours& AXiArticle,
                                                  TypeNetRelationParenteCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationParenteCours& ANetArticle) override;
};

class TNetRelationParenteCoursAvant7_0_0
    : public TNetAvecAbandons<TNetXiOVTypeAncien<TypeRelationParenteCours, TypeNetRelationParenteCoursAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationParenteCoursAvant7_0_0, TNetXiOVTypeAncien)
    using TNetAvecAbandons::TNetAvecAbandons;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationParenteCoursAvant7_0_0& ANetArticle,
                                                    TypeRelationParenteCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementRelationCours();
TypeEnregistrementNetXi EnregistrementRelationParenteCours();
void EnregistrerDispositionsRelationsCours();

} // namespace orv
