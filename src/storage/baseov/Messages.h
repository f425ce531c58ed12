#pragma once
// Messages of the stored timetable base.

#include <QString>

namespace orv::stockagebaseov {

// %s: the version of the base.
inline const QString MsgVersionNonLisible = QStringLiteral(
    "Cette base (version %s) ne peut pas être lue : enregistrez-la d'abord avec une version 8.0 du logiciel.");
inline const QString MsgBaseXiNonOV = QStringLiteral("La base attachée n'est pas une base d'emploi du temps.");

// The event journal's entry for an automatic save that could not be written (%s: the copy).
inline const QString MsgSourceJournal = QStringLiteral("Base");
inline const QString MsgPrioriteAnomalie = QStringLiteral("Anomalie");
inline const QString MsgCopieAutomatiqueImpossible =
    QStringLiteral("La sauvegarde automatique %s n'a pas pu être écrite : la précédente est conservée");

// The copy kept as it is after an opening that dropped the end of the journal (%s: the copy,
// then the base).
inline const QString MsgCopieAutomatiqueGardee =
    QStringLiteral("La sauvegarde automatique %s n'est pas remplacée pendant cette session");
inline const QString MsgDetailCopieAutomatiqueGardee =
    QStringLiteral("L'ouverture de %s a écarté la fin illisible de son journal : la copie précédente peut contenir "
                   "les modifications écartées.");

} // namespace orv::stockagebaseov
