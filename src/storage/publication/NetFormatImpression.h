#pragma once
// The stored print formats ("FIM", ".FIM", from 8.0.0.0): TypeNetFormatImpression field by field
// (ident, name, kind as a cardinal, external file, date of the last change), one layout. The
// external file is required: ident 0 or one naming no file is a conversion error and the format
// is kept with 0. Structure "ORV_FORMATIMPRESSION", unique on kind and name.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/documents/FormatImpression.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"

namespace orv {

struct TypeNetFormatImpression
{
    uint32_t Ident = 0;
    QString NomDuFormat;
    uint32_t GenreFormat = 0;
    uint32_t IdentFichierExterne = 0;
    double DateModification = 0;

    static const TTypeInfo* TypeInfo();
};

class TNetFormatImpression : public TNetXiOVType<TypeFormatImpression, TypeNetFormatImpression>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFormatImpression, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFormatImpression& ANetArticle,
                                                    TypeFormatImpression& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeFormatImpression& AXiArticle,
                                                  TypeNetFormatImpression& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetFormatImpression& ANetArticle) override;
};

TypeEnregistrementNetXi EnregistrementFormatImpression();

void EnregistrerDispositionsFormatImpression();

} // namespace orv
