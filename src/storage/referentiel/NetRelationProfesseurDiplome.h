#pragma once
// The stored teacher diplomas ("RELPROFDIPLOME", ".RPD", from 7.0.0.0): a teacher and a
// diploma (a class, part or option), both resources.
//   before 7.0.99  TypeNetRelationProfesseurDiplomeAvant8_0_0: 16 bytes, a position (not
//                  read), the ident, the teacher and the diploma;
//   then           TypeNetRelationProfesseurDiplome: 12 bytes.
// A teacher or diploma that is 0 or cannot be found is read as 0 with a conversion error.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "timetable/tables/RelationProfesseurDiplome.h"

namespace orv {

struct TypeNetRelationProfesseurDiplome
{
    uint32_t Ident = 0;
    uint32_t IdentNumeroProfesseur = 0;
    uint32_t IdentNumeroDiplome = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationProfesseurDiplomeAvant8_0_0
{
    int32_t Position;
    uint32_t Ident;
    uint32_t IdentNumeroProfesseur;
    uint32_t IdentNumeroDiplome;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetRelationProfesseurDiplomeAvant8_0_0) == 16);

class TNetRelationProfesseurDiplome
    : public TNetXiOVType<TypeRelationProfesseurDiplome, TypeNetRelationProfesseurDiplome>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationProfesseurDiplome, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationProfesseurDiplome& ANet,
                                                    TypeRelationProfesseurDiplome& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationProfesseurDiplome& AXi,
                                                  TypeNetRelationProfesseurDiplome& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationProfesseurDiplome& ANet) override;
};

class TNetRelationProfesseurDiplomeAvant8_0_0
    : public TNetXiOVTypeAncien<TypeRelationProfesseurDiplome, TypeNetRelationProfesseurDiplomeAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationProfesseurDiplomeAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationProfesseurDiplomeAvant8_0_0& ANet,
                                                    TypeRelationProfesseurDiplome& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementRelationProfesseurDiplome();
void EnregistrerDispositionsRelationProfesseurDiplome();

} // namespace orv
