/*
 * Declares the stored form of a mail template and two classes over it: the base class copies the
 * fields to and from the domain record, the derived one adds the SQL export. The registration
 * function ties the table to the derived class.
 */
#pragma once
// The stored mail templates ("MAILTYPE", base file, from 9.0.0.0): TypeNetMailType field by
// field, one layout, nothing translated. Structure "ORV_MAILTYPE", unique on category and label.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/messages/MailType.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiCommunProduitsType.h"

namespace orv {

// Not packed, unlike the oldest letter records: it is described field by field through TypeInfo,
// so padding in memory does not matter.
struct TypeNetMailType
{
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Objet;
    QString Texte;
    // The first byte of the domain's product set.
    uint8_t ProduitsUtilisateurs = 0;
    uint32_t _OptionsVisibilite = 0;

    static const TTypeInfo* TypeInfo();
};

class TNetMailType : public TNetXiCommunProduitsType<TypeMailType, TypeNetMailType>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMailType, TNetXiCommunProduitsType)
    using TNetXiCommunProduitsType::TNetXiCommunProduitsType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMailType& ANetArticle, TypeMailType& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeMailType& AXiArticle, TypeNetMailType& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetMailTypeOV : public TNetMailType
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMailTypeOV, TNetMailType)
    using TNetMailType::TNetMailType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    // Finds columns by the names GetInfosStructure declares; renaming one means changing both.
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetMailType& ANetArticle) override;
};

TypeEnregistrementNetXi EnregistrementMailType();

void EnregistrerDispositionsMailType();

} // namespace orv
