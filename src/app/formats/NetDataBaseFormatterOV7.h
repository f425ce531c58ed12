#pragma once
// The previous single-file format (signature 0x0D0E): strings in the Windows-1252 code page,
// commands in the older format whose article commands precede the stored table's own
// serialisation. Files older than 7.0.99 named two tables otherwise: "COURRIERENVOYE" is now
// "LETTREENVOYEE" and "SMS" is "SMSENVOYE" (letter case ignored).

#include "data/monofichier/NetDatabaseFormatter.h"

namespace orv {

class TNetDataBaseFormatterOV7 : public TNetDatabaseFormatter
{
public:
    ORV_NET_DATABASE_FORMATTER(TNetDataBaseFormatterOV7, 0x0D0E, TypeProduitSarvex::PSX_OV)
    static TEncodage GetEncodageFichier() { return TEncodage::ANSI(); }

    TypeClasseFormatSerialisation FormatCommandes() const override;
    void TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersion, QString& ANomTraduit) override;
};

} // namespace orv
