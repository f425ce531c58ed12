#pragma once
// Print formats: a user's print settings saved in the base under a name, either as a template
// offered to everyone or as a custom format. The settings are an external file of the base
// (kind 4); the table keeps each format's name, genre, file and date of last change. Templates
// are listed newest first, then by name.
//
// A format's file is named after the format ("Annuel" -> "Annuel.mimp" for a template): a name
// that is not a plain file name (a folder separator, "." or "..", a control character) gives no
// file name, so that a name read from a base never leads outside the formats' folder. A user's
// personal format may name one folder, the users' ("UTILISATEURS\…"), and nothing deeper.

#include "data/xi/XiClientServeurType.h"

#include <QString>

#include <vector>

namespace orv {

class TXiFichierExterne;

enum class TypeGenreFormatImpression : uint8_t { GFI_Modele, GFI_FormatPerso };
const TTypeInfo* TypeInfoGenreFormatImpression();

struct TypeFormatImpression
{
    uint32_t Ident = 0;
    QString NomDuFormat;
    TypeGenreFormatImpression GenreFormat = TypeGenreFormatImpression::GFI_Modele;
    uint32_t NumeroFichierExterne = 0;
    double DateModification = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeFormatImpression, TXiClientServeur_>;
extern template class TXiClientServeur<TypeFormatImpression>;
class TXiFormatImpression_Base : public TXiClientServeur<TypeFormatImpression>
{
public:
    ORV_TABLE_XI(TXiFormatImpression_Base, TXiClientServeur<TypeFormatImpression>)

    explicit TXiFormatImpression_Base(TXiFichierExterne* ATableFichierExterne)
        : FTableFichierExterne(ATableFichierExterne)
    {
    }

    // NumeroFichierExterne refers to the external files, 0 refused.
    void InitialiserReferencement() override;

    uint32_t NumeroArticleDeGenreEtNomDuFormat(TypeGenreFormatImpression AGenreFormat, const QString& ANomDuFormat);
    uint32_t NumeroArticleDeGenreEtDateModificationEtNomDuFormat(TypeGenreFormatImpression AGenreFormat,
                                                                 double ADateModification, const QString& ANomDuFormat);
    std::vector<uint32_t> NumerosArticlesDeFichierExterneNumero(uint32_t ANumero);

    TIndexComparaison<TypeFormatImpression>* FIndexParGenreEtNomDuFormat =
        CreerIndex(true, {QStringLiteral("GenreFormat"), QStringLiteral("NomDuFormat")});
    TIndexComparaison<TypeFormatImpression>* FIndexParGenreEtDateModificationEtNomDuFormat = CreerIndex(
        true, {QStringLiteral("GenreFormat"), QStringLiteral("!DateModification"), QStringLiteral("NomDuFormat")});
    TIndexComparaison<TypeFormatImpression>* FIndexParFichierExterne =
        CreerIndex(false, {QStringLiteral("NumeroFichierExterne")});

protected:
    TXiFichierExterne* FTableFichierExterne;
};

class TXiFormatImpression : public TXiFormatImpression_Base
{
public:
    ORV_TABLE_XI(TXiFormatImpression, TXiFormatImpression_Base)
    using TXiFormatImpression_Base::TXiFormatImpression_Base;

    static constexpr uint32_t GenreFichierExterne = 4;

    // A template's file is the name followed by ".mimp", a custom format's the name itself;
    // empty for a name that is not a plain file name, but for a custom format's name made of
    // the users' folder, a backslash and a plain file name («UTILISATEURS\01_0000002A.imp»).
    static QString ConstruireNomFichier(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat);
    // The folder of the users' personal formats: "UTILISATEURS".
    static QString DossierFormatsPerso() { return QStringLiteral("UTILISATEURS"); }
    // Of that format's name and genre; empty when the format cannot be read.
    QString ConstruireNomFichierDeFormatNumero(uint32_t ANumeroFormat) const;
    // The template of that name (never a custom format), 0 when none.
    uint32_t GetNumeroModeleDeNom(const QString& ANomDuFormat);
    // Every template, newest first, then by name; the list is emptied first.
    void GetListeModeles(std::vector<uint32_t>& AListe);
};

} // namespace orv
