#pragma once
// The stored sites ("SITE", ".SIT", from 5.0.0.0) and travel times between two sites
// ("TRAJETSITE", ".TSI", from 5.0.0.0).
// Sites:
//   before 6.0.99  TypeNetSiteAvant7_0_0: 40 bytes aligned, the name as an 8-bit short string;
//   before 7.0.99  TypeNetSiteAvant8_0_0: 39 bytes packed;
//   before 8.0.6   TypeNetSiteAvant8_0_6: 70 bytes, the name as a 30-character short string;
//   then           TypeNetSite: 71 bytes, with the default flag.
// The layouts without the flag make the default site the one named with the default-site text
// of the current language.
// Travel times: TypeNetTrajetSite (16 bytes), the same before 6.0.99; a site that is 0 or cannot
// be found is read as 0 with a conversion error.
//
// Every base holds a default site and, for every other site, a travel entry from and one to the
// default site; the missing ones are created through the site service (IServiceSite), each in a
// transaction of its own, and a failure is reported with the base's initial articles.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/referentiel/Site.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiOVType.h"
#include "timetable/tables/TrajetSite.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

// The colour of a new default site: the system's button face.
inline constexpr int32_t CouleurSiteParDefaut = int32_t(0xFF00000F);

// The name of the default site in the current language, cut to 30 characters.
QString NomSiteParDefaut();

struct TypeNetSite
{
    uint32_t Ident = 0;
    TypeChaineCourte<30> Nom;
    TColor Couleur = 0;
    bool EstParDefaut = false;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetSiteAvant8_0_6
{
    uint32_t Ident = 0;
    TypeChaineCourte<30> Nom;
    TColor Couleur = 0;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetSiteAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<30> Nom;
    TColor Couleur;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSiteAvant8_0_0) == 39);

struct TypeNetSiteAvant7_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<30> Nom;
    TColor Couleur;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetSiteAvant7_0_0) == 40);
static_assert(offsetof(TypeNetSiteAvant7_0_0, Couleur) == 36);

struct TypeNetTrajetSite
{
    uint32_t Ident = 0;
    uint32_t IdentSiteA = 0;
    uint32_t IdentSiteB = 0;
    int32_t DureeTrajet = 0;

    static const TTypeInfo* TypeInfo();
};

class TNetSite : public TNetXiOVType<TypeSite, TypeNetSite>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSite, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSite& ANet, TypeSite& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeSite& AXi, TypeNetSite& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetSite& ANet) override;
};

class TNetSiteAvant8_0_6 : public TNetXiOVTypeAncien<TypeSite, TypeNetSiteAvant8_0_6>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSiteAvant8_0_6, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSiteAvant8_0_6& ANet, TypeSite& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetSiteAvant8_0_0 : public TNetXiOVTypeAncien<TypeSite, TypeNetSiteAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSiteAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSiteAvant8_0_0& ANet, TypeSite& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetSiteAvant7_0_0 : public TNetXiOVTypeAncien<TypeSite, TypeNetSiteAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSiteAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSiteAvant7_0_0& ANet, TypeSite& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetTrajetSite : public TNetXiOVType<TypeTrajetSite, TypeNetTrajetSite>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetTrajetSite, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetTrajetSite& ANet, TypeTrajetSite& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeTrajetSite& AXi, TypeNetTrajetSite& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetTrajetSite& ANet) override;
};

// The same record read raw in the bases before 6.0.99.
class TNetTrajetSiteAvant7_0_0 : public TNetXiOVTypeAncien<TypeTrajetSite, TypeNetTrajetSite>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetTrajetSiteAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetTrajetSite& ANet, TypeTrajetSite& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;
    void GererArticlesPreExistants(bool AChercherSeulement) override;
};

class TGestionnaireArticlesInitiauxTrajetSite : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;
    void GererArticlesPreExistants(bool AChercherSeulement) override;
};

TypeEnregistrementNetXi EnregistrementSite();
TypeEnregistrementNetXi EnregistrementTrajetSite();
void EnregistrerDispositionsSites();

} // namespace orv
