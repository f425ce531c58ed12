#pragma once
// Test helper: what libical finds wrong in a calendar text. The text is parsed, checked against
// the rules of its METHOD, and every error libical notes (X-LIC-ERROR) is answered, with the
// length and ending rules of the content lines. The one iTIP rule a published timetable does not
// follow is left out: a scheduling message names its organizer, a published calendar has none
// to name.
//
//   EXPECT_EQ(test::ErreursIcal(texte), QStringList());

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <libical/ical.h>

namespace orv::test {

inline void AjouterErreursIcal(icalcomponent* AComposant, QStringList& AErreurs)
{
    for (icalproperty* p = icalcomponent_get_first_property(AComposant, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(AComposant, ICAL_XLICERROR_PROPERTY)) {
        const QString texte = QString::fromUtf8(icalproperty_get_xlicerror(p));
        if (!texte.startsWith(QStringLiteral("Failed iTIP restrictions for ORGANIZER property")))
            AErreurs << texte;
    }
    for (icalcomponent* c = icalcomponent_get_first_component(AComposant, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(AComposant, ICAL_ANY_COMPONENT))
        AjouterErreursIcal(c, AErreurs);
}

inline QStringList ErreursIcal(const QByteArray& ATexte)
{
    QStringList erreurs;
    if (!ATexte.endsWith("\r\n"))
        erreurs << QStringLiteral("le texte ne finit pas par CR LF");
    const QList<QByteArray> lignes = ATexte.split('\n');
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i) {
        const QByteArray& l = lignes.at(i);
        if (!l.endsWith('\r'))
            erreurs << QStringLiteral("ligne %1 sans CR").arg(i + 1);
        if (l.size() - 1 > 75)
            erreurs << QStringLiteral("ligne %1 de %2 octets").arg(i + 1).arg(l.size() - 1);
    }
    icalcomponent* calendrier = icalparser_parse_string(ATexte.constData());
    if (!calendrier)
        return erreurs << QStringLiteral("illisible");
    if (icalcomponent_isa(calendrier) != ICAL_VCALENDAR_COMPONENT)
        erreurs << QStringLiteral("pas un VCALENDAR");
    icalrestriction_check(calendrier);
    AjouterErreursIcal(calendrier, erreurs);
    icalcomponent_free(calendrier);
    return erreurs;
}

} // namespace orv::test
