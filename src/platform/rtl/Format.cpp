#include "platform/rtl/Format.h"

#include "platform/rtl/Exception.h"

#include <cstdint>

namespace orv {

namespace {

[[noreturn]] void FormatIncorrect(const QString& specificateur)
{
    throw EConvertError(QStringLiteral("Le format '%1' est incorrect ou incompatible avec l'argument").arg(specificateur));
}

[[noreturn]] void ArgumentManquant(const QString& specificateur)
{
    throw EConvertError(QStringLiteral("Aucun argument pour le format '%1'").arg(specificateur));
}

QString AvecMinimumChiffres(QString chiffres, int minimum)
{
    if (chiffres.size() < minimum)
        chiffres = QString(minimum - chiffres.size(), QLatin1Char('0')) + chiffres;
    return chiffres;
}

class TAnalyseur
{
public:
    TAnalyseur(const QString& format, const TVarRec* arguments, int nombre, const TFormatSettings& reglages)
        : FFormat(format), FArguments(arguments), FNombre(nombre), FReglages(reglages)
    {
    }

    QString Executer()
    {
        QString resultat;
        const int n = static_cast<int>(FFormat.size());
        int i = 0;
        while (i < n) {
            const QChar c = FFormat[i];
            if (c != QLatin1Char('%')) {
                resultat += c;
                ++i;
                continue;
            }
            if (i + 1 < n && FFormat[i + 1] == QLatin1Char('%')) {
                resultat += QLatin1Char('%');
                i += 2;
                continue;
            }
            resultat += Specificateur(i);
        }
        return resultat;
    }

private:
    const QString& FFormat;
    const TVarRec* FArguments;
    int FNombre;
    const TFormatSettings& FReglages;
    int FProchain = 0;

    const TVarRec& Argument(const QString& specificateur)
    {
        if (FProchain < 0 || FProchain >= FNombre)
            ArgumentManquant(specificateur);
        return FArguments[FProchain++];
    }

    static constexpr int64_t LimiteNombre = 1000000;

    // A number written in the format, or "*" taking an integer argument; -1 when absent.
    int Nombre(int& i, int debut)
    {
        const int n = static_cast<int>(FFormat.size());
        if (i < n && FFormat[i] == QLatin1Char('*')) {
            ++i;
            const TVarRec& a = Argument(FFormat.mid(debut, i - debut));
            // Held to the bound of a written number: a width taken from the data must neither
            // wrap when narrowed nor make the text grow without limit.
            if (!a.EstEntier() || a.Entier() > LimiteNombre || a.Entier() < -LimiteNombre)
                FormatIncorrect(FFormat.mid(debut, i - debut));
            return static_cast<int>(a.Entier());
        }
        if (i >= n || !FFormat[i].isDigit() || FFormat[i].unicode() > 127)
            return -1;
        int64_t v = 0;
        while (i < n && FFormat[i].isDigit() && FFormat[i].unicode() <= 127) {
            v = v * 10 + (FFormat[i].unicode() - u'0');
            if (v > LimiteNombre)
                FormatIncorrect(FFormat.mid(debut, i + 1 - debut));
            ++i;
        }
        return static_cast<int>(v);
    }

    QString Specificateur(int& i)
    {
        const int debut = i;
        const int n = static_cast<int>(FFormat.size());
        ++i; // '%'
        bool gauche = false;
        int largeur = -1;
        int precision = -1;
        if (i < n && FFormat[i] == QLatin1Char('-')) {
            gauche = true;
            ++i;
        }
        largeur = Nombre(i, debut);
        if (!gauche && i < n && FFormat[i] == QLatin1Char(':')) {
            ++i;
            FProchain = largeur < 0 ? 0 : largeur;
            largeur = -1;
            if (i < n && FFormat[i] == QLatin1Char('-')) {
                gauche = true;
                ++i;
            }
            largeur = Nombre(i, debut);
        }
        if (i < n && FFormat[i] == QLatin1Char('.')) {
            ++i;
            precision = Nombre(i, debut);
            if (precision < 0)
                precision = 0;
        }
        if (i >= n)
            FormatIncorrect(FFormat.mid(debut));
        const QChar type = FFormat[i].toLower();
        ++i;
        const QString specificateur = FFormat.mid(debut, i - debut);
        const TVarRec& a = Argument(specificateur);
        QString texte = Convertir(type, precision, a, specificateur);
        if (largeur > texte.size()) {
            const QString blancs(largeur - texte.size(), QLatin1Char(' '));
            texte = gauche ? texte + blancs : blancs + texte;
        }
        return texte;
    }

    long double Flottant(const TVarRec& a, const QString& specificateur)
    {
        if (a.Kind() == TVarRec::TKind::Flottant)
            return a.Flottant();
        if (a.EstEntier())
            return a.EstSigne() ? static_cast<long double>(a.Entier()) : static_cast<long double>(a.Cardinal());
        FormatIncorrect(specificateur);
    }

    QString Convertir(QChar type, int precision, const TVarRec& a, const QString& specificateur)
    {
        using K = TVarRec::TKind;
        switch (type.unicode()) {
        case u'd': {
            if (!a.EstEntier())
                FormatIncorrect(specificateur);
            const bool negatif = a.EstSigne() && a.Entier() < 0;
            const uint64_t magnitude = !a.EstSigne() ? a.Cardinal()
                                       : negatif     ? 0 - static_cast<uint64_t>(a.Entier())
                                                     : static_cast<uint64_t>(a.Entier());
            const QString chiffres = AvecMinimumChiffres(QString::number(magnitude), precision);
            return negatif ? QLatin1Char('-') + chiffres : chiffres;
        }
        case u'u':
        case u'x': {
            if (!a.EstEntier())
                FormatIncorrect(specificateur);
            uint64_t bits = a.Cardinal();
            if (a.Kind() == K::Entier32)
                bits = static_cast<uint32_t>(a.Entier());
            const QString chiffres = type == u'u' ? QString::number(bits) : QString::number(bits, 16).toUpper();
            return AvecMinimumChiffres(chiffres, precision);
        }
        case u'e':
            return FloatToStrF(Flottant(a, specificateur), TFloatFormat::ffExponent, precision < 0 ? 15 : precision, 3, FReglages);
        case u'f':
            return FloatToStrF(Flottant(a, specificateur), TFloatFormat::ffFixed, 18, precision < 0 ? 2 : precision, FReglages);
        case u'g':
            return FloatToStrF(Flottant(a, specificateur), TFloatFormat::ffGeneral, precision < 0 ? 15 : precision, 0, FReglages);
        case u'n':
            return FloatToStrF(Flottant(a, specificateur), TFloatFormat::ffNumber, 18, precision < 0 ? 2 : precision, FReglages);
        case u'm':
            return FloatToStrF(Flottant(a, specificateur), TFloatFormat::ffCurrency, 18,
                               precision < 0 ? FReglages.CurrencyDecimals : precision, FReglages);
        case u's': {
            QString s;
            switch (a.Kind()) {
            case K::Chaine: s = a.Chaine(); break;
            case K::Caractere: s = QString(a.Caractere()); break;
            case K::Booleen: s = a.Entier() ? QStringLiteral("True") : QStringLiteral("False"); break;
            default: FormatIncorrect(specificateur);
            }
            if (precision >= 0 && precision < s.size())
                s.truncate(precision);
            return s;
        }
        case u'p': {
            if (a.Kind() != K::Pointeur)
                FormatIncorrect(specificateur);
            return AvecMinimumChiffres(
                QString::number(static_cast<qulonglong>(reinterpret_cast<uintptr_t>(a.Pointeur())), 16).toUpper(),
                static_cast<int>(sizeof(void*) * 2));
        }
        default:
            FormatIncorrect(specificateur);
        }
    }
};

} // namespace

QString Format(const QString& format, const TVarRec* arguments, int nombre, const TFormatSettings& reglages)
{
    return TAnalyseur(format, arguments, nombre, reglages).Executer();
}

QString Format(const QString& format, std::initializer_list<TVarRec> arguments, const TFormatSettings& reglages)
{
    return Format(format, arguments.begin(), static_cast<int>(arguments.size()), reglages);
}

} // namespace orv
