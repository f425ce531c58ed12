#pragma once
// The stored teacher statuses ("STATUTPROFESSEUR", ".STP", from 0.0.0.0):
//   before 6.0.99  TypeNetStatutProfesseurAvant7_0_0: 72 bytes aligned, no ident (a new one is
//                  given), the name as an 8-bit short string of capacity 30, the weeks as 7
//                  bytes of week bits;
//   before 7.0.99  TypeNetStatutProfesseurAvant8_0_0: 72 bytes packed, with the ident and an
//                  8-byte week set;
//   then           TypeNetStatutProfesseur: 103 bytes (the same in both codings).
// A status whose weeks hold no week of the school year applies to weeks 1 to 41.
//
// A new base receives six predefined statuses through the status service, "PEG" first, and
// "PEG" becomes the default status when the table has none; a failure of the service is
// reported with the base's initial articles.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiOVType.h"
#include "values/numerique/ChaineCourte.h"

#include <array>
#include <vector>

namespace orv {

struct TypeNetStatutProfesseur
{
    uint32_t Ident = 0;
    TypeChaineCourte<30> Nom;
    int32_t Quotite = 0;
    int32_t T1 = 0;
    int32_t T2Forfait = 0;
    int32_t T3 = 0;
    bool Defaut = false;
    int32_t QuotiteHebdomadaire = 0;
    int32_t MaxT1ParSemaine = 0;
    int32_t MaxT1ParCycle = 0;
    uint64_t DomaineApplication = 0;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetStatutProfesseurAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<30> Nom;
    int32_t Quotite;
    int32_t T1;
    int32_t T2Forfait;
    int32_t T3;
    uint8_t Defaut;
    int32_t QuotiteHebdomadaire;
    int32_t MaxT1ParSemaine;
    int32_t MaxT1ParCycle;
    uint64_t DomaineApplication;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetStatutProfesseurAvant8_0_0) == 72);

struct TypeNetStatutProfesseurAvant7_0_0
{
    TypeChaineCourteAnsi<30> Nom;
    int32_t Quotite;
    int32_t T1;
    int32_t T2Forfait;
    int32_t T3;
    uint8_t Defaut;
    int32_t QuotiteHebdomadaire;
    int32_t MaxT1ParSemaine;
    int32_t MaxT1ParCycle;
    uint8_t DomaineApplication[7];

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetStatutProfesseurAvant7_0_0) == 72);
static_assert(offsetof(TypeNetStatutProfesseurAvant7_0_0, Quotite) == 32);
static_assert(offsetof(TypeNetStatutProfesseurAvant7_0_0, QuotiteHebdomadaire) == 52);
static_assert(offsetof(TypeNetStatutProfesseurAvant7_0_0, DomaineApplication) == 64);

// The weeks of a status as read: the stored set when it holds a week of the school year,
// otherwise weeks 1 to 41.
TypeDomaine DomaineApplicationLu(const TypeDomaine& AStocke);

class TNetStatutProfesseur : public TNetXiOVType<TypeStatutProfesseur, TypeNetStatutProfesseur>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetStatutProfesseur, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetStatutProfesseur& ANet, TypeStatutProfesseur& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeStatutProfesseur& AXi, TypeNetStatutProfesseur& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetStatutProfesseur& ANet) override;
};

class TNetStatutProfesseurAvant8_0_0
    : public TNetXiOVTypeAncien<TypeStatutProfesseur, TypeNetStatutProfesseurAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetStatutProfesseurAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetStatutProfesseurAvant8_0_0& ANet,
                                                    TypeStatutProfesseur& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetStatutProfesseurAvant7_0_0
    : public TNetXiOVTypeAncien<TypeStatutProfesseur, TypeNetStatutProfesseurAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetStatutProfesseurAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetStatutProfesseurAvant7_0_0& ANet,
                                                    TypeStatutProfesseur& AXi,
                                                    TypeNetCommande ACommande) override;
};

// The predefined statuses: a name and the three amounts the status service takes.
struct TypeStatutPredefini
{
    QString Nom;
    int32_t Quotite;
    int32_t T1;
    int32_t T3;
};

class TGestionnaireArticlesInitiauxStatutProfesseur : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;

    void GererArticlesPreExistants(bool AChercherSeulement) override;

    // In creation order, "PEG" first.
    static const std::vector<TypeStatutPredefini>& StatutsPredefinis();
};

TypeEnregistrementNetXi EnregistrementStatutProfesseur();
void EnregistrerDispositionsStatutProfesseur();

} // namespace orv
