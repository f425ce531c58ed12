// The label customisation page offscreen on the real list and radio buttons, over a world that
// keeps the customisations in memory and scripts the in-place input: the default and custom words
// of each row, a custom word typed (trimmed) or cleared, the radio buttons per access, the mode
// stored when the page goes (a refusal told, the stored mode kept), and the page as the user sees
// it against its reference picture.

#include "screens/parametres/traduction/FicheParametreModificationTraduction.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/traduction/LibellesPersonnalisables.h"
#include "screens/parametres/traduction/MondeModificationTraduction.h"
#include "screens/testing/HoteEcranEssai.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QWidget>

#include <map>
#include <memory>

namespace orv {
namespace {

// World of the tests, with its state in public fields that a test sets before or after building
// the page. Each write is logged in Envois before Refus is looked at, so a refused attempt appears
// in the log while the stored state stays as it was.
class TMondeTraductionEssai : public test::THoteEcranEssai<IMondeModificationTraduction>
{
public:
    // The scripted input ends on a key other than tvRetour, so a tvRetour received by a test can
    // only come from EditerLibelle.
    TMondeTraductionEssai() { ToucheSaisie = TypeToucheDeValidation::tvTabulationAvant; }
    bool AvecRemplacement() override { return Remplacement; }
    QString Traduction(const QString& AClef) override
    {
        // A key without a custom word gives an empty text, which the page draws as an empty cell.
        const auto it = Traductions.find(AClef);
        return it == Traductions.end() ? QString() : it->second;
    }
    TStatut ModifierAvecRemplacement(bool AAvecRemplacement) override
    {
        // The flag is logged as a number: true gives "Mode 1", false "Mode 0".
        Envois << QStringLiteral("Mode %1").arg(AAvecRemplacement);
        if (Refus)
            return TStatut::Echec(QStringLiteral("Base en lecture seule"));
        Remplacement = AAvecRemplacement;
        return TStatut::Succes();
    }
    TStatut ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur) override
    {
        Envois << QStringLiteral("%1=%2").arg(AClef, AValeur);
        if (Refus)
            return TStatut::Echec(QStringLiteral("Base en lecture seule"));
        // An empty value removes the entry instead of storing an empty word, so a test can tell a
        // cleared word by the absence of its key.
        if (AValeur.isEmpty())
            Traductions.erase(AClef);
        else
            Traductions[AClef] = AValeur;
        return TStatut::Succes();
    }
    const TLibellesPersonnalisables& Libelles() override { return FLibelles; }
    bool AdministrateurProfilServeur() override { return Administrateur; }

    bool Remplacement = true;
    // Makes both writes fail with the same reason, which the page then adds under its own message.
    bool Refus = false;
    bool Administrateur = true;
    std::map<QString, QString> Traductions;
    // The writes sent to the customisation service.
    QStringList Envois;

private:
    TLibellesPersonnalisables FLibelles;
};

class PageModificationTraduction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded before a page exists, because the page's constructor reads its captions through
        // Txt_. A failed load stops the test here.
        ASSERT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrModificationTraductionTitre"), QStringLiteral("Personnalisation des libellés")},
             {QStringLiteral("EcrModificationTraductionExplication"),
              QStringLiteral("Définissez les libellés que vous souhaitez voir apparaitre dans les interfaces du produit.")},
             {QStringLiteral("EcrModificationTraductionRemplacer"), QStringLiteral("Remplacer les mots existants")},
             {QStringLiteral("EcrModificationTraductionCompleter"), QStringLiteral("Compléter les mots existants")},
             {QStringLiteral("EcrModificationTraductionExempleRemplacer"),
              QStringLiteral("ex : la commande « Créer un enseignant » devient « Créer un [professeur] »")},
             {QStringLiteral("EcrModificationTraductionExempleCompleter"),
              QStringLiteral("ex : la commande « Créer un enseignant » devient « Créer un enseignant [professeur] »")},
             {QStringLiteral("EcrModificationTraductionParDefaut"), QStringLiteral("Par défaut")},
             {QStringLiteral("EcrModificationTraductionPersonnalise"), QStringLiteral("Personnalisé")},
             {QStringLiteral("EcrModificationTraductionSingulier"), QStringLiteral("Singulier")},
             {QStringLiteral("EcrModificationTraductionPluriel"), QStringLiteral("Pluriel")},
             {QStringLiteral("EcrModificationTraductionModeImpossible"), QStringLiteral("Mode non enregistré.")},
             {QStringLiteral("EcrModificationTraductionLibelleImpossible"), QStringLiteral("Libellé non enregistré.")}}));
    }
    // Set the access, the administrator flag and the mode in Monde before calling this: the
    // constructor reads them to prepare the buttons. The custom words may change later, as they
    // are read at each use.
    Possede<TFicheParametreModificationTraduction> Creer()
    {
        Possede<TFicheParametreModificationTraduction> page(
            TImplFrameAffichage::Construire<TFicheParametreModificationTraduction>(&Fenetre, Monde));
        // The positions come from resizeEvent, so the page needs a size. The list starts at 154
        // and is 162 high, which ends at 316 and fits in 330.
        page->resize(600, 330);
        return page;
    }
    // The input of a word, as a click on its cell runs it; the final key.
    static TypeToucheDeValidation Editer(TFicheParametreModificationTraduction& APage, const char* AColonne,
                                         int32_t ALigne)
    {
        // Goes through the column found by its name rather than straight to EditerLibelle, so the
        // column's own choice between default and custom cells is exercised too.
        TOzMStringList* liste = APage.ListeTraduction()->Liste();
        TInfoColonne* colonne = liste->Colonne(liste->NumeroColonneParNom(QString::fromLatin1(AColonne)));
        // An EXPECT does not leave the function, hence the test on colonne before the call.
        EXPECT_NE(colonne, nullptr) << AColonne;
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        // Starts at true, so the check below proves that the column itself cleared it.
        bool continuer = true;
        // The reverse of the page's row computation: label 2 under 2 title rows is list row 2 + 2
        // - 1 = 3.
        if (colonne)
            colonne->AppliquerProcedureEdition(liste->NumeroColonneParNom(QString::fromLatin1(AColonne)),
                                               ALigne + APage.ListeTraduction()->FixedRows() - 1, touche, continuer);
        EXPECT_FALSE(continuer);
        return touche;
    }

    test::TTraductionsEssai Traductions;
    // Declared before Fenetre and so destroyed after it: a page still held by the window would
    // find its world alive when its destructor saves the mode.
    TMondeTraductionEssai Monde;
    QWidget Fenetre;
};

TEST_F(PageModificationTraduction, LesMotsParDefautEtPersonnalises)
{
    // One word has only its singular customised, another only its plural, so a mix-up of the two
    // forms or of two rows would show.
    Monde.Traductions = {{QStringLiteral("$R§enseignant"), QStringLiteral("professeur")},
                         {QStringLiteral("$R§promotions"), QStringLiteral("classes")}};
    const auto page = Creer();
    EXPECT_EQ(page->ListeTraduction()->FixedRows(), 2);
    // Two title rows and one row for each of the four labels.
    EXPECT_EQ(page->ListeTraduction()->RowCount(), 2 + 4);
    struct Cas
    {
        int32_t Ligne;
        const char* Singulier;
        const char* Pluriel;
        const char* NouveauSingulier;
        const char* NouveauPluriel;
    };
    // Rows 1 and 4 have no custom word: their default words must show while their custom cells
    // stay empty.
    for (const Cas& c : {Cas{1, "matière", "matières", "", ""}, Cas{2, "enseignant", "enseignants", "professeur", ""},
                         Cas{3, "promotion", "promotions", "", "classes"},
                         Cas{4, "regroupement", "regroupements", "", ""}}) {
        SCOPED_TRACE(c.Ligne);
        EXPECT_EQ(page->TexteCellule(c.Ligne, false, false), QString::fromUtf8(c.Singulier));
        EXPECT_EQ(page->TexteCellule(c.Ligne, false, true), QString::fromUtf8(c.Pluriel));
        EXPECT_EQ(page->TexteCellule(c.Ligne, true, false), QString::fromUtf8(c.NouveauSingulier));
        EXPECT_EQ(page->TexteCellule(c.Ligne, true, true), QString::fromUtf8(c.NouveauPluriel));
    }
    // One row past the last label gives an empty text, not a failure.
    EXPECT_TRUE(page->TexteCellule(5, false, false).isEmpty());
}

TEST_F(PageModificationTraduction, UnMotSaisiOuEffaceEnPlace)
{
    const auto page = Creer();
    // Blanks on both sides and a tab at the end, all of which must be gone from the stored word.
    Monde.Saisies = {QStringLiteral("  professeur \t")};
    // The script closes the input with tvTabulationAvant, yet the list must receive tvRetour.
    EXPECT_EQ(Editer(*page, "NewSingulier", 2), TypeToucheDeValidation::tvRetour);
    EXPECT_EQ(Monde.LongueurMaxSaisie, LongueurMaxLibellePersonnalise);
    EXPECT_EQ(Monde.Traduction(QStringLiteral("$R§enseignant")), QStringLiteral("professeur"));
    EXPECT_EQ(page->TexteCellule(2, true, false), QStringLiteral("professeur"));

    // The input opens on the word; cleared, the key goes and the cell is empty again.
    Monde.Saisies = {QStringLiteral("   ")};
    // Three blanks are reduced to an empty word, which differs from "professeur" and is therefore
    // sent.
    Editer(*page, "NewSingulier", 2);
    EXPECT_EQ(Monde.TextesProposes.back(), QStringLiteral("professeur"));
    EXPECT_EQ(Monde.Traductions.count(QStringLiteral("$R§enseignant")), 0u);
    EXPECT_TRUE(page->TexteCellule(2, true, false).isEmpty());

    // The plural column writes the plural key; an unchanged word sends nothing; a default cell
    // opens no input; a refusal is told.
    Monde.Saisies = {QStringLiteral("groupes")};
    Editer(*page, "NewPluriel", 4);
    // The same word as the one just stored: the input opens, but no second write may follow.
    Monde.Saisies = {QStringLiteral("groupes")};
    Editer(*page, "NewPluriel", 4);
    Monde.TextesProposes.clear();
    // The record of proposed texts was emptied just before, so it stays empty only if this default
    // column opens no input.
    Editer(*page, "OldPluriel", 4);
    EXPECT_TRUE(Monde.TextesProposes.isEmpty());
    Monde.Refus = true;
    Monde.Saisies = {QStringLiteral("cours")};
    Editer(*page, "NewSingulier", 1);
    // Six edits, four writes: the repeated "groupes" and the default cell sent nothing, while the
    // refused "cours" is there because the world logs before it refuses.
    EXPECT_EQ(Monde.Envois,
              QStringList({QStringLiteral("$R§enseignant=professeur"), QStringLiteral("$R§enseignant="),
                           QStringLiteral("$R§regroupements=groupes"), QStringLiteral("$R§matière=cours")}));
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_EQ(Monde.Messages[0], QStringLiteral("Libellé non enregistré.\nBase en lecture seule"));
    // The refused word was never stored, so the cell, read from the world, is still empty.
    EXPECT_TRUE(page->TexteCellule(1, true, false).isEmpty());

    // In consultation no input opens.
    Monde.Refus = false;
    // Changed on a page already built: EditerLibelle asks for the access at each call, unlike the
    // buttons, which keep the state given by the constructor.
    Monde.AccesSession = TypeAcces::Consultation;
    Monde.TextesProposes.clear();
    Monde.Saisies = {QStringLiteral("cours")};
    Editer(*page, "NewSingulier", 1);
    EXPECT_TRUE(Monde.TextesProposes.isEmpty());
}

TEST_F(PageModificationTraduction, LesBoutonsDeModeSelonLAcces)
{
    struct Cas
    {
        const char* Nom;
        bool Consultation;
        bool Administrateur;
        bool Remplacement;
        bool Actifs;
    };
    // The second case changes only the mode, so the checked button is tested apart from the
    // access. In the last one the administrator flag is set, and consultation alone must disable
    // the buttons.
    for (const Cas& c : {Cas{"administrateur", false, true, true, true}, Cas{"complétion", false, true, false, true},
                         Cas{"non administrateur", false, false, true, false},
                         Cas{"consultation", true, true, false, false}}) {
        SCOPED_TRACE(c.Nom);
        Monde.AccesSession = c.Consultation ? TypeAcces::Consultation : TypeAcces::Modification;
        Monde.Administrateur = c.Administrateur;
        Monde.Remplacement = c.Remplacement;
        // Built after the settings above and destroyed at the end of each turn, so the save of the
        // destructor runs for each case.
        const auto page = Creer();
        EXPECT_EQ(page->CBRemplacer()->isEnabled(), c.Actifs);
        EXPECT_EQ(page->CBCompleter()->isEnabled(), c.Actifs);
        EXPECT_EQ(page->CBRemplacer()->isChecked(), c.Remplacement);
        EXPECT_EQ(page->CBCompleter()->isChecked(), !c.Remplacement);
    }
    // Covers the pages of the whole loop, each closed with the mode it was opened on.
    EXPECT_TRUE(Monde.Envois.isEmpty()) << "nothing changed, nothing sent";
}

TEST_F(PageModificationTraduction, LeModeEstEnregistreQuandLaPageSeFerme)
{
    {
        // The inner block is what closes the page: the mode is sent when this variable goes out of
        // scope.
        const auto page = Creer();
        Fenetre.resize(page->size());
        Fenetre.show();
        page->show();
        test::CocherCase(*page->CBCompleter(), true);
        EXPECT_FALSE(page->CBRemplacer()->isChecked());
        EXPECT_TRUE(Monde.Remplacement) << "not sent on the click";
    }
    // Can be checked only once the page is gone; the log then shows a single write, with 0 for
    // completing.
    EXPECT_FALSE(Monde.Remplacement);
    EXPECT_EQ(Monde.Envois, QStringList{QStringLiteral("Mode 0")});

    // A refusal is told, and the buttons read the stored mode again.
    Monde.Refus = true;
    {
        // The first page left the stored mode at completing, so checking CBRemplacer is a real
        // change for the world to refuse.
        const auto page = Creer();
        Fenetre.resize(page->size());
        Fenetre.show();
        page->show();
        test::CocherCase(*page->CBRemplacer(), true);
        // Called directly, because the destructor drops this result and the buttons could no
        // longer be read after it.
        EXPECT_FALSE(page->EnregistrerMode());
        ASSERT_EQ(Monde.Messages.size(), 1);
        EXPECT_EQ(Monde.Messages[0], QStringLiteral("Mode non enregistré.\nBase en lecture seule"));
        EXPECT_TRUE(page->CBCompleter()->isChecked());
    }
    EXPECT_FALSE(Monde.Remplacement);
    EXPECT_EQ(Monde.Messages.size(), 1) << "told once: the page goes with the stored mode";
}

TEST_F(PageModificationTraduction, LaPageCommeLaVoitLUtilisateur)
{
    // One word customised in both forms, one in the singular only and two not at all, so the
    // picture holds filled and empty custom cells.
    Monde.Traductions = {{QStringLiteral("$R§enseignant"), QStringLiteral("professeur")},
                         {QStringLiteral("$R§enseignants"), QStringLiteral("professeurs")},
                         {QStringLiteral("$R§promotion"), QStringLiteral("classe")}};
    const auto page = Creer();
    // The page is drawn into an image without the window being shown.
    EXPECT_TRUE(test::ComparerAvecReference(page->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("page_personnalisation_libelles")));
}

} // namespace
} // namespace orv
