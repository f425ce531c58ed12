#pragma once
// The stored families ("FAMILLE", ".FMR"), sub-families ("SOUSFAMILLE", ".SFM") and family
// memberships ("RELATIONFAMILLE", ".RFM"), all from 0.0.0.0.
// Families:
//   before 6.0.99  TypeNetFamilleAvant7_0_0: 15 bytes, one genre and a name of 13 characters,
//                  no ident; a name already taken gets " (1)", " (2)"... (30 characters at most);
//   before 7.0.99  TypeNetFamilleAvant8_0_0: 36 bytes packed;
//   before 8.0.99  TypeNetFamilleAvant9_0_0: field by field, without publication or owner;
//   then           TypeNetFamille, published or not, with its owner (a user copy).
// Sub-families: TypeNetSousFamilleAvant7_0_0 (20 bytes, the family by position),
// TypeNetSousFamilleAvant8_0_0 (39 bytes packed), then TypeNetSousFamille.
// Memberships: TypeNetRelationFamilleAvant7_0_0 (12 bytes, everything by position, the genre
// rebuilt from the family's genres), then TypeNetRelationFamille (17 bytes); the element is
// looked up in the table of its genre. A change of a course's membership tells the course
// table, before and after.
//
// Apprenticeship-centre mode: the family "CFA" (subjects) with the sub-families "T1", "T2",
// "T3", "A1", "A2", created through the family services. A subject family "CCCA" of a base
// older than 9.0 is renamed "CFA" once, when the base is opened for work (not when it is only
// searched) and when no family "CFA" exists yet.

#include "core/objet/Interface.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/matieres/Famille.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiOVType.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "values/numerique/ChaineCourte.h"

#include <QStringList>

namespace orv {

struct TypeNetFamille
{
    uint32_t Ident = 0;
    uint8_t Genres = 0;
    QString Nom;
    bool EstPublie = false;
    uint32_t IdentProprio = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetFamilleAvant9_0_0
{
    uint32_t Ident = 0;
    uint8_t Genres = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetFamilleAvant8_0_0
{
    uint32_t Ident;
    uint8_t Genres;
    TypeChaineCourteAnsi<30> Nom;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetFamilleAvant7_0_0
{
    uint8_t Genre;
    TypeChaineCourteAnsi<13> Nom;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetSousFamilleAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentFamille;
    TypeChaineCourteAnsi<30> Nom;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationFamille
{
    uint32_t Ident;
    uint32_t IdentElement;
    uint8_t GenreFamille;
    uint32_t IdentFamille;
    uint32_t IdentSousFamille;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetFamilleAvant8_0_0) == 36);
static_assert(sizeof(TypeNetFamilleAvant7_0_0) == 15);
static_assert(sizeof(TypeNetSousFamilleAvant8_0_0) == 39);
static_assert(sizeof(TypeNetRelationFamille) == 17);

struct TypeNetSousFamille
{
    uint32_t Ident = 0;
    uint32_t IdentFamille = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetSousFamilleAvant7_0_0
{
    int32_t PositionFamille;
    TypeChaineCourteAnsi<13> Nom;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetSousFamilleAvant7_0_0) == 20);

struct TypeNetRelationFamilleAvant7_0_0
{
    int32_t PositionElement;
    int32_t PositionFamille;
    int32_t PositionSousFamille;

    static const TTypeInfo* TypeInfo();
};

// The genres of families as stored (bit n for genre n), and back.
TypeGenresFamilles GenresFamillesDeOctet(uint8_t AOctet);
// A stored genre; an unknown one reads as GF_Matieres.
TypeGenreFamilles GenreFamillesDeOctet(uint8_t AOctet);

// What the older family layouts leave for the initial articles: the subject family "CCCA" read
// from them, to be renamed "CFA" once. Attached to the in-memory base.
struct IRenommageFamilleCCCA : virtual IInterface
{
    ORV_INTERFACE("{C4AE781F-5AB4-4F25-9031-9C40CB0B80F6}")
    virtual uint32_t NumeroFamille() const = 0;
    virtual void SetNumeroFamille(uint32_t ANumero) = 0;
};

class TRenommageFamilleCCCA : public TObjetInterfacable, public virtual IRenommageFamilleCCCA
{
public:
    TRenommageFamilleCCCA() = default;
    ORV_INTERFACES(TObjetInterfacable, IRenommageFamilleCCCA)
    uint32_t NumeroFamille() const override { return FNumeroFamille; }
    void SetNumeroFamille(uint32_t ANumero) override { FNumeroFamille = ANumero; }

private:
    uint32_t FNumeroFamille = 0;
};

class TNetFamille : public TNetXiOVType<TypeFamille, TypeNetFamille>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFamille, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFamille& ANet, TypeFamille& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeFamille& AXi, TypeNetFamille& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetFamille& ANet) override;
};

class TNetFamilleAvant9_0_0 : public TNetXiOVTypeAncien<TypeFamille, TypeNetFamilleAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFamilleAvant9_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFamilleAvant9_0_0& ANet, TypeFamille& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                            void* AArticle) override;
};

class TNetFamilleAvant8_0_0 : public TNetXiOVTypeAncien<TypeFamille, TypeNetFamilleAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFamilleAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFamilleAvant8_0_0& ANet, TypeFamille& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                            void* AArticle) override;
};

class TNetFamilleAvant7_0_0 : public TNetXiOVTypeAncien<TypeFamille, TypeNetFamilleAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFamilleAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFamilleAvant7_0_0& ANet, TypeFamille& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                            void* AArticle) override;
};

class TNetSousFamille : public TNetXiOVType<TypeSousFamille, TypeNetSousFamille>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSousFamille, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSousFamille& ANet, TypeSousFamille& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeSousFamille& AXi, TypeNetSousFamille& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetSousFamille& ANet) override;
};

class TNetSousFamilleAvant8_0_0 : public TNetXiOVTypeAncien<TypeSousFamille, TypeNetSousFamilleAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSousFamilleAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSousFamilleAvant8_0_0& ANet, TypeSousFamille& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetSousFamilleAvant7_0_0 : public TNetXiOVTypeAncien<TypeSousFamille, TypeNetSousFamilleAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSousFamilleAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSousFamilleAvant7_0_0& ANet, TypeSousFamille& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetRelationFamille : public TNetXiOVType<TypeRelationFamille, TypeNetRelationFamille>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationFamille, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationFamille& ANet, TypeRelationFamille& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationFamille& AXi, TypeNetRelationFamille& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRelationFamille& ANet) override;
    void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu) override;
    void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override;

private:
    void NotifierCoursDAppartenance(uint32_t ANumero);
};

class TNetRelationFamilleAvant7_0_0 : public TNetXiOVTypeAncien<TypeRelationFamille, TypeNetRelationFamilleAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationFamilleAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationFamilleAvant7_0_0& ANet,
                                                    TypeRelationFamille& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TGestionnaireArticlesInitiauxFamille : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;
    void GererArticlesPreExistants(bool AChercherSeulement) override;
};

class TGestionnaireArticlesInitiauxSousFamille : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;
    void GererArticlesPreExistants(bool AChercherSeulement) override;

    // "T1", "T2", "T3", "A1", "A2".
    static QStringList NomsSousFamillesCFA();
};

TypeEnregistrementNetXi EnregistrementFamille();
TypeEnregistrementNetXi EnregistrementSousFamille();
TypeEnregistrementNetXi EnregistrementRelationFamille();
void EnregistrerDispositionsFamilles();

} // namespace orv
