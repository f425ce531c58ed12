/*
 * Shows the attached-document dialog for given programme contents, and finds the contents of a
 * course occurrence by asking for each of its teachers in turn, so that the second result can feed
 * the first.
 */
#include "app/mondes/programmes/DocumentsJointsProgramme.h"

#include "business/documents/ServicesDocuments.h"
#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/SeancesCours.h"
#include "screens/documents/FicheSelectionDocumentJoint.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace orv {

void AfficherDocumentsJointsProgramme(TBaseXiOV& ABase, uint32_t AProfesseurCreation,
                                      std::vector<uint32_t> AContenus, bool AToujours)
{
    TContexteDocumentsJoints contexte = ContexteDocumentsJointsParDefaut(ABase);
    TBaseXiOV* base = &ABase;
    contexte.Base = base;
    // The service is looked up from the base's proxies at each request; the captured pointer has
    // to stay valid while the modal dialog runs.
    contexte.Service = [base] { return DonnerServiceDocumentJoint(base->ListeProxies()); };
    contexte.Ouvrir = [](const QUrl& AUrl) { return QDesktopServices::openUrl(AUrl); };
    TFicheSelectionDocumentJoint fiche(std::move(contexte), QApplication::activeWindow());
    fiche.FNumeroProfesseurPourCreation = AProfesseurCreation;
    fiche.FTabNumeroProgrammeContenu = std::move(AContenus);
    // The refresh stands first in the test so that the list is filled even when AToujours alone
    // would open the dialog.
    if (fiche.ActualiserListeDocumentJoint() || AToujours)
        (void)fiche.Executer();
}

std::vector<uint32_t> ContenusSeance(TBaseXiOV& ABase, uint32_t ACours, uint32_t ASemaine)
{
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    std::vector<uint32_t> contenus;
    // A teacher answered 0 has no content and is left out, so the result may be shorter than the
    // teacher list.
    for (uint32_t professeur :
         TCours::ListeRessourcesDeCoursNumeroPourAffichage(ABase, ACours, {TypeGenreRessource::Professeur}, semaine,
                                                           true))
        if (const uint32_t contenu = ContenuProgrammeDeLaSeance(ABase, ACours, ASemaine, professeur); contenu != 0)
            contenus.push_back(contenu);
    return contenus;
}

} // namespace orv
