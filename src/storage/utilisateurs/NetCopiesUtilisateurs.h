#pragma once
// The stored copies of user groups ("CopieGroupeUtilisateur", ".GRP") and of users
// ("COPIEUTILISATEUR", ".UTL"), both from 8.0.0.0, field by field. A copy keeps its name and
// the ident of its source in the users base; read from the file (command C), a copy whose source
// now bears another name loses its source, so that a copy stays linked only to a source of its
// own name. A replayed modification (M) keeps the link as stored. Without an open users base
// the copies read have no source and are written without one.
//
// Structures "ORV_CopieGroupeUtilisateur" and "ORV_COPIEUTILISATEUR"; their names are indexed
// but not unique (the tables allow homonyms), and the source ident is not exported.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"

namespace orv {

struct TypeNetCopieGroupeUtilisateur
{
    uint32_t Ident = 0;
    uint32_t IdentOriginal = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetCopieUtilisateur
{
    uint32_t Ident = 0;
    uint32_t IdentOriginal = 0;
    QString Nom;
    uint32_t IdentCopieGroupe = 0;

    static const TTypeInfo* TypeInfo();
};

class TNetCopieGroupeUtilisateur : public TNetXiOVType<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCopieGroupeUtilisateur, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCopieGroupeUtilisateur& ANetArticle,
                                                    TypeCopieGroupeUtilisateur& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeCopieGroupeUtilisateur& AXiArticle,
                                                  TypeNetCopieGroupeUtilisateur& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetCopieGroupeUtilisateur& ANetArticle) override;
};

class TNetCopieUtilisateur : public TNetXiOVType<TypeCopieUtilisateur, TypeNetCopieUtilisateur>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCopieUtilisateur, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCopieUtilisateur& ANetArticle,
                                                    TypeCopieUtilisateur& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeCopieUtilisateur& AXiArticle,
                                                  TypeNetCopieUtilisateur& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetCopieUtilisateur& ANetArticle) override;
};

TypeEnregistrementNetXi EnregistrementCopieGroupeUtilisateur();
TypeEnregistrementNetXi EnregistrementCopieUtilisateur();

void EnregistrerDispositionsCopiesUtilisateurs();

} // namespace orv
