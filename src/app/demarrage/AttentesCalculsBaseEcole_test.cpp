// The long computations of the program on a copy of the base of school size, the guest
// connected, at 1280 x 1024: the teaching services and the occupancy by subject run behind the
// program's waiting box, captioned with their texts. The services' box offers its interrupt
// button; a click on it stops the computation, the display is marked as interrupted and no
// services row of the abandoned run is left to show, print or select.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"

#include "business/testing/BaseEcoleEssai.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "runtime/patience/SXMerePatience.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Each waiting box the program shows, with its caption and whether it offers its interrupt
// button; the box captioned AInterrompre is interrupted as a user does, by a click on its button
// once it is shown.
class TEspionBoitesAttente : public QObject
{
public:
    explicit TEspionBoitesAttente(QString AInterrompre = QString()) : FInterrompre(std::move(AInterrompre))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~TEspionBoitesAttente() override { QApplication::instance()->removeEventFilter(this); }

    QStringList Legendes;
    QList<bool> Interruptibles;
    int Clics = 0;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        if (AEvenement->type() != QEvent::Show)
            return false;
        auto* boite = dynamic_cast<TSXMerePatience*>(AObjet);
        if (!boite)
            return false;
        QWidget* bouton = boite->BoutonInterrompre();
        Legendes << boite->Caption();
        Interruptibles << (bouton && !bouton->isHidden());
        if (!FInterrompre.isEmpty() && boite->Caption() == FInterrompre && bouton)
            Cliquer(QPointer<QWidget>(bouton), 1000);
        return false;
    }

    // At a message pass of the computation, once the box is the active window (a click on a
    // window that is not active only activates it).
    void Cliquer(QPointer<QWidget> ABouton, int ARestant)
    {
        QTimer::singleShot(0, this, [this, ABouton, ARestant] {
            if (!ABouton || !ABouton->isVisible())
                return;
            if (!ABouton->window()->isActiveWindow() && ARestant > 0) {
                Cliquer(ABouton, ARestant - 1);
                return;
            }
            QTest::mouseClick(ABouton, Qt::LeftButton);
            ++Clics;
        });
    }

private:
    QString FInterrompre;
};

// The display at that address in the program's main window.
TSXCompositionAffichage* Afficher(test::TProgrammeSurBaseEssai& AProgramme, const QString& AAdresse)
{
    return test::MontrerAdresseProgrammeEssai(AProgramme.Application ? AProgramme.Application->EcranPrincipal() : nullptr,
                                              AAdresse);
}

int32_t Lignes(const TSXSkinListe* AListe)
{
    return AListe ? AListe->Liste()->RowCount() - AListe->Liste()->FixedRows() : 0;
}

// The shown skinned list of AParent that shows the most rows.
TSXSkinListe* ListeMontree(QWidget* AParent)
{
    TSXSkinListe* meilleure = nullptr;
    if (!AParent)
        return nullptr;
    for (QWidget* enfant : AParent->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<TSXSkinListe*>(enfant); l && l->Liste() && l->isVisible())
            if (!meilleure || l->Liste()->RowCount() > meilleure->Liste()->RowCount())
                meilleure = l;
    return meilleure;
}

QString TexteCalculServices()
{
    return TxtOuDefaut(u"SupConstCalcul_des_services_en_cours_...9", QStringLiteral("Calcul des services en cours..."));
}

class AttentesCalculsBaseEcole : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Source = test::CheminBaseEcole();
        ASSERT_FALSE(Source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
        ASSERT_TRUE(QFile::exists(Source)) << Source.toStdString() << ": build orv_base_ecole_fichier";
    }

    QString Source;
};

} // namespace

TEST_F(AttentesCalculsBaseEcole, LesServicesSeCalculentSousLaBoiteQuiLesInterrompt)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        // Computed to its end: the box shows with its text and its interrupt button, the rows follow.
        {
            TEspionBoitesAttente espion;
            ASSERT_NE(Afficher(programme, QStringLiteral("ETATS.PROFESSEURS.SERVICE")), nullptr);
            TFicheAffichageServices* fiche = AffichageServicesCourant();
            ASSERT_NE(fiche, nullptr) << "the services display is the current display";
            ASSERT_TRUE(espion.Legendes.contains(TexteCalculServices())) << espion.Legendes.join(u'|').toStdString();
            EXPECT_TRUE(espion.Interruptibles.at(espion.Legendes.indexOf(TexteCalculServices())));
            ASSERT_NE(fiche->Monde().Modele.TableServices(), nullptr);
            EXPECT_GT(Lignes(fiche->ListeServices()), 0);
        }
        // Interrupted through its box: the display is marked, no row of the run is left.
        {
            TEspionBoitesAttente espion(TexteCalculServices());
            TFicheAffichageServices* fiche = AffichageServicesCourant();
            ASSERT_NE(fiche, nullptr);
            fiche->Actualiser();
            EXPECT_TRUE(fiche->Monde().Modele.DernierCalculInterrompu());
            ASSERT_TRUE(espion.Legendes.contains(TexteCalculServices())) << espion.Legendes.join(u'|').toStdString();
            EXPECT_EQ(espion.Clics, 1) << "the box was clicked while the computation ran";
            QCoreApplication::processEvents();
            auto* composition = dynamic_cast<TCompositionAffichage*>(DonnerMoteurAffichage()->GetCompositionAffichage());
            ASSERT_NE(composition, nullptr);
            EXPECT_TRUE(composition->ConstructionInterrompu());
            // Interrupted on the display shown, which stays: its list shows nothing and the
            // menus and prints that read the table find no row.
            ASSERT_EQ(AffichageServicesCourant(), fiche);
            EXPECT_EQ(fiche->Monde().Modele.TableServices(), nullptr) << "the partial rows are dropped";
            EXPECT_EQ(Lignes(fiche->ListeServices()), 0);
            EXPECT_EQ(fiche->LigneDeRang(1), 0u);
            EXPECT_FALSE(fiche->LignesSelectionnees());
            EXPECT_FALSE(fiche->ListeServices()->isVisible());
        }
        verifie = true;
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(verifie);
}

TEST_F(AttentesCalculsBaseEcole, LOccupationParMatiereSeCalculeSousSaBoite)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TEspionBoitesAttente espion;
        TSXCompositionAffichage* composition = Afficher(programme, QStringLiteral("PLANNINGS.CLASSES.OCCUPATIONMATIERE"));
        ASSERT_NE(composition, nullptr);
        // A promotion clicked in the list beside it.
        TSXSkinListe* promotions = ListeMontree(dynamic_cast<QWidget*>(composition->ListePrimaire()));
        ASSERT_NE(promotions, nullptr);
        ASSERT_GT(Lignes(promotions), 0);
        test::CliquerLigne(*promotions, 1);
        auto* matieres = dynamic_cast<TFicheAffichageOccupationMatiere*>(composition->AffichageCourant());
        ASSERT_NE(matieres, nullptr);
        const QString texte = TxtOuDefaut(u"SupConstCalculDesOccupationMatiereEnCours",
                                          QStringLiteral("Calcul des occupations par matière en cours..."));
        const qsizetype i = espion.Legendes.indexOf(texte);
        ASSERT_GE(i, 0) << espion.Legendes.join(u'|').toStdString();
        EXPECT_FALSE(espion.Interruptibles.at(i)) << "the occupancy by subject cannot be interrupted";
        EXPECT_GT(matieres->NombreLignes(), 0u);
        EXPECT_FALSE(matieres->PanelListes()->isHidden());
        verifie = true;
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(verifie);
}
