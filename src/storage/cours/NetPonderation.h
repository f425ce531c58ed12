#pragma once
// The stored weightings ("PONDERATION", ".PON", from 0.0.0.0): before 6.0.99 a 4-byte record
// holding the value only (each weighting read gets a new ident), then the ident and the value
// (8 bytes, raw before 8.0.0, field by field after). Structure "ORV_PONDERATION", unique on
// the value as the table is.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/matieres/Ponderation.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"

namespace orv {

struct TypeNetPonderation
{
    uint32_t Ident = 0;
    uint32_t Valeur = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetPonderationAvant7_0_0
{
    uint32_t Valeur = 0;

    static const TTypeInfo* TypeInfo();
};

class TNetPonderation : public TNetXiOVType<TypePonderation, TypeNetPonderation>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPonderation, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPonderation& ANetArticle, TypePonderation& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypePonderation& AXiArticle, TypeNetPonderation& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetPonderation& ANetArticle) override;
};

class TNetPonderationAvant7_0_0 : public TNetXiOVTypeAncien<TypePonderation, TypeNetPonderationAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPonderationAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPonderationAvant7_0_0& ANetArticle,
                                                    TypePonderation& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// The registration of the weightings, with their initial-articles manager.
TypeEnregistrementNetXi EnregistrementPonderation();

void EnregistrerDispositionsPonderation();

} // namespace orv
