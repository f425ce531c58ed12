/*
 * Converts durations to text and back in three forms: hours and minutes, decimal hours, and a
 * debugging form. Each formatter supplies DureeEnChaine and TryChaineEnDuree; the latter returns
 * null on success, or an error object after setting the duration to NaN. The base class builds its
 * two convenience readers on that result, one answering a default and the other throwing. FValeur
 * is in days, so the formatters scale by 24 for hours or go through whole minutes.
 */
#include "values/temps/FormateurDuree.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Format.h"
#include "values/temps/Messages.h"

#include <cmath>
#include <limits>

namespace orv {

namespace {

QString MessageChaineEnDuree(const QString& AChaine, const QString& AMessage)
{
    // The refused text is always quoted; the detail follows after a blank only when there is one.
    QString message = Format(QString::fromUtf8(MsgChaineEnDuree), {AChaine});
    if (!AMessage.isEmpty())
        message += QLatin1Char(' ') + AMessage;
    return message;
}

IPtr<TErreurChaineEnDuree> ErreurChaineEnDuree(const QString& AChaine, const QString& AMessage = QString())
{
    return IPtr<TErreurChaineEnDuree>(CreerPartage<TErreurChaineEnDuree>(AChaine, AMessage));
}

} // namespace

TErreurChaineEnDuree::TErreurChaineEnDuree(const QString& AChaine, const QString& AMessage)
    : TErreur(MessageChaineEnDuree(AChaine, AMessage))
{
}

IPtr<TErreurChaineEnDuree> TErreurChaineEnDuree::CreateFmt(const QString& AChaine, const QString& AFormat,
                                                           std::initializer_list<TVarRec> AArguments)
{
    // The detail is formatted before it is joined to the general message, so per cent signs in the
    // user's text are not read as format codes of the detail.
    return ErreurChaineEnDuree(AChaine, Format(AFormat, AArguments));
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(const QString& AChaine, const TypeDuree& ADefaut) const
{
    TypeDuree d;
    // A non-null result means failure, hence the default on the true branch.
    return TryChaineEnDuree(AChaine, d) ? ADefaut : d;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(const QString& AChaine) const
{
    TypeDuree d;
    // The error object is turned into an exception here, carrying only its message text.
    if (auto erreur = TryChaineEnDuree(AChaine, d))
        throw Exception(erreur->GetStrMessage());
    return d;
}

// ---- hours and minutes ----

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const QString& AUniteHeures,
                                                                   const QString& AUniteMinutes,
                                                                   const QString& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(AUniteHeures.toUpper() + AUniteHeures.toLower() + AUniteMinutes.toUpper() +
                    AUniteMinutes.toLower()),
      FMasqueSeparateurMilliers(ASeparateurMilliers.toUpper() + ASeparateurMilliers.toLower())
{
}

QString TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(const TypeDuree& ADuree) const
{
    if (ADuree.EstNaN() || ADuree.EstInfini())
        return QString();
    // Rounding to whole minutes comes before the split into hours, so the minutes part never shows
    // 60: 1 hour 59.8 minutes becomes 120, shown as 2 hours and 00.
    const int32_t minutesSignees = ADuree.EnUnites(TypeDuree::MinutesParJour);
    const int64_t m = std::abs(int64_t(minutesSignees));
    QString heures = QString::number(m / 60);
    // Inserts from the right, so the positions still to come do not shift; i > 0 avoids a leading
    // separator. For 1234567 the positions are 4, then 1.
    if (!FSeparateurMilliers.isEmpty())
        for (qsizetype i = heures.size() - 3; i > 0; i -= 3)
            heures.insert(i, FSeparateurMilliers);
    const QString texte =
        heures + FUniteHeures + QStringLiteral("%1").arg(m % 60, 2, 10, QLatin1Char('0')) + FUniteMinutes;
    // The sign is that of the rounded count, so minus 20 seconds shows as zero without a sign.
    return minutesSignees < 0 ? Format(QString::fromUtf8(MsgDureeNegative), {texte}) : texte;
}

// Reads an optional sign, then items made of a number and a unit, until the text ends. Hours may
// come once and only before minutes; minutes may come once, with or without their unit. With a
// blank as thousands separator and "h" for hours, "-(1 234h05)" reads 1234 hours and 5 minutes,
// that is -74045 minutes.
TErreurChaineEnDureePtr TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const QString& AChaine,
                                                                           TypeDuree& ADuree) const
{
    const QString& s = AChaine;
    const qsizetype n = s.size();
    qsizetype p = 0;
    auto estChiffre = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    auto sauter = [&](auto predicat) {
        while (p < n && predicat(s[p]))
            ++p;
    };
    auto echec = [&](const char* AFormat = "", std::initializer_list<TVarRec> AArguments = {}) {
        // Failures all leave through here, so a refused text never leaves a partly read duration
        // behind.
        ADuree = TypeDuree::NaN();
        return TErreurChaineEnDuree::CreateFmt(AChaine, QString::fromUtf8(AFormat), AArguments);
    };
    auto espaceOuParenthese = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('('); };

    sauter(espaceOuParenthese);
    const qsizetype debutSigne = p;
    sauter([](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); });
    const QString signe = s.mid(debutSigne, p - debutSigne);
    sauter(espaceOuParenthese);

    // Far beyond any real duration; keeps hours x 60 inside 64 bits.
    constexpr int64_t NombreMaximum = 1000000000000000LL;
    bool heuresLues = false;
    bool minutesLues = false;
    int64_t heures = 0;
    int64_t minutes = 0;
    while (p < n) {
        // a. The number, digits and thousands separators. Separators after its last digit are
        //    not part of it: "45 " is 45 followed by a blank.
        const qsizetype debutNombre = p;
        int64_t nombre = 0;
        qsizetype premierSeparateur = -1;
        qsizetype finNombre = p;
        for (qsizetype q = p; q < n; ++q) {
            if (estChiffre(s[q])) {
                // Tested before the next digit is added, so nombre can slightly exceed ten times
                // the limit, about 10^16; times 60 that is still well below the 64-bit maximum of
                // about 9.2 x 10^18.
                if (nombre > NombreMaximum)
                    return echec();
                nombre = nombre * 10 + (s[q].unicode() - '0');
                finNombre = q + 1;
            } else if (FMasqueSeparateurMilliers.contains(s[q])) {
                // Only the first separator is kept: it is the one the error message points at if
                // the number turns out not to be hours.
                if (premierSeparateur < 0)
                    premierSeparateur = q;
            } else {
                break;
            }
        }
        if (premierSeparateur >= finNombre)
            premierSeparateur = -1;
        // Returns to just after the last digit, so separators skipped by the look-ahead are read
        // again as blanks or as part of the unit.
        p = finNombre;
        // b. The unit.
        sauter([](QChar c) { return c == QLatin1Char(' '); });
        const qsizetype debutUnite = p;
        // Takes the whole run of letters found in either unit, in either case; the run is compared
        // as a whole further down, so a mix of both units is refused.
        sauter([&](QChar c) { return FMasqueUnites.contains(c); });
        const QString unite = s.mid(debutUnite, p - debutUnite);
        // c. Blanks and closing parentheses; nothing may follow a ")".
        qsizetype parenthese = -1;
        while (p < n && (s[p] == QLatin1Char(' ') || s[p] == QLatin1Char(')'))) {
            if (s[p] == QLatin1Char(')') && parenthese < 0)
                parenthese = p;
            ++p;
        }
        if (parenthese >= 0 && p < n)
            return echec(MsgCaractereInattendu, {QStringLiteral(")"), s.left(parenthese)});
        // Nothing but blanks and parentheses: not an item ("-()" reads nothing). An unexpected
        // character, which nothing consumes, still counts as an empty minutes item and fails
        // at the latest on the next pass.
        if (finNombre == debutNombre && unite.isEmpty() && p > debutNombre)
            continue;
        // d. to g. What the number is.
        if (!unite.isEmpty() && unite.compare(FUniteHeures, Qt::CaseInsensitive) == 0) {
            // Refuses a second hours item, and hours written after minutes.
            if (heuresLues || minutesLues)
                return echec();
            heures = nombre;
            heuresLues = true;
        } else if (premierSeparateur >= 0) {
            // Separators are accepted in hours only, so "1 234" without an hours unit fails here
            // when the blank is a separator.
            return echec(MsgCaractereInattendu, {QString(s[premierSeparateur]), s.left(premierSeparateur)});
        } else if (unite.isEmpty() || unite.compare(FUniteMinutes, Qt::CaseInsensitive) == 0) {
            if (minutesLues)
                return echec();
            // The limit holds even without hours: "75" is refused and must be written as 1 hour
            // 15.
            if (nombre >= 60)
                return echec(MsgMinutesIncorrectes, {nombre});
            minutes = nombre;
            minutesLues = true;
        } else if (!FUniteMinutes.isEmpty()) {
            // The message names both units when minutes have one; otherwise the stray text can
            // only have been meant as the hours separator.
            return echec(MsgUniteInconnue, {unite, FUniteHeures, FUniteMinutes});
        } else {
            return echec(MsgSeparateurHoraireInconnu, {unite, FUniteHeures});
        }
    }
    // Reached with nothing read when the text is empty or holds only signs, blanks and
    // parentheses.
    if (!heuresLues && !minutesLues)
        return echec();
    const int64_t total = heures * 60 + minutes;
    // Only a sign part that is exactly "-" negates the total.
    ADuree.DefinirEnUnites(TypeDuree::MinutesParJour, signe == QLatin1String("-") ? -total : total);
    return nullptr;
}

// ---- decimal hours ----

TFormateurDureeEnNombreDecimalDHeures::TFormateurDureeEnNombreDecimalDHeures(const TFormatSettings& AReglages)
    : FReglages(AReglages)
{
}

QString TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(const TypeDuree& ADuree) const
{
    if (ADuree.EstNaN() || ADuree.EstInfini())
        return QString();
    // Days times 24: a duration of 0.0625 shows as 1.50, with the decimal separator of FReglages.
    return FormatFloat(QStringLiteral("0.00"), ADuree.FValeur * 24, FReglages);
}

TErreurChaineEnDureePtr TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const QString& AChaine,
                                                                                TypeDuree& ADuree) const
{
    double heures;
    if (!TryStrToFloat(AChaine, heures, FReglages)) {
        ADuree = TypeDuree::NaN();
        return ErreurChaineEnDuree(AChaine);
    }
    // Not rounded to whole minutes, unlike the hours and minutes form.
    ADuree.FValeur = heures / 24;
    return nullptr;
}

// ---- debugging form ----

QString TFormateurDureePourDebogage::DureeEnChaine(const TypeDuree& ADuree) const
{
    const double v = ADuree.FValeur;
    // NaN and infinities are answered first, since the breakdown below needs a finite number.
    // TryChaineEnDuree recognises these same texts, letter for letter.
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("+ infini") : QStringLiteral("- infini");
    if (v == 0)
        return QStringLiteral("0");
    QString texte = FloatToStr(v, FormatSettingsInvariant()) + QStringLiteral(" soit");
    if (v < 0)
        texte += QStringLiteral("- ");
    struct Unite
    {
        double Facteur;
        const char* Singulier;
        const char* Pluriel;
    };
    // Each factor converts from the unit before it, so the order of the rows matters.
    static constexpr Unite Unites[] = {{1, "jour", "jours"},
                                       {24, "heure", "heures"},
                                       {60, "minute", "minutes"},
                                       {60, "seconde", "secondes"},
                                       {1000, "milli-seconde", "milli-secondes"}};
    double reste = std::fabs(v);
    for (const Unite& u : Unites) {
        // Turns the fraction left by the previous unit into this one. For 1.5: 1 day, rest 0.5,
        // times 24 gives 12 hours, rest 0, so the text ends "1 jour 12 heures". What remains below
        // a millisecond is dropped.
        reste *= u.Facteur;
        const double entier = std::floor(reste);
        reste -= entier;
        if (entier == 0)
            continue;
        if (entier == 1)
            texte += QStringLiteral(" 1 ") + QLatin1String(u.Singulier);
        else
            texte += QLatin1Char(' ') + QString::number(entier, 'f', 0) + QLatin1Char(' ') + QLatin1String(u.Pluriel);
    }
    return texte;
}

TErreurChaineEnDureePtr TFormateurDureePourDebogage::TryChaineEnDuree(const QString& AChaine,
                                                                      TypeDuree& ADuree) const
{
    if (AChaine == QLatin1String("NAN")) {
        ADuree = TypeDuree::NaN();
        return nullptr;
    }
    // The infinities contain a blank, so they must be matched before the text is cut at its first
    // blank, which would leave only the sign.
    if (AChaine == QLatin1String("+ infini")) {
        ADuree.FValeur = std::numeric_limits<double>::infinity();
        return nullptr;
    }
    if (AChaine == QLatin1String("- infini")) {
        ADuree.FValeur = -std::numeric_limits<double>::infinity();
        return nullptr;
    }
    // Only the number before the first blank is read; the breakdown after it is ignored. "1.5 soit
    // 1 jour 12 heures" gives 1.5 days.
    const qsizetype espace = AChaine.indexOf(QLatin1Char(' '));
    double jours;
    if (!TryStrToFloat(espace < 0 ? AChaine : AChaine.left(espace), jours, FormatSettingsInvariant())) {
        ADuree = TypeDuree::NaN();
        return ErreurChaineEnDuree(AChaine);
    }
    ADuree.FValeur = jours;
    return nullptr;
}

// The meta-classes of the classes of FormateurDuree.h, made here once.
ORV_META_CLASSE_DEFINIE(TErreurChaineEnDuree, TErreur)

} // namespace orv
