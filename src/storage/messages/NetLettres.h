#pragma once
// The stored letters, in the base file from 7.0.0.0:
//
//   "LETTRETYPE": the letter templates. Before 7.0.99 TypeNetLettreTypeAvant8_0_0 (67 bytes
//   packed: the label an 8-bit short string of capacity 40, the category and the recipient as
//   1 or anything else, whether the template is offered by default); before 8.0.99
//   TypeNetLettreTypeAvant9_0_0 (the visibility an integer, 1 for the students); then
//   TypeNetLettreType field by field. The document is an external file, required.
//   "LETTREENVOYEE": the sent letters. Before 7.0.99 TypeNetLettreEnvoyeeAvant8_0_0 (79 bytes
//   packed: the recipient's kind and ident, the date, the document and the template; names are
//   taken from the tables read before); before 8.0.99 TypeNetLettreEnvoyeeAvant9_0_0 (the
//   sending product a cardinal, recipient and target required); then TypeNetLettreEnvoyee. The
//   recipient and the target refer to the table of their kind (teachers, students, parents).
//
// A new base gets the four predefined templates from the letters folder
// (TGestionnaireArticlesInitiauxLettreType). Structures "ORV_LETTRETYPE" and "ORV_LETTREENVOYEE".

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiCommunProduitsType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetLettreType
{
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    QString Libelle;
    int32_t _Categorie = 0;
    uint32_t IdentLettreTypeSuivante = 0;
    uint32_t DelaiLettreTypeSuivante = 0;
    uint32_t IdentFichierExterne = 0;
    double DateCreation = 0;
    int32_t _GenreDestinataire = 0;
    int32_t _GenreCible = 0;
    uint8_t ProposeeParDefaut = 0;
    uint8_t ProduitsUtilisateurs = 0;
    uint32_t _OptionsVisibilite = 0;
    uint8_t FichierPresent = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetLettreTypeAvant9_0_0
{
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    QString Libelle;
    int32_t _Categorie = 0;
    uint32_t IdentLettreTypeSuivante = 0;
    uint32_t DelaiLettreTypeSuivante = 0;
    uint32_t IdentFichierExterne = 0;
    double DateCreation = 0;
    int32_t _GenreDestinataire = 0;
    int32_t _GenreCible = 0;
    uint8_t ProposeeParDefaut = 0;
    uint8_t ProduitsUtilisateurs = 0;
    int32_t _OptionsVisibilite = 0;
    uint8_t FichierPresent = 0;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetLettreTypeAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<40> Libelle;
    int32_t Categorie;
    int32_t Destinataire;
    uint32_t IdentFichierExterne;
    double DateCreation;
    uint8_t EstModifiable;
    uint8_t EstDefaut;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetLettreEnvoyeeAvant8_0_0
{
    uint32_t Ident;
    int32_t GenreDestinataire;
    uint32_t IdentRessource;
    double Date;
    TypeChaineCourteAnsi<50> Commentaire;
    uint32_t IdentFichierExterne;
    uint32_t IdentLettreType;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetLettreTypeAvant8_0_0) == 67);
static_assert(sizeof(TypeNetLettreEnvoyeeAvant8_0_0) == 79);

struct TypeNetLettreEnvoyee
{
    uint32_t Ident = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    uint32_t IdentDestinataire = 0;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible = 0;
    int32_t _Categorie = 0;
    double DateEnvoi = 0;
    uint32_t IdentFichierExterne = 0;
    QString LibelleLettreType;
    uint32_t IdentLettreType = 0;
    uint8_t ProduitEnvoyeur = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetLettreEnvoyeeAvant9_0_0
{
    uint32_t Ident = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    uint32_t IdentDestinataire = 0;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible = 0;
    int32_t _Categorie = 0;
    double DateEnvoi = 0;
    uint32_t IdentFichierExterne = 0;
    QString LibelleLettreType;
    uint32_t IdentLettreType = 0;
    uint32_t ProduitEnvoyeur = 0;

    static const TTypeInfo* TypeInfo();
};

// --- templates -----------------------------------------------------------------------------------

class TNetLettreType : public TNetXiCommunProduitsType<TypeLettreType, TypeNetLettreType>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLettreType, TNetXiCommunProduitsType)
    using TNetXiCommunProduitsType::TNetXiCommunProduitsType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLettreType& ANetArticle, TypeLettreType& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeLettreType& AXiArticle, TypeNetLettreType& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetLettreTypeOV : public TNetLettreType
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLettreTypeOV, TNetLettreType)
    using TNetLettreType::TNetLettreType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLettreType& ANetArticle) override;
};

class TNetLettreTypeAvant9_0_0 : public TNetXiCommunProduitsTypeAncien<TypeLettreType, TypeNetLettreTypeAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLettreTypeAvant9_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLettreTypeAvant9_0_0& ANetArticle,
                                                    TypeLettreType& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetLettreTypeAvant8_0_0 : public TNetXiCommunProduitsTypeAncien<TypeLettreType, TypeNetLettreTypeAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLettreTypeAvant8_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLettreTypeAvant8_0_0& ANetArticle,
                                                    TypeLettreType& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// --- sent letters --------------------------------------------------------------------------------

class TNetLettreEnvoyee : public TNetXiCommunProduitsType<TypeLettreEnvoyee, TypeNetLettreEnvoyee>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLettreEnvoyee, TNetXiCommunProduitsType)
    using TNetXiCommunProduitsType::TNetXiCommunProduitsType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLettreEnvoyee& ANetArticle,
                                                    TypeLettreEnvoyee& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeLettreEnvoyee& AXiArticle,
                                                  TypeNetLettreEnvoyee& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;

    // The recipient and the target between idents and numbers, by the tables of their kinds.
    [[nodiscard]] virtual IPtr<IErreur> DeserialiserDestinataireEtCible(const TypeNetLettreEnvoyee& ANetArticle,
                                                                        TypeLettreEnvoyee& AXiArticle) = 0;
    [[nodiscard]] virtual IPtr<IErreur> SerialiserDestinataireEtCible(const TypeLettreEnvoyee& AXiArticle,
                                                                      TypeNetLettreEnvoyee& ANetArticle) = 0;
};

class TNetLettreEnvoyeeOV : public TNetLettreEnvoyee
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLettreEnvoyeeOV, TNetLettreEnvoyee)
    using TNetLettreEnvoyee::TNetLettreEnvoyee;

    [[nodiscard]] IPtr<IErreur> DeserialiserDestinataireEtCible(const TypeNetLettreEnvoyee& ANetArticle,
                                                                TypeLettreEnvoyee& AXiArticle) override;
    [[nodiscard]] IPtr<IErreur> SerialiserDestinataireEtCible(const TypeLettreEnvoyee& AXiArticle,
                                                              TypeNetLettreEnvoyee& ANetArticle) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLettreEnvoyee& ANetArticle) override;
};

class TNetLettreEnvoyeeAvant9_0_0
    : public TNetXiCommunProduitsTypeAncien<TypeLettreEnvoyee, TypeNetLettreEnvoyeeAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLettreEnvoyeeAvant9_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLettreEnvoyeeAvant9_0_0& ANetArticle,
                                                    TypeLettreEnvoyee& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetLettreEnvoyeeAvant8_0_0
    : public TNetXiCommunProduitsTypeAncien<TypeLettreEnvoyee, TypeNetLettreEnvoyeeAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLettreEnvoyeeAvant8_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLettreEnvoyeeAvant8_0_0& ANetArticle,
                                                    TypeLettreEnvoyee& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// --- the predefined templates --------------------------------------------------------------------

// The folder the predefined templates are read from: the program's letters folder
// (TXiLettreTypeOV::CheminCourrierApplication) unless another was set; an empty text sets the
// default back. One thread; tests reset it.
QString DossierLettresTypesPredefinies();
void DefinirDossierLettresTypesPredefinies(const QString& ADossier);

// Finds the four predefined templates by recipient kind and origin and, unless it only looks,
// creates the missing ones through the letter-template service from their files in the letters
// folder. A missing folder or file leaves the template out without error; a file that cannot
// be read or a creation the service refuses is raised once all four were tried. Every number
// (0 for a template missing) is registered as pre-existing.
class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;

    void GererArticlesPreExistants(bool AChercherSeulement) override;
};

TypeEnregistrementNetXi EnregistrementLettreType();
TypeEnregistrementNetXi EnregistrementLettreEnvoyee();

void EnregistrerDispositionsLettres();

} // namespace orv
