/*
 * Keeps print formats by genre and name, lists the templates and derives each format's file name.
 * Lookups fill the key fields of a blank article and pass it to the matching index, which also
 * supplies the order of the results. File names go through ConstruireNomFichier, whether the
 * caller has a name or a format number, so the rule on allowed names is applied in one place.
 */
#include "domain/documents/FormatImpression.h"

#include "core/serialisation/TypeInfo.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeInfoGenreFormatImpression()
{
    // The names follow the order of the enumeration's values, GFI_Modele for 0 and GFI_FormatPerso
    // for 1; a value added to one must be added at the same place in the other.
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeGenreFormatImpression"),
                                                       {QStringLiteral("GFI_Modele"), QStringLiteral("GFI_FormatPerso")});
    return &ti;
}

const TTypeInfo* TypeFormatImpression::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeFormatImpression, 21, ORV_CHAMP(TypeFormatImpression, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeFormatImpression, NomDuFormat, TypeInfoString()),
        ORV_CHAMP(TypeFormatImpression, GenreFormat, TypeInfoGenreFormatImpression()),
        ORV_CHAMP(TypeFormatImpression, NumeroFichierExterne, TypeInfoCardinal()),
        ORV_CHAMP(TypeFormatImpression, DateModification, TypeInfoTDateTime()));
    return &ti;
}

void TXiFormatImpression_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeFormatImpression>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroFichierExterne"), FTableFichierExterne, false);
}

uint32_t TXiFormatImpression_Base::NumeroArticleDeGenreEtNomDuFormat(TypeGenreFormatImpression AGenreFormat,
                                                                     const QString& ANomDuFormat)
{
    TypeFormatImpression masque;
    masque.GenreFormat = AGenreFormat;
    masque.NomDuFormat = ANomDuFormat;
    return FIndexParGenreEtNomDuFormat->TrouverNumero(masque);
}

// All three fields must match, the date to its exact fraction of a day; a caller who knows only
// genre and name needs NumeroArticleDeGenreEtNomDuFormat.
uint32_t TXiFormatImpression_Base::NumeroArticleDeGenreEtDateModificationEtNomDuFormat(
    TypeGenreFormatImpression AGenreFormat, double ADateModification, const QString& ANomDuFormat)
{
    TypeFormatImpression masque;
    masque.GenreFormat = AGenreFormat;
    masque.DateModification = ADateModification;
    masque.NomDuFormat = ANomDuFormat;
    return FIndexParGenreEtDateModificationEtNomDuFormat->TrouverNumero(masque);
}

std::vector<uint32_t> TXiFormatImpression_Base::NumerosArticlesDeFichierExterneNumero(uint32_t ANumero)
{
    TypeFormatImpression masque;
    masque.NumeroFichierExterne = ANumero;
    return FIndexParFichierExterne->TrouverNumeros(masque);
}

namespace {

// A name that is one file name, without folder.
bool EstNomSimple(const QString& ANom)
{
    if (ANom.isEmpty() || ANom == QLatin1String(".") || ANom == QLatin1String(".."))
        return false;
    // Control characters are those below 0x20 and 0x7F: "A\tB" fails on its tab (0x09), while
    // spaces and brackets pass.
    for (QChar c : ANom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

} // namespace

QString TXiFormatImpression::ConstruireNomFichier(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat)
{
    if (AGenreFormat == TypeGenreFormatImpression::GFI_FormatPerso) {
        // The users' personal formats are named into their own folder ("UTILISATEURS\…"), and
        // only into it.
        const QString dossier = DossierFormatsPerso() + QLatin1Char('\\');
        // What follows the folder must itself be a simple name: "UTILISATEURS\A\B.imp" leaves
        // "A\B.imp", refused for its backslash. The prefix is compared with case, so
        // "Utilisateurs\A.imp" falls through to the test below and is refused there.
        if (ANomDuFormat.startsWith(dossier))
            return EstNomSimple(ANomDuFormat.mid(dossier.size())) ? ANomDuFormat : QString();
        return EstNomSimple(ANomDuFormat) ? ANomDuFormat : QString();
    }
    // The name is tested before the extension is added; otherwise an empty name would become
    // ".mimp" and pass. A template gets no exception for the users' folder.
    return EstNomSimple(ANomDuFormat) ? ANomDuFormat + QStringLiteral(".mimp") : QString();
}

QString TXiFormatImpression::ConstruireNomFichierDeFormatNumero(uint32_t ANumeroFormat) const
{
    TypeFormatImpression f;
    if (!TryGet(ANumeroFormat, f))
        return QString();
    return ConstruireNomFichier(f.NomDuFormat, f.GenreFormat);
}

uint32_t TXiFormatImpression::GetNumeroModeleDeNom(const QString& ANomDuFormat)
{
    return NumeroArticleDeGenreEtNomDuFormat(TypeGenreFormatImpression::GFI_Modele, ANomDuFormat);
}

void TXiFormatImpression::GetListeModeles(std::vector<uint32_t>& AListe)
{
    AListe.clear();
    TypeFormatImpression masque;
    masque.GenreFormat = TypeGenreFormatImpression::GFI_Modele;
    // Just the first key field, the genre, is compared, so the blank date and name of the mask do
    // not restrict the result. The index's own order, date descending then name, becomes the order
    // of the list.
    AListe = FIndexParGenreEtDateModificationEtNomDuFormat->TrouverNumeros(masque, 1);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeFormatImpression, TXiClientServeur_>;
template class TXiClientServeur<TypeFormatImpression>;
ORV_TABLE_XI_DEFINIE(TXiFormatImpression_Base, TXiClientServeur<TypeFormatImpression>)
ORV_TABLE_XI_DEFINIE(TXiFormatImpression, TXiFormatImpression_Base)

} // namespace orv
