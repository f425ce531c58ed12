#pragma once
// The stored situations ("SIT"), professions ("PON") and kinships ("LPA", ".LPA") of the parents,
// all from 8.0.0: an ident and a label, copied both ways, in one layout each.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Profession.h"
#include "timetable/tables/Situation.h"

namespace orv {

struct TypeNetSituation
{
    uint32_t Ident = 0;
    QString Libelle;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetProfession
{
    uint32_t Ident = 0;
    QString Libelle;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetLienParente
{
    uint32_t Ident = 0;
    QString Libelle;

    static const TTypeInfo* TypeInfo();
};

// An ident and a label, exported as ANomTable with a unique index on the label.
template <class TypeX, class TypeNetX>
class TNetLibellePersonne : public TNetXiOVType<TypeX, TypeNetX>
{
public:
    using TMereLibelle = TNetXiOVType<TypeX, TypeNetX>;
    ORV_META_CLASSE(TNetLibellePersonne, TMereLibelle)
    using TNetXiOVType<TypeX, TypeNetX>::TNetXiOVType;

    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetX& ANet) override
    {
        AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
        AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(ANet.Libelle);
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetX& ANet, TypeX& AXi, TypeNetCommande) override
    {
        AXi.Ident = ANet.Ident;
        AXi.Libelle = ANet.Libelle;
        return {};
    }
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeX& AXi, TypeNetX& ANet, uint32_t, TypeNetCommande) override
    {
        ANet.Ident = AXi.Ident;
        ANet.Libelle = AXi.Libelle;
        return {};
    }

protected:
    // "ORV_" + ANom: IDENT, LIBELLE (50), the unique index "IX_ORV_" + ANom on the label.
    static bool DeclarerStructureLibelle(TAssociationStringObject& AStructures, TStructureTable* AInfos,
                                         const QString& ANom);
};

class TNetSituation : public TNetLibellePersonne<TypeSituation, TypeNetSituation>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSituation, TNetLibellePersonne)
    using TNetLibellePersonne::TNetLibellePersonne;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
};

class TNetProfession : public TNetLibellePersonne<TypeProfession, TypeNetProfession>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProfession, TNetLibellePersonne)
    using TNetLibellePersonne::TNetLibellePersonne;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
};

class TNetLienParente : public TNetLibellePersonne<TypeLienParente, TypeNetLienParente>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLienParente, TNetLibellePersonne)
    using TNetLibellePersonne::TNetLibellePersonne;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
};

TypeEnregistrementNetXi EnregistrementSituation();
TypeEnregistrementNetXi EnregistrementProfession();
TypeEnregistrementNetXi EnregistrementLienParente();

} // namespace orv
