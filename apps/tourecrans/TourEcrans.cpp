// The screen tour: the program's own start-up on a copy of a base (the guest connected, every
// message box taking its default answer), then the display tests run headless over its main
// window, every display at 1280 × 1024 (or the size --taille gives) without selection, so that
// each display shows what a user sees. It prints the number of displays visited, one line for
// each display still showing a placeholder (a screen not built yet), and the failures: a screen that raised, a built screen
// (its class registered) that showed the placeholder all the same, a screen asked for with
// --ecran that no display showed for real, what each display showed amiss (a primary list
// hidden or empty while the base holds what it lists, a display frame hidden, a column titled
// with its internal name, a picture missing from the resources: ControleEcrans.h), and a dialog
// the clicks opened with a button cut by its window or a control of no size (--cliquer). It ends
// with the time of each display, slowest first. Exit code 1 on a failure, 2 when the program or the
// run could not start. With --moteur parametres or preferences, the tour walks the pages of the
// settings or preferences window instead, the window shown over its engine as its menu shows it.
//
//   orv_tour_ecrans --base lycee.orv [--dossier D] [--adresse PLANNINGS] [--cliquer] [--photos]
//                   [--ecran TFicRechercheSallesLibres] [--modules-cursus] [--demandes] [--demandes-invite]
//                   [--taille 1024x768] [--moteur principal|parametres|preferences]
//                   [--saisie-indispo grille|planning] [--cfa] [--eleves] [--cours-non-places]
//                   [--impressions] [--chemin-impression SPECIAL.CALENDRIER] [--impression TFicheImpCalendrier]
//                   [--impression-sans-donnee TFicheImpAppelsNonFaits]
//                   [--messagerie] [--export-texte] [--apercu] [--tests-charge] [--tests-services]
//                   [--detail-export-lumerel] [--email-liste] [--publipostage]
//
// --modules-cursus turns the modules and cursus on in the open copy (in memory), so that their
// tab is visited on a base that has them off; --demandes shows the booking-request tab, which
// only the network editions show otherwise; --demandes-invite makes the copy's first request the
// guest's own, extracted, his request list showing every state and recipient (committed in the
// copy: EtapeDemandesInvite.h), so that the request lists and their prints have a request; --cfa puts the open copy in apprenticeship-centre mode
// (in memory), so that the teachers' apprenticeship displays are offered; --eleves makes the open
// copy manage students one by one (in memory) and unfolds the student selection list under the
// promotion and group lists, so that their student displays are offered. --cours-non-places, after
// the walk, gives the copy a teacher with a course to place (committed in the copy), opens the
// unplaced-courses window from his timetable as a user does, and fails unless it lists that course
// and closes with its button (EtapeCoursNonPlaces.h). --impressions opens, photographs (into the
// folder) and closes the print dialog of each display that has one in this version (a display with
// nothing to print, a course grid showing no resource, offers none and is passed over), then the
// dialog of each --chemin-impression path (SPECIAL.CALENDRIER…), through the program's print
// catalogue; a dialog that raises or never shows fails, and so do a path without dialog and an
// --impression class of which no dialog was opened (EtapeImpressions.h); an
// --impression-sans-donnee class may answer "nothing to print" instead (its display empty on
// that base), an answer printed apart. --messagerie opens the
// mail settings dialog from its menu item, checks its fields and buttons shown, and closes it
// with "Annuler" (EtapeMessagerie.h). --export-texte opens the export dialog from "Export ASCII",
// checks its kind, preview and buttons shown, and closes it with "Fermer" (EtapeExportTexte.h),
// then the import dialog from "Import ASCII" over a file of two lines, its mapping grid and
// buttons shown, closed with "Fermer" (EtapeImportTexte.h), then the directory import dialog from
// "Import LDAP", its fields and buttons shown and its import disabled, closed with "Fermer"
// (EtapeImportLDAP.h), then the SQL import dialog from "Import SQL", its string, query and
// buttons shown and its import disabled, closed with "Fermer" (EtapeImportSQL.h), then the two dialogs of the scheduled exports and imports from "Export
// automatique des cours" and "Import automatique des enseignants", their automatic panel shown,
// closed without storing (EtapeEchangesPlanifies.h), then the vIZ course export from "Export
// e*SA", its folder, durations, class choice and buttons shown, closed with "Fermer"
// (EtapeExportVIZ.h), then the export to Lumerel by hand from "Vers LUMEREL" (EtapeExportLumerel.h).
// --apercu shows the print preview of the first two teachers the lists show, as the print
// dialogs open it, checks its pages, thumbnails and buttons shown, pages to the end and closes it
// with "Fermer" (EtapeApercu.h).
// --detail-export-lumerel, after the walk, makes the first placed course of the course list with a
// teacher and students exported to Lumerel (in the copy), shows the list's status column through
// its key button and fails unless a long click on the course's status icon shows the frame of its
// weeks, one row a week, and the release takes it away (EtapeDetailExportLumerel.h).
// --email-liste, after the walk, gives the teachers' list's first two teachers an address (in the
// copy), runs the list's e-mail command and fails unless the e-mail window shows its fields and
// buttons and closes with "Fermer" (EtapeEmailListe.h).
// --publipostage, after the walk, runs the teachers' list's letter command and fails unless the
// dialog "Envoi de courriers" shows its templates, label choice, target and buttons and closes with
// "Fermer" (EtapePublipostage.h).
// --tests-charge opens the load-test window from its menu item, checks its lists and buttons
// shown, and hides it without running a test (EtapeTestsCharge.h).
// --pages-web opens "Supervision des pages Web" from its menu item, checks its tabs, list and
// buttons shown and closes it with "Fermer", then the destination folder dialog from its item
// (EtapePagesWeb.h).
// --tests-services, last of all since the command closes the open copy, clicks "Tests des
// services", answers "Non" to the save question, checks and closes the configuration dialog, then
// the runner window, without running a test (EtapeTestsServices.h).

#include "DocumentsDuTour.h"
#include "controls/testing/BoutonsSansPlaceEssai.h"
#include "EtapeApercu.h"
#include "EtapeCoursNonPlaces.h"
#include "EtapeDetailExportLumerel.h"
#include "EtapeEchangesPlanifies.h"
#include "EtapeEmailListe.h"
#include "EtapePublipostage.h"
#include "EtapeExportTexte.h"
#include "EtapeExportLumerel.h"
#include "EtapeExportVIZ.h"
#include "EtapeImportLDAP.h"
#include "EtapeImportSQL.h"
#include "EtapeImportTexte.h"
#include "EtapeDemandesInvite.h"
#include "EtapeImpressions.h"
#include "EtapeMessagerie.h"
#include "EtapePagesWeb.h"
#include "EtapeTestsCharge.h"
#include "EtapeTestsServices.h"
#include "ControleEcrans.h"

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/LangueDemarrage.h"
#include "app/demarrage/Module.h"
#include "app/mondes/impression/GrilleCoursProgramme.h"
#include "controls/socle/MessageOzm.h"
#include "controls/testing/PolicesFigeesEssai.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/SXCompositionAffichage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "display/parametres/FenetreModaleAffichageParametre.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "display/parcours/FicheTestsMoteurAffichage.h"
#include "selftest/programme/OutilsAutotestProgramme.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/InstanceUnique.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "selftest/programme/OutilsAutotestProgramme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/ecrans/Login.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace orv;

struct TOptionsTour
{
    QString Dossier;
    QString Adresse;
    bool Cliquer = false;
    bool Photos = false;
    QStringList Ecrans;
    bool ModulesCursus = false;
    // The booking-request tab shown, as a single-user edition shows it with the debug option.
    bool Demandes = false;
    // The copy's first booking request made the guest's own, his request list showing them all.
    bool DemandesInvite = false;
    QSize Taille{1280, 1024};
    // "principal" (the main window's engine), "parametres" or "preferences".
    QString Moteur;
    // The kind the unavailability displays open in: "grille", "planning", or as the copy keeps it.
    QString SaisieIndispo;
    // The copy put in apprenticeship-centre mode (in memory), so that its teacher displays are offered.
    bool CFA = false;
    // The copy manages students (in memory) and the student selection list is unfolded.
    bool Eleves = false;
    // After the walk, the unplaced-courses window opened from a teacher's timetable and closed.
    bool CoursNonPlaces = false;
    // The print dialog of each display, then of each path, opened, photographed and closed; the
    // classes that must have been opened.
    bool Impressions = false;
    QStringList CheminsImpression;
    QStringList ClassesImpression;
    // The print dialog classes that may answer "nothing to print" on this base (told apart).
    QStringList ClassesSansDonnee;
    // After the walk, the mail settings dialog opened from its menu item and closed.
    bool Messagerie = false;
    // After the walk, the export dialog opened from "Export ASCII" and closed, then the import
    // dialog from "Import ASCII".
    bool ExportTexte = false;
    // After the walk, the print preview of two teachers shown and closed.
    bool Apercu = false;
    // After the walk, the load-test window opened from its menu item and hidden.
    bool TestsCharge = false;
    // Last of all, the service tests' configuration dialog and runner window opened from their
    // menu item and closed; the command closes the copy.
    bool TestsServices = false;
    // After the walk, the web pages supervision window and the destination dialog opened from
    // their menu items and closed.
    bool PagesWeb = false;
    // After the walk, a course of the copy made exportable to Lumerel, the course list's status
    // column shown and the long click on its icon showing the frame of its weeks.
    bool DetailExportLumerel = false;
    // After the walk, the e-mail window opened from the teachers' list's e-mail command and closed.
    bool EmailListe = false;
    // After the walk, the letters' mail-merge dialog opened from the teachers' list's letter
    // command and closed.
    bool Publipostage = false;
    // The print catalogue's information messages, as its Informer tells them.
    std::shared_ptr<QStringList> MessagesCatalogue = std::make_shared<QStringList>();
};

// What a run found: the placeholders still shown (address, then classes), and the failures.
struct TBilanTour
{
    QStringList Provisoires;
    QStringList Echecs;
    size_t Affichages = 0;
    qint64 DureeMs = 0;
    QString Trace;
    // Each visit's address and the time of its switch, in microseconds.
    std::vector<std::pair<QString, qint64>> Durees;
};

// The display tests over an engine, once the base is open: the main window's, or that of the
// settings or preferences window, shown without a modal loop while the tests walk it.
bool Parcourir(TEcranPrincipalRiredivod& AEcran, const IPtr<IDefinitionImpressionOV>& ACatalogue, const TOptionsTour& AOptions,
               TBilanTour& ABilan)
{
    TContexteTestsAffichage contexte = ContexteTestsAffichageProgramme(&AEcran, ACatalogue);
    contexte.Dossier = AOptions.Dossier;
    contexte.Limites.PeriodeMinuterieMs = 1;
    AEcran.resize(AOptions.Taille);
    IMoteurAffichage* moteur = &AEcran.Moteur();
    TControleEcrans inspection;
    // Each button with no room once, at the first display that shows it.
    QStringList boutonsSansPlace, boutonsVus;
    contexte.ApresAffichage = [&inspection, &moteur, &boutonsSansPlace, &boutonsVus](const QString& AAdresse) {
        if (const TSXCompositionAffichage* composition = moteur->GetCompositionAffichage())
            inspection.Inspecter(AAdresse, *composition, DonnerBaseXiOVCourante());
        for (const QString& l : test::BoutonsSansPlaceMontres(QApplication::topLevelWidgets()))
            if (!boutonsVus.contains(l)) {
                boutonsVus << l;
                boutonsSansPlace << QStringLiteral("%1 : %2").arg(AAdresse, l);
            }
    };
    Possede<QWidget> fenetre;
    if (AOptions.Moteur != QLatin1String("principal")) {
        const bool preferences = AOptions.Moteur == QLatin1String("preferences");
        IPtr<IMoteurAffichageMenu> menu;
        // The engines as the extension registry holds them.
        if (preferences)
            menu = DonnerExtension<IMoteurAffichageParametresPref>();
        else
            menu = DonnerExtension<IMoteurAffichageParametre>();
        if (!menu)
            return false;
        fenetre.reset((preferences ? ClasseFichePreferences() : ClasseFicheModaleAffichageParametre())(nullptr));
        auto* fiche = dynamic_cast<TFicheModaleAffichageParametre*>(fenetre.get());
        if (!fiche)
            return false;
        fiche->SetMoteurAffichage(menu.get());
        fiche->show();
        QApplication::processEvents();
        moteur = menu.get();
    }
    // The tool's print step, after each display, opens that display's print dialog.
    TBilanImpressions impressions;
    const IPtr<IDefinitionImpressionOV>& catalogue = ACatalogue;
    const TVisiteImpressions visite{AOptions.Dossier, AOptions.ClassesSansDonnee, AOptions.MessagesCatalogue};
    if (AOptions.Impressions) {
        if (!catalogue)
            return false;
        contexte.Imprimer = [&](const QString&, const QString&) {
            // A display with nothing to print now (a course grid showing no resource) offers no
            // print: there is no dialog to visit.
            if (catalogue->ImpressionDisponible())
                VisiterImpression(*catalogue, catalogue->CleAffichageCourant(), visite, impressions);
            return false;
        };
    }
    auto fiche = FairePossede<TFicheTestsMoteurAffichage>(contexte);
    fiche->setAttribute(Qt::WA_DeleteOnClose, false);
    fiche->SetMoteurAFfichage(moteur);
    for (QCheckBox* c : {fiche->CheckBoxPleinEcran, fiche->CheckBoxSansSel, fiche->CheckBoxMonoSelection,
                         fiche->CheckBoxMultiSelection})
        c->setChecked(false);
    if (!AOptions.Adresse.isEmpty()) {
        fiche->RadioBoucleAffichageAdresse->setChecked(true);
        fiche->FEditAdresse->setText(AOptions.Adresse);
    }
    fiche->CheckClickPartout->setChecked(AOptions.Cliquer);
    fiche->CheckBoxPhoto->setChecked(AOptions.Photos);
    fiche->CBLancerImpression->setChecked(AOptions.Impressions);

    QElapsedTimer chrono;
    chrono.start();
    if (!fiche->ButtonDebutTestClick())
        return false;
    while (fiche->EnCours())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ABilan.DureeMs = chrono.elapsed();
    ABilan.Affichages = fiche->Mesures().size();
    for (const TFicheTestsMoteurAffichage::TMesure& m : fiche->Mesures())
        ABilan.Durees.emplace_back(m.Adresse, m.AffichageUs);
    ABilan.Trace = fiche->CheminTrace();
    ABilan.Echecs = fiche->LignesTrace().filter(
        QRegularExpression(QStringLiteral("^(!! EXCEPTION|!! LISTE LIBÉRÉE|!! MODALE|Exception--|std::exception--)")));
    const TFicheTestsMoteurAffichage::TBilanCadres cadres =
        fiche->BilanCadres(TRegistreClassesCadres::Programme(), AOptions.Ecrans);
    ABilan.Provisoires = cadres.Provisoires;
    ABilan.Echecs << cadres.Echecs << inspection.Echecs;
    ABilan.Echecs << boutonsSansPlace;
    if (fenetre)
        fenetre->hide();
    if (AOptions.Impressions) {
        for (const QString& chemin : AOptions.CheminsImpression) {
            const QString cle = catalogue->FabriquerCleImpression(catalogue->DecomposerCleImpression(chemin));
            const qsizetype avant = impressions.Ouvertes.size() + impressions.Echecs.size();
            VisiterImpression(*catalogue, cle, visite, impressions);
            if (impressions.Ouvertes.size() + impressions.Echecs.size() == avant)
                impressions.Echecs << QStringLiteral("!! IMPRESSION ABSENTE %1").arg(chemin);
        }
        for (const QString& classe : AOptions.ClassesImpression)
            if (!impressions.Classes.contains(classe))
                impressions.Echecs << QStringLiteral("!! IMPRESSION JAMAIS OUVERTE %1").arg(classe);
        std::printf("%lld fiches d'impression ouvertes :\n", static_cast<long long>(impressions.Ouvertes.size()));
        for (const QString& o : impressions.Ouvertes)
            std::printf("  %s\n", qPrintable(o));
        std::printf("%lld impressions sans donnée sur cette base :\n", static_cast<long long>(impressions.SansDonnee.size()));
        for (const QString& s : impressions.SansDonnee)
            std::printf("  %s\n", qPrintable(s));
        ABilan.Echecs << impressions.Echecs;
    }
    if (AOptions.Messagerie) {
        const TBilanMessagerie messagerie = VisiterMessagerie(AOptions.Photos ? AOptions.Dossier : QString());
        if (messagerie.Montree)
            std::printf("Fiche des paramètres de messagerie montrée%s\n",
                        messagerie.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + messagerie.Photo));
        ABilan.Echecs << messagerie.Echecs;
    }
    if (AOptions.ExportTexte) {
        const TBilanExportTexte exportTexte = VisiterExportTexte(AOptions.Photos ? AOptions.Dossier : QString());
        if (exportTexte.Montree)
            std::printf("Fiche d'export montrée sur « %s »%s\n", qPrintable(exportTexte.Genre),
                        exportTexte.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + exportTexte.Photo));
        ABilan.Echecs << exportTexte.Echecs;
        // Then the import dialog, from "Import ASCII".
        const TBilanImportTexte importTexte = VisiterImportTexte(AOptions.Photos ? AOptions.Dossier : QString());
        if (importTexte.Montree)
            std::printf("Fiche d'import montrée sur « %s »%s\n", qPrintable(importTexte.Genre),
                        importTexte.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + importTexte.Photo));
        ABilan.Echecs << importTexte.Echecs;
        // Then the directory import dialog, from "Import LDAP".
        const TBilanImportLDAP importLDAP = VisiterImportLDAP(AOptions.Photos ? AOptions.Dossier : QString());
        if (importLDAP.Montree)
            std::printf("Fiche d'import LDAP montrée sur « %s »%s\n", qPrintable(importLDAP.Genre),
                        importLDAP.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + importLDAP.Photo));
        ABilan.Echecs << importLDAP.Echecs;
        // Then the SQL import dialog, from "Import SQL".
        const TBilanImportSQL importSQL = VisiterImportSQL(AOptions.Photos ? AOptions.Dossier : QString());
        if (importSQL.Montree)
            std::printf("Fiche d'import SQL montrée sur « %s »%s\n", qPrintable(importSQL.Genre),
                        importSQL.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + importSQL.Photo));
        ABilan.Echecs << importSQL.Echecs;
        // Then the settings of the scheduled exports and imports.
        const TBilanEchangesPlanifies planifies = VisiterEchangesPlanifies(AOptions.Photos ? AOptions.Dossier : QString());
        if (planifies.ExportMontre && planifies.ImportMontre)
            std::printf("Fiches des échanges automatiques montrées sur « %s » et « %s »%s\n", qPrintable(planifies.GenreExport),
                        qPrintable(planifies.GenreImport),
                        planifies.Photos.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photos : ") + planifies.Photos.join(u", ")));
        ABilan.Echecs << planifies.Echecs;
        // Then the vIZ course export, from "Export e*SA".
        const TBilanExportVIZ viz = VisiterExportVIZ(AOptions.Photos ? AOptions.Dossier : QString());
        if (viz.Montree)
            std::printf("Fiche d'export vIZ montrée%s%s\n", viz.ExportPossible ? "" : " (export impossible)",
                        viz.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + viz.Photo));
        ABilan.Echecs << viz.Echecs;
        // Then the export to Lumerel by hand, from "Vers LUMEREL".
        const TBilanExportLumerel lumerel = VisiterExportLumerel(AOptions.Photos ? AOptions.Dossier : QString());
        if (lumerel.Montree)
            std::printf("Fiche d'export vers LUMEREL montrée%s\n",
                        lumerel.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + lumerel.Photo));
        ABilan.Echecs << lumerel.Echecs;
    }
    if (AOptions.Apercu) {
        const TBilanApercu apercu = VisiterApercu(AOptions.Photos ? AOptions.Dossier : QString());
        if (apercu.Montree)
            std::printf("Aperçu avant impression montré avec %d pages%s\n", apercu.Pages,
                        apercu.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + apercu.Photo));
        ABilan.Echecs << apercu.Echecs;
    }
    if (AOptions.TestsCharge) {
        const TBilanTestsCharge charge = VisiterTestsCharge(AOptions.Photos ? AOptions.Dossier : QString());
        if (charge.Montree)
            std::printf("Fenêtre des tests de charge montrée avec %d tests%s\n", charge.Tests,
                        charge.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + charge.Photo));
        ABilan.Echecs << charge.Echecs;
    }
    if (AOptions.PagesWeb) {
        const TBilanPagesWeb pages = VisiterPagesWeb(AOptions.Photos ? AOptions.Dossier : QString());
        if (pages.SupervisionMontree)
            std::printf("Fenêtre « Supervision des pages Web » montrée\n");
        if (pages.DestinationMontree)
            std::printf("Fiche du répertoire de destination des pages Web montrée\n");
        ABilan.Echecs << pages.Echecs;
    }
    if (AOptions.CoursNonPlaces) {
        const TBilanCoursNonPlaces nonPlaces = VisiterCoursNonPlaces(AEcran, AOptions.Photos ? AOptions.Dossier : QString());
        if (nonPlaces.Lignes >= 0)
            std::printf("Fenêtre des cours non placés de l'enseignant %u : %lld lignes%s\n", nonPlaces.Professeur,
                        static_cast<long long>(nonPlaces.Lignes),
                        nonPlaces.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + nonPlaces.Photo));
        ABilan.Echecs << nonPlaces.Echecs;
    }
    if (AOptions.DetailExportLumerel) {
        const TBilanDetailExportLumerel detail =
            VisiterDetailExportLumerel(AEcran, AOptions.Photos ? AOptions.Dossier : QString());
        if (detail.Lignes >= 0)
            std::printf("Détail de l'export LUMEREL du cours %u : %lld lignes%s\n", detail.Cours,
                        static_cast<long long>(detail.Lignes),
                        detail.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + detail.Photo));
        ABilan.Echecs << detail.Echecs;
    }
    if (AOptions.EmailListe) {
        const TBilanEmailListe email = VisiterEmailListe(AEcran, AOptions.Photos ? AOptions.Dossier : QString());
        if (email.Montree)
            std::printf("Fenêtre d'envoi d'un e-mail montrée depuis la liste des enseignants%s\n",
                        email.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + email.Photo));
        ABilan.Echecs << email.Echecs;
    }
    if (AOptions.Publipostage) {
        const TBilanPublipostage courriers = VisiterPublipostage(AEcran, AOptions.Photos ? AOptions.Dossier : QString());
        if (courriers.Montree)
            std::printf("Dialogue « Envoi de courriers » montré depuis la liste des enseignants%s\n",
                        courriers.Photo.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photo : ") + courriers.Photo));
        ABilan.Echecs << courriers.Echecs;
    }
    // Nothing after this step: the command closes the open copy.
    if (AOptions.TestsServices) {
        const TBilanTestsServices tests = VisiterTestsServices(AOptions.Photos ? AOptions.Dossier : QString());
        for (const QString& q : tests.Questions)
            std::printf("Question des tests des services répondue « Non » : %s\n", qPrintable(q));
        if (tests.ConfigurationMontree && tests.LanceurMontre)
            std::printf("Configuration et fenêtre des tests des services montrées%s\n",
                        tests.Photos.isEmpty() ? "" : qPrintable(QStringLiteral(" ; photos : ") + tests.Photos.join(QStringLiteral(", "))));
        ABilan.Echecs << tests.Echecs;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace orv;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    // The photos are drawn with the project's pinned fonts, whatever the machine has.
    if (!test::FigerPolicesEcranEssai())
        std::fprintf(stderr, "Polices d'essai absentes de %s : lancez scripts/setup\n", test::DossierPolicesEssai);
    QCommandLineParser ligne;
    ligne.setApplicationDescription(QStringLiteral("Tour des écrans : le programme sur une copie d'une base, "
                                                   "chaque affichage parcouru sans écran."));
    ligne.addHelpOption();
    const QCommandLineOption base(QStringLiteral("base"), QStringLiteral("La base dont une copie est ouverte."),
                                  QStringLiteral("fichier"));
    const QCommandLineOption dossier(QStringLiteral("dossier"), QStringLiteral("Dossier de la trace et des photos."),
                                     QStringLiteral("dossier"), DossierTestsAffichageParDefaut());
    const QCommandLineOption adresse(QStringLiteral("adresse"), QStringLiteral("Ne parcourir que cette adresse."),
                                     QStringLiteral("adresse"));
    const QCommandLineOption cliquer(QStringLiteral("cliquer"), QStringLiteral("Cliquer tous les contrôles."));
    const QCommandLineOption photos(QStringLiteral("photos"), QStringLiteral("Prendre la photo de chaque affichage."));
    const QCommandLineOption ecran(QStringLiteral("ecran"),
                                   QStringLiteral("Échouer si aucun affichage ne montre cet écran construit."),
                                   QStringLiteral("classe"));
    const QCommandLineOption modulesCursus(QStringLiteral("modules-cursus"),
                                           QStringLiteral("Activer les modules et cursus de la copie."));
    const QCommandLineOption taille(QStringLiteral("taille"), QStringLiteral("La taille de l'écran, largeur x hauteur."),
                                    QStringLiteral("taille"), QStringLiteral("1280x1024"));
    const QCommandLineOption moteur(QStringLiteral("moteur"),
                                    QStringLiteral("Le moteur parcouru : principal, parametres ou preferences."),
                                    QStringLiteral("moteur"), QStringLiteral("principal"));
    const QCommandLineOption saisieIndispo(QStringLiteral("saisie-indispo"),
                                           QStringLiteral("Les affichages d'indisponibilités sur la grille ou sur le planning."),
                                           QStringLiteral("grille|planning"));
    const QCommandLineOption demandes(QStringLiteral("demandes"),
                                      QStringLiteral("Afficher l'onglet des demandes de réservation."));
    const QCommandLineOption demandesInvite(
        QStringLiteral("demandes-invite"),
        QStringLiteral("Faire de la première demande de réservation de la copie une demande de l'invité, toutes montrées."));
    const QCommandLineOption cfa(QStringLiteral("cfa"),
                                 QStringLiteral("Mettre la copie en mode centre de formation d'apprentis."));
    const QCommandLineOption eleves(QStringLiteral("eleves"),
                                    QStringLiteral("Gérer les étudiants un par un dans la copie, liste de sélection déployée."));
    const QCommandLineOption coursNonPlaces(
        QStringLiteral("cours-non-places"),
        QStringLiteral("Ouvrir puis fermer la fenêtre des cours non placés depuis l'emploi du temps d'un enseignant."));
    const QCommandLineOption impressions(
        QStringLiteral("impressions"),
        QStringLiteral("Ouvrir, photographier et fermer la fiche d'impression de chaque affichage qui en a une."));
    const QCommandLineOption cheminImpression(QStringLiteral("chemin-impression"),
                                              QStringLiteral("Ouvrir aussi la fiche d'impression de ce chemin."),
                                              QStringLiteral("chemin"));
    const QCommandLineOption impression(QStringLiteral("impression"),
                                        QStringLiteral("Échouer si aucune fiche d'impression de cette classe n'a été ouverte."),
                                        QStringLiteral("classe"));
    const QCommandLineOption impressionSansDonnee(
        QStringLiteral("impression-sans-donnee"),
        QStringLiteral("Accepter que cette classe de fiche d'impression n'ait rien à imprimer sur cette base (réponse notée à part)."),
        QStringLiteral("classe"));
    const QCommandLineOption messagerie(QStringLiteral("messagerie"),
                                        QStringLiteral("Ouvrir puis fermer la fiche des paramètres de messagerie."));
    const QCommandLineOption exportTexte(QStringLiteral("export-texte"),
                                         QStringLiteral("Ouvrir puis fermer la fiche d'export (« Export ASCII ») puis celle d'import "
                                                        "(« Import ASCII »)."));
    const QCommandLineOption apercu(QStringLiteral("apercu"),
                                    QStringLiteral("Montrer puis fermer l'aperçu avant impression de deux enseignants."));
    const QCommandLineOption testsCharge(QStringLiteral("tests-charge"),
                                         QStringLiteral("Ouvrir puis cacher la fenêtre des tests de charge."));
    const QCommandLineOption testsServices(
        QStringLiteral("tests-services"),
        QStringLiteral("En dernier, ouvrir puis fermer la configuration et la fenêtre des tests des services."));
    const QCommandLineOption pagesWeb(QStringLiteral("pages-web"),
                                      QStringLiteral("Ouvrir puis fermer la supervision des pages Web et la fiche de leur destination."));
    const QCommandLineOption detailExportLumerel(
        QStringLiteral("detail-export-lumerel"),
        QStringLiteral("Montrer puis fermer le détail de l'export LUMEREL d'un cours par un clic long sur son statut."));
    const QCommandLineOption emailListe(
        QStringLiteral("email-liste"),
        QStringLiteral("Ouvrir puis fermer la fenêtre d'envoi d'un e-mail depuis la liste des enseignants."));
    const QCommandLineOption publipostage(
        QStringLiteral("publipostage"),
        QStringLiteral("Ouvrir puis fermer le dialogue d'envoi de courriers depuis la liste des enseignants."));
    ligne.addOptions({base, dossier, adresse, cliquer, photos, ecran, modulesCursus, demandes, demandesInvite, taille, moteur,
                      saisieIndispo, cfa, eleves, coursNonPlaces, impressions, cheminImpression, impression, impressionSansDonnee, messagerie, exportTexte,
                      apercu, testsCharge, testsServices, pagesWeb, detailExportLumerel, emailListe, publipostage});
    ligne.process(qt);
    if (!ligne.isSet(base) || !QFileInfo::exists(ligne.value(base))) {
        std::fprintf(stderr, "Base introuvable : %s\n", qPrintable(ligne.value(base)));
        return 2;
    }
    const QRegularExpressionMatch dimensions =
        QRegularExpression(QStringLiteral("^(\\d{3,4})x(\\d{3,4})$")).match(ligne.value(taille));
    if (!dimensions.hasMatch()) {
        std::fprintf(stderr, "Taille d'écran invalide : %s (largeur x hauteur, 1024x768 par exemple)\n",
                     qPrintable(ligne.value(taille)));
        return 2;
    }
    const QSize tailleEcran(dimensions.captured(1).toInt(), dimensions.captured(2).toInt());
    const TOptionsTour options{ligne.value(dossier), ligne.value(adresse), ligne.isSet(cliquer), ligne.isSet(photos),
                               ligne.values(ecran), ligne.isSet(modulesCursus), ligne.isSet(demandes),
                               ligne.isSet(demandesInvite), tailleEcran,
                               ligne.value(moteur), ligne.value(saisieIndispo), ligne.isSet(cfa), ligne.isSet(eleves),
                               ligne.isSet(coursNonPlaces), ligne.isSet(impressions), ligne.values(cheminImpression),
                               ligne.values(impression), ligne.values(impressionSansDonnee), ligne.isSet(messagerie), ligne.isSet(exportTexte),
                               ligne.isSet(apercu), ligne.isSet(testsCharge), ligne.isSet(testsServices),
                               ligne.isSet(pagesWeb), ligne.isSet(detailExportLumerel), ligne.isSet(emailListe),
                               ligne.isSet(publipostage)};
    if (!QStringList{QStringLiteral("principal"), QStringLiteral("parametres"), QStringLiteral("preferences")}.contains(
            options.Moteur)) {
        std::fprintf(stderr, "Moteur inconnu : %s\n", qPrintable(options.Moteur));
        return 2;
    }
    if (options.DetailExportLumerel && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--detail-export-lumerel ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.EmailListe && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--email-liste ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.Publipostage && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--publipostage ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.CoursNonPlaces && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--cours-non-places ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.Apercu && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--apercu ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.ExportTexte && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--export-texte ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.PagesWeb && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--pages-web ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.Messagerie && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--messagerie ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.TestsCharge && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--tests-charge ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (options.TestsServices && options.Moteur != QLatin1String("principal")) {
        std::fprintf(stderr, "--tests-services ne va qu'avec le moteur principal\n");
        return 2;
    }
    if (!options.Impressions && (!options.CheminsImpression.isEmpty() || !options.ClassesImpression.isEmpty()
                                 || !options.ClassesSansDonnee.isEmpty())) {
        std::fprintf(stderr, "--chemin-impression, --impression et --impression-sans-donnee vont avec --impressions\n");
        return 2;
    }
    if (!options.SaisieIndispo.isEmpty()
        && !QStringList{QStringLiteral("grille"), QStringLiteral("planning")}.contains(options.SaisieIndispo)) {
        std::fprintf(stderr, "Saisie des indisponibilités inconnue : %s\n", qPrintable(options.SaisieIndispo));
        return 2;
    }

    // The program works on a copy in a folder of its own: the base, the users file, the
    // single-instance marks.
    QTemporaryDir travail;
    // The dialogs keep their settings in the user's documents: the run's own.
    const TDocumentsDuTour documents(travail.path());
    const QString copie = travail.filePath(QFileInfo(ligne.value(base)).fileName());
    if (!travail.isValid() || !QFile::copy(ligne.value(base), copie)) {
        std::fprintf(stderr, "Copie de la base impossible dans %s\n", qPrintable(travail.path()));
        return 2;
    }
    QFile::setPermissions(copie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    DefinirRepertoireInstances(travail.filePath(QStringLiteral("instances")));
    QDir().mkpath(travail.filePath(QStringLiteral("instances")));

    InitialiserModule_app_demarrage();
    if (options.Demandes)
        OptionsDebug().AvecDemandeReservation = true;
    // Nobody is there to answer: every message box takes its default answer, and is told.
    HookOzmMessage() = [](bool, const QString& AMessage, const QString&, TOzMMsgDlgType AType,
                          TOzMMsgDlgButtons ABoutons, QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
        std::fprintf(stderr, "Message : %s\n", qPrintable(AMessage));
        return ReponseParDefautOzmMessage(AType, ABoutons);
    };
    TEnvironnementDemarrage environnement;
    environnement.TailleEcran = [tailleEcran] { return tailleEcran; };
    // The French language module beside the tour, as beside the program ("Config.lng" names it
    // the default; nothing is fetched).
    environnement.ChargerLangue = [] { (void)ChargerLangueDemarrage(std::nullopt, {}); };
    environnement.MiseAJourEnCours = [] { return false; };
    environnement.DossierFichierUtilisateurs = travail.filePath(QStringLiteral("programme"));
    QDir().mkpath(environnement.DossierFichierUtilisateurs);
    // The print catalogue, as the program makes it.
    environnement.CreerCatalogue = [messages = options.MessagesCatalogue] {
        TContexteDefinitionImpression contexte;
        contexte.RessourcesGrilleCours = [] { return RessourcesGrilleCoursAffichee(); };
        contexte.SaisieIndispoEnPlanning = [] {
            auto* application = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
            return SaisieIndispoEnPlanningDeLaBase(application ? application->BaseOuverte() : nullptr);
        };
        // Nobody reads a message box: the message is printed and kept for the print step.
        contexte.Informer = [messages](const QString& AMessage, const QString&) {
            std::fprintf(stderr, "Message : %s\n", qPrintable(AMessage));
            messages->append(AMessage);
        };
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>(std::move(contexte)).get());
    };
    // The self-test floor, as the program registers it: its developer tools and "Tests des services".
    environnement.Extensions.push_back(ExtensionOutilsAutotest());
    TCmdLine::DefinirArguments(
        {QStringLiteral("orvanel"), copie, QStringLiteral("-u"), QStringLiteral("INV"), QStringLiteral("-autologin")});
    Possede<TApplicationRiredivod> cree = Creer<TApplicationRiredivod>(std::move(environnement));
    TApplicationRiredivod* application = cree.get();
    (void)TApplicationSarvex::Enregistrer(std::move(cree));

    int resultat = 2;
    TBilanTour bilan;
    QObject garde;
    QTimer::singleShot(0, &garde, [&] {
        const INetBase* net = DonnerListeNetBases().GetNetBase(0);
        TEcranPrincipalRiredivod* principal = application->EcranPrincipal();
        if (options.Demandes)
            OptionsDebug().AvecDemandeReservation = true;
        if (options.ModulesCursus)
            if (TBaseXiOV* ouverte = DonnerBaseXiOVCourante(); ouverte && ouverte->ParametresConfiguration())
                ouverte->ParametresConfiguration()->FModulesEtCursusActives = true;
        if (options.CFA)
            if (TBaseXiOV* ouverte = DonnerBaseXiOVCourante(); ouverte && ouverte->ParametresConfiguration())
                ouverte->ParametresConfiguration()->FActivationCFA = true;
        if (options.Eleves) {
            if (TBaseXiOV* ouverte = DonnerBaseXiOVCourante(); ouverte && ouverte->ParametresConfiguration())
                ouverte->ParametresConfiguration()->FGestionParEleves = true;
            if (TParametresUtilisateur* p = DonnerParametresUtilisateur())
                p->SetListeSelectionElevesDeployee(true);
        }
        if (!options.SaisieIndispo.isEmpty())
            if (TParametresUtilisateur* p = DonnerParametresUtilisateur())
                p->SetChoixSaisieVoeuxIndispo(options.SaisieIndispo == QStringLiteral("planning")
                                                  ? TypeChoixSaisieVoeuxIndispo::svi_EnPlanning
                                                  : TypeChoixSaisieVoeuxIndispo::svi_EnGrille);
        // Before the walk, so that the request lists are shown with their request.
        const QStringList preparation =
            net && net->GetEstChargee() && options.DemandesInvite ? DonnerDemandeAInvite() : QStringList();
        if (!net || !net->GetEstChargee() || !principal)
            std::fprintf(stderr, "Le programme n'a pas ouvert la base %s.\n", qPrintable(copie));
        else if (!Parcourir(*principal, application->Catalogue(), options, bilan))
            std::fprintf(stderr, "Le tour des écrans n'a pas pu commencer.\n");
        else {
            bilan.Echecs << preparation;
            resultat = bilan.Echecs.isEmpty() ? 0 : 1;
        }
        application->Terminer();
    });
    const int32_t code = application->Execute();
    TApplicationSarvex::LibererInstance();
    ReinitialiserEtatLogin();
    LibererInstancesUniques();
    DonnerListeNetBases().Vider();

    std::printf("%zu affichages parcourus en %lld ms ; trace : %s\n", bilan.Affichages,
                static_cast<long long>(bilan.DureeMs), qPrintable(bilan.Trace));
    std::printf("%lld affichages montrent encore un écran à venir :\n", static_cast<long long>(bilan.Provisoires.size()));
    for (const QString& p : bilan.Provisoires)
        std::printf("  %s\n", qPrintable(p));
    for (const QString& e : bilan.Echecs)
        std::printf("%s\n", qPrintable(e));
    std::stable_sort(bilan.Durees.begin(), bilan.Durees.end(),
                     [](const auto& A, const auto& B) { return A.second > B.second; });
    std::printf("Durée de chaque affichage, le plus lent d'abord :\n");
    for (const auto& [affichage, us] : bilan.Durees)
        std::printf("  %s : %.1f ms\n", qPrintable(affichage), double(us) / 1000.0);
    if (code != 0 && resultat == 0) {
        std::printf("Le programme s'est terminé avec le code %d.\n", code);
        resultat = 1;
    }
    return resultat;
}
