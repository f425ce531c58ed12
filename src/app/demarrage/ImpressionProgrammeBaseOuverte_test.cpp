// The print of the teachers' course programmes in the program with the program's print
// catalogue: "Imprimer" on the teachers' programmes display opens its dialog with the counts of
// the teachers; printing all of them to PDF, read back with pdftotext, gives the programmes of
// the base. On a copy of the reference base and on the base of school size, a teacher of the
// base is given a programme of two contents and an empty one in a committed transaction: the
// text names the teacher and the programmes, the contents with their lesson numbers, and the
// empty one's line. With the teacher selected in the teachers list as a click selects him (the
// list files the relation of his row) and one of his programmes selected on the display,
// "Uniquement le programme sélectionné" prints that programme alone.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/programmes/EcrAffProgramme.h"
#include "screens/programmes/SupAffProgramme.h"
#include "users/parametres/InfosListes.h"

#include "data/base/NetBaseTrans.h"
#include "domain/cursus/Programme.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/rapports/FicheImpProgramme.h"
#include "timetable/base/BaseXiOV.h"

#include "controls/testing/ClicsEssai.h"
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

uint32_t CreerProgrammeEssai(TBaseXiOV& ABase, uint32_t AProfesseur, const QString& ANom)
{
    TypeProgramme p;
    ABase.XiProgramme()->InitialiserArticle(p);
    p.NoRessource = AProfesseur;
    p.Nom = ANom;
    return ABase.XiProgramme()->CreerCS(p);
}

void CreerContenuEssai(TBaseXiOV& ABase, uint32_t AProgramme, const QString& ANom, int32_t AOrdre, int32_t ANbSeance)
{
    TypeProgrammeContenu c;
    ABase.XiProgrammeContenu()->InitialiserArticle(c);
    c.NoProgramme = AProgramme;
    c.Nom = ANom;
    c.NoOrdre = AOrdre;
    c.NbSeance = ANbSeance;
    (void)ABase.XiProgrammeContenu()->CreerCS(c);
}

} // namespace

TEST(ImpressionProgrammeBaseOuverte, ImprimerLesProgrammesEnPdfSurLesDeuxBases)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        test::TImpressionListeGenre impression;
        QString professeur;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            impression.Noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
            ASSERT_FALSE(impression.Noms.isEmpty()) << "the base has teachers";
            uint32_t prof = 0;
            for (const uint32_t n : ABase.XiRessource()->NumerosArticles())
                if (const TypeRessource r = ABase.XiRessource()->Get(n);
                    r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty()) {
                    prof = n;
                    professeur = r.Nom;
                    break;
                }
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            const uint32_t cours = CreerProgrammeEssai(ABase, prof, QStringLiteral("Programme imprimé"));
            CreerContenuEssai(ABase, cours, QStringLiteral("Introduction imprimée"), 1, 4);
            CreerContenuEssai(ABase, cours, QStringLiteral("Exercices imprimés"), 2, 3);
            (void)CreerProgrammeEssai(ABase, prof, QStringLiteral("Programme vide imprimé"));
            t->Commit();
            (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.PROFESSEURS.PROGRAMME"));
            impression.Bilan = test::ImprimerListeEnPdf<TFicheImpProgramme>(programme, dossier.path());
        });
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression des programmes des cours"),
                                      QStringLiteral("Programmes des cours"));
        // pdftotext joins "fi" into its ligature and drops the blanks of narrow cells; a title
        // wrapped in its cell reads on two lines.
        QString texte = impression.Texte;
        texte.replace(QChar(0xFB01), QStringLiteral("fi"));
        texte = texte.simplified();
        for (const QString& attendu :
             {professeur, QStringLiteral("Programme imprimé"), QStringLiteral("Introduction imprimée"),
              QStringLiteral("Exercices imprimés"), QStringLiteral("Programme vide imprimé"),
              QStringLiteral("Aucune séance définie pour ce programme")})
            EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
        const QString compact = QString(texte).remove(u' ');
        for (const QString& numeros : {QStringLiteral("1-44"), QStringLiteral("5-73")})
            EXPECT_TRUE(compact.contains(numeros)) << "lesson numbers then count " << numeros.toStdString();
    }
}

TEST(ImpressionProgrammeBaseOuverte, UniquementLeProgrammeSelectionneDuProfesseurChoisiDansLaListe)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    bool vue = false;
    bool choixOffert = false;
    QStringList fichiers;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        (void)test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
        // The teacher's own row of the list: the relation of the teacher with himself.
        uint32_t prof = 0;
        uint32_t relation = 0;
        for (const uint32_t n : ABase.XiRelationRessources()->NumerosArticles())
            if (const TypeRelationRessources r = ABase.XiRelationRessources()->Get(n);
                r.GenreRessource2 == TypeGenreRessource::Professeur && r.NumeroRessource1 == r.NumeroRessource2 &&
                r.NumeroRessource2 != n) {
                prof = r.NumeroRessource2;
                relation = n;
                break;
            }
        ASSERT_NE(relation, 0u) << "a teacher's row whose relation number is not his own";
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t choisi = CreerProgrammeEssai(ABase, prof, QStringLiteral("Programme choisi"));
        CreerContenuEssai(ABase, choisi, QStringLiteral("Contenu choisi"), 1, 2);
        (void)CreerProgrammeEssai(ABase, prof, QStringLiteral("Programme laissé"));
        t->Commit();

        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        TypeInfosListe& liste = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.PROFESSEURS.PROGRAMME"));
        TEMPLATE_ENSEMBLE<uint32_t> lignes;
        (void)lignes.Ajouter(relation);
        liste.Selection = lignes;
        // The list's shared selection, the world's, as the screen before left it.
        if (liste.FInfosListe)
            liste.FInfosListe->SetSelection(lignes);
        // The displays told of the new selection, before a line of the programmes is chosen.
        for (int passe = 0; passe < 2; ++passe) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
        auto* ecran = composition ? dynamic_cast<TFicheAffichageProgramme*>(composition->AffichageCourant()) : nullptr;
        ASSERT_NE(ecran, nullptr) << "the teachers' programmes display is on show";
        ecran->ActualiserProgrammes();
        const int32_t rang = ecran->Table().RangDe(choisi, 0);
        ASSERT_GT(rang, 0) << "the selected teacher's programmes are on the display";
        test::CliquerLigne(*ecran->ListeProgramme(), uint32_t(rang));

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        QPointer<TFicheImpProgramme> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFicheImpProgramme*>(&ABoite);
            vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            // Prepared first: its first showing would read its saved choice back over the click.
            if (!fiche->RapportListe())
                fiche->Preparer();
            choixOffert = fiche->RBLeProgramme->isEnabled();
            test::CliquerCase(*fiche->RBLeProgramme);
            EXPECT_TRUE(fiche->RBLeProgramme->Checked());
            TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
            panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
            TCibleRapportPDF* pdf = panneau.GetCiblePDF();
            if (!pdf) {
                ADD_FAILURE() << "the guest may write PDF files";
                fiche->close();
                return;
            }
            pdf->OptionsPDF().Repertoire = dossier.path();
            pdf->OptionsPDF().ConfirmationRepertoire = false;
            pdf->OptionsPDF().OuvertureDossier = false;
            QTimer::singleShot(0, fiche, [fiche] {
                test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        liste.Selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    ASSERT_TRUE(vue) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(choixOffert);
    ASSERT_EQ(fichiers.size(), 1);
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Programme choisi"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Contenu choisi"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("Programme laissé"))) << texte.toStdString();
}
