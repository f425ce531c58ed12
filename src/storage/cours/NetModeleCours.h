/*
 * Declares the record in which a course model is stored and the table class that converts it to
 * and from TypeModeleCours, together with the two functions that make both known to the storage
 * layer.
 */
#pragma once
// The stored course models ("MODELECOURS", ".MDC", from 8.0.5.0): a named pattern from which
// courses are made. One layout, field by field.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/cours/ModeleCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"

namespace orv {

// Left unpacked, unlike the raw records of the neighbouring tables: it is handled field by field,
// so its layout in memory does not matter. The defaults describe a model without references, not
// divisible and with free access.
struct TypeNetModeleCours
{
    uint32_t Ident = 0;
    QString Nom;
    // This and the other Ident fields hold idents, with 0 for no reference; the numbers used in
    // memory never reach the record.
    uint32_t IdentProprietaireModele = 0;
    // Kept as a byte and not a bool, so readers compare it with 0.
    uint8_t CoursMobile = 0;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    uint32_t IdentTypologie = 0;
    uint32_t IdentPonderation = 0;
    uint32_t IdentSite = 0;
    uint32_t Effectif = 0;
    QString Memo;
    TypeProtectionAcces ProtectionCours = TypeProtectionAcces::AccesLibre;
    uint8_t AccesLimiteUtilProfil = 0;

    static const TTypeInfo* TypeInfo();
};

class TNetModeleCours : public TNetXiOVType<TypeModeleCours, TypeNetModeleCours>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetModeleCours, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetModeleCours& ANetArticle, TypeModeleCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeModeleCours& AXiArticle, TypeNetModeleCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetModeleCours& ANetArticle) override;
};

TypeEnregistrementNetXi EnregistrementModeleCours();
void EnregistrerDispositionsModeleCours();

} // namespace orv
