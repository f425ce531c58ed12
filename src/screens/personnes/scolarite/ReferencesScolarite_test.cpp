// Reference picture of a student's history: a promotion left and another entered the same day
// with its TD drawn under it, an option named with its promotion, and memberships from the start
// of the year (the committed PNG under references/). ORV_REFERENCES=ecrire writes it again.

#include "screens/personnes/scolarite/FrameHistoriquePromosEtudiant.h"

#include "controls/testing/ImagesReferenceEssai.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ReferencesScolarite, HistoriqueDesPromotions)
{
    test::MondeScolariteEleveEssai monde;
    monde.AjouterRessource(10, TypeGenreRessource::Classe, QStringLiteral("BTS 1"));
    monde.AjouterRessource(11, TypeGenreRessource::Classe, QStringLiteral("BTS 2"));
    monde.AjouterRessource(20, TypeGenreRessource::TD, QStringLiteral("Groupe A"), 11);
    monde.AjouterRessource(21, TypeGenreRessource::Option, QStringLiteral("Anglais"), 10);
    monde.AjouterRelation(1, 1, 10, 0, 45060);
    monde.AjouterRelation(2, 1, 11, 45060);
    monde.AjouterRelation(3, 1, 20, 45060);
    monde.AjouterRelation(4, 1, 21, 45030);
    TFrameHistoriquePromosEtudiant cadre(nullptr, monde, 1);
    cadre.resize(400, 220);
    cadre.Retailler(220);
    cadre.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(cadre.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("historique_promotions")));
}

} // namespace
} // namespace orv
