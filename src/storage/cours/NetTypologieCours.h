#pragma once
// The stored course types ("TYPOLOGIECOURS", ".TYP", from 0.0.0.0):
//   before 6.0.99  TypeNetTypologieCoursAvant7_0_0: 28 bytes aligned, no ident (a new one is
//                  given), the name as an 8-bit short string of capacity 13, colour, duration
//                  and the former structure of the type;
//   before 7.0.99  TypeNetTypologieCoursAvant8_0_0: 27 bytes packed, with the ident;
//   then           TypeNetTypologieCours, field by field: ident, colour, name, duration, whether
//                  a call is required.
// Types that were of structure ST_Classe in an old layout are remembered in the table
// (FTypesDeGenreClasse) for the conversion of contributions. Structure "ORV_TYPOLOGIECOURS",
// unique on the name as the table is.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/matieres/TypologieCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

enum class TypeStructureTypologieAvant7_0_0 : uint8_t { ST_Aucune, ST_Classe, ST_Td, ST_Option };
const TTypeInfo* TypeInfoStructureTypologieAvant7_0_0();

struct TypeNetTypologieCours
{
    uint32_t Ident = 0;
    TColor Couleur = 0;
    QString Nom;
    int32_t Duree = 0;
    TypeAppelObligTypologieCours AppelObligatoire = TypeAppelObligTypologieCours::aotcNonRenseignee;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetTypologieCoursAvant8_0_0
{
    uint32_t Ident;
    TColor Couleur;
    TypeChaineCourteAnsi<13> Nom;
    int32_t Duree;
    TypeStructureTypologieAvant7_0_0 Structure;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetTypologieCoursAvant8_0_0) == 27);

struct TypeNetTypologieCoursAvant7_0_0
{
    TypeChaineCourteAnsi<13> Nom;
    TColor Couleur;
    int32_t Duree;
    TypeStructureTypologieAvant7_0_0 Structure;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetTypologieCoursAvant7_0_0) == 28);
static_assert(offsetof(TypeNetTypologieCoursAvant7_0_0, Couleur) == 16);

class TNetTypologieCours : public TNetXiOVType<TypeTypologieCours, TypeNetTypologieCours>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetTypologieCours, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetTypologieCours& ANetArticle,
                                                    TypeTypologieCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeTypologieCours& AXiArticle,
                                                  TypeNetTypologieCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetTypologieCours& ANetArticle) override;
};

class TNetTypologieCoursAvant8_0_0 : public TNetXiOVTypeAncien<TypeTypologieCours, TypeNetTypologieCoursAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetTypologieCoursAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetTypologieCoursAvant8_0_0& ANetArticle,
                                                    TypeTypologieCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                            void* AArticle) override;
};

class TNetTypologieCoursAvant7_0_0 : public TNetXiOVTypeAncien<TypeTypologieCours, TypeNetTypologieCoursAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetTypologieCoursAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetTypologieCoursAvant7_0_0& ANetArticle,
                                                    TypeTypologieCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                            void* AArticle) override;
};

// The registration of the course types, with their initial-articles manager.
TypeEnregistrementNetXi EnregistrementTypologieCours();

void EnregistrerDispositionsTypologieCours();

} // namespace orv
