// The course types page in the program, on a copy of the reference base with the guest
// connected: the settings window opens on it (AUT, TYPE), and the page the program registered lets
// the guest change the base; on the page over the program's world, two types are created from the creation row, one is coloured through the program's colour window
// and given the duration of row 3 through the shared selection dialog (6 places), the other is
// deleted after the question; the base opened again reads the coloured type back, without the
// deleted one.

#include "app/testing/SelectionProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/LigneSelectionEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "app/mondes/typologies/MondeTypologiesProgramme.h"
#include "screens/hote/HoteEcranRelais.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/FenetreCouleur.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/FicheSelection.h"
#include "data/selection/ListeSelection.h"
#include "screens/parametres/fenetre/FicheParametresPrincipaleNouvelle.h"
#include "screens/parametres/typologies/FicheParametresListeTypes.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace orv;

namespace {

TFicheParametresPrincipaleNouvelle* FenetreParametresOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheParametresPrincipaleNouvelle*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// The program's world, the connection allowed to change the base.
class TMondeTypologiesModifiable final : public THoteEcranRelais<IMondeTypologies>
{
public:
    explicit TMondeTypologiesModifiable(IMondeTypologies& AMonde) : THoteEcranRelais(AMonde), F(AMonde) {}
    bool EnConsultation() override { return false; }
    bool ChoisirCouleur(TColor& ACouleur) override { return F.ChoisirCouleur(ACouleur); }
    bool ChoisirDuree(QWidget* AControle, uint32_t& ADuree) override { return F.ChoisirDuree(AControle, ADuree); }
    void ReafficherAffichageDesTypes() override { F.ReafficherAffichageDesTypes(); }
    IDialogueSaisiePonderation& SaisiePonderation() override { return F.SaisiePonderation(); }

private:
    IMondeTypologies& F;
};

} // namespace

TEST(TypesCoursBaseOuverte, UnTypeCreeColoreEtDureeResteDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool pageDansLaFenetre = false, fenetreCouleurVue = false, pageEnConsultation = false;
    uint32_t garde = 0, supprime = 0;
    TypeTypologieCours lu;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // The settings window on its course types page.
        QTimer minuterie;
        minuterie.setInterval(20);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            TFicheParametresPrincipaleNouvelle* f = FenetreParametresOuverte();
            if (!f)
                return;
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            for (QWidget* w : f->findChildren<QWidget*>())
                if (auto* page = dynamic_cast<TFicheParametresListeTypes*>(w))
                    pageDansLaFenetre = pageDansLaFenetre || page->isVisible();
            minuterie.stop();
            test::CliquerBouton(*f->BtnFermer1());
        });
        minuterie.start();
        OuvrirFenetreParametres(QStringLiteral("AUT"), QStringLiteral("TYPE"));

        // The page the program registered, over its world: the guest only consults.
        QWidget ecran;
        ecran.resize(850, 560);
        {
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
                QString::fromLatin1(TFicheParametresListeTypes::NomClasse), &ecran));
            auto* enregistree = dynamic_cast<TFicheParametresListeTypes*>(cadre.get());
            ASSERT_NE(enregistree, nullptr) << "the registry gave the placeholder";
            pageEnConsultation = enregistree->EnConsultation();
        }
        // The same page over the program's world with the right to change the base.
        const Possede<IMondeTypologies> programmeTypes = CreerMondeTypologiesProgramme([&ABase] { return &ABase; }, *programme.Selection());
        TMondeTypologiesModifiable monde(*programmeTypes);
        Possede<TFicheParametresListeTypes> cadre(
            TImplFrameAffichage::Construire<TFicheParametresListeTypes>(&ecran, monde));
        TFicheParametresListeTypes* page = cadre.get();
        page->resize(823, 537);
        page->show();
        ecran.show();
        TOzMStringList* liste = page->ListeTypes()->Liste();
        {
            QTimer sonde;
            test::RepondreSaisiesListe(sonde, {QStringLiteral("Essai TP"), QStringLiteral("Essai DS")},
                                       test::TSuiteSaisiesListe::Annuler);
            const QRect creation = liste->CellRect(1, page->ListeTypes()->FixedRows() - 1);
            QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, creation.center());
            QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, creation.center());
        }
        TXiTypologieCours* table = ABase.XiTypologieCours();
        garde = table->NumeroArticleDeNom(QStringLiteral("Essai TP"));
        supprime = table->NumeroArticleDeNom(QStringLiteral("Essai DS"));
        ASSERT_NE(garde, 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();
        ASSERT_NE(supprime, 0u);
        const auto ligne = [&](uint32_t AType) {
            for (uint32_t l = 1; page->TypologieDeLigneDonnees(l) != 0; ++l)
                if (page->TypologieDeLigneDonnees(l) == AType)
                    return l;
            return 0u;
        };

        // Its colour, through the program's colour window.
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* fenetre = dynamic_cast<TFenetreCouleur*>(&ABoite);
            if (!fenetre)
                return;
            fenetreCouleurVue = true;
            for (const auto& [champ, valeur] : {std::pair{fenetre->ChampR(), QStringLiteral("0")},
                                                std::pair{fenetre->ChampG(), QStringLiteral("128")},
                                                std::pair{fenetre->ChampB(), QStringLiteral("255")}})
                if (test::CliquerPourRetaper(*champ, *champ))
                    test::TaperLesTouches(*champ, valeur);
            test::CliquerBouton(*fenetre->BoutonValider());
        });
        // The type's colour cell double-clicked.
        int32_t couleur = -1;
        for (int32_t p = 1; p <= liste->ColCount(); ++p)
            if (liste->NomColonneAffichee(p) == QLatin1String("1"))
                couleur = p - 1;
        ASSERT_GE(couleur, 0);
        test::DoubleCliquerCellule(*page->ListeTypes(), couleur, ligne(garde));

        // The duration of row 3 for the type clicked in the list, through the shared selection
        // dialog its pencil opens.
        test::CliquerLigne(*page->ListeTypes(), ligne(garde));
        QTimer::singleShot(0, [] {
            TFicheSelection* f = test::FicheSelectionAffichee();
            if (!f)
                return;
            test::CliquerLigneSelection(*f, 2);
            // A click that chooses at once closes the dialog; otherwise "Valider" does.
            if (f->Fenetre()->isVisible())
                test::CliquerBouton(*f->BoutonValider());
        });
        test::CliquerBouton(*page->BtnCrayonDuree());

        // The other clicked and deleted by its key, the question answered Yes.
        test::CliquerLigne(*page->ListeTypes(), ligne(supprime));
        QTest::keyClick(page->ListeTypes()->Liste(), Qt::Key_Delete);
        cadre.reset();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(pageDansLaFenetre);
    EXPECT_FALSE(pageEnConsultation) << "the guest's connection may change the base";
    EXPECT_TRUE(fenetreCouleurVue);

    // The base opened again.
    bool supprimeAbsent = false;
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const uint32_t n = ABase.XiTypologieCours()->NumeroArticleDeNom(QStringLiteral("Essai TP"));
        if (n != 0)
            lu = ABase.XiTypologieCours()->Get(n);
        supprimeAbsent = ABase.XiTypologieCours()->NumeroArticleDeNom(QStringLiteral("Essai DS")) == 0;
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lu.Nom, QStringLiteral("Essai TP"));
    EXPECT_EQ(lu.Couleur, TColor(0x00FF8000)) << "blue 255, green 128";
    EXPECT_EQ(lu.Duree, 3) << "row 3: 6 places";
    EXPECT_TRUE(supprimeAbsent);
}
