/*
 * Converts between the in-memory TypeModaliteAdmission and its stored records, with one class for
 * each of three layouts. TNetModaliteAdmission reads and writes the current record and supplies
 * the exported table. The two older classes derive from TNetXiOVTypeAncien and override reading
 * alone, so an old base ends up in the same in-memory article as a recent one.
 */
#pragma once
// The stored admission modes of the students ("MODALITEADMISSION", ".MAD", from 4.0.6): an ident
// and a label of at most 60 characters. Bases before 7.0 stored the ANSI label alone (fresh
// idents in reading order), bases before 8.0 the ident and the ANSI label.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetModaliteAdmission
{
    uint32_t Ident = 0;
    TypeChaineCourte<60> Libelle;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// The members must keep this order and size, as they mirror the stored bytes: the ident takes
// bytes 0 to 3 and the label bytes 4 to 64.
struct TypeNetModaliteAdmissionAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<60> Libelle;

    static const TTypeInfo* TypeInfo();
};

// With no ident in the record, two consecutive modes are simply two 61-byte labels, the second
// starting at byte 61.
struct TypeNetModaliteAdmissionAvant7_0_0
{
    TypeChaineCourteAnsi<60> Libelle;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// Guards the packing: without it the 4-byte alignment of Ident would round 65 up to 68, and
// records after the first would be read from the wrong place.
static_assert(sizeof(TypeNetModaliteAdmissionAvant8_0_0) == 65);
static_assert(sizeof(TypeNetModaliteAdmissionAvant7_0_0) == 61);

class TNetModaliteAdmission : public TNetXiOVType<TypeModaliteAdmission, TypeNetModaliteAdmission>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetModaliteAdmission, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetModaliteAdmission& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetModaliteAdmission& ANet, TypeModaliteAdmission& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeModaliteAdmission& AXi, TypeNetModaliteAdmission& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetModaliteAdmissionAvant8_0_0
    : public TNetXiOVTypeAncien<TypeModaliteAdmission, TypeNetModaliteAdmissionAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetModaliteAdmissionAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetModaliteAdmissionAvant8_0_0& ANet,
                                                    TypeModaliteAdmission& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetModaliteAdmissionAvant7_0_0
    : public TNetXiOVTypeAncien<TypeModaliteAdmission, TypeNetModaliteAdmissionAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetModaliteAdmissionAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetModaliteAdmissionAvant7_0_0& ANet,
                                                    TypeModaliteAdmission& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementModaliteAdmission();

} // namespace orv
