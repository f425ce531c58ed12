// The sent-letter view beside the archive list, offscreen over the real editor frame and a fake
// of its world: one letter shown read only, two letters the no-selection text, a password letter
// hidden from who does not administer the profile, an archive registered but unreadable told
// and its reprint disabled.

#include "screens/messagerie/archives/FicheAffichageLettreEnvoyee.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "mail/courrier/Courrier.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"
#include "screens/messagerie/archives/FicheListeLettresEnvoyees.h"
#include "screens/messagerie/archives/testing/MondeArchivesCourriersEssai.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

// Fixture with a teachers' list and the letter view built on one fake world, M. The constructor
// fills M with three letters before either frame exists, and tests then click rows through
// Selectionner and look at the view. Parent is declared after M, so it is destroyed before M,
// whose references both frames hold.
class FicheAffichageLettreEnvoyeeEssai : public ::testing::Test
{
protected:
    FicheAffichageLettreEnvoyeeEssai()
    {
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
        // Loaded before the view is built, so that its label texts are already there to be looked
        // up; the tests compare against these two strings.
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("EcrAffCourrierMessageAucuneSelection"), QStringLiteral("Aucune sélection")},
                                         {QStringLiteral("EcrAffArchiveCourrierArchiveNonPresente"), QStringLiteral("Archive absente")}}));
        // The list reads the tab once, in its constructor, so it is set before the list is built.
        M.Onglet = QStringLiteral("PROFESSEURS");
        M.Noms[{G::GIM_Enseignant, 7}] = QStringLiteral("DURAND Marc");
        Convocation = M.Lettre(G::GIM_Enseignant, 7, "Durand", M.Jour(1, 2), "Convocation");
        MotDePasse = M.Lettre(G::GIM_Enseignant, 7, "Durand", M.Jour(1, 3), "Identifiants");
        // This letter gets no M.Archive call below: it exists and is registered, but there are no
        // bytes to read.
        Illisible = M.Lettre(G::GIM_Enseignant, 7, "Durand", M.Jour(1, 4), "Relevé");
        M.Lettres[MotDePasse]._Categorie = EnumEnEntierStocke(CM::CM_MotDePasse);
        M.Archive(Convocation, QStringLiteral("Vous êtes convoqué."));
        M.Archive(MotDePasse, QStringLiteral("Votre mot de passe : secret"));
        M.Semaines.Ajouter(1);
        TypeReglagesArchiveCourriers r;
        // Days 1 to 5 of the week enclose the three letters, sent on days 2, 3 and 4, so the
        // period leaves none of them out.
        r.DateDebut = TDateTime(std::floor(M.Jour(1, 1)));
        r.DateFin = TDateTime(std::floor(M.Jour(1, 5)));
        M.ReglagesParGenre[G::GIM_Enseignant] = r;
        Liste = TImplFrameAffichage::Construire<TFicheListeLettresEnvoyees>(&Parent, M);
        QRect rect(0, 0, 400, 400);
        // A null composition makes the list skip the column composition and only lay out its
        // controls.
        Liste->RetaillerAffichage(nullptr, rect);
        Liste->InitialiserListe();
        Vue = TImplFrameAffichage::Construire<TFicheAffichageLettreEnvoyee>(&Parent, M);
        Vue->resize(600, 500);
        Vue->Entrer();
    }
    ~FicheAffichageLettreEnvoyeeEssai() override
    {
        // The view goes first, then the list, whose destructor still writes to M and so needs it
        // alive.
        Possede<QWidget>(std::exchange(Vue, nullptr)).reset();
        Possede<QWidget>(std::exchange(Liste, nullptr)).reset();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }

    // The letters' rows clicked in the list (Ctrl held after the first), the list on show.
    void Selectionner(const std::vector<uint32_t>& ALettres)
    {
        // Clicks need a laid-out, visible list. The window is shown once and later calls reuse it.
        if (!Parent.isVisible()) {
            Parent.resize(1000, 500);
            Parent.show();
            Liste->show();
            QApplication::processEvents();
        }
        std::vector<uint32_t> rangs;
        for (uint32_t n : ALettres)
            rangs.push_back(Liste->TableAffichage()->RangDuNumero(n));
        // Clicking goes through the list's own selection handlers, so the letters are published to
        // M as they would be for a user; the view is then refreshed by hand.
        test::CliquerLignes(*Liste->Liste(), rangs);
        Vue->ActualiserCadre(false);
    }
    QString TexteMontre() const { return Vue->FrameRichText()->Courrier()->Document()->toPlainText(); }

    test::TTraductionsEssai Traductions;
    test::TMondeArchivesCourriersEssai M;
    QWidget Parent;
    TFicheListeLettresEnvoyees* Liste = nullptr;
    TFicheAffichageLettreEnvoyee* Vue = nullptr;
    uint32_t Convocation = 0, MotDePasse = 0, Illisible = 0;
};

TEST_F(FicheAffichageLettreEnvoyeeEssai, UneLettreLueDeuxLettresAucune)
{
    // Entrer ran with nothing selected, so the view already shows the no-selection text.
    EXPECT_FALSE(Vue->LabelMessageAucuneSelection()->isHidden());
    EXPECT_EQ(Vue->LabelMessageAucuneSelection()->text(), QStringLiteral("Aucune sélection"));

    Selectionner({Convocation});
    EXPECT_TRUE(Vue->EstPageCourrierActive());
    EXPECT_EQ(Vue->NoLettreEnvoyee(), Convocation);
    EXPECT_FALSE(Vue->PanelModele()->isHidden());
    EXPECT_FALSE(Vue->FrameRichText()->isHidden());
    EXPECT_EQ(TexteMontre(), QStringLiteral("Vous êtes convoqué."));
    EXPECT_TRUE(Vue->LabelMessageAucuneSelection()->isHidden());
    EXPECT_EQ(M.Attentes.size(), 1) << "the archive is read under the waiting box";
    // The same letter again is not read twice.
    Vue->ActualiserCadre(false);
    // Still one reading after two refreshes on the same letter.
    EXPECT_EQ(M.Lectures, 1);

    Selectionner({Convocation, MotDePasse});
    EXPECT_FALSE(Vue->EstPageCourrierActive());
    EXPECT_TRUE(Vue->PanelModele()->isHidden());
    EXPECT_FALSE(Vue->LabelMessageAucuneSelection()->isHidden());
}

TEST_F(FicheAffichageLettreEnvoyeeEssai, LettreDeMotDePasseSelonLAdministration)
{
    // Each pass selects the ordinary letter first, so that the password letter is a change of
    // selection in the second pass too. Without it the view would still hold that letter from the
    // first pass and could skip deciding again under the new right.
    for (const bool administrateur : {false, true}) {
        SCOPED_TRACE(administrateur);
        M.Administrateur = administrateur;
        Selectionner({Convocation});
        Selectionner({MotDePasse});
        EXPECT_EQ(Vue->FrameRichText()->isHidden(), !administrateur);
        EXPECT_EQ(Vue->LabelMessageVisibiliteRestreinte()->isHidden(), administrateur);
        EXPECT_EQ(Vue->LabelMessageVisibiliteRestreinte()->text(),
                  QStringLiteral("Vous n'avez pas les droits pour visualiser ce courrier"));
    }
}

TEST_F(FicheAffichageLettreEnvoyeeEssai, ArchiveEnregistreeMaisIllisible)
{
    // Registered (the fake registers every letter) but without bytes to read.
    ASSERT_TRUE(M.ArchiveEnregistree(Illisible));
    // The list's own test accepts a registered archive, so only the attempt to read the letter can
    // tell that it is missing.
    Selectionner({Illisible});
    EXPECT_FALSE(Vue->EstPageCourrierActive());
    EXPECT_FALSE(Vue->LabelMessageLettreEnvoyeeAbsente()->isHidden());
    EXPECT_EQ(Vue->LabelMessageLettreEnvoyeeAbsente()->text(), QStringLiteral("Archive absente"));
    EXPECT_TRUE(Vue->FrameRichText()->isHidden());
    EXPECT_FALSE(Liste->BoutonReimprimer()->isEnabled());
    // Deleting needs no archive, only a selection and the right to modify.
    EXPECT_TRUE(Liste->BoutonSupprimer()->isEnabled());

    // Not registered at all: the same text, nothing read.
    const int32_t lectures = M.Lectures;
    // The ordinary letter is selected in between to leave the unreadable one, so that selecting it
    // again is a real change. It accounts for the single extra reading.
    M.NonEnregistrees.insert(Illisible);
    Selectionner({Convocation});
    Selectionner({Illisible});
    EXPECT_EQ(M.Lectures, lectures + 1) << "only the convocation was read";
    EXPECT_FALSE(Vue->LabelMessageLettreEnvoyeeAbsente()->isHidden());
}

} // namespace
} // namespace orv
