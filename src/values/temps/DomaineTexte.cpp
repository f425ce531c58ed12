// The bracketed texts of week sets: [1..5,7], in plain or calendar week numbers.

#include "values/temps/Domaine.h"
#include "values/temps/MethodesCalendrier.h"
#include "values/temps/MethodesDomaine.h"
#include "values/temps/Messages.h"

#include <QDate>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

namespace {

// Runs of consecutive weeks, each written as its number or as first..last, only the ends of a
// run being converted by ANombre.
QString EcrireIntervalles(uint64_t ASemaines, const std::function<QString(uint32_t)>& ANombre)
{
    QString texte;
    uint64_t v = ASemaines & TypeDomaine::Masque;
    while (v) {
        const uint32_t debut = uint32_t(std::countr_zero(v));
        const uint32_t fin = debut + uint32_t(std::countr_one(v >> debut)) - 1;
        if (!texte.isEmpty())
            texte += QLatin1Char(',');
        if (fin > debut)
            texte += ANombre(debut) + QLatin1String("..");
        texte += ANombre(fin);
        v &= ~TypeDomaine::BitsIntervalle(debut, fin);
    }
    return QLatin1Char('[') + texte + QLatin1Char(']');
}

// A week number 1..52 of a bracketed text: decimal digits, leading blanks allowed.
std::optional<uint32_t> LireSemaine(const QString& APartie)
{
    qsizetype i = 0;
    while (i < APartie.size() && APartie[i] == QLatin1Char(' '))
        ++i;
    if (i == APartie.size())
        return std::nullopt;
    uint32_t n = 0;
    for (; i < APartie.size(); ++i) {
        const QChar c = APartie[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = std::min<uint32_t>(n * 10 + uint32_t(c.unicode() - '0'), 1000);
    }
    if (n < 1 || n > TypeDomaine::NombreSemainesAnnee)
        return std::nullopt;
    return n;
}

// A number of the lenient reader: trimmed decimal integer from 1 to 53 (calendar weeks go to
// 53). Anything else, 0 and out-of-range numbers included, is a reading error.
std::optional<uint32_t> LireNumero(const QString& APartie)
{
    const QString t = APartie.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok, 10);
    if (!ok || n < 1 || n > 53)
        return std::nullopt;
    return uint32_t(n);
}

} // namespace

QString TypeDomaine::EnChaine() const
{
    return EcrireIntervalles(FValeur, [](uint32_t n) { return QString::number(n); });
}

bool TypeDomaine::DepuisChaine(const QString& AChaine)
{
    FValeur = 0;
    if (AChaine.size() < 2 || !AChaine.startsWith(QLatin1Char('[')) || !AChaine.endsWith(QLatin1Char(']')))
        return false;
    const QString contenu = AChaine.mid(1, AChaine.size() - 2);
    if (contenu.isEmpty())
        return true;
    for (const QString& element : contenu.split(QLatin1Char(','))) {
        const qsizetype points = element.indexOf(QLatin1String(".."));
        if (points >= 0) {
            const auto debut = LireSemaine(element.left(points));
            const auto fin = LireSemaine(element.mid(points + 2));
            if (!debut || !fin)
                return false;
            AjouterIntervalle(*debut, *fin);
        } else {
            const auto semaine = LireSemaine(element);
            if (!semaine)
                return false;
            Ajouter(*semaine);
        }
    }
    return true;
}

QString TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, const TDateTime& APremiereDate)
{
    return EcrireIntervalles(ADomaine.FValeur, [&](uint32_t n) {
        return TMethodesCalendrier::NumeroSemaineEnChaine(n, APremiereDate, ACalendaire);
    });
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(const QString& AValeur, bool ACalendaire,
                                                    const TDateTime& APremiereDate)
{
    const QString texte = AValeur.trimmed();
    const qsizetype fermant = texte.indexOf(QLatin1Char(']'));
    if (!texte.startsWith(QLatin1Char('[')) || fermant != texte.size() - 1)
        return DomaineVide;

    // Cut into numbers; a "." (one or two) joins the number before it to the next one.
    QString reste = texte.mid(1, fermant - 1);
    std::vector<uint32_t> numeros;
    std::optional<uint32_t> ouvert;
    auto lister = [&](uint32_t a, uint32_t b) {
        // Upward from a to b, passing from 53 back to 1: [50..2] is 50..53, 1, 2. Both ends lie
        // in 1..53, so the counting always reaches b.
        for (uint32_t n = a;; n = n == 53 ? 1 : n + 1) {
            numeros.push_back(n);
            if (n == b)
                break;
        }
    };
    while (!reste.isEmpty()) {
        const qsizetype point = reste.indexOf(QLatin1Char('.'));
        const qsizetype virgule = reste.indexOf(QLatin1Char(','));
        if (point >= 0 && (virgule < 0 || virgule > point)) {
            const QString partie = reste.left(point);
            reste = reste.mid(point + 1);
            if (partie.trimmed().isEmpty())
                continue;
            const auto n = LireNumero(partie);
            if (!n)
                return DomaineVide;
            if (!ouvert) {
                ouvert = n;
            } else {
                lister(*ouvert, *n);
                ouvert.reset();
            }
        } else {
            QString partie;
            if (virgule >= 0) {
                partie = reste.left(virgule);
                reste = reste.mid(virgule + 1);
            } else {
                partie = reste;
                reste.clear();
            }
            const auto n = LireNumero(partie);
            if (!n)
                return DomaineVide;
            if (ouvert) {
                lister(*ouvert, *n);
                ouvert.reset();
            } else {
                numeros.push_back(*n);
            }
        }
    }
    // A range left open at the end, as in [5..], lists nothing more.

    TypeDomaine resultat;
    if (!ACalendaire) {
        for (uint32_t n : numeros)
            resultat.Ajouter(n);
        return resultat;
    }
    // Calendar weeks: the Monday of ISO week c, in the week-year of the first day when c is not
    // before its week, else in the following one.
    int anneePremiere = 0;
    const int64_t premiers = TMethodesCalendrier::JoursEntiers(APremiereDate);
    const QDate premiere = JourEnQDate(premiers);
    const int semainePremiere = premiere.weekNumber(&anneePremiere);
    for (uint32_t c : numeros) {
        const int annee = int(c) >= semainePremiere ? anneePremiere : anneePremiere + 1;
        const QDate quatreJanvier(annee, 1, 4);
        const QDate lundi = quatreJanvier.addDays(-(quatreJanvier.dayOfWeek() - 1) + 7 * (int64_t(c) - 1));
        int anneeLundi = 0;
        if (lundi.weekNumber(&anneeLundi) != int(c) || anneeLundi != annee)
            continue; // no week 53 that year
        const TDateTime date(double(QDateEnJour(lundi)));
        resultat.FValeur |= CreerDepuisDates(date, date, APremiereDate).Masquee();
    }
    return resultat;
}

QString TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, const TDateTime& APremiereDate,
                                              bool AAvecSemainesCalendaires)
{
    const uint32_t premiere = ADomaine.PremiereSemaine();
    const uint32_t derniere = ADomaine.DerniereSemaine();
    QString texte = QString::fromUtf8(RS_Semaine) + QLatin1Char(' ') +
                    TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
    if (derniere != premiere)
        texte += QStringLiteral(" - ") +
                 TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
    return texte;
}

} // namespace orv
