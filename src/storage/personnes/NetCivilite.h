#pragma once
// The stored civilities ("CIVILITE", ".CIV", in every base): an ident and a name of at most 5
// characters. Bases before 7.0 stored the ANSI name alone (each civility gets a fresh ident in
// reading order), bases before 8.0 the ident and the ANSI name, later ones the ident and the
// wide name. A new base receives the blank civility, which the students use when they have
// none, then M, Mlle and Mme when the table was empty; all are created through the civility
// service, and a creation that fails is reported with the base's initial articles.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiOVType.h"
#include "domain/referentiel/Civilite.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetCivilite
{
    uint32_t Ident = 0;
    TypeChaineCourte<5> Nom;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetCiviliteAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<5> Nom;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetCiviliteAvant7_0_0
{
    TypeChaineCourteAnsi<5> Nom;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCiviliteAvant8_0_0) == 10);
static_assert(sizeof(TypeNetCiviliteAvant7_0_0) == 6);

class TNetCivilite : public TNetXiOVType<TypeCivilite, TypeNetCivilite>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCivilite, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetCivilite& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCivilite& ANet, TypeCivilite& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeCivilite& AXi, TypeNetCivilite& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;
};

class TNetCiviliteAvant8_0_0 : public TNetXiOVTypeAncien<TypeCivilite, TypeNetCiviliteAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCiviliteAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCiviliteAvant8_0_0& ANet, TypeCivilite& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetCiviliteAvant7_0_0 : public TNetXiOVTypeAncien<TypeCivilite, TypeNetCiviliteAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCiviliteAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCiviliteAvant7_0_0& ANet, TypeCivilite& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;

    // The blank civility, found or (unless searching only) created; its number, 0 when none,
    // becomes the table's blank article.
    void GererArticleVide(bool AChercherSeulement) override;
    // M, Mlle and Mme, only in a table that held no civility.
    void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
    // The civility of that name (cut to 5 characters); created through the civility service
    // when missing and allowed. A failing creation raises once the other civilities are done.
    uint32_t TrouverOuCreerCivilite(bool AChercherSeulement, const QString& ANom);

private:
    TXiCivilite* Table() const;
    // Raises the failures gathered by TrouverOuCreerCivilite, if any.
    void SignalerEchecs();

    QStringList FEchecs;
};

TypeEnregistrementNetXi EnregistrementCivilite();
void EnregistrerGestionnaireCivilite(TBaseXi* ABaseXi);

} // namespace orv
