// The letter display offscreen over the real editor frame and a fake of its world: a new
// selection stores the previous letter before the next is read, leaving after typing stores it,
// a store the service refuses is told with its reason and keeps the letter on show and modified
// (nothing typed is lost, the next leave tries again), a template without file shows the
// missing-file panel with the write-again button only for who may change it, and the write-again
// stores a blank letter.

#include "screens/messagerie/modeles/FicheAffichageCourrier.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/anciens/OzmSpeedButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/serialisation/Stream.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/orthographe/ModuleCorrecteurOrthographique.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "screens/messagerie/modeles/testing/MondeModelesMessagesEssai.h"

#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

// A letter as stored, its body the text given.
QByteArray ContenuLettre(const QString& ATexte)
{
    QTextDocument document;
    TCourrierOV lettre(TContexteRubriques{}, &document);
    document.setPlainText(ATexte);
    TMemoryStream flux;
    EXPECT_TRUE(lettre.EcrireCourrier(&flux));
    return flux.Donnees();
}

// The body of a stored letter.
QString TexteDe(const QByteArray& AContenu)
{
    QTextDocument document;
    TCourrierOV lettre(TContexteRubriques{}, &document);
    TMemoryStream flux(AContenu);
    EXPECT_TRUE(lettre.LireCourrier(&flux));
    return document.toPlainText().trimmed();
}

class FicheAffichageCourrierEssai : public ::testing::Test
{
protected:
    FicheAffichageCourrierEssai()
    {
        TSingletonCorrecteurOrthographique::FinaliserClasse();
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrAffCourrierEnregistrementImpossible"), QStringLiteral("La lettre %s n'a pas pu être enregistrée : %s")},
             {QStringLiteral("EcrAffCourrierRedactionLettresTypes"), QStringLiteral("Rédaction")},
             {QStringLiteral("EcrAffCourrierLabel1"), QStringLiteral("Le fichier de cette lettre type est introuvable.")},
             {QStringLiteral("EcrAffCourrierLabel5"), QStringLiteral("Vous pouvez lui attribuer une nouvelle lettre vierge :")},
             {QStringLiteral("EcrAffCourrierReattribuer"), QStringLiteral("Attribuer une lettre vierge")}}));
        M.BaseOuverte = Base.Base;
        Convocation = M.Lettre("Convocation", G::GIM_Enseignant, CM::CM_Divers, ContenuLettre(QStringLiteral("Bonjour")));
        Relance = M.Lettre("Relance", G::GIM_Enseignant, CM::CM_Divers, ContenuLettre(QStringLiteral("Rappel")));
        SansFichier = M.Lettre("Perdue", G::GIM_Enseignant, CM::CM_Divers, std::nullopt);
        Fiche = TImplFrameAffichage::Construire<TFicheAffichageCourrier>(&Parent, M);
        Parent.resize(900, 700);
        Fiche->resize(900, 700);
        Parent.show();
    }
    ~FicheAffichageCourrierEssai() override
    {
        Possede<QWidget> fiche(std::exchange(Fiche, nullptr));
        fiche.reset();
        TSingletonCorrecteurOrthographique::FinaliserClasse();
    }

    void Selectionner(std::vector<uint32_t> ANumeros)
    {
        M.Selection = std::move(ANumeros);
        Fiche->ActualiserCadre(false);
    }
    void Taper(const QString& ATexte)
    {
        QTextCursor c(Fiche->FrameRichText()->Courrier()->Document());
        c.movePosition(QTextCursor::End);
        c.insertText(ATexte);
    }
    QString TexteAffiche() const { return Fiche->FrameRichText()->Courrier()->Document()->toPlainText().trimmed(); }

    test::TBaseEssaiVide Base;
    test::TTraductionsEssai Traductions;
    test::TMondeModelesMessagesEssai M;
    QWidget Parent;
    TFicheAffichageCourrier* Fiche = nullptr;
    uint32_t Convocation = 0;
    uint32_t Relance = 0;
    uint32_t SansFichier = 0;
};

TEST_F(FicheAffichageCourrierEssai, UneNouvelleSelectionEnregistreLaLettrePrecedenteAvantDeLireLaSuivante)
{
    Fiche->Entrer();
    EXPECT_TRUE(Fiche->LabelMessageAucuneSelection()->isVisibleTo(Fiche));
    EXPECT_FALSE(Fiche->PanelModele()->isVisibleTo(Fiche));

    Selectionner({Convocation});
    ASSERT_TRUE(Fiche->EstPageCourrierActive());
    EXPECT_EQ(TexteAffiche(), QStringLiteral("Bonjour"));
    EXPECT_TRUE(Fiche->PanelModele()->isVisibleTo(Fiche));
    EXPECT_FALSE(Fiche->LabelMessageAucuneSelection()->isVisibleTo(Fiche));
    EXPECT_EQ(Fiche->TitreCourrierType()->text(), QStringLiteral("Convocation - Rédaction"));
    EXPECT_EQ(M.SessionsModifiees, 0) << "reading a letter is no change of the session";

    Taper(QStringLiteral(" Marie"));
    EXPECT_GT(M.SessionsModifiees, 0);
    M.Journal.clear();
    const int32_t lectures = M.Lectures;
    Selectionner({Relance});
    EXPECT_EQ(M.Journal, QStringList{QStringLiteral("Enregistrer:%1").arg(Convocation)});
    EXPECT_EQ(M.Lectures, lectures + 1) << "stored first, then the next letter read";
    EXPECT_EQ(TexteDe(M.Contenus[Convocation]), QStringLiteral("Bonjour Marie"));
    EXPECT_EQ(TexteAffiche(), QStringLiteral("Rappel"));
    EXPECT_EQ(Fiche->NoLettreType(), Relance);

    // A refresh on the same template reads nothing again, and an unchanged letter is never stored.
    M.Journal.clear();
    Fiche->ActualiserCadre(false);
    Selectionner({Convocation});
    EXPECT_EQ(M.Lectures, lectures + 2);
    EXPECT_TRUE(M.Journal.isEmpty()) << M.Journal.join(u',').toStdString();
}

TEST_F(FicheAffichageCourrierEssai, SortirApresAvoirTapeEnregistreLaLettre)
{
    Fiche->Entrer();
    Selectionner({Relance});
    Taper(QStringLiteral(" urgent"));
    Fiche->Sortir();
    EXPECT_EQ(TexteDe(M.Contenus[Relance]), QStringLiteral("Rappel urgent"));
    EXPECT_FALSE(Fiche->EstPageCourrierActive());
    EXPECT_TRUE(M.Messages.isEmpty());
}

// A change of the page alone (orientation, establishment header, envelope window), clicked in the
// editor's toolbar with no word typed, is a change of the letter: the session learns of it and
// leaving the template stores it, read back as clicked.
TEST_F(FicheAffichageCourrierEssai, UnChangementDeMiseEnPageSeulEstEnregistre)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TFrameRichTextWPTools&)> Cliquer;
        std::function<bool(const TCourrier&)> Lu;
    };
    const std::vector<Cas> cas{
        {"orientation", [](TFrameRichTextWPTools& F) { test::CliquerBouton(*F.BtnOrientation); },
         [](const TCourrier& L) { return L.Page().Paysage; }},
        {"en-tête", [](TFrameRichTextWPTools& F) { QTest::mouseClick(F.CheckBoxEnteteEtablissement, Qt::LeftButton); },
         [](const TCourrier& L) { return L.EnteteEtablissement(); }},
        {"enveloppe", [](TFrameRichTextWPTools& F) { QTest::mouseClick(F.SBCadreAdresse, Qt::LeftButton); },
         [](const TCourrier& L) { return L.EnveloppeAFenetre(); }},
    };
    Fiche->Entrer();
    Fiche->show();
    for (const Cas& c : cas) {
        M.Contenus[Relance] = ContenuLettre(QStringLiteral("Rappel"));
        Selectionner({Relance});
        QApplication::processEvents();
        ASSERT_TRUE(Fiche->EstPageCourrierActive()) << c.Nom;
        M.SessionsModifiees = 0;
        M.Journal.clear();
        c.Cliquer(*Fiche->FrameRichText());
        EXPECT_GT(M.SessionsModifiees, 0) << c.Nom;
        Fiche->Sortir();
        EXPECT_EQ(M.Journal, QStringList{QStringLiteral("Enregistrer:%1").arg(Relance)}) << c.Nom;
        QTextDocument document;
        TCourrierOV relue(TContexteRubriques{}, &document);
        TMemoryStream flux(M.Contenus[Relance]);
        ASSERT_TRUE(relue.LireCourrier(&flux)) << c.Nom;
        EXPECT_TRUE(c.Lu(relue)) << c.Nom;
        EXPECT_EQ(document.toPlainText().trimmed(), QStringLiteral("Rappel")) << c.Nom;
    }
}

TEST_F(FicheAffichageCourrierEssai, UnEnregistrementRefuseEstDitEtGardeLaLettreModifiee)
{
    Fiche->Entrer();
    Selectionner({Convocation});
    Taper(QStringLiteral(" Marie"));
    const QByteArray avant = M.Contenus[Convocation];
    M.RefusEnregistrement = QStringLiteral("le serveur ne répond pas");

    // Selecting another template: the refusal is told, the typed letter stays on show.
    Selectionner({Relance});
    ASSERT_EQ(M.Messages.size(), 1);
    EXPECT_EQ(M.Messages.front(),
              QStringLiteral("La lettre Convocation n'a pas pu être enregistrée : le serveur ne répond pas"));
    EXPECT_EQ(M.Bips, 1);
    EXPECT_EQ(M.Contenus[Convocation], avant);
    EXPECT_EQ(Fiche->NoLettreType(), Convocation);
    EXPECT_EQ(TexteAffiche(), QStringLiteral("Bonjour Marie"));
    EXPECT_TRUE(Fiche->FrameRichText()->Courrier()->CourrierModifier());

    // Leaving still fails and says so again; once the service accepts, the next leave stores it.
    Fiche->Sortir();
    EXPECT_EQ(M.Messages.size(), 2);
    EXPECT_TRUE(Fiche->EstPageCourrierActive());
    M.RefusEnregistrement.clear();
    Fiche->Sortir();
    EXPECT_EQ(TexteDe(M.Contenus[Convocation]), QStringLiteral("Bonjour Marie"));
    EXPECT_FALSE(Fiche->EstPageCourrierActive());
    EXPECT_EQ(M.Messages.size(), 2);
}

TEST_F(FicheAffichageCourrierEssai, UnModeleSansFichierMontreLePanneauDuFichierAbsent)
{
    struct Cas
    {
        const char* Nom;
        bool Droit;
        bool Livree;
        bool Bouton;
    };
    for (const Cas& c : {Cas{"avec le droit", true, false, true}, Cas{"sans le droit", false, false, false},
                         Cas{"livrée avec le programme", true, true, false}}) {
        M.Droit = c.Droit;
        M.Livrees.clear();
        if (c.Livree)
            M.Livrees.insert(SansFichier);
        Selectionner({});
        Fiche->Entrer();
        Selectionner({SansFichier});
        EXPECT_TRUE(Fiche->PanelFichierAbsent()->isVisibleTo(Fiche)) << c.Nom;
        EXPECT_FALSE(Fiche->PanelModele()->isVisibleTo(Fiche)) << c.Nom;
        EXPECT_FALSE(Fiche->EstPageCourrierActive()) << c.Nom;
        EXPECT_EQ(Fiche->BoutonReattribuerLettre()->isVisibleTo(Fiche), c.Bouton) << c.Nom;
    }
}

TEST_F(FicheAffichageCourrierEssai, ReattribuerStockeUneLettreViergeEtLaMontre)
{
    Fiche->Entrer();
    // On show in its window, for the clicks on its button.
    Fiche->show();
    Parent.show();
    QApplication::processEvents();
    Selectionner({SansFichier});
    test::CliquerBouton(*Fiche->BoutonReattribuerLettre());
    ASSERT_TRUE(M.Contenus.count(SansFichier));
    EXPECT_TRUE(Fiche->EstPageCourrierActive());
    EXPECT_TRUE(Fiche->PanelModele()->isVisibleTo(Fiche));
    EXPECT_FALSE(Fiche->PanelFichierAbsent()->isVisibleTo(Fiche));
    const TCourrier& lettre = *Fiche->FrameRichText()->Courrier();
    EXPECT_TRUE(lettre.EnveloppeAFenetre());
    EXPECT_TRUE(lettre.EnteteEtablissement());
    EXPECT_FALSE(lettre.CourrierModifier()) << "just stored";

    // A refused store tells the write-again message and shows nothing.
    const uint32_t autre = M.Lettre("Autre", G::GIM_Enseignant, CM::CM_Divers, std::nullopt);
    M.RefusEnregistrement = QStringLiteral("refus");
    Selectionner({autre});
    test::CliquerBouton(*Fiche->BoutonReattribuerLettre());
    EXPECT_EQ(M.Messages.size(), 1);
    EXPECT_FALSE(M.Contenus.count(autre));
}

TEST_F(FicheAffichageCourrierEssai, ImageDeReference)
{
    Fiche->Entrer();
    Selectionner({Convocation});
    Fiche->show();
    // The mouse where an earlier test left it would light the control under it: it is brought
    // to an empty corner of the frame first.
    QTest::mouseMove(Fiche, QPoint(Fiche->width() - 1, Fiche->height() - 1));
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("affichage_courrier")));
    Selectionner({SansFichier});
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("affichage_courrier_fichier_absent")));
}

} // namespace
} // namespace orv
