/*
 * Stores print formats, each with a kind, a name, a modification date and a link to an external
 * file. The link is an ident in the stored record and an article number in the live table,
 * converted on reading and on writing through the external files of the same base. One layout,
 * described once and registered field by field, serves both directions and also feeds the SQL
 * structure.
 */
#include "storage/publication/NetFormatImpression.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "storage/cours/TablesNet.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetFormatImpression::TypeInfo()
{
    using T = TypeNetFormatImpression;
    // 24 is four 4-byte fields, the string counting as one, plus 8 for the date held as a double.
    // The registration of the layout repeats this size.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetFormatImpression, 24, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, NomDuFormat, TypeInfoString()), ORV_CHAMP(T, GenreFormat, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentFichierExterne, TypeInfoCardinal()),
                   ORV_CHAMP(T, DateModification, TypeInfoDouble()));
    return &ti;
}

void EnregistrerDispositionsFormatImpression()
{
    EnregistrerDispositionNet<TypeNetFormatImpression>(TypeEreDisposition::edChampParChamp, 24);
}

IPtr<IErreur> TNetFormatImpression::DeserialiserArticle(const TypeNetFormatImpression& N, TypeFormatImpression& X,
                                                        TypeNetCommande)
{
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.NomDuFormat = N.NomDuFormat;
    X.DateModification = N.DateModification;
    // Only the low byte of the stored cardinal is kept: 3 stays 3, while 258 (0x102) becomes 2.
    // SerialiserArticle widens the value to 32 bits again, so higher bits do not survive a reading
    // followed by a save.
    X.GenreFormat = static_cast<TypeGenreFormatImpression>(uint8_t(N.GenreFormat & 0xFFu));
    // The external files must be loaded before the print formats, since the ident is searched for
    // in their live table.
    X.NumeroFichierExterne =
        IdentEnNumero(TableDeBase<TXiFichierExterne>(BaseXi()), N.IdentFichierExterne, true, erreur);
    return erreur;
}

IPtr<IErreur> TNetFormatImpression::SerialiserArticle(const TypeFormatImpression& X, TypeNetFormatImpression& N,
                                                      uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    N.Ident = X.Ident;
    N.NomDuFormat = X.NomDuFormat;
    N.GenreFormat = uint32_t(X.GenreFormat);
    N.IdentFichierExterne =
        NumeroEnIdent(TableDeBase<TXiFichierExterne>(BaseXi()), X.NumeroFichierExterne, true, erreur);
    N.DateModification = X.DateModification;
    return erreur;
}

bool TNetFormatImpression::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_FORMATIMPRESSION"),
                             QStringLiteral("ORV_FORMATIMPRESSION"));
    s.Chaine(QStringLiteral("NOMFORMAT"), 50, true);
    s.Cardinal(QStringLiteral("GENREFORMAT"), true);
    s.Reference(QStringLiteral("IDENTFICHIEREXTERNE"), false, QStringLiteral("FK_FORMATIMPRFICHIEREXTERNE"),
                QStringLiteral("TXiFichierExterne"));
    s.Date(QStringLiteral("DATEMODIFICATION"));
    // A name may be used again under another kind, but only once within the same kind.
    s.Index(QStringLiteral("IX_ORV_FORMATIMPRESSION"), true, {"GENREFORMAT", "NOMFORMAT"});
    return true;
}

// Takes its values from the stored record, so the kind goes out as its number and the file as its
// ident. The names must stay those of GetInfosStructure.
void TNetFormatImpression::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                  const TypeNetFormatImpression& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("NOMFORMAT"))->SetValeur(N.NomDuFormat);
    AChamps.GetChamp(QStringLiteral("GENREFORMAT"))->SetValeur(N.GenreFormat);
    AChamps.GetChamp(QStringLiteral("IDENTFICHIEREXTERNE"))->SetValeur(N.IdentFichierExterne);
    AChamps.GetChamp(QStringLiteral("DATEMODIFICATION"))->SetValeur(N.DateModification);
}

TypeEnregistrementNetXi EnregistrementFormatImpression()
{
    return {QStringLiteral("FIM"), QStringLiteral(".FIM"), false, MetaClasseDe<TXiFormatImpression>(),
            {8, 0, 0, 0},         {},                      &FabriqueNetXi<TNetFormatImpression>,
            nullptr};
}

// The meta-classes of the classes of NetFormatImpression.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetFormatImpression, TNetXiOVType)

} // namespace orv
