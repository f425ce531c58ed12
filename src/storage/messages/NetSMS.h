#pragma once
// The stored SMS, in the base file from 7.0.0.0:
//
//   "SMSTYPE": the SMS templates. Before 7.0.99 TypeNetSMSTypeAvant8_0_0 (195 bytes packed: the
//   label and the text as 8-bit short strings of capacities 20 and 160, recipient and category
//   as 1 or anything else); before 8.0.99 TypeNetSMSTypeAvant9_0_0 (the visibility an integer,
//   1 for the students); then TypeNetSMSType field by field. Nothing is translated.
//   "SMSENVOYE": the sent SMS. Before 7.0.99 TypeNetSMSEnvoyeAvant8_0_0 (335 bytes packed: names
//   taken from the tables read before); before 8.0.99 TypeNetSMSEnvoyeAvant9_0_0 (the sending
//   product a cardinal); then TypeNetSMSEnvoye. Recipient, target and template are optional.
//
// A new base gets one example template (TGestionnaireArticlesInitiauxSMSType). Structures
// "ORV_SMSTYPE" and "ORV_SMSENVOYE" (unique on the gateway's identifier).

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/TypeVersion.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiCommunProduitsType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeNetSMSType
{
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _GenreDestinataire = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Texte;
    uint8_t ProposeParDefaut = 0;
    uint8_t ProduitsUtilisateurs = 0;
    uint32_t _OptionsVisibilite = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetSMSTypeAvant9_0_0
{
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _GenreDestinataire = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Texte;
    uint8_t ProposeParDefaut = 0;
    uint8_t ProduitsUtilisateurs = 0;
    int32_t _OptionsVisibilite = 0;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetSMSTypeAvant8_0_0
{
    uint32_t Ident;
    int32_t GenreDestinataire;
    int32_t Categorie;
    TypeChaineCourteAnsi<20> Libelle;
    TypeChaineCourteAnsi<160> Texte;
    uint8_t EstDefaut;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetSMSEnvoyeAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<15> PNSMID;
    double DateEnvoi;
    int32_t GenreDestinataire;
    uint32_t IdentDestinataire;
    uint32_t IdentSMSType;
    TypeChaineCourteAnsi<20> Telephone;
    int32_t CodeStatut;
    TypeChaineCourteAnsi<100> Erreur;
    double Cout;
    TypeChaineCourteAnsi<160> Texte;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSMSTypeAvant8_0_0) == 195);
static_assert(sizeof(TypeNetSMSEnvoyeAvant8_0_0) == 335);

template <class TProduit>
struct TypeNetSMSEnvoyeGenerique
{
    uint32_t Ident = 0;
    QString PNSMID;
    double DateEnvoi = 0;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    QString TelDestinataire;
    uint32_t IdentDestinataire = 0;
    QString LibelleSMSType;
    uint32_t IdentSMSType = 0;
    QString Texte;
    int32_t CodeStatut = 0;
    QString Erreur;
    double Cout = 0;
    TProduit ProduitEnvoyeur = 0;
    uint8_t EstExtrait = 0;
};

struct TypeNetSMSEnvoye : TypeNetSMSEnvoyeGenerique<uint8_t>
{
    static const TTypeInfo* TypeInfo();
};

struct TypeNetSMSEnvoyeAvant9_0_0 : TypeNetSMSEnvoyeGenerique<uint32_t>
{
    static const TTypeInfo* TypeInfo();
};

// --- templates -----------------------------------------------------------------------------------

class TNetSMSType : public TNetXiCommunProduitsType<TypeSMSType, TypeNetSMSType>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSMSType, TNetXiCommunProduitsType)
    using TNetXiCommunProduitsType::TNetXiCommunProduitsType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSMSType& ANetArticle, TypeSMSType& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeSMSType& AXiArticle, TypeNetSMSType& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetSMSTypeOV : public TNetSMSType
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSMSTypeOV, TNetSMSType)
    using TNetSMSType::TNetSMSType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetSMSType& ANetArticle) override;
};

class TNetSMSTypeAvant9_0_0 : public TNetXiCommunProduitsTypeAncien<TypeSMSType, TypeNetSMSTypeAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSMSTypeAvant9_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSMSTypeAvant9_0_0& ANetArticle,
                                                    TypeSMSType& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetSMSTypeAvant8_0_0 : public TNetXiCommunProduitsTypeAncien<TypeSMSType, TypeNetSMSTypeAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSMSTypeAvant8_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSMSTypeAvant8_0_0& ANetArticle,
                                                    TypeSMSType& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// --- sent SMS ------------------------------------------------------------------------------------

class TNetSMSEnvoye : public TNetXiCommunProduitsType<TypeSMSEnvoye, TypeNetSMSEnvoye>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSMSEnvoye, TNetXiCommunProduitsType)
    using TNetXiCommunProduitsType::TNetXiCommunProduitsType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSMSEnvoye& ANetArticle, TypeSMSEnvoye& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeSMSEnvoye& AXiArticle, TypeNetSMSEnvoye& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;

    [[nodiscard]] virtual IPtr<IErreur> DeserialiserDestinataireEtCible(const TypeNetSMSEnvoye& ANetArticle,
                                                                        TypeSMSEnvoye& AXiArticle) = 0;
    [[nodiscard]] virtual IPtr<IErreur> SerialiserDestinataireEtCible(const TypeSMSEnvoye& AXiArticle,
                                                                      TypeNetSMSEnvoye& ANetArticle) = 0;
};

class TNetSMSEnvoyeOV : public TNetSMSEnvoye
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSMSEnvoyeOV, TNetSMSEnvoye)
    using TNetSMSEnvoye::TNetSMSEnvoye;

    [[nodiscard]] IPtr<IErreur> DeserialiserDestinataireEtCible(const TypeNetSMSEnvoye& ANetArticle,
                                                                TypeSMSEnvoye& AXiArticle) override;
    [[nodiscard]] IPtr<IErreur> SerialiserDestinataireEtCible(const TypeSMSEnvoye& AXiArticle,
                                                              TypeNetSMSEnvoye& ANetArticle) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetSMSEnvoye& ANetArticle) override;
};

class TNetSMSEnvoyeAvant9_0_0 : public TNetXiCommunProduitsTypeAncien<TypeSMSEnvoye, TypeNetSMSEnvoyeAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSMSEnvoyeAvant9_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSMSEnvoyeAvant9_0_0& ANetArticle,
                                                    TypeSMSEnvoye& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetSMSEnvoyeAvant8_0_0 : public TNetXiCommunProduitsTypeAncien<TypeSMSEnvoye, TypeNetSMSEnvoyeAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetSMSEnvoyeAvant8_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSMSEnvoyeAvant8_0_0& ANetArticle,
                                                    TypeSMSEnvoye& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// --- the example template ------------------------------------------------------------------------

// The example SMS template: created through the SMS-template service in a new base only (a base
// whose version read is none) and only while the table is empty, so that a user who deleted
// every template does not get it back at the next opening. A creation the service refuses is
// raised, and the base reports it with its other initial articles.
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxOV
{
public:
    TGestionnaireArticlesInitiauxSMSType(TBaseXi* ABaseXi, bool ANouvelleBase)
        : TGestionnaireArticlesInitiauxOV(ABaseXi), FNouvelleBase(ANouvelleBase)
    {
    }

    void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;

    // The example's label and text in the current language.
    static QString LibelleExemple();
    static QString TexteExemple();

private:
    bool FNouvelleBase;
};

TypeEnregistrementNetXi EnregistrementSMSType();
TypeEnregistrementNetXi EnregistrementSMSEnvoye();

void EnregistrerDispositionsSMS();

} // namespace orv
