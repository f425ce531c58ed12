// The course list print dialog in the program with the program's print catalogue, on a copy of
// the reference base: "Imprimer" on the course list opens it with its counts; its PDF target
// writes the placed and imposed courses with their teachers and rooms, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/impression/listecours/FicheImpCoursListe.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeCoursBaseOuverte, ImprimerLaListeDesCoursEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    test::TBilanImpressionListe bilan;
    QSet<QString> profs, salles;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // The teachers and rooms of the courses printed by default (imposed and placed).
        for (uint32_t n : ABase.XiRelationCours()->NumerosArticles()) {
            const TypeRelationCours rel = ABase.XiRelationCours()->Get(n);
            TypeCours cours;
            TypeRessource r;
            if (!ABase.XiCours()->TryGet(rel.NumeroCours, cours) || !ABase.XiRessource()->TryGet(rel.NumeroRessource, r) ||
                r.Nom.isEmpty() || (cours.Etat != TypeEtatCours::Pose && cours.Etat != TypeEtatCours::Impose))
                continue;
            if (rel.Genre == TypeGenreRessource::Professeur)
                profs << r.Nom;
            if (rel.Genre == TypeGenreRessource::Salle)
                salles << r.Nom;
        }
        ASSERT_FALSE(profs.isEmpty()) << "the reference base has placed courses with teachers";
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeCours2>(QStringLiteral("PLANNINGS.COURS.LISTE"));
        ASSERT_NE(liste, nullptr) << "the display shows the course list";
        bilan = test::ImprimerListeEnPdf<TFicheImpCoursListe>(programme, dossier.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the course list print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression de la liste des cours"));
    EXPECT_GT(bilan.Tout, 0u);
    EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des cours"))) << texte.left(2000).toStdString();
    // The default columns are narrow: a long name is shortened with ".", its start stays.
    auto trouves = [&texte](const QSet<QString>& ANoms) {
        int32_t n = 0;
        for (const QString& nom : ANoms)
            if (texte.contains(nom.left(4)))
                ++n;
        return n;
    };
    EXPECT_GT(trouves(profs), 0) << texte.left(2000).toStdString();
    if (!salles.isEmpty()) {
        EXPECT_GT(trouves(salles), 0) << texte.left(2000).toStdString();
    }
}
