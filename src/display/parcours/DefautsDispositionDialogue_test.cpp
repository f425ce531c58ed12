// The layout check of the dialogs the display tests open: a whole dialog has no fault; a button
// beyond the window, a box cut by its group, a child of the client zone or a list of no size are
// told; what lies in a scrolled area is not.

#include "display/parcours/DefautsDispositionDialogue.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXFormArrondie.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QScrollArea>

#include <functional>

namespace orv {
namespace {

TEST(DispositionDialogue, DefautsDesControlesVisibles)
{
    struct Cas
    {
        const char* Nom;
        // Adds the case's controls to the client zone of a form whose client is 300 × 200.
        std::function<void(QWidget& AClient)> Construire;
        QStringList Attendus; // the starts of the lines
    };
    const Cas cas[] = {
        {"dialogue entier",
         [](QWidget& c) {
             auto* b = test::CreerEnfant<TSXbsSkinButton>(&c);
             b->SetCaption(QStringLiteral("Valider"));
             b->setGeometry(200, 160, 75, 25);
             test::CreerEnfant<TSXSkinListe>(&c)->setGeometry(5, 5, 290, 140);
         },
         {}},
        {"bouton hors de la fenêtre",
         [](QWidget& c) {
             auto* b = test::CreerEnfant<TSXbsSkinButton>(&c);
             b->SetCaption(QStringLiteral("Valider"));
             b->setGeometry(200, 190, 75, 25);
         },
         {"TSXbsSkinButton « Valider » : hors de la fenêtre"}},
        {"case coupée par son groupe",
         [](QWidget& c) {
             auto* groupe = test::CreerEnfant<QGroupBox>(QStringLiteral("Options"), &c);
             groupe->setGeometry(5, 5, 100, 50);
             auto* k = test::CreerEnfant<TSXSkinCheckBox>(groupe);
             k->SetCaption(QStringLiteral("Heures"));
             k->setGeometry(10, 40, 80, 20);
         },
         {"TSXSkinCheckBox « Heures » : hors de la fenêtre"}},
        {"grille sans hauteur et enfant de la zone sans largeur",
         [](QWidget& c) {
             auto* l = test::CreerEnfant<TSXSkinListe>(&c);
             l->setObjectName(QStringLiteral("Grille"));
             l->setGeometry(5, 5, 290, 0);
             test::CreerEnfant<QWidget>(&c)->setGeometry(5, 10, 0, 20);
         },
         {"TSXSkinListe Grille : taille nulle", "QWidget : taille nulle"}},
        {"contrôles cachés ou dans une zone défilée",
         [](QWidget& c) {
             auto* cache = test::CreerEnfant<TSXbsSkinButton>(&c);
             cache->setGeometry(400, 400, 75, 25);
             cache->hide();
             auto* zone = test::CreerEnfant<QScrollArea>(&c);
             zone->setGeometry(5, 5, 100, 100);
             auto* contenu = test::CreerEnfant<QWidget>();
             contenu->resize(100, 500);
             test::CreerEnfant<TSXbsSkinButton>(contenu)->setGeometry(0, 450, 75, 25);
             zone->setWidget(contenu);
         },
         {}},
    };
    for (const Cas& k : cas) {
        TSXCustomFormArrondie forme;
        forme.SetTailleClient(300, 200);
        k.Construire(*forme.Client());
        forme.show();
        const QStringList defauts = DefautsDispositionDialogue(forme);
        ASSERT_EQ(defauts.size(), k.Attendus.size()) << k.Nom << " : " << defauts.join(QLatin1Char('\n')).toStdString();
        for (int i = 0; i < defauts.size(); ++i)
            EXPECT_TRUE(defauts.at(i).startsWith(k.Attendus.at(i))) << k.Nom << " : " << defauts.at(i).toStdString();
        forme.hide();
    }
}

} // namespace
} // namespace orv
