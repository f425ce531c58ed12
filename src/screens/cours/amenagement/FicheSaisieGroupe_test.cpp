/*
 * Drives the group-name dialog through its own widgets. A callback queued on the pilot receives
 * the form that SaisirNomGroupe opens, checks or fills it and clicks a button, which ends the
 * modal call so that its result can be compared.
 */
#include "screens/cours/amenagement/internal/FicheSaisieGroupe.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "screens/cours/amenagement/SaisieNomGroupe.h"
#include "runtime/testing/TraductionsEssai.h"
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
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstAffecter"), QStringLiteral("Affecter")},
                                     {QStringLiteral("EcrSSGrpSaisissezNomGroupe"), QStringLiteral("Nom du groupe")},
                                     {QStringLiteral("SupConstValider"), QStringLiteral("Valider")},
                                     {QStringLiteral("SupConstFermer"), QStringLiteral("Fermer")}}));
    TFenetreFicheEssai fiche;
    test::TPiloteBoites pilote;
    // Queued before the call at the end of the test, because SaisirNomGroupe returns only once the
    // form is closed.
    pilote.Puis([](QWidget& ABoite) {
        auto& f = dynamic_cast<TFicheSaisieGroupe&>(ABoite);
        EXPECT_EQ(f.Caption(), QStringLiteral("Affecter"));
        EXPECT_EQ(f.Label->text(), QStringLiteral("Nom du groupe"));
        EXPECT_EQ(f.BtnAnnuler->Caption(), QStringLiteral("Fermer"));
        EXPECT_EQ(f.EditNom->text(), QStringLiteral("Langues"));
        // At most 30 characters.
        EXPECT_EQ(f.EditNom->maxLength(), 30);
        // A lower bound: 15 is the margin of LargeurClientNecessaire, and the label's share is
        // left out because it depends on the font.
        EXPECT_GE(f.Client()->minimumWidth(), f.EditNom->minimumWidth() + 15);
        // The result expected below shows that the typing replaces the initial "Langues" instead
        // of adding to it.
        test::TaperDansLaZone(*f.EditNom, QStringLiteral("Langues vivantes"));
        test::CliquerBouton(*f.BtnOK);
    });
    EXPECT_EQ(SaisirNomGroupe(QStringLiteral("Langues"), &fiche), QStringLiteral("Langues vivantes"));
    EXPECT_FALSE(fiche.Visible);
}

TEST(FicheSaisieGroupe, AnnulerRendUnNomVide)
{
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        auto& f = dynamic_cast<TFicheSaisieGroupe&>(ABoite);
        // Text is typed first, so that an empty result proves that cancelling drops it.
        test::TaperDansLaZone(*f.EditNom, QStringLiteral("Ignoré"));
        test::CliquerBouton(*f.BtnAnnuler);
    });
    EXPECT_TRUE(SaisirNomGroupe(QString(), nullptr).isEmpty());
}

} // namespace
} // namespace orv
