#pragma once
// The text of an iCalendar file: TEXT values escaped (backslash, semicolon, comma, line
// breaks), content lines folded so that none passes 75 octets of UTF-8 (a continuation begins
// with one blank and never cuts a character), every line ended by CR LF, the last included, and
// the forms of dates and times.
//
//   TLignesIcal l;
//   l.Ajouter("SUMMARY;LANGUAGE=fr:" + EchapperTexteIcal(u"Maths, TD; groupe 1"));
//   QByteArray octets = l.EnUtf8();   // "SUMMARY;LANGUAGE=fr:Maths\, TD\; groupe 1\r\n"

#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDateTime;

namespace orv {

inline constexpr int LongueurMaxLigneIcal = 75;

// A TEXT value: "\" "," ";" escaped with a backslash, a line break (CR LF, CR or LF) written "\n".
QString EchapperTexteIcal(const QString& ATexte);
// One content line, folded: at most 75 octets a line, continuations starting with a blank;
// each line ended by CR LF.
QByteArray PlierLigneIcal(const QString& ALigne);

// "yyyymmdd".
QString DateIcal(TDateTime ADate);
// "yyyymmddThhmmss", a floating local time.
QString DateHeureIcal(TDateTime ADateHeure);
// "yyyymmddThhmmssZ", a time already in UTC.
QString DateHeureUtcIcal(TDateTime ADateHeureUtc);
// "yyyymmddThhmmssZ" of an instant.
QString DateHeureUtcIcal(const QDateTime& AInstant);

// The lines of one calendar being built.
class TLignesIcal
{
public:
    void Ajouter(const QString& ALigne) { FLignes.append(ALigne); }
    const QStringList& Lignes() const { return FLignes; }
    // Every line folded and ended by CR LF.
    QByteArray EnUtf8() const;

private:
    QStringList FLignes;
};

} // namespace orv

namespace orv {

// An hour label of the base as minutes since midnight: hours of one or two digits, then "h",
// "H" or ":" and minutes of two digits, or nothing ("8h30", "08h00", "8h", "8:30"). False for
// anything else, or a time outside the day.
bool LireLibelleHeureIcal(const QString& ALibelle, int32_t& AMinutes);

} // namespace orv
