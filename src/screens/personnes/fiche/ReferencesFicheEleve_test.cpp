// Reference picture of the student record on its schooling tab: one student repeating the year,
// admitted by an admission method, in a promotion and its TD, with his history (the committed PNG
// under references/). ORV_REFERENCES=ecrire writes it again.

#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"

#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/fiche/testing/MondeFicheEleveEssai.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

TEST(ReferencesFicheEleve, OngletScolarite)
{
    test::MondeFicheEleveEssai monde;
    TypeEleve e;
    e.Nom = QStringLiteral("MARTIN");
    e.Prenom = QStringLiteral("Léa");
    monde.Identites.Eleves[1] = e;
    test::MondeScolariteEleveEssai& s = monde.Scolarites;
    s.AjouterRessource(10, TypeGenreRessource::Classe, QStringLiteral("BTS 1"));
    s.AjouterRessource(20, TypeGenreRessource::TD, QStringLiteral("Groupe A"), 10);
    s.AjouterRelation(1, 1, 10);
    s.AjouterRelation(2, 1, 20, 45030);
    s.Scolarites[1] = {true, QStringLiteral("Baccalauréat"), 7};
    monde.Selectionner({1});
    Possede<TFicheAffichageInfosEleve> fiche(
        TImplFrameAffichage::Construire<TFicheAffichageInfosEleve>(nullptr, monde));
    fiche->resize(650, 480);
    fiche->show();
    QCoreApplication::processEvents();
    test::CliquerOnglet(*fiche->OngletInfosEleve, 1);
    EXPECT_TRUE(test::ComparerAvecReference(fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche_eleve_scolarite")));
}

} // namespace
} // namespace orv
