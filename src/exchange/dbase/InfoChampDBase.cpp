/*
 * Converts values to and from the fixed-width bytes a field occupies in its file's record buffer.
 * Numbers and dates are first turned into text, which EcrireValeur pads, encodes and passes to
 * StockerOctets; LireValeur takes the opposite path and trims. The fields hold no value
 * themselves: they work on the buffer the TFichierDBase owns, so that file must outlive them, and
 * a value lasts until the buffer is next changed.
 */
#include "exchange/dbase/InfoChampDBase.h"

#include "exchange/dbase/FichierDBase.h"
#include "platform/rtl/Encodage.h"

#include <cmath>

namespace orv {

namespace {

// Fixed-point text with ADont decimals of a value kept to 15 significant digits, "." as
// separator; empty when the value needs more than 15 digits before the point.
QString TexteFixe(double AValeur, int32_t ADont)
{
    // TexteNombre takes the empty text as "does not fit", so infinities and NaN end up as stars
    // too.
    if (!std::isfinite(AValeur) || std::fabs(AValeur) >= 1e15)
        return {};
    double arrondi = QString::number(AValeur, 'g', 15).toDouble();
    if (arrondi == 0)
        arrondi = 0; // no "-0.00"
    const int32_t decimales = ADont < 15 ? ADont : 15;
    // -0.004 with 2 decimals gives "-0.00" here. Its three zeros and the point make 4, the size
    // without the sign, so the sign is removed below.
    QString texte = QString::number(arrondi, 'f', decimales);
    if (ADont > decimales)
        texte += QString(ADont - decimales, QLatin1Char('0'));
    // A negative value rounded to zero is zero.
    if (texte.startsWith(QLatin1Char('-')) && texte.mid(1).count(QLatin1Char('0')) + texte.count(QLatin1Char('.')) == texte.size() - 1)
        texte.remove(0, 1);
    return texte;
}

} // namespace

TInfoChampDBase::TInfoChampDBase(TFichierDBase& AFichier, const TypeInfoDBChamp& AInfoChamp, uint32_t AOffsetDansArticle)
    : FOffsetDansArticle(AOffsetDansArticle), FInfoChamp(AInfoChamp),
      FNomChamp(TEncodage::ANSI().Decoder(AInfoChamp.Nom)), FFichier(AFichier)
{
}

TInfoChampDBase::TInfoChampDBase(TFichierDBase& AFichier, const QString& ANomChamp, const QString& ADescription,
                                 uint32_t AOffsetDansArticle, uint8_t ADont, uint8_t ATailleChamp, char ALettre)
    : FOffsetDansArticle(AOffsetDansArticle), FNomChamp(ANomChamp), FDescription(ADescription), FFichier(AFichier)
{
    // The descriptor gets the cut name while FNomChamp keeps the whole one, so a long name comes
    // back shorter once the file is reread.
    FInfoChamp.Nom = TEncodage::ANSI().Encoder(ANomChamp).left(dbase::LongueurNom);
    FInfoChamp.Genre = ALettre;
    FInfoChamp.TailleChamp = ATailleChamp;
    FInfoChamp.Dont = ADont;
}

TInfoChampDBase::~TInfoChampDBase() = default;

void TInfoChampDBase::TransfererValeur(bool AEcriture, QString& ATexte, bool AConversion)
{
    if (AEcriture)
        EcrireValeur(ATexte, AConversion);
    else
        ATexte = LireValeur(AConversion);
}

void TInfoChampDBase::StockerOctets(const QByteArray& AOctets)
{
    QByteArray& article = FFichier.Article();
    const qsizetype taille = FInfoChamp.TailleChamp;
    // A buffer too short for the field is left untouched, and the caller is not told.
    if (qsizetype(FOffsetDansArticle) + taille > article.size())
        return;
    // Exactly taille bytes must replace taille bytes: any other length would shift every field
    // that follows.
    const QByteArray octets = AOctets.leftJustified(taille, ' ', true);
    article.replace(qsizetype(FOffsetDansArticle), taille, octets);
}

void TInfoChampDBase::EcrireValeur(const QString& ATexte, bool AConversion)
{
    const QString texte = ATexte.leftJustified(FInfoChamp.TailleChamp, QLatin1Char(' '), true);
    StockerOctets(AConversion ? FFichier.Encodeur().CharToBytes(texte) : TEncodage::ANSI().Encoder(texte));
}

QString TInfoChampDBase::LireValeur(bool AConversion) const
{
    const QByteArray& article = FFichier.Article();
    const qsizetype taille = FInfoChamp.TailleChamp;
    if (qsizetype(FOffsetDansArticle) + taille > article.size())
        return {};
    const QByteArray octets = article.mid(qsizetype(FOffsetDansArticle), taille);
    QString texte = AConversion ? FFichier.Encodeur().BytesToChars(octets.constData(), octets.size())
                                : TEncodage::ANSI().Decoder(octets);
    // Everything up to code 32 counts as blank, so zero bytes and control characters are trimmed
    // along with spaces.
    qsizetype fin = texte.size();
    while (fin > 0 && texte.at(fin - 1).unicode() <= 32)
        --fin;
    qsizetype debut = 0;
    if (GenreChamp() == TypeChampDBase::DBCHAINE)
        while (debut < fin && texte.at(debut).unicode() <= 32)
            ++debut;
    return texte.mid(debut, fin - debut);
}

QString TChampDBaseNum::TexteNombre(double AValeur, int32_t ATaille, int32_t ADont, bool* ATient)
{
    // Decimals go first, rounded, one at a time: the value stays the value.
    for (int32_t dont = ADont; dont >= 0; --dont) {
        // With width 4 and 2 decimals, 99.96 is tried as "99.96", then "100.0", both too long, and
        // is kept as "100".
        const QString texte = TexteFixe(AValeur, dont);
        if (!texte.isEmpty() && texte.size() <= ATaille) {
            if (ATient)
                *ATient = true;
            return texte;
        }
    }
    if (ATient)
        *ATient = false;
    return QString(ATaille, QLatin1Char('*'));
}

bool TChampDBaseNum::EcrireNum(double AValeur)
{
    bool tient = false;
    const QString texte = TexteNombre(AValeur, TailleChamp(), Dont(), &tient);
    // Padded on the left first, because EcrireValeur would otherwise fill on the right. The stars
    // are stored even when the answer is false.
    EcrireValeur(texte.rightJustified(TailleChamp(), QLatin1Char(' ')), true);
    return tient;
}

void TChampDBaseDate::EcrireDate(const TDateTime& ADate)
{
    // Day zero and anything before it stand for no date, stored as eight spaces.
    if (ADate.Valeur() <= 0) {
        EcrireValeur(QString(), true);
        return;
    }
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(ADate, annee, mois, jour);
    EcrireValeur(QString::asprintf("%04d%02d%02d", annee, mois, jour), true);
}

} // namespace orv
