/*
 * Runs the group name prompt through SaisirNomGroupe, with a scripted reply that a TPiloteBoites
 * plays on the box while the call is still running. One case accepts an edited name and checks
 * that the course window passed in ends up hidden; the other cancels, with no window passed, and
 * expects an empty string.
 */
#include "editing/dialogues/internal/FicheSaisieGroupe.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "editing/dialogues/FichePlacerEtAmenager.h"
#include "editing/dialogues/SaisieNomGroupe.h"
#include "values/testing/TexteQtEssai.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace orv {
namespace {

struct TFenetreFicheEssai : IFenetreFicheCours
{
    bool EstVisible() const override { return Visible; }
    void DefinirVisible(bool AVisible) override { Visible = AVisible; }
    bool Visible = true;
};

TEST(FicheSaisieGroupe, ValiderRendLeNomSaisiEtMasqueLaFiche)
{
    TFenetreFicheEssai fiche;
    test::TPiloteBoites pilote;
    // The reply is registered before SaisirNomGroupe is called, since that call returns only once
    // the box has been answered.
    pilote.Puis([](QWidget& ABoite) {
        auto& f = dynamic_cast<TFicheSaisieGroupe&>(ABoite);
        EXPECT_EQ(f.Caption(), QStringLiteral("Saisissez le nom du groupe"));
        EXPECT_EQ(f.EditNom->text(), QStringLiteral("Langues"));
        EXPECT_GE(f.Client()->minimumWidth(), f.EditNom->minimumWidth() + 15);
        f.EditNom->setText(QStringLiteral("Langues vivantes"));
        f.BtnOK->ButtonClick();
    });
    EXPECT_EQ(SaisirNomGroupe(QStringLiteral("Langues"), &fiche), QStringLiteral("Langues vivantes"));
    EXPECT_FALSE(fiche.Visible);
}

TEST(FicheSaisieGroupe, AnnulerRendUnNomVide)
{
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        auto& f = dynamic_cast<TFicheSaisieGroupe&>(ABoite);
        // Text is entered before cancelling, so the empty result shows that the entry was dropped,
        // not that the field was blank.
        f.EditNom->setText(QStringLiteral("Ignoré"));
        f.BtnAnnuler->ButtonClick();
    });
    EXPECT_TRUE(SaisirNomGroupe(QString(), nullptr).isEmpty());
}

} // namespace
} // namespace orv
