#pragma once
// For the program tests of the archive of sent letters: the archive list the composition shows
// under the main window once the display at that address is chosen, as a click on its button
// does (null while the display shows its placeholder).
//
//   TFicheListeLettresEnvoyees* liste =
//       test::ArchiveLettresMontree(programme, QStringLiteral("COURRIERSSMS.ETUDIANTS.ARCHIVELETTRETYPE"));

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "screens/messagerie/archives/FicheListeLettresEnvoyees.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

namespace orv::test {

inline TFicheListeLettresEnvoyees* ArchiveLettresMontree(TProgrammeSurBaseEssai& AProgramme, const QString& AAdresse)
{
    TEcranPrincipalRiredivod* principal = AProgramme.Application ? AProgramme.Application->EcranPrincipal() : nullptr;
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!principal || !moteur)
        return nullptr;
    principal->resize(1280, 1024);
    principal->show();
    (void)moteur->PermuterSurAdresse(AAdresse, true);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (QWidget* enfant : principal->findChildren<QWidget*>())
        if (auto* liste = dynamic_cast<TFicheListeLettresEnvoyees*>(enfant))
            return liste;
    return nullptr;
}

} // namespace orv::test
