#pragma once
// The stored weekly service quotas of the teachers ("QUOTITEPROF", ".APP"): one article per
// teacher, the quota of each week 1 to 52. Bases before 6.0.99 named the teacher by position and
// stored no ident. A quota article whose teacher is 0 or cannot be found is left out, and the
// table reports how many in one line.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/ressources/LectureAvecResume.h"
#include "domain/ressources/ValeurHebdomadaire.h"

namespace orv {

struct TypeNetQuotitesProfesseur
{
    uint32_t Ident = 0;
    uint32_t IdentProfesseur = 0;
    TypeFixedArrayOfValeurHebdomadaire Quotites;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetQuotitesProfesseurAvant7_0_0
{
    int32_t PositionProfesseur = 0;
    TypeFixedArrayOfValeurHebdomadaire Quotites;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetQuotitesProfesseur) == 216);
static_assert(sizeof(TypeNetQuotitesProfesseurAvant7_0_0) == 212);

class TNetQuotitesProfesseur
    : public TNetAvecResume<TNetXiOVType<TypeQuotitesProfesseur, TypeNetQuotitesProfesseur>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetQuotitesProfesseur, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetQuotitesProfesseur& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetQuotitesProfesseur& ANet, TypeQuotitesProfesseur& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeQuotitesProfesseur& AXi, TypeNetQuotitesProfesseur& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetQuotitesProfesseurAvant7_0_0
    : public TNetAvecResume<TNetXiOVTypeAncien<TypeQuotitesProfesseur, TypeNetQuotitesProfesseurAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetQuotitesProfesseurAvant7_0_0, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetQuotitesProfesseurAvant7_0_0& ANet,
                                                    TypeQuotitesProfesseur& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementQuotitesProfesseur();

} // namespace orv
