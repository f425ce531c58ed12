// The colour page over a world in memory with real work groups: one row per accessible group,
// the rows moving up past an inaccessible one; a set chosen goes to its group, the windows or
// the course sheet; grey mode greys every row out and previews "Souris"; the defaults bring the
// white active-period colour back; and the main window is repainted only when what it shows
// changed; the page compared with its reference pictures in a colour set and in grey.

#include "screens/preferences/FrameDemoCouleurs.h"
#include "screens/preferences/FramePreferenceCouleur.h"
#include "screens/preferences/MondePreferenceCouleur.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "display/arbre/SXArbreAffichage.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

TJeuxCouleurs JeuNomme(const char* ANom)
{
    TJeuxCouleurs jeu;
    EXPECT_TRUE(ChercherJeuxCouleurs(QString::fromLatin1(ANom), jeu)) << ANom;
    return jeu;
}

// Three work groups, the second one hidden; the first is current. Skin data 1 shows "Iris", 3
// "Caramel"; their defaults are "Azur" and "Menthe".
class TMondeCouleurEssai final : public IMondePreferenceCouleur
{
public:
    TMondeCouleurEssai()
    {
        auto* plannings = CreerDans<TSXGroupeDeTravail>(Groupes, QStringLiteral("PLANNINGS"));
        plannings->Nom = QStringLiteral("Plannings & cours");
        auto* absences = CreerDans<TSXGroupeDeTravail>(Groupes, QStringLiteral("ABSENCES"));
        absences->Nom = QStringLiteral("Absences");
        absences->Visible = false;
        auto* etats = CreerDans<TSXGroupeDeTravail>(Groupes, QStringLiteral("ETATS"));
        etats->Nom = QStringLiteral("États");
        for (TSXGroupeDeTravail* g : {plannings, absences, etats}) {
            g->SetJeuxCouleursDefaut(JeuNomme("Souris"));
            g->SetJeuxCouleurs(JeuNomme("Caramel"));
        }
        etats->SetJeuxCouleurs(JeuNomme("Prairie"));
        Groupes.SetGroupeDeTravailCourant(plannings);
        Groupes.SetJeuCouleursFenetre(JeuNomme("Iris"));
        SkinData[1] = JeuNomme("Iris");
        SkinData[3] = JeuNomme("Caramel");
    }

    TSXGroupeDeTravail* Groupe(const char* AID)
    {
        return dynamic_cast<TSXGroupeDeTravail*>(Groupes.GroupeDeTravailDeID(QString::fromLatin1(AID)));
    }

    TSXGroupesDeTravail* GroupesPrincipaux() override { return &Groupes; }
    QStringList NomsJeux() override
    {
        QStringList noms;
        for (const TJeuxCouleurs& j : CatalogueJeuxCouleurs())
            noms << j.Nom;
        return noms;
    }
    bool ChercherJeu(const QString& ANom, TJeuxCouleurs& AJeu) override { return ChercherJeuxCouleurs(ANom, AJeu); }
    TJeuxCouleurs JeuSkinData(int32_t ANumero) override { return SkinData[ANumero]; }
    TJeuxCouleurs JeuParDefautSkinData(int32_t ANumero) override
    {
        return JeuNomme(ANumero == 1 ? "Azur" : "Menthe");
    }
    void SetJeuSkinData(int32_t ANumero, const TJeuxCouleurs& AJeu) override { SkinData[ANumero] = AJeu; }
    bool SetJeuFenetreMoteursParametres(const TJeuxCouleurs& AJeu) override
    {
        if (FenetreMoteurs == AJeu.Nom)
            return false;
        FenetreMoteurs = AJeu.Nom;
        return true;
    }
    void RafraichirMoteursParametres() override { ++RafraichissementsMoteurs; }
    void RafraichirGroupesPrincipaux() override { ++RafraichissementsGroupes; }
    void EnregistrerChoixCouleurs() override { ++Enregistrements; }
    int32_t CouleurPeriode() override { return Periode; }
    void SetCouleurPeriode(int32_t ACouleur) override { Periode = ACouleur; }

    TSXGroupesDeTravail Groupes;
    std::map<int32_t, TJeuxCouleurs> SkinData;
    QString FenetreMoteurs = QStringLiteral("Iris");
    int32_t Periode = 0xFCDAFF;
    int RafraichissementsMoteurs = 0;
    int RafraichissementsGroupes = 0;
    int Enregistrements = 0;
};

// The page on show at the size of the preferences dialog's pages, as a user meets it.
void MontrerPageCouleurs(QWidget& APage)
{
    APage.resize(760, 540);
    APage.show();
    QApplication::processEvents();
}

class PreferenceCouleur : public ::testing::Test
{
protected:
    TMondeCouleurEssai Monde;
};

TEST_F(PreferenceCouleur, UneLigneParGroupeAccessibleLesLignesRemontent)
{
    TFramePreferenceCouleur page(nullptr, Monde);
    const TDispositionPreferenceCouleur d;
    ASSERT_EQ(page.Lignes().size(), 4u);
    EXPECT_EQ(page.Ligne(QStringLiteral("ABSENCES")), nullptr);
    const auto* plannings = page.Ligne(QStringLiteral("PLANNINGS"));
    const auto* etats = page.Ligne(QStringLiteral("ETATS"));
    const auto* fenetre = page.Ligne(TFramePreferenceCouleur::IdFenetre);
    const auto* fiche = page.Ligne(TFramePreferenceCouleur::IdFicheCours);
    ASSERT_TRUE(plannings && etats && fenetre && fiche);
    EXPECT_EQ(plannings->Combo->y(), d.HautPremiereLigne);
    // The hidden group takes no room: the next row follows at once.
    EXPECT_EQ(etats->Combo->y(), d.HautPremiereLigne + d.PasLigne);
    EXPECT_EQ(fenetre->Combo->y(), d.HautPremiereLigne + 2 * d.PasLigne + d.EcartFenetre);
    EXPECT_EQ(fiche->Combo->y(), d.HautFicheCours);
    EXPECT_EQ(plannings->Radio->Caption(), QStringLiteral("Plannings && cours"));
    // Each combo shows its set; the first row is checked and previewed.
    EXPECT_EQ(plannings->Combo->currentText(), QStringLiteral("Caramel"));
    EXPECT_EQ(etats->Combo->currentText(), QStringLiteral("Prairie"));
    EXPECT_EQ(fenetre->Combo->currentText(), QStringLiteral("Iris"));
    EXPECT_EQ(fiche->Combo->currentText(), QStringLiteral("Caramel"));
    EXPECT_EQ(plannings->Combo->count(), int(CatalogueJeuxCouleurs().size()));
    EXPECT_TRUE(plannings->Radio->Checked());
    ASSERT_NE(page.Demo(), nullptr);
    EXPECT_EQ(page.Demo()->Jeu().Nom, QStringLiteral("Caramel"));
    EXPECT_EQ(page.CBChoixCouleurPeriode->currentIndex(), 3);
}

TEST_F(PreferenceCouleur, UnJeuChoisiVaASaDestination)
{
    TFramePreferenceCouleur page(nullptr, Monde);
    MontrerPageCouleurs(page);
    auto choisir = [&page](const QString& AId, const char* AJeu) {
        const auto* l = page.Ligne(AId);
        ASSERT_NE(l, nullptr);
        test::ChoisirDansLaListe(*l->Combo, l->Combo->FindItem(QString::fromLatin1(AJeu)));
    };
    choisir(QStringLiteral("ETATS"), "Azur");
    EXPECT_EQ(Monde.Groupe("ETATS")->JeuxCouleursReel().Nom, QStringLiteral("Azur"));
    EXPECT_EQ(page.Demo()->Jeu().Nom, QStringLiteral("Azur"));
    choisir(TFramePreferenceCouleur::IdFicheCours, "Olive");
    EXPECT_EQ(Monde.SkinData[3].Nom, QStringLiteral("Olive"));
    choisir(TFramePreferenceCouleur::IdFenetre, "Bleuet");
    EXPECT_EQ(Monde.Groupes.JeuCouleursFenetre().Nom, QStringLiteral("Bleuet"));
    EXPECT_EQ(Monde.FenetreMoteurs, QStringLiteral("Bleuet"));
    // A radio button clicked previews its row's set.
    test::CliquerCase(*page.Ligne(QStringLiteral("PLANNINGS"))->Radio);
    EXPECT_EQ(page.Demo()->Jeu().Nom, QStringLiteral("Caramel"));
    page.Quitter();
    // The windows changed: the settings engines are repainted; the current group did not.
    EXPECT_EQ(Monde.RafraichissementsMoteurs, 1);
    EXPECT_EQ(Monde.RafraichissementsGroupes, 0);
    EXPECT_EQ(Monde.Enregistrements, 1);
}

TEST_F(PreferenceCouleur, LeModeGrisGriseLesLignesEtMontreSouris)
{
    TFramePreferenceCouleur page(nullptr, Monde);
    MontrerPageCouleurs(page);
    test::CliquerCase(*page.Ligne(QStringLiteral("ETATS"))->Radio);
    test::CliquerCase(*page.CheckBoxGris);
    EXPECT_TRUE(Monde.Groupes.AffichageEnGris);
    for (const auto& l : page.Lignes()) {
        EXPECT_FALSE(l.Radio->isEnabled()) << l.Identifiant.toStdString();
        EXPECT_FALSE(l.Combo->isEnabled()) << l.Identifiant.toStdString();
    }
    EXPECT_FALSE(page.CBChoixCouleurPeriode->isEnabled());
    EXPECT_EQ(page.Demo()->Jeu().Nom, QStringLiteral("Souris"));
    // The windows take "Ardoise", shown in their row.
    EXPECT_EQ(Monde.Groupes.JeuCouleursFenetre().Nom, QStringLiteral("Ardoise"));
    EXPECT_EQ(page.Ligne(TFramePreferenceCouleur::IdFenetre)->Combo->currentText(), QStringLiteral("Ardoise"));
    // Unchecked: the checked row is previewed again and the rows come back.
    test::CliquerCase(*page.CheckBoxGris);
    EXPECT_FALSE(Monde.Groupes.AffichageEnGris);
    EXPECT_EQ(page.Demo()->Jeu().Nom, QStringLiteral("Prairie"));
    EXPECT_TRUE(page.Ligne(QStringLiteral("ETATS"))->Combo->isEnabled());
    EXPECT_TRUE(page.CBChoixCouleurPeriode->isEnabled());
}

TEST_F(PreferenceCouleur, LaPageSOuvreEnGrisQuandLaFenetreLEst)
{
    Monde.Groupes.AffichageEnGris = true;
    {
        TFramePreferenceCouleur page(nullptr, Monde);
        EXPECT_TRUE(page.CheckBoxGris->Checked());
        EXPECT_FALSE(page.PanelChoix->isEnabled());
        EXPECT_EQ(page.Demo()->Jeu().Nom, QStringLiteral("Souris"));
    }
    // Still grey when the page goes: the current display is not repainted.
    EXPECT_EQ(Monde.RafraichissementsGroupes, 0);
}

TEST_F(PreferenceCouleur, LesDefautsRemettentLaPeriodeEnBlanc)
{
    TFramePreferenceCouleur page(nullptr, Monde);
    MontrerPageCouleurs(page);
    test::CliquerBouton(*page.ButtonCouleursParDefaut);
    EXPECT_EQ(Monde.Periode, 0xF0F0F0);
    EXPECT_EQ(page.CBChoixCouleurPeriode->currentIndex(), 0);
    EXPECT_EQ(Monde.Groupe("ETATS")->JeuxCouleursReel().Nom, QStringLiteral("Souris"));
    EXPECT_EQ(page.Ligne(QStringLiteral("ETATS"))->Combo->currentText(), QStringLiteral("Souris"));
    EXPECT_EQ(Monde.SkinData[1].Nom, QStringLiteral("Azur"));
    EXPECT_EQ(Monde.SkinData[3].Nom, QStringLiteral("Menthe"));
    EXPECT_EQ(page.Ligne(TFramePreferenceCouleur::IdFicheCours)->Combo->currentText(), QStringLiteral("Menthe"));
    EXPECT_EQ(Monde.Groupes.JeuCouleursFenetre().Nom, QStringLiteral("Azur"));

    // Only the period colour differs from the defaults: it becomes white all the same.
    Monde.Periode = 0xBDE2FA;
    TFramePreferenceCouleur autre(nullptr, Monde);
    MontrerPageCouleurs(autre);
    test::CliquerBouton(*autre.ButtonCouleursParDefaut);
    EXPECT_EQ(Monde.Periode, 0xF0F0F0);
}

TEST_F(PreferenceCouleur, LaCouleurDeLaPeriodeEstStockee)
{
    TFramePreferenceCouleur page(nullptr, Monde);
    MontrerPageCouleurs(page);
    test::ChoisirDansLaListe(*page.CBChoixCouleurPeriode, 4);
    EXPECT_EQ(Monde.Periode, 0xFDFFDA);
}

TEST_F(PreferenceCouleur, RepeintSeulementCeQuiAChange)
{
    { TFramePreferenceCouleur page(nullptr, Monde); }
    EXPECT_EQ(Monde.RafraichissementsGroupes, 0);
    EXPECT_EQ(Monde.RafraichissementsMoteurs, 0);
    {
        TFramePreferenceCouleur page(nullptr, Monde);
        MontrerPageCouleurs(page);
        const auto* l = page.Ligne(QStringLiteral("PLANNINGS"));
        test::ChoisirDansLaListe(*l->Combo, l->Combo->FindItem(QStringLiteral("Fraise")));
        // Leaving twice (the display leaves, then the page goes) repaints once.
        page.Quitter();
    }
    EXPECT_EQ(Monde.RafraichissementsGroupes, 1);
    EXPECT_EQ(Monde.RafraichissementsMoteurs, 0);
}

TEST_F(PreferenceCouleur, ImagesDeReferenceEnCouleurEtEnGris)
{
    TFramePreferenceCouleur page(nullptr, Monde);
    MontrerPageCouleurs(page);
    test::CliquerCase(*page.Ligne(QStringLiteral("ETATS"))->Radio);
    EXPECT_TRUE(test::ComparerAvecReference(page.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("preference_couleur_prairie")));
    test::CliquerCase(*page.CheckBoxGris);
    EXPECT_TRUE(test::ComparerAvecReference(page.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("preference_couleur_gris")));
}

TEST(DemoCouleurs, LesCellulesPrennentLesCouleursDuJeu)
{
    const TJeuxCouleurs jeu = JeuNomme("Violette");
    TFrameDemoCouleurs demo(nullptr, jeu);
    EXPECT_EQ(demo.Cellule(1, 0).Fond, jeu.CouleurFoncee);
    EXPECT_EQ(demo.Cellule(1, 3).Texte, QStringLiteral("50h00"));
    EXPECT_EQ(demo.Cellule(2, 1).Fond, jeu.CouleurMoyen2);
    EXPECT_EQ(demo.Cellule(TFrameDemoCouleurs::NombreLignes - 1, 3).Fond, jeu.CouleurSombre);
    EXPECT_EQ(demo.Cellule(10, 2).Texte, QStringLiteral("41"));
    EXPECT_EQ(demo.Cellule(8, 3).Fond, 0x00FFFFFF);
    QPixmap image(demo.size());
    demo.render(&image);
    EXPECT_FALSE(image.isNull());
}

} // namespace
} // namespace orv
