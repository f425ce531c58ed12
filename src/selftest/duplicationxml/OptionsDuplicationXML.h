#pragma once
// The setting of the window "Duplication/XML": the folder its file dialogs open on for test
// bases, one process-wide record bound to the option file "Options Duplication XML.xml" and
// editable in "Options dynamiques". Empty means the default, "BasesTest" under the user's
// documents.
//
//   ChargerOptionsDuplicationXML(TCmdLine::Present(QStringLiteral("TestsAutomatiques")));
//   const QString dossier = OptionsDuplicationXML().DossierBasesTest;
//
// Threads: the user-interface thread only.

#include "runtime/options/OptionsWrapper.h"

#include <QString>

namespace orv {

struct TypeOptionsDuplicationXML
{
    QString DossierBasesTest;

    bool operator==(const TypeOptionsDuplicationXML&) const = default;
};

// The process-wide record.
TypeOptionsDuplicationXML& OptionsDuplicationXML();
// "BasesTest" under the user's documents.
QString DossierBasesTestParDefaut();

class TOptionsWrapperDuplicationXML : public TOptionsWrapper
{
public:
    TOptionsWrapperDuplicationXML();
    QString ClassName() const override { return QStringLiteral("TOptionsWrapperDuplicationXML"); }

protected:
    void BindOptions(TypeModeLiaison AMode) override;
};

// The record back to its default, then the option file's value, except in a run of automatic
// tests (a developer's file left beside the program must not change what they read).
void ChargerOptionsDuplicationXML(bool ATestsAutomatiques);

} // namespace orv
