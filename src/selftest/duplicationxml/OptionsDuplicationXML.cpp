/*
 * Keeps one options record for the whole process and ties its folder to a key of the option file,
 * so that loading replaces the record with defaults before the file's value is applied.
 */
#include "selftest/duplicationxml/OptionsDuplicationXML.h"

#include <QDir>
#include <QStandardPaths>

namespace orv {

TypeOptionsDuplicationXML& OptionsDuplicationXML()
{
    static TypeOptionsDuplicationXML options;
    return options;
}

QString DossierBasesTestParDefaut()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("BasesTest"));
}

TOptionsWrapperDuplicationXML::TOptionsWrapperDuplicationXML()
{
    FNomOptions = QStringLiteral("Options Duplication XML");
}

void TOptionsWrapperDuplicationXML::BindOptions(TypeModeLiaison AMode)
{
    // A separate untouched record supplies the default, which therefore does not follow changes
    // made to the live one.
    static const TypeOptionsDuplicationXML d;
    TypeOptionsDuplicationXML& o = OptionsDuplicationXML();
    Bind(QStringLiteral("DossierBasesTest"), o.DossierBasesTest, d.DossierBasesTest,
         QStringLiteral("dossier des bases de test XML (vide : BasesTest dans les documents)"), AMode);
}

void ChargerOptionsDuplicationXML(bool ATestsAutomatiques)
{
    OptionsDuplicationXML() = TypeOptionsDuplicationXML();
    if (!ATestsAutomatiques)
        TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDuplicationXML>();
}

} // namespace orv
