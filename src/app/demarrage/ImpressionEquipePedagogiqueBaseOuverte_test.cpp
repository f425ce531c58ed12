// The teaching-team print dialog in the program with the program's print catalogue: "Imprimer" on
// the rooms' teaching team of a copy of the reference base opens it with its counts under the
// rooms' caption; on a base of school size (the reference base's promotions list shows the guest
// none) the promotions' teaching teams are printed to PDF, read back with pdftotext: the page
// title, the promotions and the teachers' names.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "display/arbre/InterfacesAffichage.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/listes/FicheImpEquipePedagogique.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

// On the reference base: the rooms' teaching-team display opens the dialog under the rooms'
// caption with every room counted (its rooms hold no course with a teacher: nothing is printed).
TEST(ImpressionEquipePedagogiqueBaseOuverte, OuvrirLEquipeDesSalles)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(QString()));
    test::InstallerCatalogueImpressionListe(programme);
    QStringList salles;
    bool vue = false;
    QString titre;
    uint32_t tout = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        salles = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Salle);
        ASSERT_FALSE(salles.isEmpty()) << "the reference base has rooms";
        ASSERT_NE(test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.SALLES.INTERVENANT")), nullptr);
        vue = test::ManipulerListe<TFicheImpEquipePedagogique>(programme, [&](TFicheImpEquipePedagogique& AFiche) {
            titre = AFiche.Caption();
            tout = AFiche.Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
            EXPECT_FALSE(AFiche.AvecUneListeParRessource()) << "one list of all rooms by default";
        });
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(vue) << "\"Imprimer\" opens the teaching-team print dialog";
    EXPECT_EQ(titre, QStringLiteral("Impression des intervenants des salles"));
    EXPECT_GE(tout, uint32_t(salles.size()));
}

// On the school base: the promotions' teaching teams printed to one PDF file.
TEST(ImpressionEquipePedagogiqueBaseOuverte, ImprimerLesEquipesDesPromotionsEnPdf)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    test::InstallerCatalogueImpressionListe(programme);
    test::TImpressionListeGenre impression;
    QStringList enseignants;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        impression.Noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Classe);
        ASSERT_FALSE(impression.Noms.isEmpty()) << "the base has classes";
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            TypeRessource r;
            if (ABase.XiRessource()->TryGet(n, r) && r.Genre == TypeGenreRessource::Professeur && !r.Nom.trimmed().isEmpty())
                enseignants << r.Nom.trimmed();
        }
        ASSERT_NE(test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.CLASSES.INTERVENANT")), nullptr);
        impression.Bilan = test::ImprimerListeEnPdf<TFicheImpEquipePedagogique>(programme, dossier.path());
    });
    if (impression.Bilan.Fichiers.size() == 1)
        impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
    test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression de l'équipe pédagogique"),
                                  QStringLiteral("Liste des intervenants"));
    // The teams name the teachers, the promotions head them, over the whole year.
    int32_t trouves = 0;
    for (const QString& e : enseignants)
        if (impression.Texte.contains(e, Qt::CaseInsensitive))
            ++trouves;
    EXPECT_GT(trouves, 0) << impression.Texte.toStdString();
    int32_t promotions = 0;
    for (const QString& n : impression.Noms)
        if (impression.Texte.contains(n))
            ++promotions;
    EXPECT_GT(promotions, 0);
    EXPECT_TRUE(impression.Texte.contains(QStringLiteral("Année complète"))) << impression.Texte.toStdString();
}
