/*
 * Declares how establishments and their kinds pass between stored records and the domain articles
 * held in memory, for the present layouts and the older ones. A class built on TNetXiOVType
 * overrides reading, writing and the SQL description, while one built on TNetXiOVTypeAncien
 * overrides reading only and yields the same domain type. Two managers add the initial articles;
 * the kinds have to come first, since the main establishment refers to the blank kind. The
 * functions at the end give the registration of each table and of the record layouts.
 */
#pragma once
// The stored establishments ("ETABLISSEMENT") and establishment kinds ("GENREETABLISSEMENT"),
// both from 7.0.0.0, the table's name standing for the extension too.
// Establishments:
//   before 7.0.99  TypeNetEtablissementAvant8_0_0: 870 bytes packed, 8-bit short strings;
//   before 8.0.99  TypeNetEtablissementAvant9_0_0: field by field, without the hosting number;
//   then           TypeNetEtablissement.
// Kinds: TypeNetGenreEtablissementAvant8_0_0 (30 bytes) before 7.0.99, then
// TypeNetGenreEtablissement (56 bytes).
// A kind ident 0 is no kind; one that cannot be found is read as 0 with a conversion error.
//
// A new base receives the blank kind, then (in an empty table) the kinds "Centre de formation",
// "Université" and "Lycée", and a main establishment of the blank kind, each through its
// service; a failure is reported with the base's initial articles.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiOVType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

// A forward declaration is enough, because this header only names the class as a reference
// parameter.
class TEchecsArticlesInitiaux;

// The texts are QString, so the record cannot be copied as one raw block of bytes and has to be
// handled field by field. Numbers start at 0 and Sensible at false, so a fresh record holds
// defined values.
struct TypeNetEtablissement
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t RangEtablissement = 0;
    QString Adresse;
    uint32_t IdentGenreEtablissement = 0;
    QString NumeroRNE;
    QString CP;
    QString Ville;
    QString TelSecretariat;
    QString Fax;
    bool Sensible = false;
    uint32_t OrigineConstruction = 0;
    QString CheminExportationLumerel;
    QString NumeroHebergement;

    static const TTypeInfo* TypeInfo();
};

// Has the fields of TypeNetEtablissement in the same order, up to CheminExportationLumerel. It
// mirrors data that exists already: adding, removing or moving a field here would make old bases
// unreadable.
struct TypeNetEtablissementAvant9_0_0
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t RangEtablissement = 0;
    QString Adresse;
    uint32_t IdentGenreEtablissement = 0;
    QString NumeroRNE;
    QString CP;
    QString Ville;
    QString TelSecretariat;
    QString Fax;
    bool Sensible = false;
    uint32_t OrigineConstruction = 0;
    QString CheminExportationLumerel;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// A TypeChaineCourteAnsi<N> takes N + 1 bytes, one of them for the length. Without the packing,
// the 4-byte alignment of the numbers would round the 870 bytes up to 872. The members have no
// initial values, so a local record is undefined until it is filled.
struct TypeNetEtablissementAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<255> Nom;
    uint32_t RangEtablissement;
    TypeChaineCourteAnsi<255> Adresse;
    uint32_t IdentGenreEtablissement;
    TypeChaineCourteAnsi<8> NumeroRNE;
    TypeChaineCourteAnsi<5> CP;
    TypeChaineCourteAnsi<30> Ville;
    TypeChaineCourteAnsi<20> TelSecretariat;
    TypeChaineCourteAnsi<20> Fax;
    uint8_t Sensible;
    // One byte here against 32 bits in the later layouts, so the value is widened when the article
    // is read.
    uint8_t OrigineConstruction;
    TypeChaineCourteAnsi<255> CheminExportationLumerel;

    static const TTypeInfo* TypeInfo();
};

// 4 bytes of ident plus 26 of label (length byte and 25 characters) make 30; unpacked, the size
// would be 32.
struct TypeNetGenreEtablissementAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<25> Libelle;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// 4 + 256 + 4 + 256 + 4 + 9 + 6 + 31 + 21 + 21 + 1 + 1 + 256 = 870.
static_assert(sizeof(TypeNetEtablissementAvant8_0_0) == 870);
// 524 is what precedes the small texts: three 4-byte numbers and two 256-byte strings.
static_assert(offsetof(TypeNetEtablissementAvant8_0_0, NumeroRNE) == 524);
// From 524, the five short texts take 9 + 6 + 31 + 21 + 21 = 88 bytes and the two single bytes
// follow, which gives 614.
static_assert(offsetof(TypeNetEtablissementAvant8_0_0, CheminExportationLumerel) == 614);
static_assert(sizeof(TypeNetGenreEtablissementAvant8_0_0) == 30);

// The 4-byte ident leaves 52 of the 56 bytes to the label, twice the 26 of the older record. The
// label is stored inside the record, so the size is fixed.
struct TypeNetGenreEtablissement
{
    uint32_t Ident = 0;
    TypeChaineCourte<25> Libelle;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetGenreEtablissement) == 56);

// The texts of the SQL export: "Principal", "Secondaire" or empty; "NouvelleBase" or "Autre".
QString TexteRangEtablissement(uint32_t ARang);
QString TexteOrigineConstruction(uint32_t AOrigine);

// The first template argument is the domain article, the second the stored record; reading goes
// from the second to the first and writing the other way.
class TNetEtablissement : public TNetXiOVType<TypeEtablissement, TypeNetEtablissement>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEtablissement, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEtablissement& ANet, TypeEtablissement& AXi,
                                                    TypeNetCommande ACommande) override;
    // The returned error has to be looked at by the caller, as with reading; an empty pointer
    // means that nothing went wrong.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeEtablissement& AXi, TypeNetEtablissement& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetEtablissement& ANet) override;
};

class TNetEtablissementAvant9_0_0 : public TNetXiOVTypeAncien<TypeEtablissement, TypeNetEtablissementAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEtablissementAvant9_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEtablissementAvant9_0_0& ANet, TypeEtablissement& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetEtablissementAvant8_0_0 : public TNetXiOVTypeAncien<TypeEtablissement, TypeNetEtablissementAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEtablissementAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEtablissementAvant8_0_0& ANet, TypeEtablissement& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetGenreEtablissement : public TNetXiOVType<TypeGenreEtablissement, TypeNetGenreEtablissement>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetGenreEtablissement, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetGenreEtablissement& ANet, TypeGenreEtablissement& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeGenreEtablissement& AXi, TypeNetGenreEtablissement& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetGenreEtablissement& ANet) override;
};

class TNetGenreEtablissementAvant8_0_0
    : public TNetXiOVTypeAncien<TypeGenreEtablissement, TypeNetGenreEtablissementAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetGenreEtablissementAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetGenreEtablissementAvant8_0_0& ANet,
                                                    TypeGenreEtablissement& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Overrides only the hook for articles that must exist, whereas the manager of the kinds uses the
// hooks for the blank article and for the examples.
class TGestionnaireArticlesInitiauxEtablissement : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;
    void GererArticlesPreExistants(bool AChercherSeulement) override;
};

class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;
    void GererArticleVide(bool AChercherSeulement) override;
    void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;

private:
    // Returns the number of the kind. The caller owns AEchecs and passes the same collector to
    // successive calls, so that several failures can be reported together.
    uint32_t TrouverOuCreer(const QString& ALibelle, bool AChercherSeulement, TEchecsArticlesInitiaux& AEchecs);
};

TypeEnregistrementNetXi EnregistrementEtablissement();
TypeEnregistrementNetXi EnregistrementGenreEtablissement();
void EnregistrerDispositionsEtablissements();

} // namespace orv
