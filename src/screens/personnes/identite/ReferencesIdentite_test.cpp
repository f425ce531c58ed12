// Reference pictures of the two identity views, one person shown with an address, telephones and
// e-mail (the committed PNGs under references/), each control's area compared on its own, so that
// a missing 16 x 16 picture fails; no picture the views ask is missing from the resources the
// program links. ORV_REFERENCES=ecrire writes them again.

#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"

#include "controls/images/GraphiqueRessource.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/testing/MondeIdentitePersonnesEssai.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

TypeAdresse AdresseReference()
{
    TypeAdresse a;
    a.Adresse1 = QStringLiteral("14 avenue Jean Jaurès");
    a.CodePostal = QStringLiteral("69007");
    a.Ville = 5;
    a.NumeroPays = 4;
    return a;
}

::testing::AssertionResult ComparerVue(QWidget& AVue, const char* ANom)
{
    AVue.resize(620, 300);
    AVue.show();
    QCoreApplication::processEvents();
    if (const QStringList absentes = PrendreGraphiquesAbsents(); !absentes.isEmpty())
        return ::testing::AssertionFailure() << "pictures missing: " << absentes.join(QStringLiteral(", ")).toStdString();
    return test::ComparerAvecReference(AVue.grab().toImage(), test::DossierReferencesEssai(), QString::fromLatin1(ANom),
                                       test::ZonesDesControles(AVue));
}

TEST(ReferencesIdentite, VueEnseignant)
{
    (void)PrendreGraphiquesAbsents();
    test::MondeIdentitePersonnesEssai monde;
    TypeRessource p = test::PaulDurandEssai();
    p.Email = QStringLiteral("paul.durand@exemple.fr");
    p.Telephone.Fixe = QStringLiteral("0478000000");
    p.Telephone.Portable.Numero = QStringLiteral("0601020304");
    p.AvecReceptionSMS = true;
    p.Adresse = AdresseReference();
    monde.Professeurs[1] = p;
    monde.Selection = {1};
    Possede<QWidget> vue(TImplFrameAffichage::Construire<TFicheAffichageInfosProfIdent>(nullptr, monde));
    EXPECT_TRUE(ComparerVue(*vue, "vue_enseignant"));
}

TEST(ReferencesIdentite, VueEtudiant)
{
    (void)PrendreGraphiquesAbsents();
    test::MondeIdentiteEleveEssai monde;
    TypeEleve e = test::LeaMartinEssai();
    e.NumeroNational = QStringLiteral("1234567890123");
    e.Email = QStringLiteral("lea.martin@exemple.fr");
    e.DestinataireEnvoiInfo = true;
    e.Adresse = AdresseReference();
    monde.Eleves[1] = e;
    monde.Selection = {1};
    Possede<QWidget> vue(TImplFrameAffichage::Construire<TFicheAffichageInfosEleveIdent>(nullptr, monde));
    EXPECT_TRUE(ComparerVue(*vue, "vue_etudiant"));
}

} // namespace
} // namespace orv
