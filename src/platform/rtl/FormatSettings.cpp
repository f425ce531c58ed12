#include "platform/rtl/FormatSettings.h"

namespace orv {

namespace {

TFormatSettings ConstruireFrancais()
{
    TFormatSettings s;
    s.ShortMonthNames = {QStringLiteral("janv."), QStringLiteral("févr."), QStringLiteral("mars"),
                         QStringLiteral("avr."),  QStringLiteral("mai"),   QStringLiteral("juin"),
                         QStringLiteral("juil."), QStringLiteral("août"),  QStringLiteral("sept."),
                         QStringLiteral("oct."),  QStringLiteral("nov."),  QStringLiteral("déc.")};
    s.LongMonthNames = {QStringLiteral("janvier"), QStringLiteral("février"),  QStringLiteral("mars"),
                        QStringLiteral("avril"),   QStringLiteral("mai"),      QStringLiteral("juin"),
                        QStringLiteral("juillet"), QStringLiteral("août"),     QStringLiteral("septembre"),
                        QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre")};
    s.ShortDayNames = {QStringLiteral("dim."), QStringLiteral("lun."), QStringLiteral("mar."),
                       QStringLiteral("mer."), QStringLiteral("jeu."), QStringLiteral("ven."),
                       QStringLiteral("sam.")};
    s.LongDayNames = {QStringLiteral("dimanche"), QStringLiteral("lundi"),    QStringLiteral("mardi"),
                      QStringLiteral("mercredi"), QStringLiteral("jeudi"),    QStringLiteral("vendredi"),
                      QStringLiteral("samedi")};
    return s;
}

TFormatSettings ConstruireInvariant()
{
    TFormatSettings s = ConstruireFrancais();
    s.DecimalSeparator = QLatin1Char('.');
    s.ThousandSeparator = QChar();
    s.DateSeparator = QLatin1Char('-');
    s.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    s.LongDateFormat = QStringLiteral("yyyy/mm/dd");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    return s;
}

} // namespace

const TFormatSettings& FormatSettingsFrancais()
{
    static const TFormatSettings s = ConstruireFrancais();
    return s;
}

const TFormatSettings& FormatSettingsInvariant()
{
    static const TFormatSettings s = ConstruireInvariant();
    return s;
}

} // namespace orv
