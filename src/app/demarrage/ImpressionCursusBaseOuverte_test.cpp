// The cursus print dialog in the program with the program's print catalogue, on a base of school
// size: "Imprimer" on the cursus display opens it with its counts; its PDF target writes the list
// of every cursus, read back with pdftotext, naming every cursus the base holds and the promotions
// that follow them. A first opening may change the dialog's mode or options and close it: the
// next opening prints with what it left (the detail of every cursus, or the list one line a
// promotion).

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "display/arbre/InterfacesAffichage.h"
#include "domain/cursus/Cursus.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/impression/cursus/FicheImpCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct TCursusImprime
{
    test::TImpressionListeGenre Impression;
    // The promotions of each named cursus, as the cursus display joins them.
    std::vector<QStringList> Promotions;
    bool ReglageVu = true;
};

// On the school-size base: every named cursus (in Impression.Noms) with its promotions, the
// cursus display shown, AReglage (when given) on a first opening of the dialog, then the print of
// every cursus to PDF, read back.
TCursusImprime ImprimerCursus(const std::function<void(TFicheImpCursus&)>& AReglage,
                              test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier)
{
    TCursusImprime r;
    (void)AProgramme.Executer(AProgramme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*DonnerParametresUtilisateur());
        TContexteCursus contexte{ABase, *client, {}};
        const TStrCursus textes(contexte);
        for (const uint32_t n : ABase.XiCursus()->NumerosArticles()) {
            TypeCursus c;
            if (ABase.XiCursus()->TryGet(n, c) && !c.Libelle.trimmed().isEmpty()) {
                r.Impression.Noms << c.Libelle.trimmed();
                r.Promotions.push_back(textes.ListePromotionsUtilisantLeCursus(n));
            }
        }
        ASSERT_FALSE(r.Impression.Noms.isEmpty()) << "the base has cursus";
        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS"));
        if (AReglage)
            r.ReglageVu = test::ManipulerListe<TFicheImpCursus>(AProgramme, AReglage);
        r.Impression.Bilan = test::ImprimerListeEnPdf<TFicheImpCursus>(AProgramme, ADossier);
    });
    if (r.Impression.Bilan.Fichiers.size() == 1)
        r.Impression.Texte = test::TexteDuPdf(QDir(ADossier).filePath(r.Impression.Bilan.Fichiers.first()));
    return r;
}

class ImpressionCursusBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FEcole = qEnvironmentVariable("ORV_BASE_ECOLE");
        ASSERT_FALSE(FEcole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
        ASSERT_TRUE(FDossier.isValid());
        ASSERT_TRUE(FProgramme.Preparer(FEcole));
        test::InstallerCatalogueImpressionListe(FProgramme);
    }

    QString FEcole;
    QTemporaryDir FDossier;
    test::TProgrammeSurBaseEssai FProgramme{mrOk};
};

} // namespace

TEST_F(ImpressionCursusBaseOuverte, ImprimerLaListeDesCursusEnPdf)
{
    const TCursusImprime r = ImprimerCursus({}, FProgramme, FDossier.path());
    test::VerifierImpressionListe(r.Impression, FProgramme, QStringLiteral("Impression des cursus"),
                                  QStringLiteral("Liste des cursus"));
    // Every cursus of the base is a line of the list, with the promotion that follows it.
    for (const QString& n : r.Impression.Noms)
        EXPECT_TRUE(r.Impression.Texte.contains(n)) << n.toStdString() << "\n" << r.Impression.Texte.toStdString();
    EXPECT_TRUE(r.Impression.Texte.contains(QStringLiteral("Classe "))) << r.Impression.Texte.toStdString();
}

TEST_F(ImpressionCursusBaseOuverte, LeDetailChoisiEstImprimeALOuvertureSuivante)
{
    const TCursusImprime r =
        ImprimerCursus(
            [](TFicheImpCursus& AFiche) {
                test::CliquerCase(*AFiche.RBFiche);
                EXPECT_TRUE(AFiche.RBFiche->Checked());
            },
            FProgramme, FDossier.path());
    EXPECT_TRUE(r.ReglageVu);
    // The detail's page title, and its one list headed by every cursus.
    test::VerifierImpressionListe(r.Impression, FProgramme, QStringLiteral("Impression des cursus"), QStringLiteral("Cursus"));
    EXPECT_FALSE(r.Impression.Texte.contains(QStringLiteral("Liste des cursus"))) << r.Impression.Texte.toStdString();
    for (const QString& n : r.Impression.Noms)
        EXPECT_TRUE(r.Impression.Texte.contains(n)) << n.toStdString() << "\n" << r.Impression.Texte.toStdString();
}

TEST_F(ImpressionCursusBaseOuverte, UneLigneParPromotionSepareLesPromotionsDUnCursus)
{
    const TCursusImprime r = ImprimerCursus(
        [](TFicheImpCursus& AFiche) {
            test::CliquerCase(*AFiche.RBListe);
            ASSERT_TRUE(AFiche.RBListe->Checked());
            if (!AFiche.CheckBoxUnePromotionParLigne->Checked())
                test::CliquerCase(*AFiche.CheckBoxUnePromotionParLigne);
            EXPECT_TRUE(AFiche.CheckBoxUnePromotionParLigne->Checked());
        },
        FProgramme, FDossier.path());
    EXPECT_TRUE(r.ReglageVu);
    test::VerifierImpressionListe(r.Impression, FProgramme, QStringLiteral("Impression des cursus"),
                                  QStringLiteral("Liste des cursus"));
    // Every promotion of a cursus printed, never two on one printed line (the school base's
    // cursus have one promotion each: the rows of several are shown on recorded pages by the
    // library's tests).
    const QStringList lignes = r.Impression.Texte.split(u'\n');
    for (const QStringList& promotions : r.Promotions) {
        for (const QString& p : promotions)
            EXPECT_TRUE(r.Impression.Texte.contains(p)) << p.toStdString();
        for (qsizetype i = 1; i < promotions.size(); ++i)
            for (const QString& ligne : lignes)
                EXPECT_FALSE(ligne.contains(promotions[0]) && ligne.contains(promotions[i]))
                    << ligne.toStdString() << "\n" << r.Impression.Texte.toStdString();
    }
}
