#pragma once
// TCustomTime: times of day and durations counted in whole minutes, in centi-hours (a hundred to
// the hour: 1h30 is 90 minutes or 150 centi-hours) or in seconds, their texts (8h30, 1,50,
// 12 345h07) and their reading, and the checking of the five-character time fields.
// Every conversion works on the absolute value and gives the sign back to the result.
// Never instantiated; the only state is the unit's two settings below.

#include "platform/rtl/DateTime.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace orv {



class TCustomTime
{
public:
    TCustomTime() = delete;

    enum class TypeFormatHeure : uint8_t { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

    // The unit's settings: the hour character written between hours and minutes ("h"), and the
    // separator between whole hours and centi-hours (the decimal separator of the program's
    // number settings, ","). Set once at start-up.
    static void DefinirReglages(QChar ACaractereHeure, QChar ASeparateurCentiemes);
    static QChar CaractereHeure();
    static QChar SeparateurCentiemes();
    // Units offered to the rest of the program for writing minutes and seconds.
    static QString TexteMinutes() { return QStringLiteral("mn"); }
    static QChar CaractereSecondes() { return QLatin1Char('s'); }
    // "." when the hour character is "h", "h" otherwise: the separator other habits write.
    static QChar SeparateurHeureEtranger();

    static int32_t MinuteToCentihour(int32_t AMinutes);
    static int32_t CentihourToMinute(int32_t ACentihours);
    static double MinuteToHour(int32_t AMinutes);
    // 90 is 1h30, -61 is -1h01.
    static QString MinuteToString(int32_t AMinutes);
    // 150 is 1,50 (minimised 1,5); 100 is 1,00 (minimised 1).
    static QString CentihourToString(int32_t ACentihours, bool Minimiser = false);
    // Reads 8h30, 1h75 (135), -1h30, 45, h45, 1.30; raises EConvertError for a part that is not
    // an integer.
    static int32_t StringToMinute(const QString& AChaine);
    // Reads 1,50 or 1,5 (150), 1,05 (105); raises EConvertError likewise.
    static int32_t StringToCentihour(const QString& AChaine);

    // Text of a time in centi-hours: 850 is 8h30, or 8,50 with EnCentiemes; Format false writes
    // no separator; CarSepar replaces the hour character when given.
    static QString HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format,
                                 const QString& CarSepar = QString());
    static QString DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme);
    // A duration counted in thousandths of a place of a grid with PlacesHeure places an hour.
    static QString DureePlaceEnChaine(bool EnHeure, uint32_t PlacesHeure, int32_t NbPlaces);
    // A duration in seconds: hours (grouped by three with AvecSepMilliers), then the hour text
    // and minutes, or the centi-hour separator and centi-hours with EnCentiemes.
    static void TempsEnChaine(int64_t ASecondes, const QString& Remplissage, bool EnCentiemes, bool AvecMn,
                              QString& Chaine, const QString& CaracHeure = QString(),
                              bool AvecSepMilliers = false);
    static QString FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, const QString& ASeparateur,
                                 const QString& AStrFormatH = QString(), const QString& AStrFormatM = QString(),
                                 const QString& AStrFormatS = QString());
    // Writes a number against a digit mask read from its end: "0" a digit or 0, "#" a digit or
    // a space, anything else copied; digits left over go in front.
    static QString AppliquerMasque(uint64_t ANombre, const QString& AMasque);

    // Checks and completes a five-character time field "hh?mm" (? the hour sign); true when it
    // is a valid time, AChaine then holding the completed text (" 2h05" for "2 h 5").
    static bool ValideTime(QString& AChaine, QChar AAbreviationHeure);
    static bool ValideTime(QString& AChaine);
    // True, and the text emptied, when the four digit places of a time field are spaces.
    static bool EmptyTime(QString& Chaine);

    // The time of day of hours and minutes as a day fraction; 1.0 (a whole day) from 24 hours.
    static TDateTime EncoderHeures(uint16_t AHeures, uint16_t AMinutes);
    static TDateTime MinutesEnDateTime(int32_t AMinutes);
    static int32_t DateTimeEnMinutes(const TDateTime& ADateTime);
    // Whole minutes between two date-times.
    static int32_t DifferenceDateTime(const TDateTime& D1, const TDateTime& D2);
    // Whole milliseconds between two date-times.
    static int64_t DifferenceDateTimeMS(const TDateTime& D1, const TDateTime& D2);
};

} // namespace orv
