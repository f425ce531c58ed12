#pragma once
// The stored subjects ("MATIERE", ".MAT", in every base) and subject pairs ("RELATIONMATIERE",
// ".RLM", in every base).
//
// Subjects: raw before 7.0 (228 bytes, the ident last, the owner named by its code), raw before
// 8.0 (253 bytes packed, the owner's scrambled login), then field by field with the owner's
// ident. While a base is converted to another time grid, the limits per day and per week of the
// current layout are rescaled from the former places per hour to the new ones and bounded by
// the new places per day and per week; older layouts keep their stored limits. Every base holds
// a blank subject (empty label and code), created through the subjects service when missing.
//
// Subject pairs: the positions of the two subjects before 7.0 (fresh idents in reading order),
// their idents afterwards; a subject that cannot be found is read as 0 with a conversion error.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiOVType.h"
#include "storage/base/ResumeLecture.h"
#include "domain/matieres/Matiere.h"
#include "timetable/tables/RelationMatieres.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetMatiere
{
    uint32_t Ident = 0;
    QString CodeMatiere;
    QString Identifiant;
    QString Libelle;
    QString NomComplet;
    int32_t CouleurMatiere = 0;
    uint32_t CoeffCCCA = 0;
    uint32_t MaxHeuresJour = 0;
    uint32_t MaxHeuresHebdo = 0;
    bool EstPublie = false;
    bool NonImprimable = false;
    uint32_t IdentProprietaire = 0;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetMatiereAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<16> CodeMatiere;
    TypeChaineCourteAnsi<80> Identifiant;
    TypeChaineCourteAnsi<30> Libelle;
    TypeChaineCourteAnsi<65> NomComplet;
    int32_t CouleurMatiere;
    uint32_t CoeffCCCA;
    uint32_t MaxHeuresJour;
    uint32_t MaxHeuresHebdo;
    bool EstPublie;
    bool NonImprimable;
    uint8_t LoginProprietaire[36];

    static const TTypeInfo* TypeInfo();
};

struct TypeNetMatiereAvant7_0_0
{
    TypeChaineCourteAnsi<16> CodeMatiere;
    TypeChaineCourteAnsi<80> Identifiant;
    TypeChaineCourteAnsi<30> Libelle;
    TypeChaineCourteAnsi<65> NomComplet;
    uint8_t Remplissage;
    int32_t CouleurMatiere;
    uint32_t CoeffCCCA;
    uint32_t MaxHeuresJour;
    uint32_t MaxHeuresHebdo;
    int32_t ValeurTriMatiere;
    bool EstPublie;
    bool NonImprimable;
    TypeChaineCourteAnsi<5> CodeProprietaire;
    uint32_t Ident;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMatiereAvant8_0_0) == 253);
static_assert(offsetof(TypeNetMatiereAvant8_0_0, LoginProprietaire) == 217);
static_assert(sizeof(TypeNetMatiereAvant7_0_0) == 228);
static_assert(offsetof(TypeNetMatiereAvant7_0_0, CouleurMatiere) == 196);
static_assert(offsetof(TypeNetMatiereAvant7_0_0, Ident) == 224);

struct TypeNetRelationMatieres
{
    uint32_t Ident = 0;
    uint32_t IdentMatiere1 = 0;
    uint32_t IdentMatiere2 = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationMatieresAvant7_0_0
{
    int32_t PositionMatiere1;
    int32_t PositionMatiere2;

    static const TTypeInfo* TypeInfo();
};

class TNetMatiere : public TNetXiOVType<TypeMatiere, TypeNetMatiere>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMatiere, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetMatiere& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMatiere& ANet, TypeMatiere& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeMatiere& AXi, TypeNetMatiere& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;

    // The limits of the subject moved from the former grid (ConversionGrilleHoraire) to the
    // base's time grid; unchanged when either places per hour is unknown.
    void TraduireMatiere(TypeMatiere& AMatiere) const;
};

class TNetMatiereAvant8_0_0 : public TNetXiOVTypeAncien<TypeMatiere, TypeNetMatiereAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMatiereAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    // Says how many subjects were kept without owner, their old login unreadable.
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMatiereAvant8_0_0& ANet, TypeMatiere& AXi,
                                                    TypeNetCommande ACommande) override;

private:
    TResumeLecture FResume;
};

class TNetMatiereAvant7_0_0 : public TNetXiOVTypeAncien<TypeMatiere, TypeNetMatiereAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMatiereAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMatiereAvant7_0_0& ANet, TypeMatiere& AXi,
                                                    TypeNetCommande ACommande) override;
};

// The blank subject of every base, found by its empty label and code, or created through the
// subjects service unless searching only; a failed creation raises and is reported with the
// base's initial articles.
class TGestionnaireArticlesInitiauxMatiereOV : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;

    void GererArticleVide(bool AChercherSeulement) override;
};

class TNetRelationMatieres : public TNetXiOVType<TypeRelationMatieres, TypeNetRelationMatieres>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationMatieres, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRelationMatieres& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationMatieres& ANet, TypeRelationMatieres& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationMatieres& AXi, TypeNetRelationMatieres& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetRelationMatieresAvant7_0_0
    : public TNetXiOVTypeAncien<TypeRelationMatieres, TypeNetRelationMatieresAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationMatieresAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationMatieresAvant7_0_0& ANet,
                                                    TypeRelationMatieres& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementMatiere();
void EnregistrerGestionnaireMatiere(TBaseXi* ABaseXi);
TypeEnregistrementNetXi EnregistrementRelationMatieres();

} // namespace orv
