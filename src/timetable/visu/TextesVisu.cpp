/*
 * Turns article numbers, passwords, address pieces and lists of texts into display strings. The
 * address function relies on the place and country lookups, so a missing table or article gives an
 * empty piece there too.
 */
#include "timetable/visu/TextesVisu.h"

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/ressources/Ressource.h"

namespace orv {

QString StrCiviliteDeNumeroDans(const TXiCivilite* ATable, uint32_t ANumero)
{
    // The table may be null as well: the test stops before GetArticle is called.
    const TArticle<TypeCivilite>* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? a->Contenu.Nom.EnChaine() : QString();
}

QString StrLieuDeNumeroDans(const TXiLieu* ATable, uint32_t ANumero)
{
    const TArticle<TypeLieu>* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? a->Contenu.Libelle : QString();
}

QString StrPaysDeNumeroDans(const TXiPays* ATable, uint32_t ANumero)
{
    const TArticle<TypePays>* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? a->Contenu.Nom : QString();
}

QString MotDePasseMasque(const QString& AMotDePasse, bool AAvecMasque)
{
    // size() counts UTF-16 units, so a character outside the basic plane gives two asterisks.
    return AAvecMasque ? QString(AMotDePasse.size(), QLatin1Char('*')) : AMotDePasse;
}

QString JoindreTextes(const QStringList& ATextes)
{
    QString r;
    for (const QString& t : ATextes) {
        // The test looks at the text built so far, not at t: {"", "a", "", "b"} gives "a, , b".
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        r += t;
    }
    return r;
}

QString PieceAdresse(const TypeAdresse* AAdresse, TypePieceAdresse APiece, const TXiLieu* ALieux,
                     const TXiPays* APays)
{
    if (!AAdresse)
        return QString();
    switch (APiece) {
    case TypePieceAdresse::Adresse1: return AAdresse->Adresse1;
    case TypePieceAdresse::Adresse2: return AAdresse->Adresse2;
    case TypePieceAdresse::Adresse3: return AAdresse->Adresse3;
    case TypePieceAdresse::Adresse4: return AAdresse->Adresse4;
    case TypePieceAdresse::CodePostal: return AAdresse->CodePostal;
    case TypePieceAdresse::Ville: return StrLieuDeNumeroDans(ALieux, AAdresse->Ville);
    case TypePieceAdresse::Pays: return StrPaysDeNumeroDans(APays, AAdresse->NumeroPays);
    }
    // Reached for a value outside the enumeration; the switch has no default, which lets compilers
    // warn about an unhandled piece.
    return QString();
}

} // namespace orv
