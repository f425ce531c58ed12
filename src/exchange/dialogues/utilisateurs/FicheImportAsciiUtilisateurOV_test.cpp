// The users' text import dialog headless over a users file of the temporary folder: cancelling
// the first file dialog shows nothing; the separators of a saved format shown in their radios; a
// stored count of skipped lines the list does not offer shown as the count used; a file that
// cannot be opened keeps the file read before and its name; a paired file imports its users,
// reports and refreshes the list that opened the dialog.

#include "exchange/dialogues/utilisateurs/FicheImportAsciiUtilisateurOV.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/testing/MondeImportEssai.h"
#include "exchange/genres/utilisateurs/ViewImportBaseUtilisateurs.h"
#include "exchange/genres/utilisateurs/ViewImportSimulationUtilisateurs.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "runtime/testing/ApplicationEssai.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichier/InstanciateurBaseUTI.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Stands for the connected user and answers that it is a super user. SetUp registers it, so code
// that asks the dictionary for IGestionUtilisateurConnecte gets this one.
class TSuperviseurEssai : public test::TUtilisateurConnecteEssai
{
public:
    bool EstSuperUtilisateur() override { return true; }
};

// Gives each test a users base in a temporary folder, a faked world for file choices and messages,
// and a counter of list refreshes.
class FicheImportAsciiUtilisateurOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FListe = FairePossede<TListeProxiesServicesInvocables>();
        FGestion = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()),
                                                          utilisateurs::NomFichierUtilisateurs, FDossier.path());
        FGestion->CreerObjets();
        ASSERT_TRUE(FGestion->OuvrirOuCreerFichier(true));
        // Borrowed from FGestion, which keeps the base alive: B must not be used once FGestion is
        // reset.
        B = static_cast<TBaseXiUtilisateursOV*>(FGestion->GetBaseXiUTI());
        B->DefinirListeProxies(FListe.get());
        (void)CreerPartage<TServiceUtilisateur>(FListe.get(), B, &FChangements);
        // The dictionary is a singleton that outlives the fixture, hence the removal in TearDown;
        // without it the next test would start with this test's user still registered.
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionUtilisateurConnecte::IID, IPtr<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FConnecte.get())));
        Monde.Dossier = FDossier.path();
        // One heading line and two users in three columns. With ";" as separator and the heading
        // skipped, the preview counts two data lines.
        Source = Fichier("utilisateurs.txt", "Nom;Identifiant;Courriel\r\nJean Dupont;jdupont;jean.dupont@lycee.fr\r\n"
                                             "Anne Martin;amartin;anne.martin@lycee.fr\r\n");
    }
    void TearDown() override
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        // The borrowed pointer goes first, then the manager that keeps the base, and last the
        // list, because the base was handed a plain pointer to that list in SetUp.
        B = nullptr;
        FGestion.reset();
        FListe.reset();
    }

    // Writes the bytes as given, line ends included. The file is closed when f goes out of scope,
    // so its content is complete before a dialog opens it.
    QString Fichier(const char* ANom, const QByteArray& AContenu) const
    {
        const QString chemin = QDir(FDossier.path()).filePath(QString::fromLatin1(ANom));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
        return chemin;
    }
    // The dialog is shown without a modal loop, so the test keeps control and can press its
    // buttons. When Monde.Format already names a saved format, the new dialog comes up with that
    // format read, which is how the tests check a reload.
    Possede<TFicheImportAsciiUtilisateurOV> Fiche()
    {
        auto f = FairePossede<TFicheImportAsciiUtilisateurOV>(Monde, B, [this] { ++Actualisations; });
        f->InitialiseSelonMode();
        f->show();
        QApplication::processEvents();
        return f;
    }
    // A dialog on the source file, separated by ";".
    Possede<TFicheImportAsciiUtilisateurOV> SurFichier()
    {
        auto f = Fiche();
        // The answer is queued before the choice is asked for; with nothing queued the choice
        // counts as cancelled.
        Monde.Fichiers.push_back(Source);
        EXPECT_TRUE(f->ChoisirFichierSource());
        test::CocherCase(*f->SelPointVirgule, true);
        return f;
    }
    // Saves through the dialog's own button and leaves the path in Monde.Format, so the next
    // Fiche() loads this file. A failed ASSERT_EQ leaves only this helper, not the calling test.
    void Enregistrer(TFicheImportAsciiUtilisateurOV& AFiche, const char* ANom)
    {
        Monde.FichiersFormat.push_back(QDir(FDossier.path()).filePath(QString::fromLatin1(ANom)));
        test::CliquerBouton(*AFiche.BtnSaveFormat);
        ASSERT_EQ(Monde.Format, QDir(FDossier.path()).filePath(QString::fromLatin1(ANom)));
    }
    // Position of a field, as Associer wants it. A name fits when it is equal or ends with "~" and
    // the name: "x~Mail" fits "Mail", while "xMail" does not.
    static int32_t Champ(const TFicheImportAsciiUtilisateurOV& AFiche, const char* ANom)
    {
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i)
            if (table.GetNomChampParPosition(i) == QLatin1String(ANom) ||
                table.GetNomChampParPosition(i).endsWith(u'~' + QString::fromLatin1(ANom)))
                return i;
        ADD_FAILURE() << ANom << " is not a field of the users";
        return -1;
    }

    QTemporaryDir FDossier;
    test::TFauxDialogues FDialogues;
    IPtr<TInstanciateurBaseUTIMono> FInstanciateur = CreerPartage<TInstanciateurBaseUTIMono>();
    IPtr<TGestionBaseUtilisateurs> FGestion;
    Possede<TListeProxiesServicesInvocables> FListe;
    TChangementsBaseUtilisateurs FChangements;
    IPtr<TSuperviseurEssai> FConnecte = CreerPartage<TSuperviseurEssai>();
    TBaseXiUtilisateursOV* B = nullptr;
    test::TMondeImportEssai Monde;
    QString Source;
    int Actualisations = 0;
};

TEST_F(FicheImportAsciiUtilisateurOV, AnnulerLePremierChoixDeFichierNeMontreRien)
{
    // No path is queued in Monde.Fichiers, so the one file choice is cancelled and the modal call
    // returns at once instead of blocking the run.
    TFicheImportAsciiUtilisateurOV::AfficherModale(Monde, B, [this] { ++Actualisations; });
    EXPECT_EQ(Monde.Proposes.size(), 1);
    EXPECT_FALSE(Monde.Placement) << "the dialog was never shown nor closed";
    EXPECT_TRUE(Monde.Messages.isEmpty());
    EXPECT_EQ(Actualisations, 0);
}

TEST_F(FicheImportAsciiUtilisateurOV, LesSeparateursDUnFormatSontMontresDansLeursBoutons)
{
    // Choisir acts on the first dialog and Coche is looked up on the second, so the radio is held
    // as a pointer to member rather than as a pointer to one dialog's button.
    const struct
    {
        const char* Cas;
        std::function<void(TFicheImportAsciiUtilisateurOV&)> Choisir;
        TSXSkinRadioButton* TFicheImportAsciiUtilisateurOV::*Coche;
        const char* Autre;
        QChar Separateur;
    } cas[] = {
        {"espace", [](TFicheImportAsciiUtilisateurOV& F) { test::CocherCase(*F.SelEspace, true); },
         &TFicheImportAsciiUtilisateurOV::SelEspace, "", u' '},
        {"barre", [](TFicheImportAsciiUtilisateurOV& F) {
             test::CocherCase(*F.SelAutre, true);
             test::TaperDansLaZone(*F.EditAutre, QStringLiteral("|"));
         },
         &TFicheImportAsciiUtilisateurOV::SelAutre, "|", u'|'},
        {"tabulation", [](TFicheImportAsciiUtilisateurOV& F) { test::CocherCase(*F.SelTab, true); },
         &TFicheImportAsciiUtilisateurOV::SelTab, "", u'\t'},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        {
            // This dialog is gone before the next one opens, so the separator can only come back
            // through the file. From the second turn on, it starts with the format of the turn
            // before, and SurFichier sets ";" over it.
            auto f = SurFichier();
            c.Choisir(*f);
            EXPECT_EQ(f->ViewSimul().ViewSourceTxt()->Separateur(), c.Separateur);
            Enregistrer(*f, "separateur.xml");
        }
        auto f = Fiche();
        EXPECT_EQ(f->NomFichierFormat(), Monde.Format);
        EXPECT_EQ(f->ViewSimul().ViewSourceTxt()->Separateur(), c.Separateur);
        for (TSXSkinRadioButton* r : {f->SelTab, f->SelPointVirgule, f->SelEspace, f->SelVirgule, f->SelAutre})
            EXPECT_EQ(r->Checked(), r == (*f).*(c.Coche)) << r->objectName().toStdString();
        EXPECT_EQ(f->EditAutre->text(), QString::fromLatin1(c.Autre));
    }
}

TEST_F(FicheImportAsciiUtilisateurOV, UnNombreDeLignesSauteesHorsDeLaListeEstMontreTelQuUtilise)
{
    // Nine lines: skipping 7 leaves the two users, skipping 5 leaves 6, 7 and the two users, which
    // is four.
    Source = Fichier("longue.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nJean Dupont;jdupont\r\nAnne Martin;amartin\r\n");
    {
        auto f = SurFichier();
        // Set in the view directly, since the list has no 7 to choose.
        f->ViewSimul().ViewSourceTxt()->SetNePasImporterXPremieresLignes(7);
        Enregistrer(*f, "sept.xml");
    }
    auto f = Fiche();
    ASSERT_EQ(f->ViewSimul().ViewSourceTxt()->NePasImporterXPremieresLignes(), 7);
    EXPECT_EQ(f->ComboLignesIgnorees->currentText(), QStringLiteral("7")) << "not another count than the one used";
    EXPECT_TRUE(f->ComboLignesIgnorees->isEnabled());
    Monde.Fichiers.push_back(Source);
    ASSERT_TRUE(f->ChoisirFichierSource());
    f->RafraichirApercu();
    EXPECT_EQ(f->FrameChoixChamps().NombreLignesDonnees(), 2);
    EXPECT_EQ(f->FrameChoixChamps().TexteCellule(0, 1), QStringLiteral("Jean Dupont"));
    // Choosing a listed count from there reads the file with it.
    test::ChoisirDansLaListe(*f->ComboLignesIgnorees, f->ComboLignesIgnorees->FindItem(QStringLiteral("5")));
    EXPECT_EQ(f->ViewSimul().ViewSourceTxt()->NePasImporterXPremieresLignes(), 5);
    // RafraichirApercu is not called after the choice: picking from the list must be enough to
    // have the file read again.
    EXPECT_EQ(f->FrameChoixChamps().NombreLignesDonnees(), 4);
}

TEST_F(FicheImportAsciiUtilisateurOV, UnFichierQuiNeSOuvrePasGardeLeFichierPrecedentEtSonNom)
{
    auto f = SurFichier();
    f->RafraichirApercu();
    // Kept to compare addresses later: the same stream must still be in place, not a new one on
    // the same file.
    TStream* flux = f->Stream();
    ASSERT_NE(flux, nullptr);
    const QString libelle = f->LabelNomFichier->text();
    // The folder "absent" is never made, so opening fails whatever the rights of the user running
    // the test.
    Monde.Fichiers.push_back(QDir(FDossier.path()).filePath(QStringLiteral("absent/utilisateurs.txt")));
    test::CliquerBouton(*f->BtnChangerSource);
    ASSERT_EQ(Monde.Messages.size(), 1);
    // The name, the label, the table's file, the stream and the preview must still agree on the
    // old file; a change in one alone would let the dialog show one file and import another.
    EXPECT_EQ(f->NomFichierSource(), Source);
    EXPECT_EQ(f->LabelNomFichier->text(), libelle);
    EXPECT_EQ(f->ViewBase().ViewTable()->NomFichier(), Source);
    EXPECT_EQ(f->Stream(), flux);
    EXPECT_TRUE(f->BtnImporter->isEnabled());
    EXPECT_EQ(f->FrameChoixChamps().NombreLignesDonnees(), 2) << "the file before is still the one read";
}

TEST_F(FicheImportAsciiUtilisateurOV, UnFichierAppareilleImporteSesUtilisateurs)
{
    auto f = SurFichier();
    f->RafraichirApercu();
    ASSERT_EQ(f->FrameChoixChamps().NombreColonnes(), 3);
    // The headings Identifiant and Courriel are not the names of the fields, so the columns are
    // paired by hand: 0 with Nom, 1 with Login, 2 with Mail.
    f->FrameChoixChamps().Associer(0, Champ(*f, "Nom"));
    f->FrameChoixChamps().Associer(1, Champ(*f, "Login"));
    f->FrameChoixChamps().Associer(2, Champ(*f, "Mail"));
    test::CocherCase(*f->CheckBoxFermerImport, false);
    test::CliquerBouton(*f->BtnImporter);
    // One refresh for the whole import, not one per user added.
    EXPECT_EQ(Actualisations, 1);
    ASSERT_FALSE(Monde.TitresMessages.isEmpty());
    EXPECT_EQ(Monde.TitresMessages.last(), QStringLiteral("Rapport d'import"));
    EXPECT_TRUE(Monde.Messages.last().contains(QStringLiteral("2 utilisateurs ont été ajoutés"))) << Monde.Messages.last().toStdString();
    // NumeroDeNom gives 0 for a name the base does not hold, so another number proves that the
    // user was added.
    const uint32_t dupont = B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Jean Dupont"));
    ASSERT_NE(dupont, 0u);
    EXPECT_EQ(B->FXiUtilisateur->Get(dupont).Email, QStringLiteral("jean.dupont@lycee.fr"));
    EXPECT_NE(B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Anne Martin")), 0u);
    EXPECT_EQ(B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Nom")), 0u) << "the first line is skipped";
}

} // namespace
} // namespace orv
