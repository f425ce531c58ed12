#pragma once
// TDefFormImpression: one entry of the print catalogue. The print dialog of a display key (its
// class name in the registry of print dialogs; empty for an entry that only reserves its key),
// the key its settings are saved under, the identifiers of the display key in registration
// order, and the list kind whose printed columns it prints (a TypeEnumereListe ordinal, -1 when
// it prints no catalogued columns).

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

struct TDefFormImpression
{
    QString ClasseFiche;
    QString ClePropriete;
    QStringList IDs;
    int32_t OrdEnumereListe = -1;

    // Whether one identifier is exactly AId (case counts).
    bool EstDansIDs(const QString& AId) const { return IDs.contains(AId, Qt::CaseSensitive); }
};

} // namespace orv
