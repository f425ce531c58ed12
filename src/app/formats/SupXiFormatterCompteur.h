#pragma once
// The multi-file storage with a header and a counter: every table file starts with the 316-byte
// header of signature 0xABBD, layout 2.0, the base's writing version and its identifier; strings
// in the Windows-1252 code page. No version is read from it (-4).

#include "app/formats/NetXiMultiFichierFormatter.h"

namespace orv {

// Marks the formats of the multi-file storage with a header and a counter.
struct INetXiMultiFichierAvecEnteteEtCompteur : virtual IInterface
{
    ORV_INTERFACE("{5D0C3E21-7A44-4B8E-9F61-2E8B7C9A1D35}")
};

class TNetXiMultiFichierAvecEnteteEtCompteurFormatter : public TNetXiMultiFichierAvecEnteteFormatter,
                                                        public virtual INetXiMultiFichierAvecEnteteEtCompteur
{
public:
    using TNetXiMultiFichierAvecEnteteFormatter::TNetXiMultiFichierAvecEnteteFormatter;
    ORV_INTERFACES(TNetXiMultiFichierAvecEnteteFormatter, INetXiMultiFichierAvecEnteteEtCompteur)
    QString NomClasse() const override { return QStringLiteral("TNetXiMultiFichierAvecEnteteEtCompteurFormatter"); }
};

class TSupXiFormatterCompteur : public TNetXiMultiFichierAvecEnteteEtCompteurFormatter
{
public:
    using TNetXiMultiFichierAvecEnteteEtCompteurFormatter::TNetXiMultiFichierAvecEnteteEtCompteurFormatter;
    QString NomClasse() const override { return QStringLiteral("TSupXiFormatterCompteur"); }

    static constexpr uint16_t KSignature = 0xABBD;
    static TEncodage GetEncodageFichier() { return TEncodage::ANSI(); }
    static bool EstConcerneEnLecture(uint16_t ASignature, const QString&, IFormatter*)
    {
        return ASignature == KSignature;
    }

    uint16_t SignatureEntete() const override { return KSignature; }
    TypeEnteteMultiFichier ConstruireEntete() const override;
};

} // namespace orv
