/*
 * Brings up the course list, gives one course an exportable status, holds a long click on its
 * status icon and compares the weeks the box shows with the course's own. The preparations build
 * on one another: the display gives the list, the list gives the course, and the click needs the
 * status column. One that fails returns at once with its message, while failures seen from the
 * click on are gathered in the result.
 */
#include "EtapeDetailExportLumerel.h"
#include "VisiteModale.h"

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/testing/DetailExportListeCoursEssai.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/MoteurAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include <QApplication>

namespace orv {

namespace {

const QString KEtape = QStringLiteral("Détail de l'export LUMEREL");

} // namespace

TBilanDetailExportLumerel VisiterDetailExportLumerel(TEcranPrincipalRiredivod& AEcran, const QString& ADossierPhoto)
{
    TBilanDetailExportLumerel bilan;
    auto* application = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!application || !application->OperationsCours() || !base) {
        bilan.Echecs << KEtape + QStringLiteral(" : pas de base ouverte");
        return bilan;
    }
    const QString adresse = QString::fromLatin1(KAdresseDetailExportLumerel);
    IMoteurAffichage& moteur = AEcran.Moteur();
    (void)moteur.PermuterSurAdresse(adresse, false);
    // The switch's pending events are run before the composition is read, so that the list found
    // below belongs to the new display.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    TSXCompositionAffichage* composition = moteur.GetCompositionAffichage();
    // No composition and a primary list of another type both give null here, and are reported
    // alike.
    auto* liste = composition ? dynamic_cast<TFicheListeCours2*>(composition->ListePrimaire()) : nullptr;
    if (liste == nullptr || liste->TableAffichage() == nullptr) {
        bilan.Echecs << KEtape + QStringLiteral(" : %1 ne montre pas la liste des cours").arg(adresse);
        return bilan;
    }
    const uint32_t cours = test::CoursExportableDeTete(*base, *liste->TableAffichage());
    if (cours == 0) {
        bilan.Echecs << KEtape + QStringLiteral(" : aucun cours placé avec enseignant et étudiants en tête de liste");
        return bilan;
    }
    test::SelectionnerLigneListeEssai(*liste->Liste(), liste->TableAffichage()->RangDuNumero(cours));
    test::RendreExportableOZM(application->OperationsCours()->Contexte(), cours);
    if (!test::AfficherColonneStatutExport(*liste)) {
        bilan.Echecs << KEtape + QStringLiteral(" : la personnalisation de la liste n'a pas montré la colonne du statut");
        return bilan;
    }
    const std::vector<uint32_t> semaines = base->XiCours()->Get(cours).DomaineCours.EnTableau();
    // The box is checked and photographed in the callback, while it is up; after the call, only
    // what clic recorded is left to judge.
    const test::TClicLongStatutExport clic = test::ClicLongSurStatutExport(*liste, cours, [&](QWidget& ABoite) {
        VerifierEnVue(KEtape, {{test::CadreDetailExportDe(ABoite), "le cadre du détail"}}, bilan.Echecs);
        bilan.Photo = Photographier(ABoite, ADossierPhoto, QStringLiteral("BOITE_TCadreDetailCoursExportLUMEREL.png"),
                                    KEtape, bilan.Echecs);
    });
    bilan.Cours = cours;
    // Tested from cause to effect, so that a cell out of sight is not also reported as a click
    // without answer. Lignes keeps its -1 unless the box showed.
    if (!clic.CelluleEnVue)
        bilan.Echecs << KEtape + QStringLiteral(" : la cellule du statut du cours %1 ne se voit pas").arg(cours);
    else if (!clic.Armee || !clic.Montree)
        bilan.Echecs << KEtape + QStringLiteral(" : le clic long sur l'icône du cours %1 ne montre rien").arg(cours);
    else {
        bilan.Lignes = int64_t(clic.Semaines.size());
        // The weeks are compared one by one and in order, not just counted: {3, 4, 8} shown for a
        // course on {3, 4, 7} fails, with 3 rows for 3 weeks in the message.
        if (clic.Semaines != semaines)
            bilan.Echecs << KEtape + QStringLiteral(" : le cadre du cours %1 montre %2 lignes pour %3 semaines")
                                         .arg(cours)
                                         .arg(clic.Semaines.size())
                                         .arg(semaines.size());
        if (!clic.CadreEntier)
            bilan.Echecs << KEtape + QStringLiteral(" : la boîte coupe la liste du cadre du cours %1").arg(cours);
        if (!clic.Fermee)
            bilan.Echecs << KEtape + QStringLiteral(" : la boîte reste ouverte après le relâchement");
    }
    return bilan;
}

} // namespace orv
