#pragma once
// Whole texts read from and written to a file, a memory block or a resource, with byte-order
// mark detection:
//
//   QString texte;
//   TypeEncodage trouve;
//   TFichierTexte(chemin).LireContenu(texte, TypeEncodage::Defaut, &trouve);
//   TFichierTexte(chemin).EcrireContenu(texte, TypeEncodage::UTF8);   // mark + UTF-8
//
// A file is replaced only once its new content is completely written and flushed.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv {

enum class TypeEncodage : uint8_t {
    Defaut,           // reading: the ANSI code page (Windows-1252)
    Ansi,             // Windows-1252, no mark
    UTF8,             // with the mark EF BB BF
    UTF8SansMarque,   // no mark
    UTF16LE,          // mark FF FE
    UTF16BE,          // mark FE FF
};

// The mark of an encoding (empty when it has none).
QByteArray MarqueEncodage(TypeEncodage AEncodage);
// Decodes bytes: a mark at the start chooses the encoding (and is skipped), else ADefaut.
QString DecoderTexte(const QByteArray& AOctets, TypeEncodage ADefaut, TypeEncodage* AEffectif = nullptr);
// The mark, then the text encoded.
QByteArray EncoderTexte(const QString& AContenu, TypeEncodage AEncodage);

class TFichierTexte
{
public:
    explicit TFichierTexte(QString ANomFichier) : FNomFichier(std::move(ANomFichier)) {}

    // Answers the number of bytes read. Raises EFOpenError when the file cannot be read.
    int64_t LireContenu(QString& AContenu, TypeEncodage AEncodageParDefaut = TypeEncodage::Defaut,
                        TypeEncodage* AEncodageEffectif = nullptr) const;
    // Replaces the file's content; an empty text leaves an empty file. Answers the number of
    // bytes written, mark included. Raises EFCreateError (the old content is then intact).
    int64_t EcrireContenu(const QString& AContenu, TypeEncodage AEncodage);

    const QString& NomFichier() const { return FNomFichier; }

private:
    QString FNomFichier;
};

class TFluxMemoireTexte
{
public:
    TFluxMemoireTexte() = default;
    explicit TFluxMemoireTexte(QByteArray ADonnees) : FDonnees(std::move(ADonnees)) {}

    int64_t LireContenu(QString& AContenu, TypeEncodage AEncodageParDefaut = TypeEncodage::Defaut,
                        TypeEncodage* AEncodageEffectif = nullptr) const;
    int64_t EcrireContenu(const QString& AContenu, TypeEncodage AEncodage);

    const QByteArray& Donnees() const { return FDonnees; }

private:
    QByteArray FDonnees;
};

// A text compiled into the program (Qt resource ":/…").
class TRessourceTexte
{
public:
    explicit TRessourceTexte(QString ANom) : FNom(std::move(ANom)) {}

    // Raises EFOpenError when the resource does not exist.
    int64_t LireContenu(QString& AContenu, TypeEncodage AEncodageParDefaut = TypeEncodage::Defaut,
                        TypeEncodage* AEncodageEffectif = nullptr) const;

private:
    QString FNom;
};

} // namespace orv
