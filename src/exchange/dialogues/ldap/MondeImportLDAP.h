#pragma once
// IMondeImportLDAP: what the directory import dialogs are handed beside the import dialog's world:
// the simple waiting window shown while the directory answers, the pop-up multiple selection of
// the object classes, and the format remembered between sessions under the dialog's own name
// ("Format Import LDAP", "Format Import Utilisateur").
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/import/MondeImport.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace orv {

class IMondeImportLDAP : public IMondeImport
{
public:
    // Runs the action once while a waiting window shows the text; hidden also when it raises.
    virtual void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) = 0;
    // The classes chosen among AClasses (APreselection checked first), in the list's order; empty
    // when cancelled.
    virtual QStringList ChoisirClasses(const QString& ATitre, const QStringList& AClasses,
                                       const QStringList& APreselection) = 0;
    virtual QString FormatMemoriseSous(const QString& ACle) const = 0;
    virtual void MemoriserFormatSous(const QString& ACle, const QString& AChemin) = 0;
};

} // namespace orv
