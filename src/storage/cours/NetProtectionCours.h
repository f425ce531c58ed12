#pragma once
// The stored protections of courses and of course models: which user (a user copy) or user group
// (a user-group copy) may change a course or a model.
//
//   "PROTECTIONCOURS" (".PRC", from 0.0.0.0): before 6.0.99 a raw 40-byte record (the course's
//   position in the file, the party's genre and name); before 7.0.99 a raw 45-byte record (ident,
//   course ident, the genre then the group's name or the user's scrambled login); then
//   TypeNetProtectionCours (13 bytes: ident, course ident, stored party).
//   "PROTECTIONMODELECOURS" (base file, from 0.0.0.0): TypeNetProtectionModeleCours (13 bytes).
//
// Every conversion error of an article (its course or model, its party) is recorded and the
// article kept with 0 there. A party of an older base is found among the copies by its name, a
// copy being made when none bears it.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/cours/NetAdministre.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

#pragma pack(push, 1)
struct TypeNetProtectionCours
{
    uint32_t Ident;
    uint32_t IdentCours;
    TypeNetAdministre NetAdministre;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetProtectionCoursAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentCours;
    TypeNetAdministreAnsi NetAdministre;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetProtectionModeleCours
{
    uint32_t Ident;
    uint32_t IdentModeleCours;
    TypeNetAdministre NetAdministre;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)

struct TypeNetProtectionCoursAvant7_0_0
{
    int32_t PositionCours;
    uint8_t GenreAdministre;
    TypeChaineCourteAnsi<32> NomAdministre;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetProtectionCours) == 13);
static_assert(sizeof(TypeNetProtectionCoursAvant8_0_0) == 45);
static_assert(sizeof(TypeNetProtectionModeleCours) == 13);
static_assert(sizeof(TypeNetProtectionCoursAvant7_0_0) == 40);

class TNetProtectionCours : public TNetXiOVType<TypeProtectionCours, TypeNetProtectionCours>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProtectionCours, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProtectionCours& ANetArticle,
                                                    TypeProtectionCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeProtectionCours& AXiArticle,
                                                  TypeNetProtectionCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetProtectionCours& ANetArticle) override;
};

class TNetProtectionCoursAvant8_0_0
    : public TNetXiOVTypeAncien<TypeProtectionCours, TypeNetProtectionCoursAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProtectionCoursAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProtectionCoursAvant8_0_0& ANetArticle,
                                                    TypeProtectionCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetProtectionCoursAvant7_0_0
    : public TNetXiOVTypeAncien<TypeProtectionCours, TypeNetProtectionCoursAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProtectionCoursAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProtectionCoursAvant7_0_0& ANetArticle,
                                                    TypeProtectionCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetProtectionModeleCours : public TNetXiOVType<TypeProtectionModeleCours, TypeNetProtectionModeleCours>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProtectionModeleCours, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProtectionModeleCours& ANetArticle,
                                                    TypeProtectionModeleCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeProtectionModeleCours& AXiArticle,
                                                  TypeNetProtectionModeleCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetProtectionModeleCours& ANetArticle) override;
};

TypeEnregistrementNetXi EnregistrementProtectionCours();
TypeEnregistrementNetXi EnregistrementProtectionModeleCours();
void EnregistrerDispositionsProtectionsCours();

} // namespace orv
