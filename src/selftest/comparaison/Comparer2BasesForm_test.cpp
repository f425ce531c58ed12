// The dialog "Comparaison de 2 bases" offscreen, reading base files as the program does (its
// instantiator of bases, read-only): its fields and buttons, the summary of the last run deleted
// when it opens, two copies of the reference base and two of the base of school size compared
// (no table line, the files unchanged, the ranks taken given back), an unreadable file reported
// and the comparison going on, an exception in the middle of a run (the waiting window hidden,
// the bases freed, the failure told once), and a run while the user's base is open in rank 0;
// its picture, skinned.

#include "selftest/comparaison/Comparer2BasesForm.h"

#include "app/base/EnvironnementBaseClient.h"
#include "app/demarrage/InstanciateurBaseRiredivod.h"
#include "app/demarrage/Module.h"
#include "app/fichiers/ComparateurBaseOV.h"
#include "app/information/ImplInformationApplicationOV.h"
#include "business/testing/BaseEcoleEssai.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "runtime/application/Progression.h"
#include "timetable/testing/GlobalesEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// An unopenable file gives an empty array, just as an empty file does; the tests that compare
// bytes rely on the file being there.
QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A waiting window that records its showing and hiding, and raises at its first step when asked.
class TPatienceEssai : public TObjetInterfacable, public virtual IProgression
{
public:
    // The journal is held by reference and has to outlive the window. The windows of one test
    // share the fixture's list, so the order of showing and hiding between windows can be checked
    // as well.
    TPatienceEssai(QStringList& AJournal, QString ACaption, bool APanne)
        : FJournal(AJournal), FCaption(std::move(ACaption)), FPanne(APanne)
    {
    }
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t) override {}
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t) override {}
    // The only step that can raise. Its text comes back to the user behind the prefix "La
    // comparaison a été interrompue : ".
    void Progresser(uint32_t) override
    {
        if (FPanne)
            throw Exception(QStringLiteral("panne du disque"));
    }
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    // A window made without a caption is recorded as "affiche " with the trailing blank, which the
    // expected journals spell out.
    void Afficher() override { FJournal << QStringLiteral("affiche ") + FCaption; }
    void Masquer() override { FJournal << QStringLiteral("masque ") + FCaption; }

private:
    QStringList& FJournal;
    QString FCaption;
    bool FPanne;
};

// Gives each test two writable copies of the reference base, a report folder not yet made, and an
// environment whose callbacks record into the fixture's lists instead of opening windows or files.
class Comparer2BasesFormEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_app_demarrage();
        // A fatal failure in SetUp keeps the test body from running, so no test works on bases
        // that were not copied.
        ASSERT_TRUE(Dossier.isValid());
        // The program's version, which the files are judged against.
        TSingletonDictionnaireExtensions::AjouterExtension(
            {IInformationApplication::IID, IInformationApplicationOV::IID},
            IPtr<IInterface>(TInformationApplicationOV::CreerStandard().get()));
        const QString reference = QDir(qEnvironmentVariable("ORV_TEST_DATA"))
                                      .filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv"));
        Base1 = Dossier.filePath(QStringLiteral("base1.orv"));
        Base2 = Dossier.filePath(QStringLiteral("base2.orv"));
        ASSERT_TRUE(QFile::copy(reference, Base1));
        ASSERT_TRUE(QFile::copy(reference, Base2));
        // QFile::copy carries the permissions over, so a read-only reference would give read-only
        // copies. Made writable, their unchanged bytes show that the run did not write, not merely
        // that it could not.
        QFile::setPermissions(Base1, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(Base2, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Taken before any dialog exists, as the state the files must still have after a run.
        Octets1 = Lire(Base1);
        Octets2 = Lire(Base2);
        Repertoire = Dossier.filePath(QStringLiteral("ComparaisonBases"));
        Sortie = Repertoire + QStringLiteral("/Output.txt");

        Environnement.InstanciateurBases =
            IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseRiredivod>(TEnvironnementBaseClient(), nullptr));
        Environnement.Repertoire = Repertoire;
        // The callbacks capture the fixture, which outlives the dialogs the tests hold as local
        // variables.
        Environnement.Ouvrir = [this](const QString& AChemin) { Ouverts << AChemin; };
        Environnement.Signaler = [this](const QString& AMessage) { Signales << AMessage; };
        Environnement.CreerPatience = [this](const QString& ACaption) {
            // Evaluated when a window is made, so a test may set Panne at any time before the
            // click. The readings ask for a window with an empty caption and are spared; only the
            // captioned window of the comparison fails.
            const bool panne = Panne && !ACaption.isEmpty();
            return IPtr<IProgression>(CreerPartage<TPatienceEssai>(Journal, ACaption, panne));
        };
        DefinirRangBaseCourante(0);
    }
    void TearDown() override
    {
        // The list of open bases and the current rank are shared by the whole program: a base left
        // open by one test would otherwise take a rank in the next.
        DonnerListeNetBases().Vider();
        DefinirRangBaseCourante(0);
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    }

    // The environment is passed by value: a callback replaced in the fixture afterwards reaches
    // only a dialog opened later. The comparator's instanciator is passed by address and belongs
    // to the fixture.
    Possede<TComparer2BasesForm> Ouvrir()
    {
        auto fiche = FairePossede<TComparer2BasesForm>();
        fiche->Preparer(&Instanciateur, Environnement);
        return fiche;
    }
    // Returns nothing because ASSERT_TRUE needs a void function. A failure here leaves this helper
    // only; the calling test goes on to its own checks.
    void Comparer(TComparer2BasesForm& AFiche, const QString& AFichier1, const QString& AFichier2)
    {
        AFiche.show();
        test::TaperDansLaZone(*AFiche.EditFichier1, AFichier1);
        test::TaperDansLaZone(*AFiche.EditFichier2, AFichier2);
        ASSERT_TRUE(AFiche.ButtonOK->isEnabled());
        // The callers read the summary as soon as this returns, so they count on the whole run
        // taking place within the click.
        test::CliquerBouton(*AFiche.ButtonOK);
    }
    // The summary's lines, read back from its file.
    QStringList LignesSortie() const
    {
        const QByteArray octets = Lire(Sortie);
        // The file starts with the three bytes of the UTF-8 mark, which mid(3) then drops. The
        // mark is only expected, not asserted, as this method returns a value.
        EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF"));
        // Line ends separate the lines and do not close them: "a\r\nb" gives 2 entries, while
        // "a\r\nb\r\n" would give a third, empty one and fail the exact comparisons.
        return QString::fromUtf8(octets.mid(3)).split(QStringLiteral("\r\n"));
    }
    QStringList RapportsTables() const
    {
        // A folder that does not exist also gives an empty list, so "no report" means something
        // only once the summary has been read from that same folder.
        QStringList r = QDir(Repertoire).entryList(QDir::Files);
        r.removeAll(QStringLiteral("Output.txt"));
        return r;
    }
    // No rank beyond those asked is still taken.
    void VerifierRangsRendus(uint32_t APremierLibre)
    {
        // A run reads two bases and so needs two ranks; looking at three leaves one to spare. From
        // 0 this checks ranks 0, 1 and 2; from 1, ranks 1, 2 and 3.
        for (uint32_t rang = APremierLibre; rang < APremierLibre + 3; ++rang)
            EXPECT_FALSE(EstNetBaseAssignee(rang)) << rang;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test::TGlobalesBaseOVEssai FGlobales;
    QTemporaryDir Dossier;
    QString Base1, Base2, Repertoire, Sortie;
    QByteArray Octets1, Octets2;
    TInstanciateurComparateurBasesOV Instanciateur;
    TEnvironnementComparaisonBases Environnement;
    QStringList Ouverts, Signales, Journal;
    bool Panne = false;
};

TEST_F(Comparer2BasesFormEssai, SesChampsEtSesBoutons)
{
    // The summary of an earlier run and its folder are gone once the dialog opens.
    ASSERT_TRUE(QDir().mkpath(Repertoire));
    // The temporary QFile creates the file empty and closes it at the end of the statement, so no
    // handle is left on it when the dialog deletes it.
    ASSERT_TRUE(QFile(Sortie).open(QIODevice::WriteOnly));
    // A table report beside the summary: deleting "Output.txt" alone would not leave a folder that
    // can be removed.
    ASSERT_TRUE(QFile(Repertoire + QStringLiteral("/TXiCours.txt")).open(QIODevice::WriteOnly));
    Possede<TComparer2BasesForm> fiche = Ouvrir();
    EXPECT_FALSE(QFileInfo::exists(Sortie));
    EXPECT_FALSE(QFileInfo::exists(Repertoire));
    EXPECT_EQ(fiche->Caption(), QStringLiteral("Comparaison de 2 bases"));
    EXPECT_EQ(fiche->NomFichierSortie(), Sortie);
    EXPECT_EQ(fiche->ButtonOK->Caption(), QStringLiteral("Go !"));
    EXPECT_EQ(fiche->ButtonAfficher->Caption(), QStringLiteral("Afficher le résultat"));
    EXPECT_EQ(fiche->ButtonFermer->Caption(), QStringLiteral("Fermer"));

    // "Go !" waits for two files.
    EXPECT_FALSE(fiche->ButtonOK->isEnabled());
    fiche->show();
    test::TaperDansLaZone(*fiche->EditFichier1, Base1);
    EXPECT_FALSE(fiche->ButtonOK->isEnabled());
    // Blanks do not count as a file name, although the field is not empty.
    test::TaperDansLaZone(*fiche->EditFichier2, QStringLiteral("   "));
    EXPECT_FALSE(fiche->ButtonOK->isEnabled());
    test::TaperDansLaZone(*fiche->EditFichier2, Base2);
    EXPECT_TRUE(fiche->ButtonOK->isEnabled());
    // Emptying a field that was filled disables the button again: its state follows later changes
    // too, not just the first entry.
    test::TaperDansLaZone(*fiche->EditFichier1, QString());
    EXPECT_FALSE(fiche->ButtonOK->isEnabled());

    // The file buttons fill their field with what was chosen.
    Environnement.ChoisirFichier = [](QString& AFichier) {
        AFichier = QStringLiteral("/bases/choisie.orv");
        return true;
    };
    // A new dialog is needed for the new ChoisirFichier to be taken into account, since the first
    // one received its environment before the change.
    fiche = Ouvrir();
    fiche->show();
    test::CliquerBouton(*fiche->ButtonFichier2);
    EXPECT_EQ(fiche->EditFichier2->text(), QStringLiteral("/bases/choisie.orv"));
    EXPECT_TRUE(fiche->EditFichier1->text().isEmpty());

    // Nothing to show before a first run.
    test::CliquerBouton(*fiche->ButtonAfficher);
    EXPECT_TRUE(Ouverts.isEmpty());
}

// Made by the program's skin manager, as the command makes it, with its two files chosen.
TEST_F(Comparer2BasesFormEssai, Image)
{
    // Withdraws a skin manager that may already be registered, so that the dialog is made through
    // the one installed next.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    const IPtr<IGestionSkin> gestion = InstallerGestionSkinApplication(nullptr);
    ASSERT_TRUE(gestion);
    {
        // The inner block frees the dialog before the skin manager is withdrawn at the end of the
        // test.
        Possede<TComparer2BasesForm> fiche = CreerFicheSkinnee<TComparer2BasesForm>();
        fiche->Preparer(&Instanciateur, Environnement);
        // The files given before the dialog shows: typed, they would leave the focus and the
        // cursor in the second field, which the picture does not show.
        fiche->EditFichier1->setText(QStringLiteral("/bases/lycee_avant_import.orv"));
        fiche->EditFichier2->setText(QStringLiteral("/bases/lycee_apres_import.orv"));
        fiche->show();
        // Lets the pending show and layout events run before the picture is taken.
        QApplication::processEvents();
        // Text set by code enables the button just as typed text does.
        EXPECT_TRUE(fiche->ButtonOK->isEnabled());
        EXPECT_TRUE(test::ComparerAvecReference(fiche->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("comparer_2_bases")));
        fiche->hide();
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

TEST_F(Comparer2BasesFormEssai, DeuxCopiesDeLaBaseDeReferenceNeDifferentPas)
{
    Possede<TComparer2BasesForm> fiche = Ouvrir();
    Comparer(*fiche, Base1, Base2);
    EXPECT_TRUE(Signales.isEmpty()) << Signales.join(QLatin1Char('\n')).toStdString();
    // Exactly two lines: without a difference, even the heading "Debut comparaison des Tables" is
    // absent.
    EXPECT_EQ(LignesSortie(), (QStringList{Base1 + QStringLiteral(" : Lecture de la base correctement effectuée."),
                                           Base2 + QStringLiteral(" : Lecture de la base correctement effectuée.")}));
    EXPECT_TRUE(RapportsTables().isEmpty()) << RapportsTables().join(QLatin1Char(' ')).toStdString();
    // Read-only: both files as they were; the ranks taken are free again.
    EXPECT_EQ(Lire(Base1), Octets1);
    EXPECT_EQ(Lire(Base2), Octets2);
    VerifierRangsRendus(0);
    EXPECT_EQ(RangBaseCourante(), 0u);
    // Each reading (shown by the reading itself) and the comparison behind a waiting window,
    // hidden at the end.
    EXPECT_EQ(Journal, (QStringList{"affiche ", "masque ", "masque ", "affiche ", "masque ", "masque ",
                                    "affiche Comparaison des bases en cours ...",
                                    "masque Comparaison des bases en cours ..."}));

    test::CliquerBouton(*fiche->ButtonAfficher);
    // The summary comes first, then the folder, which is handed over with a closing slash that
    // Repertoire itself does not have.
    EXPECT_EQ(Ouverts, (QStringList{Sortie, Repertoire + QLatin1Char('/')}));
}

TEST_F(Comparer2BasesFormEssai, DeuxCopiesDeLaBaseDeTailleEcoleNeDifferentPas)
{
    const QString ecole = test::CheminBaseEcole();
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    const QString ecole1 = Dossier.filePath(QStringLiteral("ecole1.orv"));
    const QString ecole2 = Dossier.filePath(QStringLiteral("ecole2.orv"));
    ASSERT_TRUE(QFile::copy(ecole, ecole1));
    ASSERT_TRUE(QFile::copy(ecole, ecole2));
    QFile::setPermissions(ecole1, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(ecole2, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // One reading serves for both checks below, as the two files are copies of the same base.
    const QByteArray octets = Lire(ecole1);
    Possede<TComparer2BasesForm> fiche = Ouvrir();
    Comparer(*fiche, ecole1, ecole2);
    EXPECT_TRUE(Signales.isEmpty()) << Signales.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(LignesSortie(), (QStringList{ecole1 + QStringLiteral(" : Lecture de la base correctement effectuée."),
                                           ecole2 + QStringLiteral(" : Lecture de la base correctement effectuée.")}));
    EXPECT_TRUE(RapportsTables().isEmpty()) << RapportsTables().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Lire(ecole1), octets);
    EXPECT_EQ(Lire(ecole2), octets);
    VerifierRangsRendus(0);
}

TEST_F(Comparer2BasesFormEssai, UnFichierIlisibleEstSignaleEtLaComparaisonContinue)
{
    const QString illisible = Dossier.filePath(QStringLiteral("illisible.orv"));
    {
        QFile f(illisible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content is a run of one letter, so the file exists and opens but its reading as a
        // base fails.
        f.write(QByteArray(300, 'z'));
    }
    const QByteArray octets = Lire(illisible);
    Possede<TComparer2BasesForm> fiche = Ouvrir();
    Comparer(*fiche, illisible, Base2);
    const QStringList lignes = LignesSortie();
    ASSERT_GE(lignes.size(), 3);
    // Only the file name at the start and the absence of the success wording are checked; the
    // reason given by the reading is left free.
    EXPECT_TRUE(lignes[0].startsWith(illisible)) << lignes[0].toStdString();
    EXPECT_FALSE(lignes[0].contains(QStringLiteral("correctement"))) << lignes[0].toStdString();
    EXPECT_EQ(lignes[1], Base2 + QStringLiteral(" : Lecture de la base correctement effectuée."));
    // The empty first base against the second: every table that holds articles differs.
    EXPECT_EQ(lignes[2], QStringLiteral("Debut comparaison des Tables"));
    // A table that differs shows twice under the same name: as a heading in the summary and as a
    // report file.
    EXPECT_TRUE(lignes.contains(QStringLiteral("Table [TXiCours]")));
    EXPECT_TRUE(RapportsTables().contains(QStringLiteral("TXiCours.txt")));
    // A failed reading belongs to the summary; the failure callback is kept for a run that could
    // not be carried through.
    EXPECT_TRUE(Signales.isEmpty()) << Signales.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Lire(illisible), octets);
    EXPECT_EQ(Lire(Base2), Octets2);
    VerifierRangsRendus(0);
}

TEST_F(Comparer2BasesFormEssai, UneExceptionAuMilieuMasqueLAttenteEtLibereLesBases)
{
    Panne = true;
    Possede<TComparer2BasesForm> fiche = Ouvrir();
    Comparer(*fiche, Base1, Base2);
    // Comparing the whole list also checks that the message came once only.
    EXPECT_EQ(Signales, QStringList{QStringLiteral("La comparaison a été interrompue : panne du disque")});
    // Skips the 2 x 3 entries of the readings, which succeed here; what remains shows that the
    // window is hidden although the exception left the comparison midway.
    EXPECT_EQ(Journal.mid(6), (QStringList{"affiche Comparaison des bases en cours ...",
                                           "masque Comparaison des bases en cours ..."}));
    VerifierRangsRendus(0);
    EXPECT_EQ(RangBaseCourante(), 0u);
    EXPECT_EQ(Lire(Base1), Octets1);
    EXPECT_EQ(Lire(Base2), Octets2);
}

TEST_F(Comparer2BasesFormEssai, LaBaseOuverteDeLUtilisateurGardeSonRang)
{
    const QString ouverte = Dossier.filePath(QStringLiteral("ouverte.orv"));
    ASSERT_TRUE(QFile::copy(Base1, ouverte));
    QFile::setPermissions(ouverte, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Opens a base in rank 0 as the user would have it, before the dialog exists, so the run has
    // to find its two ranks elsewhere.
    auto* net = dynamic_cast<TNetBase*>(DonnerListeNetBases().GetNetBase(0, Environnement.InstanciateurBases.get()));
    ASSERT_NE(net, nullptr);
    (void)net->LireBaseDepuisFichiers(ouverte, {}, nullptr, 0, 0, nullptr);
    // The result of the reading is dropped above; this is what tells that the base was really
    // loaded.
    ASSERT_TRUE(net->GetEstChargee());
    TBaseXi* base = net->BaseXi();

    Possede<TComparer2BasesForm> fiche = Ouvrir();
    Comparer(*fiche, Base1, Base2);
    EXPECT_TRUE(Signales.isEmpty()) << Signales.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(LignesSortie().size(), 2);
    // The same object must still hold rank 0, with the same base inside: addresses are compared,
    // so a base freed and read again would not normally pass unnoticed.
    EXPECT_EQ(DonnerListeNetBases().GetNetBase(0, nullptr), net);
    EXPECT_TRUE(net->GetEstChargee());
    EXPECT_EQ(net->BaseXi(), base);
    EXPECT_EQ(RangBaseCourante(), 0u);
    // Starts at 1, because rank 0 rightly stays taken by the user's base.
    VerifierRangsRendus(1);
}

} // namespace
