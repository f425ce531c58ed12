#pragma once
// The stored protections of the resources ("PROTECTIONRESSOURCE", ".RRU"): which user or user
// group administers a resource. Bases before 6.0.99 named the resource by position and the party
// by its name, bases before 7.0.99 the party by its group name or its scrambled login; the named
// parties become user and user-group copies, found or created. The stored party is the one of the
// course protections; a protection written without a party (its copy gone) is reported with
// "Numero d'administré invalide !". A protection whose resource is 0 or cannot be found once read
// is left out, and the table reports how many in one line.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/cours/ProtectionRessource.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/cours/NetAdministre.h"
#include "storage/ressources/LectureAvecResume.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

#pragma pack(push, 1)
struct TypeNetProtectionRessource
{
    uint32_t Ident = 0;
    uint8_t GenreRessource = 0;
    uint32_t IdentRessource = 0;
    TypeNetAdministre NetAdministre;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetProtectionRessourceAvant8_0_0
{
    uint32_t Ident;
    uint8_t GenreRessource;
    uint32_t IdentRessource;
    TypeNetAdministreAnsi NetAdministre;

    static const TTypeInfo* TypeInfo();
};

// Aligned in its time: the padding is spelt out.
struct TypeNetProtectionRessourceAvant7_0_0
{
    uint8_t GenreRessource;
    uint8_t Remplissage1[3];
    int32_t PositionRessource;
    uint8_t GenreAdministre;
    TypeChaineCourteAnsi<32> NomAdministre;
    uint8_t Remplissage2[2];

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetProtectionRessource) == 14);
static_assert(sizeof(TypeNetProtectionRessourceAvant8_0_0) == 46);
static_assert(sizeof(TypeNetProtectionRessourceAvant7_0_0) == 44);

class TNetProtectionRessource
    : public TNetAvecResume<TNetXiOVType<TypeProtectionRessource, TypeNetProtectionRessource>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProtectionRessource, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetProtectionRessource& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProtectionRessource& ANet,
                                                    TypeProtectionRessource& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeProtectionRessource& AXi, TypeNetProtectionRessource& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetProtectionRessourceAvant8_0_0
    : public TNetAvecResume<TNetXiOVTypeAncien<TypeProtectionRessource, TypeNetProtectionRessourceAvant8_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProtectionRessourceAvant8_0_0, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProtectionRessourceAvant8_0_0& ANet,
                                                    TypeProtectionRessource& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetProtectionRessourceAvant7_0_0
    : public TNetAvecResume<TNetXiOVTypeAncien<TypeProtectionRessource, TypeNetProtectionRessourceAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProtectionRessourceAvant7_0_0, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProtectionRessourceAvant7_0_0& ANet,
                                                    TypeProtectionRessource& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementProtectionRessource();

} // namespace orv
