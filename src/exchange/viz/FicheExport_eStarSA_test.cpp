// The vIZ export dialog offscreen on its real controls over a fake world and a small base built
// here: one file per displayed week into the chosen folder, the sentence that replaces the
// export without class or without week, the settings file read (a choice out of range read as
// the extracted classes), written when missing and saved when the dialog goes, the sequence
// list and the two duration buttons, the class choice offered after what the user selected or
// extracted, a week that cannot be written, and the picture of the dialog.

#include "exchange/viz/FicheExport_eStarSA.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/viz/ExportSauvegaredeFormat_eStarSA.h"
#include "exchange/viz/Module.h"
#include "exchange/viz/MondeExportVIZ.h"
#include "exchange/viz/ViewExportBase_eStarSA.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "printing/listes/DecompteImp.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using G = TypeGenreRessource;
using C = TypeChoixDonneesImp;
using T = test::TRemplissageBaseEssai;

// Stands in for the program around the dialog: each request is answered from the public fields
// below, which a test sets beforehand, and what the dialog asked for can be read afterwards in
// Journal and ChoixDemandes.
class TMondeExportVIZEssai : public test::THoteEcranEssai<IMondeExportVIZ>
{
public:
    TypeDomaine SemainesAffichees() override { return Semaines; }
    std::vector<uint32_t> Classes(TypeChoixDonneesImp AChoix) override
    {
        // Recorded before the answer, so a test can check which choices the dialog asked for, in
        // what order and how many times.
        ChoixDemandes.push_back(AChoix);
        // A choice the test never filled answers an empty list, since operator[] creates the
        // missing entry. Selected classes are therefore none unless a test sets them.
        return ClassesParChoix[AChoix];
    }
    bool ChoisirRepertoire(QString& ADossier, const QString& ATitre, const QString& ABouton) override
    {
        Journal << QStringLiteral("Repertoire:") + ADossier + QLatin1Char('|') + ATitre + QLatin1Char('|') + ABouton;
        // An empty DossierChoisi plays the user who cancels: ADossier is left as it came in and
        // the answer is false.
        if (DossierChoisi.isEmpty())
            return false;
        ADossier = DossierChoisi;
        return true;
    }
    void AvecProgression(const QString& ATitre, const std::function<void(IProgression*)>& ATravail) override
    {
        Journal << QStringLiteral("Progression:") + ATitre;
        // The work runs at once and without a progression, which the interface allows, so the
        // export has to cope with a null pointer.
        ATravail(nullptr);
    }
    QString RepertoireDocuments() override { return Documents; }

    TypeDomaine Semaines;
    std::map<TypeChoixDonneesImp, std::vector<uint32_t>> ClassesParChoix;
    std::vector<TypeChoixDonneesImp> ChoixDemandes;
    QString DossierChoisi;
    QString Documents;
};

// Weeks 10 to 12 displayed (5 to 23 September 2022, Monday to Friday); classes 6A and 6B, a
// course of 6A on Monday 8h00 in those weeks.
class FicheExportVIZ : public ::testing::Test
{
protected:
    // Builds the same starting point for each test: a base with one placed course, the world
    // opened on it, and two fresh folders, one for the settings and one for the files.
    void SetUp() override
    {
        // Needed before the first dialog, as it declares the texts and registers the export class.
        // Calling it again for each test does nothing more.
        InitialiserModule_exchange_viz();
        ASSERT_TRUE(Racine.isValid());
        TParametresTemps* temps = B.Base->ParametresTemps();
        // Week 1 starts on Monday 4 July 2022, so week 10 starts 63 days later, on 5 September.
        // The dates in the expected file names all follow from this line.
        temps->FPremiereDate = EncodeDate(2022, 7, 4);
        // Monday to Friday: the first and last of these days give the two dates of a file name, so
        // 050922 goes with 090922.
        temps->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        Classe6A = B.Ressource(G::Classe, u"6A"_qs);
        // 6B is given no course, so exporting it must succeed without any line for it.
        Classe6B = B.Ressource(G::Classe, u"6B"_qs);
        const uint32_t cours = B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, T::Semaines(10, 12));
        B.RelationCours(cours, Classe6A, T::Semaines(10, 12));
        M.BaseOuverte = B.Base;
        M.Semaines = T::Semaines(10, 12);
        // The two lists differ on purpose: a test can tell from the classes exported which choice
        // was followed.
        M.ClassesParChoix[C::impTout] = {Classe6A, Classe6B};
        M.ClassesParChoix[C::impExtraction] = {Classe6A};
        // The final slash matters: Reglages() appends the file name directly, and the dialog is
        // expected to show this very text as its default folder.
        M.Documents = Dossier(u"documents"_qs) + QLatin1Char('/');
        M.DossierChoisi = Dossier(u"sortie"_qs);
    }

    // The folder is created as well as named, so a path obtained here can be written to at once.
    QString Dossier(const QString& ANom) const
    {
        const QString chemin = QDir(Racine.path()).filePath(ANom);
        QDir().mkpath(chemin);
        return chemin;
    }
    QString Reglages() const { return M.Documents + u"FormatOVExportCoursVIZ.xml"_qs; }

    // Splits an exported file into its lines. The file is read without text translation so that
    // the CR LF endings are really checked: with bare LF endings everything would come back as a
    // single line. A file that can't be opened gives an empty list.
    static QStringList Lignes(const QString& AChemin)
    {
        QFile f(AChemin);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lignes = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // The text after the last line ending is an empty piece, not a line: "a", CR LF, "b", CR
        // LF splits into three pieces and gives two lines.
        while (!lignes.isEmpty() && lignes.last().isEmpty())
            lignes.removeLast();
        return lignes;
    }

    // The base is declared before the world that is handed it, so it is destroyed after it.
    test::TBaseEssaiVide B;
    TMondeExportVIZEssai M;
    // Removes its folder and all that was written there when the fixture goes, so no settings file
    // passes from one test to the next.
    QTemporaryDir Racine;
    uint32_t Classe6A = 0, Classe6B = 0;
};

// Follows the plain path from opening to closing: choose the folder, export, then read back the
// three files from disk.
TEST_F(FicheExportVIZ, UnFichierParSemaineAfficheeDansLeRepertoireChoisi)
{
    TFicheExport_eStarSA fiche(M);
    fiche.Preparer();
    EXPECT_EQ(fiche.Caption(), u"Export e*SA"_qs);
    EXPECT_EQ(fiche.EditCheminExport->text(), M.Documents) << "the documents folder by default";
    fiche.show();
    test::CliquerBouton(*fiche.ParcourirChemin);
    // The world answers a path without a final slash and the dialog adds it, both in the edit and
    // in Repertoire().
    EXPECT_EQ(fiche.EditCheminExport->text(), M.DossierChoisi + QLatin1Char('/'));
    EXPECT_EQ(fiche.Repertoire(), M.DossierChoisi + QLatin1Char('/'));
    test::CliquerBouton(*fiche.BtnExporter);
    ASSERT_FALSE(fiche.isVisible()) << "the dialog closes once the weeks are written";
    EXPECT_TRUE(fiche.DeroulementOK());
    EXPECT_TRUE(M.Journal.contains(u"Progression:Export e*SA"_qs)) << M.Journal.join(u'|').toStdString();
    // The whole list is compared, so a file too many, or a temporary one left behind, fails as
    // well as a missing one.
    EXPECT_EQ(QDir(M.DossierChoisi).entryList(QDir::Files),
              (QStringList{u"planning_vIZ_050922_090922.txt"_qs, u"planning_vIZ_120922_160922.txt"_qs,
                           u"planning_vIZ_190922_230922.txt"_qs}));
    for (const QString& nom : QDir(M.DossierChoisi).entryList(QDir::Files)) {
        const QStringList lignes = Lignes(QDir(M.DossierChoisi).filePath(nom));
        // The header and the single course of 6A, which is placed in each of the three weeks.
        ASSERT_EQ(lignes.size(), 2) << nom.toStdString();
        EXPECT_TRUE(lignes[0].startsWith(u"NUMERO\tDUREE\tFREQUENCE\t"_qs));
        // Counting from 0, column 6 is CLASSE, after NUMERO, DUREE, FREQUENCE, ENSEIGNANT, CODEMAT
        // and MATIERE.
        EXPECT_EQ(lignes[1].split(u'\t').value(6), u"6A"_qs) << nom.toStdString();
    }
    EXPECT_TRUE(M.Messages.isEmpty()) << M.Messages.join(u'|').toStdString();
}

// Checks that a refused export swaps the two panels, disables the button and shows the sentence
// for what is lacking; the last case shows that one class and one week are enough.
TEST_F(FicheExportVIZ, SansClasseOuSansSemaineLaPhraseRemplaceLExport)
{
    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Classes;
        TypeDomaine Semaines;
        bool Possible;
        QString Phrase;
    };
    const std::vector<TCas> cas{
        {"aucune classe", {}, T::Semaines(10, 12), false, u"Export impossible : aucune promotion trouvée."_qs},
        {"aucune semaine", {Classe6A}, TypeDomaine(), false, u"Export impossible : veuillez sélectionner un domaine"_qs},
        {"les deux", {Classe6A}, T::Semaines(10, 10), true, QString()},
    };
    for (const TCas& c : cas) {
        // Only the list of all classes is emptied. The extracted list still holds 6A, so the first
        // refusal comes from there being no class at all and not from the choice in force.
        M.ClassesParChoix[C::impTout] = c.Classes;
        M.Semaines = c.Semaines;
        // A new dialog for each case, because the lists and weeks set above have to be in place
        // before Preparer looks at them.
        TFicheExport_eStarSA fiche(M);
        fiche.Preparer();
        EXPECT_EQ(fiche.ExportPossible(), c.Possible) << c.Nom;
        EXPECT_EQ(fiche.BtnExporter->isEnabled(), c.Possible) << c.Nom;
        EXPECT_EQ(fiche.PanelErreur->isHidden(), c.Possible) << c.Nom;
        EXPECT_EQ(fiche.PanelTop->isHidden(), !c.Possible) << c.Nom;
        if (!c.Possible) {
            EXPECT_EQ(fiche.LabelErreur->text(), c.Phrase) << c.Nom;
            // The button is disabled: its handler, reached all the same, exports nothing.
            EXPECT_FALSE(fiche.Exporter()) << c.Nom;
        }
    }
    EXPECT_TRUE(QDir(M.DossierChoisi).entryList(QDir::Files).isEmpty()) << "nothing written in the cases refused";
}

// Three blocks in turn: defaults written and then changed, the changes read back by a second
// dialog, and a choice out of range. Each block destroys what it made before the next one starts.
TEST_F(FicheExportVIZ, LesReglagesSontLusEcritsEtGardes)
{
    {
        // This dialog must be gone before the next block opens another, since its going is what
        // saves the settings. No export is run: the changes are kept without one.
        TFicheExport_eStarSA fiche(M);
        fiche.Preparer();
        EXPECT_TRUE(QFile::exists(Reglages())) << "written with the defaults when missing";
        EXPECT_EQ(fiche.ChoixPromos(), C::impExtraction);
        EXPECT_TRUE(fiche.RBExtraites->Checked());
        fiche.show();
        test::CliquerBouton(*fiche.ParcourirChemin);
        test::CocherCase(*fiche.RBToutes, true);
        EXPECT_EQ(fiche.ChoixPromos(), C::impTout);
        test::CocherCase(*fiche.RBConvertir, true);
        // Entry 7 is 1h45, which the second dialog must give back as 105 minutes.
        test::ChoisirDansLaListe(*fiche.CBDureeSequence, 7);
    }
    {
        // Saved when the dialog went: the folder, the choice, the sequence of 1h45.
        TFicheExport_eStarSA fiche(M);
        // Reads what the first dialog left; the values checked below differ from the defaults, so
        // they can only come from the file.
        fiche.Preparer();
        EXPECT_EQ(fiche.EditCheminExport->text(), M.DossierChoisi + QLatin1Char('/'));
        EXPECT_EQ(fiche.ChoixPromos(), C::impTout);
        EXPECT_TRUE(fiche.RBToutes->Checked());
        EXPECT_TRUE(fiche.RBConvertir->Checked());
        EXPECT_EQ(fiche.CBDureeSequence->ItemIndex(), 7);
        EXPECT_EQ(fiche.ViewCible().OptionsFormat().DureeSequenceEnMn(), 105);
        // Whatever the file says, tab-separated ANSI text with its header, lists joined by "+".
        EXPECT_EQ(fiche.ViewCible().Separateur(), QLatin1Char('\t'));
        EXPECT_EQ(fiche.ViewCible().Encodage(), TypeEncodageExport::teeANSI);
        EXPECT_TRUE(fiche.ViewCible().AvecEntete());
        EXPECT_EQ(fiche.ViewCible().OptionsFormat().SeparateurListe(), QLatin1Char('+'));
    }
    {
        // A choice outside 0 to 2 is read as the extracted classes.
        TContexteTypesOV contexte;
        contexte.Base = B.Base;
        Possede<TViewExportBase_eStarSA> vue = Creer<TViewExportBase_eStarSA>(contexte);
        // The table is made active before the settings are saved or read, as ViewTable() is used
        // on it below.
        vue->SetTableActive(0);
        TViewExportCibleOV cible;
        TExportSauvegaredeFormat_eStarSA reglages(M.Documents);
        // Writes 7 straight through the settings class, a value that no radio button can produce.
        // The cast is well defined because the enum has uint8_t as its underlying type.
        ASSERT_TRUE(reglages.EnregistrerLesParametresDexport(*vue, cible, M.Documents, TypeChoixDonneesImp(7)));
        QString repertoire;
        // Starts from a value other than the expected one, so the check fails if the reading
        // leaves the variable alone.
        TypeChoixDonneesImp choix = C::impTout;
        reglages.InitialiserLesParametresDExport(*vue, cible, repertoire, choix);
        EXPECT_EQ(choix, C::impExtraction);
        // 14 is the number of entries in TViewExportBase_eStarSA::Colonnes(); a column added there
        // changes this figure.
        EXPECT_EQ(vue->ViewTable()->GetNombreChampsAExporter(), 14) << "every column, whatever the file";
    }
}

// Follows the sequence length through the two radio buttons and the list, reading the options
// after each click.
TEST_F(FicheExportVIZ, LaDureeConserveeOuConvertieEnSequences)
{
    TFicheExport_eStarSA fiche(M);
    fiche.Preparer();
    // Held by reference: the checks below read the options the dialog itself changes, not a copy
    // of them.
    TOptionsFormatExportOV& options = fiche.ViewCible().OptionsFormat();
    EXPECT_TRUE(fiche.RBConserver->Checked());
    EXPECT_FALSE(fiche.CBDureeSequence->isEnabled());
    // While durations are kept the sequence counts for 60 minutes, whatever entry the list shows.
    EXPECT_EQ(options.DureeSequenceEnMn(), 60);
    EXPECT_EQ(fiche.CBDureeSequence->count(), 8);
    fiche.show();
    test::CocherCase(*fiche.RBConvertir, true);
    EXPECT_TRUE(fiche.CBDureeSequence->isEnabled());
    EXPECT_FALSE(options.ConserverDuree());
    // Converting takes the entry already current in the list, index 1, without the user having to
    // pick one.
    EXPECT_EQ(options.DureeSequenceEnMn(), 45) << "the second entry";
    // A sample of the list with the minutes each text stands for: "1h15" is 60 + 15, so 75.
    const struct
    {
        int Index;
        const char* Texte;
        int32_t Minutes;
    } entrees[] = {{0, "0h30", 30}, {3, "0h55", 55}, {5, "1h15", 75}, {7, "1h45", 105}};
    for (const auto& e : entrees) {
        test::ChoisirDansLaListe(*fiche.CBDureeSequence, e.Index);
        EXPECT_EQ(fiche.CBDureeSequence->itemText(e.Index), QString::fromLatin1(e.Texte));
        EXPECT_EQ(options.DureeSequenceEnMn(), e.Minutes) << e.Texte;
    }
    // The list was last left on 1h45, yet keeping the durations brings the length back to 60 and
    // not 105.
    test::CocherCase(*fiche.RBConserver, true);
    EXPECT_TRUE(options.ConserverDuree());
    EXPECT_EQ(options.DureeSequenceEnMn(), 60);
}

// Checks that a saved choice is honoured only if it still has classes, and that the export then
// asks for that choice alone.
TEST_F(FicheExportVIZ, LeChoixDesClassesSuitSelectionEtExtraction)
{
    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Selection, Extraction;
        TypeChoixDonneesImp Enregistre, Attendu;
        bool SelectionOfferte, ExtractionOfferte;
    };
    // The saved choice falls back when its list is empty: a selection gives way to the extraction
    // if that one has classes, and with neither the dialog takes all the classes.
    const std::vector<TCas> cas{
        {"une sélection", {Classe6B}, {Classe6A}, C::impSelection, C::impSelection, true, true},
        {"une extraction seule", {}, {Classe6A}, C::impSelection, C::impExtraction, false, true},
        {"ni l'une ni l'autre", {}, {}, C::impExtraction, C::impTout, false, false},
    };
    for (const TCas& c : cas) {
        M.ClassesParChoix[C::impSelection] = c.Selection;
        M.ClassesParChoix[C::impExtraction] = c.Extraction;
        {
            // Writes the settings file directly, replacing what the dialog of the case before
            // saved as it went; otherwise that case's choice would be the one read.
            TContexteTypesOV contexte;
            contexte.Base = B.Base;
            Possede<TViewExportBase_eStarSA> vue = Creer<TViewExportBase_eStarSA>(contexte);
            vue->SetTableActive(0);
            TViewExportCibleOV cible;
            ASSERT_TRUE(TExportSauvegaredeFormat_eStarSA(M.Documents).EnregistrerLesParametresDexport(*vue, cible, M.Documents, c.Enregistre));
        }
        TFicheExport_eStarSA fiche(M);
        fiche.Preparer();
        EXPECT_EQ(fiche.ChoixPromos(), c.Attendu) << c.Nom;
        EXPECT_EQ(fiche.RBSelectionnees->isEnabled(), c.SelectionOfferte) << c.Nom;
        EXPECT_EQ(fiche.RBExtraites->isEnabled(), c.ExtractionOfferte) << c.Nom;
        // Picks the button that goes with the expected choice, so that the checked button and
        // ChoixPromos() are shown to agree.
        EXPECT_TRUE((c.Attendu == C::impTout ? fiche.RBToutes : c.Attendu == C::impExtraction ? fiche.RBExtraites
                                                                                               : fiche.RBSelectionnees)
                        ->Checked())
            << c.Nom;
        // Forgets the requests made while the dialog was being prepared, so that the comparison
        // after the export sees those made from here on.
        M.ChoixDemandes.clear();
        fiche.show();
        // The settings written above name the documents folder, so the output folder has to be
        // chosen again in each case.
        test::CliquerBouton(*fiche.ParcourirChemin);
        test::CliquerBouton(*fiche.BtnExporter);
        // In the first case the only class is 6B, which has no course: a week without any course
        // is still a success.
        ASSERT_TRUE(fiche.DeroulementOK()) << c.Nom;
        EXPECT_FALSE(fiche.isVisible()) << c.Nom << ": the dialog closes once the weeks are written";
        // Exactly one request for the whole export: the classes are asked for once and not again
        // for each of the three weeks.
        EXPECT_EQ(M.ChoixDemandes, std::vector<TypeChoixDonneesImp>{c.Attendu}) << c.Nom;
        EXPECT_EQ(fiche.ListeClasses(), M.ClassesParChoix[c.Attendu]) << c.Nom;
    }
}

TEST_F(FicheExportVIZ, UneSemaineQuiNePeutEtreEcriteArreteLExport)
{
    // A folder in the place of the second week's file.
    ASSERT_TRUE(QDir().mkpath(QDir(M.DossierChoisi).filePath(u"planning_vIZ_120922_160922.txt"_qs)));
    // The folder made above bears the second file's name, so week 10 can be written, week 11
    // can't, and week 12 shows whether the run went on.
    TFicheExport_eStarSA fiche(M);
    fiche.Preparer();
    fiche.show();
    test::CliquerBouton(*fiche.ParcourirChemin);
    test::CliquerBouton(*fiche.BtnExporter);
    EXPECT_TRUE(fiche.isVisible()) << "the dialog stays after a failed export";
    EXPECT_FALSE(fiche.DeroulementOK());
    // One message for the whole run, naming the file at fault, so the failure is told once and not
    // for each remaining week.
    ASSERT_EQ(M.Messages.size(), 1);
    EXPECT_TRUE(M.Messages[0].contains(u"planning_vIZ_120922_160922.txt"_qs)) << M.Messages[0].toStdString();
    EXPECT_EQ(M.TitresMessages.value(0), u"Export e*SA"_qs);
    EXPECT_EQ(Lignes(QDir(M.DossierChoisi).filePath(u"planning_vIZ_050922_090922.txt"_qs)).size(), 2)
        << "the week done before stays";
    // The third week could have been written, so its absence shows that the export stopped at the
    // failure.
    EXPECT_FALSE(QFile::exists(QDir(M.DossierChoisi).filePath(u"planning_vIZ_190922_230922.txt"_qs)));
}

// Made by the program's skin manager, as the menu command makes it, on a folder chosen.
TEST_F(FicheExportVIZ, Image)
{
    // The folder chosen in the dialog before, kept in its settings: the picture is of the dialog
    // as it opens on it.
    M.DossierChoisi = QStringLiteral("/partage/lycee/vIZ");
    {
        // The folder is a fixed path outside the temporary one, whose name changes at each run and
        // would change the picture. Nothing is exported to it; the dialog only has to save it as
        // it goes.
        TFicheExport_eStarSA avant(M);
        avant.Preparer();
        avant.show();
        test::CliquerBouton(*avant.ParcourirChemin);
    }
    // Clears any skin manager already registered before the program's own is installed; the same
    // call at the end keeps this one from reaching the tests that follow.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    const IPtr<IGestionSkin> gestion = InstallerGestionSkinApplication(nullptr);
    ASSERT_TRUE(gestion);
    {
        QWidget* forme = nullptr;
        // The callback gives up ownership with release(), and the manager hands the form back
        // through the second argument as a plain pointer.
        gestion->CreerFormulaireSkinne(
            [this](QWidget* AParent) -> QWidget* { return FairePossede<TFicheExport_eStarSA>(M, AParent).release(); }, forme);
        // Takes ownership at once, so the form is destroyed even when a check below ends the test
        // early.
        Possede<QWidget> possede(forme);
        auto* fiche = dynamic_cast<TFicheExport_eStarSA*>(forme);
        ASSERT_TRUE(fiche);
        fiche->show();
        // Lets the pending layout and paint events run, so that the picture is taken of a settled
        // dialog.
        QApplication::processEvents();
        // Preparer is not called by this test, so this also shows that a form made through the
        // manager has read its settings.
        EXPECT_EQ(fiche->EditCheminExport->text(), M.DossierChoisi + QLatin1Char('/'));
        EXPECT_TRUE(test::ComparerAvecReference(fiche->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("fiche_export_viz")));
        fiche->hide();
    }
    // Comes after the inner block, so the form is destroyed while its skin manager is still
    // registered.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

} // namespace
} // namespace orv
