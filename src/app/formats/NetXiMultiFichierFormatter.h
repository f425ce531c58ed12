#pragma once
// The generic multi-file storage: each stored table lives in a file of its own, which holds
// only that table (after an optional header).
//
//   TNetXiMultiFichierFormatter               one table per file, no header, no version (-4)
//   TNetXiMultiFichierSansEnteteFormatter     files that start with four bytes 0xFF, UTF-8
//   TNetXiMultiFichierAvecEnteteFormatter     a 316-byte header whose first word is the class's
//                                             signature; the header's base identifier must be the
//                                             base's (a differing one is reported, the table is
//                                             still read)
//
// Header of 316 bytes: the single-file header of 276 bytes (signature, layout version and
// sub-version, the version of the base), then 40 bytes holding the base identifier as a length
// byte and at most 39 characters.
//
// The graphical client's base object:
// A timetable base file is read through the list of formats of `app/formats`
// (`TListeNetFormatterClassOV`): the first format whose recognition accepts the file's first bytes
// reads it; new files are always written in the current single-file format (signature 0x0848). The
// old ".smp" header is tried first, which is safe because the signatures of the newer formats are
// all far above its version number (at most 7). The formats of older files decode their strings in
// Windows-1252, whatever the system.

#include "core/serialisation/NetFormatter.h"

namespace orv {

class TNetFichier;

class TNetXiMultiFichierFormatter : public TNetFormatter
{
public:
    using TNetFormatter::TNetFormatter;
    QString NomClasse() const override { return QStringLiteral("TNetXiMultiFichierFormatter"); }
    static TypeProduitSarvex GetProduitSarvex() { return TypeProduitSarvex::PSX_OV; }

    [[nodiscard]] IPtr<IErreur> LireEnteteFichier() override;
    // True once: the file holds one table.
    bool EstSectionDonnees() override;
    // The file's first stored table, read whole; a table that cannot be deserialised is the
    // error answered.
    [[nodiscard]] IPtr<IErreur> LireDonnee(IPtr<IInterface>& ADonnee) override;
    int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit) override;

protected:
    TNetFichier* Fichier() const;

private:
    int32_t FNbDonneesLues = 0;
};

class TNetXiMultiFichierSansEnteteFormatter : public TNetXiMultiFichierFormatter
{
public:
    using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
    QString NomClasse() const override { return QStringLiteral("TNetXiMultiFichierSansEnteteFormatter"); }
    // Signature 0xFFFF and the first four bytes all 0xFF; the position is kept.
    static bool EstConcerneEnLecture(uint16_t ASignature, const QString& ASuffixe, IFormatter* AFormatter);
};

// The header of a multi-file table file.
struct TypeEnteteMultiFichier
{
    static constexpr int32_t Taille = 316;
    static constexpr int32_t LongueurMaxIdentifiant = 39;

    uint16_t Signature = 0;
    uint8_t VersionFichier = 0;
    uint8_t SousVersionFichier = 0;
    TypeVersion VersionBase;
    QString IdentifiantBase;

    QByteArray EnOctets() const;
    // False when the image is not 316 bytes long or its identifier is too long.
    bool DepuisOctets(const QByteArray& AOctets);
};

class TNetXiMultiFichierAvecEnteteFormatter : public TNetXiMultiFichierFormatter
{
public:
    using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
    QString NomClasse() const override { return QStringLiteral("TNetXiMultiFichierAvecEnteteFormatter"); }
    static int32_t GetTailleEnteteFichier() { return TypeEnteteMultiFichier::Taille; }

    // Reads the header: a short one raises EExceptionLectureStream; another base's identifier is
    // answered as the error and the reading goes on.
    [[nodiscard]] IPtr<IErreur> LireEnteteFichier() override;
    [[nodiscard]] IPtr<IErreur> EcrireEnteteFichier() override;

    virtual uint16_t SignatureEntete() const = 0;
    virtual TypeEnteteMultiFichier ConstruireEntete() const = 0;

    const TypeEnteteMultiFichier& Entete() const { return FEntete; }

private:
    TypeEnteteMultiFichier FEntete;
};

} // namespace orv
