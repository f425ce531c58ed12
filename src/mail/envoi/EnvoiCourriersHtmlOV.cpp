#include "mail/envoi/EnvoiCourriersHtmlOV.h"

#include "core/objet/InformationApplication.h"

#include <QCoreApplication>

namespace orv {

TEnvoiCourriersHtmlOV::TEnvoiCourriersHtmlOV(IDemandeParametresSmtp& ADemande)
    : TEnvoiCourriersHtml(NomApplication(), NomProduitEtVersion(), ADemande)
{
}

QString TEnvoiCourriersHtmlOV::NomApplication()
{
    if (IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV())
        return info->GetNomApplication();
    return QCoreApplication::applicationName();
}

QString TEnvoiCourriersHtmlOV::NomProduitEtVersion()
{
    IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV();
    const QString version = info ? info->GetVersion().EnChaine(false, 4, QString())
                                 : QCoreApplication::applicationVersion();
    return version.isEmpty() ? NomApplication() : NomApplication() + QStringLiteral(" Version ") + version;
}

} // namespace orv
