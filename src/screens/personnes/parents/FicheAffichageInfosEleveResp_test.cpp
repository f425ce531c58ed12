// The parents tab offscreen over a world of small tables: one student with only parent 2, the
// counts and three-state boxes of several students (a parent shared by two students counting
// twice), ticking a grey box, detaching the parents 1 of several students, a refused change (of
// several students' parents or of one student's) told in one message with the service's reason,
// and the frame disabled in consultation.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/parents/FicheAffichageInfosEleveResp.h"
#include "screens/personnes/parents/HandleMultiSelection.h"
#include "screens/personnes/parents/testing/MondeParentsEssai.h"
#include "timetable/testing/ResponsablesEssai.h"
#include "screens/personnes/parents/SXSkinVisualisationResponsable.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

class OngletParents : public ::testing::Test
{
protected:
    Possede<TFicheAffichageInfosEleveResp> Onglet()
    {
        auto o = FairePossede<TFicheAffichageInfosEleveResp>(nullptr, Monde);
        o->resize(700, 500);
        o->show();
        return o;
    }
    static bool VisibleDans(QWidget* AControle, QWidget* AFenetre) { return AControle->isVisibleTo(AFenetre); }

    test::MondeParentsEssai Monde;
};

TEST_F(OngletParents, SeulementLeParent2)
{
    const uint32_t e = Monde.T.E.Eleve(QStringLiteral("DURAND"), QStringLiteral("Léo"));
    const uint32_t mere = Monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Julie"));
    const uint32_t lien = Monde.T.Lien(e, mere, 2);
    Monde.Selection = {e};
    auto o = Onglet();
    const auto& c1 = o->Colonnes[0];
    const auto& c2 = o->Colonnes[1];
    EXPECT_EQ(c1.TitreResp->text(), QStringLiteral("Parent 1"));
    EXPECT_TRUE(VisibleDans(c1.LabelPasDeResp, o.get()));
    EXPECT_EQ(c1.LabelPasDeResp->text(), QStringLiteral("Pas de parent défini."));
    EXPECT_TRUE(VisibleDans(c1.BtnSaisirResponsable, o.get()));
    EXPECT_TRUE(VisibleDans(c1.BtnSaisir2eConjoint, o.get()));
    EXPECT_FALSE(VisibleDans(c1.BtnEffacerResponsable, o.get()));
    EXPECT_FALSE(VisibleDans(c2.LabelPasDeResp, o.get()));
    EXPECT_TRUE(VisibleDans(c2.FrameResp, o.get()));
    EXPECT_TRUE(VisibleDans(c2.BtnEffacerResponsable, o.get()));
    EXPECT_FALSE(VisibleDans(c2.BtnSaisir2eConjoint, o.get()));
    EXPECT_EQ(o->RelEleveResponsable(1), lien);

    o->BtnSaisir2eConjointClic(0);
    o->BtnSaisirResponsableClic(1);
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("Saisir:%1/0/%2/1/1").arg(e).arg(lien)), 1u);
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("Saisir:%1/%2/0/2/0").arg(e).arg(lien)), 1u);

    // Detaching parent 2 asks, deletes the tie and keeps the parent.
    o->BtnEffacerResponsableClic(1);
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("Confirmer:Confirmez-vous la suppression de ce parent ?")), 1u);
    EXPECT_EQ(o->RelEleveResponsable(1), 0u);
    EXPECT_TRUE(VisibleDans(o->Colonnes[1].LabelPasDeResp, o.get()));
    EXPECT_EQ(Monde.Lire(mere).Prenoms, QStringLiteral("Julie"));
}

// A refused detach of the one student's parent is told once with the service's reason, and the
// tie stays shown.
TEST_F(OngletParents, DetachementRefuseDitLaRaisonUneFois)
{
    const uint32_t e = Monde.T.E.Eleve(QStringLiteral("DURAND"), QStringLiteral("Léo"));
    const uint32_t lien = Monde.T.Lien(e, Monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Julie")), 1);
    Monde.Selection = {e};
    Monde.Refus = {QStringLiteral("SupprimerRelation")};
    auto o = Onglet();
    Monde.Journal.clear();
    o->BtnEffacerResponsableClic(0);
    std::vector<QString> alertes;
    for (const QString& j : Monde.Journal)
        if (j.startsWith(QStringLiteral("Alerter:")))
            alertes.push_back(j);
    EXPECT_EQ(alertes, std::vector<QString>{QStringLiteral(
                           "Alerter:Le parent n'a pas pu être détaché de tous les étudiants.\nrefus SupprimerRelation")});
    EXPECT_EQ(o->RelEleveResponsable(0), lien);
    EXPECT_FALSE(VisibleDans(o->Colonnes[0].LabelPasDeResp, o.get()));
}

// With both parents shown, the trash of parent 2 clicked and answered No keeps everything; answered
// Yes it deletes only this student's tie of level 2: its parent 1, the other student sharing that
// parent 1 and the parent records stay. The pencil of parent 1 edits this student's tie of level 1.
TEST_F(OngletParents, LaCorbeilleDuParent2NeDetacheQueLuiDeCetEleve)
{
    const uint32_t leo = Monde.T.E.Eleve(QStringLiteral("DURAND"), QStringLiteral("Léo"));
    const uint32_t lou = Monde.T.E.Eleve(QStringLiteral("DURAND"), QStringLiteral("Lou"));
    const uint32_t pere = Monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Marc"));
    const uint32_t mere = Monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Julie"));
    const uint32_t pereLeo = Monde.T.Lien(leo, pere, 1);
    const uint32_t mereLeo = Monde.T.Lien(leo, mere, 2);
    const uint32_t pereLou = Monde.T.Lien(lou, pere, 1);
    Monde.Selection = {leo};
    auto o = Onglet();
    ASSERT_EQ(o->RelEleveResponsable(0), pereLeo);
    ASSERT_EQ(o->RelEleveResponsable(1), mereLeo);

    Monde.Reponses = {false};
    test::CliquerBouton(*o->Colonnes[1].BtnEffacerResponsable);
    EXPECT_EQ(Monde.T.Liens.NumeroArticleDEleveEtNiveau(leo, 2), mereLeo);

    test::CliquerBouton(*o->Colonnes[1].BtnEffacerResponsable);
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("Confirmer:Confirmez-vous la suppression de ce parent ?")), 2u);
    EXPECT_EQ(Monde.T.Liens.NumeroArticleDEleveEtNiveau(leo, 2), 0u);
    EXPECT_EQ(Monde.T.Liens.NumeroArticleDEleveEtNiveau(leo, 1), pereLeo);
    EXPECT_EQ(Monde.T.Liens.NumeroArticleDEleveEtNiveau(lou, 1), pereLou);
    EXPECT_EQ(Monde.Lire(mere).Prenoms, QStringLiteral("Julie"));
    EXPECT_EQ(Monde.Lire(pere).Prenoms, QStringLiteral("Marc"));
    EXPECT_TRUE(VisibleDans(o->Colonnes[1].LabelPasDeResp, o.get()));

    test::CliquerBouton(*o->Colonnes[0].BtnSaisirResponsable);
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("Saisir:%1/%2/0/1/0").arg(leo).arg(pereLeo)), 1u);
}

class OngletParentsPlusieurs : public OngletParents
{
protected:
    void SetUp() override
    {
        for (const char* prenom : {"Léo", "Lou", "Max"})
            Eleves.push_back(Monde.T.E.Eleve(QStringLiteral("DURAND"), QString::fromUtf8(prenom)));
        Sms = Monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Marc"), true);
        SansSms = Monde.Parent(QStringLiteral("MARTIN"), QStringLiteral("Luc"), false);
        Commun = Monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Julie"), false, true);
        Monde.T.Lien(Eleves[0], Sms, 1);
        Monde.T.Lien(Eleves[1], SansSms, 1);
        // A parent 2 shared by two students.
        Monde.T.Lien(Eleves[0], Commun, 2);
        Monde.T.Lien(Eleves[2], Commun, 2);
        Monde.Selection = Eleves;
    }
    std::vector<uint32_t> Eleves;
    uint32_t Sms = 0;
    uint32_t SansSms = 0;
    uint32_t Commun = 0;
};

TEST_F(OngletParentsPlusieurs, TitresEtCasesATroisEtats)
{
    auto o = Onglet();
    const auto& c1 = o->Colonnes[0];
    const auto& c2 = o->Colonnes[1];
    EXPECT_EQ(c1.TitreResp->text(), QStringLiteral("Parent 1 (2 étudiants concernés) :"));
    EXPECT_EQ(c2.TitreResp->text(), QStringLiteral("Parent 2 (2 étudiants concernés) :"));
    EXPECT_EQ(c1.CheckBoxMultiRespSMS->State(), TCheckBoxState::cbGrayed);
    EXPECT_EQ(c1.CheckBoxMultiRespDestinataire->State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(c2.CheckBoxMultiRespSMS->State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(c2.CheckBoxMultiRespDestinataire->State(), TCheckBoxState::cbChecked);
    EXPECT_FALSE(VisibleDans(c1.FrameResp, o.get()));
    EXPECT_TRUE(VisibleDans(c1.PanelMultiResp, o.get()));
    EXPECT_TRUE(VisibleDans(c1.BtnEffacerResponsable, o.get()));
    EXPECT_FALSE(VisibleDans(c1.BtnSaisirResponsable, o.get()));

    // Ticking the grey box gives the SMS consent to both parents 1, in one array operation a part.
    // A box's change runs its handler, as a click does.
    c1.CheckBoxMultiRespSMS->SetState(TCheckBoxState::cbChecked);
    EXPECT_TRUE(Monde.Lire(Sms).SMSAutorise);
    EXPECT_TRUE(Monde.Lire(SansSms).SMSAutorise);
    // Grey again gives each its value back from when the lists were built.
    c1.CheckBoxMultiRespSMS->SetState(TCheckBoxState::cbGrayed);
    EXPECT_TRUE(Monde.Lire(Sms).SMSAutorise);
    EXPECT_FALSE(Monde.Lire(SansSms).SMSAutorise);
}

TEST_F(OngletParentsPlusieurs, DetacherLesParents1)
{
    auto o = Onglet();
    o->BtnEffacerResponsableClic(0);
    EXPECT_EQ(Monde.NombreJournal(
                  QStringLiteral("Confirmer:Confirmez-vous la suppression de ces parents ?\n2 fiches concernées")),
              1u);
    for (const uint32_t e : Eleves) {
        EXPECT_EQ(Monde.T.Liens.NumeroArticleDEleveEtNiveau(e, 1), 0u);
    }
    EXPECT_NE(Monde.T.Liens.NumeroArticleDEleveEtNiveau(Eleves[0], 2), 0u);
    EXPECT_NE(Monde.T.Liens.NumeroArticleDEleveEtNiveau(Eleves[2], 2), 0u);
    EXPECT_EQ(Monde.Lire(Sms).Prenoms, QStringLiteral("Marc"));
    EXPECT_EQ(Monde.Lire(SansSms).Prenoms, QStringLiteral("Luc"));
    EXPECT_EQ(o->Colonnes[0].TitreResp->text(), QStringLiteral("Parent 1 (0 étudiants concernés) :"));
    EXPECT_FALSE(VisibleDans(o->Colonnes[0].BtnEffacerResponsable, o.get()));
}

TEST_F(OngletParentsPlusieurs, RefusSignaleEtEtatRelu)
{
    auto o = Onglet();
    struct Cas
    {
        const char* Refus;
        int Tag;
    };
    for (const Cas c : {Cas{"ModifierSMS", 0}, Cas{"ModifierDestinataire", 3}, Cas{"SupprimerRelations", -1}}) {
        Monde.Refus = {QString::fromUtf8(c.Refus)};
        Monde.Journal.clear();
        if (c.Tag < 0)
            o->BtnEffacerResponsableClic(1);
        else {
            TSXSkinCheckBox* boite = c.Tag == 0 ? o->Colonnes[0].CheckBoxMultiRespSMS
                                                : o->Colonnes[1].CheckBoxMultiRespDestinataire;
            boite->SetState(TCheckBoxState::cbUnchecked);
        }
        size_t alertes = 0;
        for (const QString& j : Monde.Journal)
            if (j.startsWith(QStringLiteral("Alerter:")) && j.contains(QStringLiteral("refus ") + QString::fromUtf8(c.Refus)))
                ++alertes;
        EXPECT_EQ(alertes, 1u) << c.Refus;
    }
    // The tab shows the base again: nothing was changed.
    EXPECT_EQ(o->Colonnes[0].CheckBoxMultiRespSMS->State(), TCheckBoxState::cbGrayed);
    EXPECT_EQ(o->Colonnes[1].CheckBoxMultiRespDestinataire->State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(o->MultiSelection().NbResp2(), 2);
}

TEST_F(OngletParentsPlusieurs, ConsultationDesactiveLeCadre)
{
    Monde.AccesSession = TypeAcces::Consultation;
    auto o = Onglet();
    EXPECT_FALSE(o->isEnabled());
    for (const auto& c : o->Colonnes) {
        EXPECT_FALSE(VisibleDans(c.BtnEffacerResponsable, o.get()));
        EXPECT_FALSE(VisibleDans(c.BtnSaisirResponsable, o.get()));
        EXPECT_FALSE(VisibleDans(c.BtnSaisir2eConjoint, o.get()));
    }
    o->BtnEffacerResponsableClic(0);
    EXPECT_NE(Monde.T.Liens.NumeroArticleDEleveEtNiveau(Eleves[0], 1), 0u);
}

} // namespace
} // namespace orv
