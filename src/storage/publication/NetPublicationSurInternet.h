#pragma once
// The stored publication settings ("PUBLICATIONSURINTERNET", ".PSI", in every version):
//   before 7.0.99  TypeNetPublicationSurInternetAvant8_0_0 (and ...Avant7_0_0 before 6.0.99, the
//                  same record): 560 bytes aligned, the name, the value and the default value
//                  as 8-bit short strings of capacities 30, 255 and 255;
//   then           TypeNetPublicationSurInternet, field by field.
// The parent stays an ident (the tree refers to itself by idents): nothing is translated.
// Structure "ORV_PUBLICATIONSURINTERNET", unique on name, parent and index, without foreign key.
//
// Registering the table also registers the manager of the initial settings
// (GestionnaireArticlesInitiauxPublicationSurInternet.h) with the version read from the file and
// the program's version.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/publication/PublicationSurInternet.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "values/numerique/ChaineCourte.h"

#include <cstddef>

namespace orv {

struct TypeNetPublicationSurInternet
{
    uint32_t Ident = 0;
    uint32_t IdentPere = 0;
    QString Nom;
    uint32_t TypeVariable = 0;
    uint32_t Indice = 0;
    QString Valeur;
    QString ValeurParDefaut;
    uint8_t Publie = 0;
    uint8_t Modifie = 0;

    static const TTypeInfo* TypeInfo();
};

// The record of bases before 7.0.99, aligned as it was kept in memory.
struct TypeNetPublicationSurInternetAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentPere;
    TypeChaineCourteAnsi<30> Nom;
    uint32_t Indice;
    TypeChaineCourteAnsi<255> Valeur;
    TypeChaineCourteAnsi<255> ValeurParDefaut;
    uint8_t TypeVariable;
    uint8_t Publie;
    uint8_t Modifie;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetPublicationSurInternetAvant8_0_0) == 560);
static_assert(offsetof(TypeNetPublicationSurInternetAvant8_0_0, Indice) == 40);
static_assert(offsetof(TypeNetPublicationSurInternetAvant8_0_0, TypeVariable) == 556);

// Bases before 6.0.99 kept the same record.
struct TypeNetPublicationSurInternetAvant7_0_0 : TypeNetPublicationSurInternetAvant8_0_0
{
    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetPublicationSurInternetAvant7_0_0) == 560);

class TNetPublicationSurInternet : public TNetXiOVType<TypePublicationSurInternet, TypeNetPublicationSurInternet>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPublicationSurInternet, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPublicationSurInternet& ANetArticle,
                                                    TypePublicationSurInternet& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypePublicationSurInternet& AXiArticle,
                                                  TypeNetPublicationSurInternet& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetPublicationSurInternet& ANetArticle) override;
};

class TNetPublicationSurInternetAvant8_0_0
    : public TNetXiOVTypeAncien<TypePublicationSurInternet, TypeNetPublicationSurInternetAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPublicationSurInternetAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPublicationSurInternetAvant8_0_0& ANetArticle,
                                                    TypePublicationSurInternet& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetPublicationSurInternetAvant7_0_0
    : public TNetXiOVTypeAncien<TypePublicationSurInternet, TypeNetPublicationSurInternetAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPublicationSurInternetAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPublicationSurInternetAvant7_0_0& ANetArticle,
                                                    TypePublicationSurInternet& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementPublicationSurInternet();

void EnregistrerDispositionsPublicationSurInternet();

} // namespace orv
