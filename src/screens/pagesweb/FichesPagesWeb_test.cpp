// The supervision window and the destination dialog, headless, over a publication folder of the
// test's: without tracking the summary is hidden and every file listed; unticking the only
// ticked filter ticks the other; deleting two rows asks in the plural and removes both files;
// updating a selection republishes the overlapping periods; the genre's page opens in the
// browser. The destination: another name in the same folder renames the root file, an empty
// other folder is offered the copy, a non-administrator changes nothing, a refusal is told with
// its reason.
#include "screens/pagesweb/FicheHTML.h"
#include "screens/pagesweb/FicheRepertoireDestination.h"
#include "screens/pagesweb/MondeEcransPagesWeb.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/enums/Enumerations.h"
#include "printing/publication/FichiersWeb.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "runtime/application/ProceduresAttente.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace orv {

namespace {

using G = TypeGenreRessource;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

class TRessourcesEssai : public IRessourcesPublication
{
public:
    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource, uint32_t AIdent) const override
    {
        const auto it = Modifiees.find(AIdent);
        if (it == Modifiees.end())
            return std::nullopt;
        return TypeRessourcePubliee{AIdent * 10, QStringLiteral("Nom %1").arg(AIdent), it->second};
    }
    TypeDomaine SemainesAnnee() const override { return DomainePlein; }
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel&) const override { return {}; }
    QString LibellePeriode(const TypeDomaine&, const TypeDomaineMensuel&) const override { return {}; }

    std::map<uint32_t, TypeDomaine> Modifiees;
};

class TMondeEssai : public test::THoteEcranEssai<IMondeEcransPagesWeb>
{
public:
    explicit TMondeEssai(const QString& ARacine) : FRepertoire(ARacine) {}

    const TRepertoirePublication& Repertoire() const override { return FRepertoire; }
    const IRessourcesPublication& Ressources() const override { return FRessources; }
    bool SuiviModifications() const override { return Suivi; }
    bool SuiviImpose() const override { return false; }
    void RegenererPages(TypeGenreRessource, uint32_t ARessource, const QByteArray&, const TypeDomaineMensuel&,
                        const TypeDomaine& ASemaines) override
    {
        if (!RaisonEchec.isEmpty())
            throw std::runtime_error(RaisonEchec.toStdString());
        Regenerees.emplace_back(ARessource, ASemaines);
    }
    void GenererPagesGenre(TypeGenreRessource) override { ++PagesGenre; }
    bool ConvertirPagesObsoletes() override { return false; }
    QString DateDebut(const TypeFichierWeb&) const override { return QStringLiteral("01 09 2026"); }
    QString DateFin(const TypeFichierWeb&) const override { return QStringLiteral("30 09 2026"); }
    bool AfficherModifiees() const override { return Modifiees; }
    bool AfficherAJour() const override { return AJour; }
    void SetAfficherPages(bool AModifiees, bool AAJour) override
    {
        Modifiees = AModifiees;
        AJour = AAJour;
    }
    TypeGenreRessource GenreDernierAffiche() const override { return G::Professeur; }
    bool OuvrirPage(const QUrl& APage) override
    {
        Pages.push_back(APage);
        return true;
    }
    bool EstAdministrateur() const override { return Administrateur; }
    QString ChoisirFichierRacine(const QString&) override { return Choix; }
    TStatut ModifierFichierRacineHTML(const QString& AFichierRacine) override
    {
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        FRepertoire = TRepertoirePublication(AFichierRacine);
        return TStatut::Succes();
    }
    TStatut ConfirmerFichierRacine() override
    {
        FRepertoire = TRepertoirePublication(FRepertoire.FichierRacine(), true);
        return TStatut::Succes();
    }
    TStatut ModifierSuiviModificationPageHTML(bool ASuivi) override
    {
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        Suivi = ASuivi;
        return TStatut::Succes();
    }

    TRepertoirePublication FRepertoire;
    TRessourcesEssai FRessources;
    bool Suivi = true;
    bool Modifiees = true;
    bool AJour = true;
    bool Administrateur = true;
    QString Choix;
    QString Refus;
    QString RaisonEchec;
    std::vector<std::pair<uint32_t, TypeDomaine>> Regenerees;
    int PagesGenre = 0;
    std::vector<QUrl> Pages;
};

class FichesPagesWebEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        FMonde = std::make_unique<TMondeEssai>(FDossier.filePath(QStringLiteral("site/index.htm")));
        ASSERT_TRUE(QDir().mkpath(FMonde->Repertoire().RepertoireGenre(G::Professeur)));
        ReinitialiserProceduresAttente();
    }
    void TearDown() override { ReinitialiserProceduresAttente(); }

    QString Fichier(uint32_t AIdent, const TypeDomaine& ASemaines, const TypeDomaine& AModifiees = {})
    {
        // Published at a fixed time: the list shows it.
        const QDateTime publication(QDate(2026, 9, 1), QTime(8, 30));
        const QString nom = NomFichierSemaines(G::Professeur, AIdent, ASemaines);
        const QDir dossier(FMonde->Repertoire().RepertoireGenre(G::Professeur));
        QFile xml(dossier.filePath(nom + QStringLiteral(".xml")));
        EXPECT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write("<ParametrePublication><ListeFichierPNG><Fichier nom=\"" + nom.toUtf8() +
                  "\"/></ListeFichierPNG></ParametrePublication>");
        xml.close();
        EXPECT_TRUE(xml.open(QIODevice::ReadWrite));
        EXPECT_TRUE(xml.setFileTime(publication, QFileDevice::FileModificationTime));
        xml.close();
        QFile png(dossier.filePath(nom + QStringLiteral(".png")));
        EXPECT_TRUE(png.open(QIODevice::WriteOnly));
        FMonde->FRessources.Modifiees[AIdent] = AModifiees;
        return nom;
    }
    bool Existe(const QString& ANom, const char* AExtension) const
    {
        return QFile::exists(QDir(FMonde->Repertoire().RepertoireGenre(G::Professeur))
                                 .filePath(ANom + QLatin1Char('.') + QLatin1String(AExtension)));
    }
    std::unique_ptr<TFicheHTML> Fiche()
    {
        auto fiche = std::make_unique<TFicheHTML>(*FMonde);
        fiche->Preparer();
        return fiche;
    }
    // The rows clicked in the sheet's list (Ctrl held after the first), the sheet on show.
    static void Selectionner(TFicheHTML& AFiche, std::initializer_list<uint32_t> ALignes)
    {
        if (!AFiche.isVisible()) {
            AFiche.show();
            QApplication::processEvents();
        }
        test::CliquerLignes(*AFiche.Liste(), ALignes);
    }

    QTemporaryDir FDossier;
    std::unique_ptr<TMondeEssai> FMonde;
};

} // namespace

// Without tracking the summary and the filters are hidden and every file is listed, the
// modified one too; with it the counts are shown.
TEST_F(FichesPagesWebEssai, SansSuiviToutEstListe)
{
    Fichier(1, Semaines(1, 4));
    Fichier(2, Semaines(1, 4), Semaines(2, 2));
    FMonde->Modifiees = false;
    FMonde->Suivi = false;
    auto fiche = Fiche();
    EXPECT_FALSE(fiche->Panel1->isVisibleTo(fiche.get()));
    EXPECT_FALSE(fiche->CheckBoxModifies->isVisibleTo(fiche.get()));
    EXPECT_EQ(fiche->Supervision().Lignes().size(), 2u);

    FMonde->Suivi = true;
    auto suivie = Fiche();
    EXPECT_TRUE(suivie->Panel1->isVisibleTo(suivie.get()));
    EXPECT_EQ(suivie->LabelEnseignantModifies->text(), QStringLiteral("1"));
    EXPECT_TRUE(suivie->BtnButtonToutRegenerer->isEnabled());
    // Only the up-to-date one, as the user's setting says.
    EXPECT_EQ(suivie->Supervision().Lignes().size(), 1u);
    EXPECT_EQ(suivie->CheckBoxAjour->Caption(), QStringLiteral("À jour (1)"));
}

// What the user sees: the summary, the teachers' tab with a modified file in red and an up-to-date
// one, the filters with their counts and the buttons.
TEST_F(FichesPagesWebEssai, ImageDeReference)
{
    Fichier(1, Semaines(1, 4));
    Fichier(2, Semaines(5, 8), Semaines(6, 6));
    auto fiche = Fiche();
    fiche->resize(fiche->sizeHint().expandedTo(fiche->size()));
    EXPECT_TRUE(test::ComparerAvecReference(fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("supervision_pages_web")));
}

// Unticking the only ticked filter ticks the other, and the setting follows.
TEST_F(FichesPagesWebEssai, UnFiltreResteCoche)
{
    Fichier(1, Semaines(1, 4));
    FMonde->Modifiees = false;
    auto fiche = Fiche();
    ASSERT_TRUE(fiche->CheckBoxAjour->Checked());
    ASSERT_FALSE(fiche->CheckBoxModifies->Checked());
    fiche->show();
    test::CocherCase(*fiche->CheckBoxAjour, false);
    EXPECT_TRUE(fiche->CheckBoxModifies->Checked());
    EXPECT_TRUE(FMonde->Modifiees);
    EXPECT_FALSE(FMonde->AJour);
}

// Two rows deleted after a question in the plural; both files and pictures go, a third stays.
TEST_F(FichesPagesWebEssai, SupprimerDeuxLignes)
{
    Fichier(1, Semaines(1, 4));
    Fichier(2, Semaines(1, 4));
    Fichier(3, Semaines(1, 4));
    auto fiche = Fiche();
    ASSERT_EQ(fiche->Supervision().Lignes().size(), 3u);
    EXPECT_FALSE(fiche->BtnSupprimerSelection->isEnabled());
    std::vector<QString> lignes;
    for (const TypeFichierWeb* f : fiche->Supervision().Lignes())
        lignes.push_back(f->NomFichier);
    Selectionner(*fiche, {1, 2});
    FMonde->ReponseConfirmation = true;
    fiche->SupprimerSelection();
    ASSERT_EQ(FMonde->Questions.size(), 1);
    EXPECT_TRUE(FMonde->Questions[0].endsWith(QStringLiteral("les emplois du temps sélectionnés ?")));
    for (const QString& n : {lignes[0], lignes[1]}) {
        EXPECT_FALSE(Existe(n, "xml"));
        EXPECT_FALSE(Existe(n, "png"));
    }
    EXPECT_TRUE(Existe(lignes[2], "xml"));
    EXPECT_EQ(FMonde->PagesGenre, 1);
    EXPECT_EQ(fiche->Supervision().Lignes().size(), 1u);
}

// Updating the selection republishes the overlapping periods; the genre's page opens.
TEST_F(FichesPagesWebEssai, MettreAJourLaSelectionEtVisualiser)
{
    Fichier(1, Semaines(1, 4));
    Fichier(1, Semaines(3, 8));
    Fichier(1, Semaines(20, 25));
    auto fiche = Fiche();
    uint32_t ligne = 0;
    for (size_t i = 0; i < fiche->Supervision().Lignes().size(); ++i)
        if (fiche->Supervision().Lignes()[i]->DomaineSemaine == Semaines(1, 4))
            ligne = uint32_t(i + 1);
    ASSERT_NE(ligne, 0u);
    Selectionner(*fiche, {ligne});
    fiche->RegenererSelection();
    ASSERT_EQ(FMonde->Regenerees.size(), 2u);
    EXPECT_EQ(FMonde->Regenerees[1].second, Semaines(3, 8));

    fiche->Visualiser();
    ASSERT_EQ(FMonde->Pages.size(), 1u);
    EXPECT_EQ(FMonde->Pages[0], QUrl::fromLocalFile(FMonde->Repertoire().Fichier(QStringLiteral("enseignants.htm"))));
}

// A republication that fails is told with its reason; the window stays and lists the files.
TEST_F(FichesPagesWebEssai, UneRepublicationEnEchecEstDite)
{
    Fichier(1, Semaines(1, 4), Semaines(2, 2));
    auto fiche = Fiche();
    FMonde->RaisonEchec = QStringLiteral("Le fichier de paramètres n'est pas lisible.");
    fiche->ToutRegenerer();
    ASSERT_EQ(FMonde->Messages.size(), 1);
    EXPECT_EQ(FMonde->Messages[0], FMonde->RaisonEchec);
    EXPECT_EQ(fiche->Supervision().Lignes().size(), 1u);
}

// The republication runs under a waiting box: its range is the files to republish, and the
// user's interruption stops it after the files done, without a message.
TEST_F(FichesPagesWebEssai, InterruptionDeLaRepublication)
{
    Fichier(1, Semaines(1, 4), Semaines(2, 2));
    Fichier(2, Semaines(1, 4), Semaines(2, 2));
    Fichier(3, Semaines(1, 4), Semaines(2, 2));
    IPtr<test::TProgressionEssai> boite = CreerPartage<test::TProgressionEssai>();
    boite->InterruptionApres = 1;
    ProceduresAttente().AttenteProgression = [&](const TTravailProgression& ATravail) { ATravail(boite.get()); };
    auto fiche = Fiche();
    fiche->ToutRegenerer();
    EXPECT_EQ(boite->Maximum, 3u);
    EXPECT_EQ(FMonde->Regenerees.size(), 2u);
    EXPECT_TRUE(FMonde->Messages.isEmpty());
}

// Another name in the same folder renames the root file; an empty other folder is offered the
// copy; a refusal is told with its reason and the setting shown as it stands; a
// non-administrator cannot change anything.
// A root file the base brought and the user has not confirmed here: the dialog offers
// "Confirmer ce répertoire" to any user; a click confirms it and the button goes.
TEST_F(FichesPagesWebEssai, ConfirmerLaRacineVenueDeLaBase)
{
    FMonde->Administrateur = false;
    FMonde->FRepertoire = TRepertoirePublication(FDossier.filePath(QStringLiteral("site/index.htm")), false);
    TFicheRepertoireDestination fiche(*FMonde);
    fiche.Preparer();
    fiche.show();
    ASSERT_TRUE(fiche.BtnConfirmer->isVisible());
    QTest::mouseClick(fiche.BtnConfirmer, Qt::LeftButton, {}, fiche.BtnConfirmer->rect().center());
    EXPECT_TRUE(FMonde->FRepertoire.Confirme());
    EXPECT_EQ(FMonde->FRepertoire.FichierRacine(), FDossier.filePath(QStringLiteral("site/index.htm")));
    EXPECT_FALSE(fiche.BtnConfirmer->isVisible());
    EXPECT_TRUE(FMonde->Messages.isEmpty());
}

TEST_F(FichesPagesWebEssai, RepertoireDestination)
{
    QFile racine(FMonde->Repertoire().FichierRacine());
    ASSERT_TRUE(racine.open(QIODevice::WriteOnly));
    racine.write("<html></html>");
    racine.close();
    TFicheRepertoireDestination fiche(*FMonde);
    fiche.Preparer();
    fiche.show();
    QApplication::processEvents();
    EXPECT_EQ(fiche.LabelRacine->text(), QStringLiteral("index.htm"));

    FMonde->Choix = FDossier.filePath(QStringLiteral("site/accueil.htm"));
    test::CliquerBouton(*fiche.BtnModifier);
    EXPECT_TRUE(QFile::exists(FDossier.filePath(QStringLiteral("site/accueil.htm"))));
    EXPECT_FALSE(QFile::exists(FDossier.filePath(QStringLiteral("site/index.htm"))));
    EXPECT_EQ(fiche.LabelRacine->text(), QStringLiteral("accueil.htm"));

    ASSERT_TRUE(QDir().mkpath(FDossier.filePath(QStringLiteral("autre"))));
    FMonde->Choix = FDossier.filePath(QStringLiteral("autre/index.htm"));
    FMonde->ReponseConfirmation = true;
    test::CliquerBouton(*fiche.BtnModifier);
    EXPECT_EQ(FMonde->Questions.size(), 1);
    EXPECT_TRUE(QFile::exists(FDossier.filePath(QStringLiteral("autre/index.htm"))));
    EXPECT_EQ(fiche.EditPath->text(), QDir::toNativeSeparators(FDossier.filePath(QStringLiteral("autre"))));

    FMonde->Refus = QStringLiteral("La base est en lecture seule.");
    FMonde->Choix = FDossier.filePath(QStringLiteral("autre/x.htm"));
    test::CliquerBouton(*fiche.BtnModifier);
    ASSERT_EQ(FMonde->Messages.size(), 1);
    EXPECT_EQ(FMonde->Messages[0], QStringLiteral("La base est en lecture seule."));
    test::CliquerCase(*fiche.CheckBoxSuiviModification);
    EXPECT_EQ(FMonde->Messages.size(), 2);
    EXPECT_TRUE(FMonde->Suivi);
    EXPECT_TRUE(fiche.CheckBoxSuiviModification->Checked());

    FMonde->Refus.clear();
    FMonde->Administrateur = false;
    fiche.Preparer();
    EXPECT_FALSE(fiche.BtnModifier->isEnabled());
    EXPECT_FALSE(fiche.CheckBoxSuiviModification->isEnabled());
    // No click reaches the disabled button: its handler is run in code to show it changes nothing.
    fiche.BtnModifierClick();
    EXPECT_EQ(FMonde->FRepertoire.FichierRacine(), FDossier.filePath(QStringLiteral("autre/index.htm")));
}

} // namespace orv
