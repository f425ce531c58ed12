#pragma once
// The old multi-file format of ".smp" bases: the main file starts with a 24-byte header of
// 16-bit words (little-endian), which is also the head of the parameter section:
//
//   0   NoVersion       (≤ 7)
//   2   NoSousVersion   (≤ 1)
//   4   NoRelease       (< 100)
//   22  NoSousRelease   (< 100; files older than 3.1 leave it unused: read as 0)
//
// Strings in the Windows-1252 code page. The header's first word doubles as the file signature
// of the newer formats, all far above 7, so the list may try this format first.

#include "core/serialisation/NetFormatter.h"

namespace orv {

class TSupFormatterSMPMultiFichier : public TNetFormatter
{
public:
    using TNetFormatter::TNetFormatter;
    QString NomClasse() const override { return QStringLiteral("TSupFormatterSMPMultiFichier"); }

    static constexpr int32_t TailleEntete = 24;
    static TypeProduitSarvex GetProduitSarvex() { return TypeProduitSarvex::PSX_OV; }
    static TEncodage GetEncodageFichier() { return TEncodage::ANSI(); }
    // The stream's first 24 bytes form a plausible old header; the position is kept and a
    // reading failure answers false.
    static bool EstConcerneEnLecture(uint16_t ASignature, const QString& ASuffixe, IFormatter* AFormatter);

    // The parameters file reads its section from the start of the file.
    [[nodiscard]] IPtr<IErreur> LireEnteteFichier() override;
    // 1 with the header's version (product PSX_OV), -1 when it cannot be read; position kept.
    int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit) override;
};

} // namespace orv
