// The students of the promotions or groups selected beside, offscreen on the real list, radio
// buttons and date field, over the student lists' test world and the relations beside.

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/eleves/FicheAffEleves.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/testing/MondeElevesDePromotionsEssai.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

namespace orv {
namespace {

using CE = TypeColonneEleve;

// The numbers differ so that a result naming the wrong resource cannot match by chance.
constexpr uint32_t PromoSixA = 10, PromoSixB = 20, GroupeAllemand = 30;

// Holds a small world of three students and the frame under test. A test first sets the selection
// beside, then calls Creer; one that changes the selection afterwards calls Actualiser itself,
// since writing the entries does not notify the frame.
class AffElevesEcran : public ::testing::Test
{
protected:
    AffElevesEcran()
    {
        // The list entries are global, so a selection left by another test would show here. They
        // are reset at both ends of each test.
        ReinitialiserInfosListes();
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrAffPartiesSelectionnezUneClasseOuPartie"), QStringLiteral("Sélectionnez une promotion")},
             {QStringLiteral("EcrAffPartiesSelectionnezUnGroupe"), QStringLiteral("Sélectionnez un groupe")},
             {QStringLiteral("EcrAffPartiesElevesDuGroupe"), QStringLiteral("Étudiants")},
             {QStringLiteral("EcrAffElevesErreurSuppression"), QStringLiteral("Retrait incomplet")},
             {QStringLiteral("SupAffEleveTousLesEleves"), QStringLiteral("Tous les étudiants")},
             {QStringLiteral("SupAffRessourceAjouter"), QStringLiteral("Ajouter")},
             {QStringLiteral("EcrAffElevesAjouter"), QStringLiteral("Cliquez ici pour affecter des étudiants")},
             {QStringLiteral("SupAffElevesEtudiantsAffectesAu"), QStringLiteral("Étudiants affectés au")}}));
        Dupont = M.L.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
        Martin = M.L.AjouterEleve(QStringLiteral("Martin"), QStringLiteral("Paul"));
        Petit = M.L.AjouterEleve(QStringLiteral("Petit"), QStringLiteral("Zoé"));
        // Each membership is an entry date followed by an exit date, 0.0 meaning no limit on that
        // side.
        M.L.Membres[{PromoSixA, Dupont}] = {0.0, 0.0};
        M.L.Membres[{PromoSixA, Martin}] = {0.0, 0.0};
        // Petit left 6B before the day shown.
        M.L.Membres[{PromoSixB, Petit}] = {0.0, 46290.0};
        M.L.Groupes[GroupeAllemand] = {PromoSixA};
        M.Noms[PromoSixA] = QStringLiteral("6A");
        // Ten days after Petit's exit at 46290, so the default dated view shows Dupont and Martin
        // but not Petit.
        M.Jour = TDateTime(46300.0);
    }
    ~AffElevesEcran() override
    {
        // The frame goes before the entries it reads and writes are reset.
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    void SelectionnerACote(TypeGenreListe AGenre, const std::vector<uint32_t>& ARelations)
    {
        DefinirGenreListeCourant(AGenre);
        TypeInfosListe& e = SelectionsDesListes()[size_t(AGenre)];
        e.Selection.AffecterValeurs(ARelations);
        // The title of a single selection is looked up by this number, so it has to be one of the
        // relations; 0 stands for none.
        e.NoElementSelectionne = ARelations.empty() ? 0 : ARelations.front();
    }
    TFicheAffEleves* Creer()
    {
        // The old frame is destroyed before the new one is built. A single reset would build
        // first, and the old destructor's DefinirListe(nullptr) would then come after the new
        // frame had registered its list in M.
        Ecran.reset();
        Ecran.reset(TImplFrameAffichage::Construire<TFicheAffEleves>(nullptr, M));
        Ecran->resize(900, 400);
        Parent = FairePossede<QWidget>();
        Parent->resize(900, 400);
        Parent->show();
        Ecran->AfficherDansParent(Parent.get());
        // The low byte is the width class and the next byte holds 3: 4 | (3 << 8) = 772. Class 4
        // asks for 850 pixels, which fits in the 900 given.
        Ecran->Redimensionner(uint16_t(4 | (3 << 8)), QPoint(900, 400), TRectangle{0, 0, 900, 400});
        Ecran->Actualiser();
        return Ecran.get();
    }
    TAffichageListeEtudiant& Table() { return *Ecran->TableAffichage(); }
    QStringList Lignes()
    {
        return test::TextesDesLignes<TypeAffichageListeEtudiant>(
            Table(), Table().NombreArticlesVisibles(), true,
            [](const TypeAffichageListeEtudiant& L) { return L.Affiche().Etudiant.Nom; });
    }
    QStringList Colonnes()
    {
        // Names are collected by grid position, and a position without a column of the frame is
        // skipped.
        QStringList r;
        TOzMStringList& grille = *Ecran->GetListeEleve()->Liste();
        for (int32_t c = 0; c < grille.ColCount(); ++c)
            if (auto* colonne = Ecran->ColonneAffichee(c))
                r << colonne->Nom;
        return r;
    }
    void Selectionner(const QStringList& ANoms)
    {
        std::vector<uint32_t> lignes;
        for (const QString& n : ANoms)
            lignes.push_back(uint32_t(Lignes().indexOf(n) + 1));
        test::CliquerLignes(*Ecran->GetListeEleve(), lignes);
    }
    // The radios stand in the title panel, on show while a promotion or group is chosen beside.
    void Cocher(TSXSkinRadioButton* ABouton)
    {
        test::CliquerCase(*ABouton);
        // A failed ASSERT leaves this helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(ABouton->Checked()) << ABouton->objectName().toStdString();
    }

    test::TTraductionsEssai Traductions;
    // Members are destroyed in reverse order, so the frame, declared last, goes before its parent
    // widget and before the world its destructor still calls.
    test::TMondeElevesDePromotionsEssai M;
    uint32_t Dupont = 0, Martin = 0, Petit = 0;
    Possede<QWidget> Parent;
    Possede<TFicheAffEleves> Ecran;
};

// ---- columns by view

TEST_F(AffElevesEcran, LesColonnesEtLaCreationSuiventLaVueEtLaListeACote)
{
    struct Cas
    {
        const char* Nom;
        TypeGenreListe Genre;
        bool Tous;
        int32_t LignesFixes;
        bool Creation;
        bool Suppression;
        bool ColonnesALaDate;
        bool ColonnesDates;
    };
    // The four pairs of neighbouring list and view. Only promotions at a date keep the creation
    // row, hence two fixed rows there and one elsewhere; groups over the year have neither the
    // assignment columns nor the dates.
    const std::vector<Cas> cas{
        {"promotion à la date", TypeGenreListe::GL_Classe, false, 2, true, true, true, false},
        {"promotion sur l'année", TypeGenreListe::GL_Classe, true, 1, false, true, false, true},
        {"groupe à la date", TypeGenreListe::GL_Groupe, false, 1, false, false, true, false},
        {"groupe sur l'année", TypeGenreListe::GL_Groupe, true, 1, false, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        SelectionnerACote(c.Genre, {c.Genre == TypeGenreListe::GL_Groupe ? GroupeAllemand : PromoSixA});
        Creer();
        // BtnALaDate is already checked in a new frame, so the dated cases also verify that
        // clicking a checked radio leaves it checked.
        Cocher(c.Tous ? Ecran->BtnTous() : Ecran->BtnALaDate());
        const QStringList colonnes = Colonnes();
        const TOzMStringList& grille = *Ecran->GetListeEleve()->Liste();
        EXPECT_EQ(grille.FixedRows(), c.LignesFixes);
        EXPECT_EQ((grille.OzMOptions() & AvecCreation) != 0, c.Creation);
        EXPECT_EQ((grille.OzMOptions() & AvecSuppression) != 0, c.Suppression);
        for (CE col : {CE::ColEleveClasse, CE::ColEleveTD, CE::ColEleveOption, CE::ColEleveGroupes})
            EXPECT_EQ(colonnes.contains(NomColonneEleve(col)), c.ColonnesALaDate) << NomColonneEleve(col).toStdString();
        for (CE col : {CE::ColEleveDateEntree, CE::ColEleveDateSortie})
            EXPECT_EQ(colonnes.contains(NomColonneEleve(col)), c.ColonnesDates) << NomColonneEleve(col).toStdString();
        // The date edit only serves the dated view.
        EXPECT_EQ(Ecran->DateEditAffectation()->isEnabled(), !c.Tous);
    }
}

TEST_F(AffElevesEcran, LesEtudiantsALaDateOuSurLAnnee)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA, PromoSixB});
    // With management by students on, two promotions would force the dated view and hide BtnTous,
    // which this test needs to click.
    M.ParEleves = false;
    Creer();
    // Petit left 6B before the day shown.
    EXPECT_EQ(Lignes(), (QStringList{"Dupont", "Martin"}));
    Cocher(Ecran->BtnTous());
    EXPECT_EQ(Lignes(), (QStringList{"Dupont", "Martin", "Petit"}));
    Cocher(Ecran->BtnALaDate());
    // The change must reach the rows through the field's own event, as Actualiser is not called.
    // At 46280 Petit has not yet left 6B, whose exit is at 46290.
    Ecran->DateEditAffectation()->SetDate(TDateTime(46280.0));
    EXPECT_EQ(Lignes(), (QStringList{"Dupont", "Martin", "Petit"}));
}

TEST_F(AffElevesEcran, DeuxPromotionsForcentLaVueDateeEtTitrentParLeNombre)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    Creer();
    // Starts from the year view, so that the return to the dated view further down is a real
    // change and not the default state.
    Cocher(Ecran->BtnTous());
    EXPECT_FALSE(Ecran->BtnTous()->isHidden());
    EXPECT_EQ(Ecran->LabelTitre()->text(), QStringLiteral("   6A - Étudiants"));
    EXPECT_FALSE(Ecran->EnMultiSelection());

    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA, PromoSixB});
    // The same frame is refreshed instead of being created again, which would reset the radios and
    // hide what is tested.
    Ecran->Actualiser();
    EXPECT_TRUE(Ecran->EnMultiSelection());
    EXPECT_TRUE(Ecran->BtnALaDate()->Checked());
    EXPECT_FALSE(Ecran->BtnTous()->Checked());
    EXPECT_TRUE(Ecran->BtnTous()->isHidden());
    EXPECT_EQ(Ecran->LabelTitre()->text(), QStringLiteral("   2 promotions - Étudiants"));
}

TEST_F(AffElevesEcran, SansRienACoteLeMessageRemplaceLaListe)
{
    for (TypeGenreListe genre : {TypeGenreListe::GL_Classe, TypeGenreListe::GL_Groupe}) {
        // The frame is still entered and filled with an empty list of relations, so this also
        // covers an entry with nothing selected beside.
        SelectionnerACote(genre, {});
        Creer();
        EXPECT_TRUE(Ecran->GetListeEleve()->isHidden());
        EXPECT_TRUE(Ecran->PanelTitre()->isHidden());
        EXPECT_FALSE(Ecran->LabelMessageAucuneSelection()->isHidden());
        EXPECT_EQ(Ecran->LabelMessageAucuneSelection()->text(),
                  genre == TypeGenreListe::GL_Groupe ? QStringLiteral("Sélectionnez un groupe")
                                                     : QStringLiteral("Sélectionnez une promotion"));
    }
}

// ---- taking students out

TEST_F(AffElevesEcran, NAvoirJamaisEteRetireSansDateEtUneDateFaitSortirCeJourLa)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    Creer();
    Selectionner({"Martin"});
    // The answer of the confirmation: false replaces the dated view proposed by the frame, so the
    // removal goes through RetirerEleves although BtnALaDate is checked.
    M.Sortie = {false, TDateTime()};
    Ecran->ListeEleveSurSuppression();
    ASSERT_EQ(M.Retraits.size(), 1u);
    EXPECT_EQ(M.Retraits[0], std::vector<uint32_t>{Martin});
    EXPECT_TRUE(M.SortiesDatees.empty());
    // The date proposed is the one in the field, which Entrer set to the world's day.
    EXPECT_EQ(M.DateProposee.Valeur(), 46300.0);
    EXPECT_EQ(Lignes(), QStringList{"Dupont"});
    EXPECT_EQ(M.ListesPrimairesMisesAJour.back(), std::vector<uint32_t>{PromoSixA});

    Selectionner({"Dupont"});
    // A date ten days after the one shown, so that the field has to move for the last checks to
    // hold.
    M.Sortie = {true, TDateTime(46310.0)};
    Ecran->ListeEleveSurSuppression();
    ASSERT_EQ(M.SortiesDatees.size(), 1u);
    EXPECT_EQ(M.SortiesDatees[0].first, std::vector<uint32_t>{Dupont});
    EXPECT_EQ(M.SortiesDatees[0].second.Valeur(), 46310.0);
    // The date edit shows the leaving date, where Dupont is gone.
    EXPECT_EQ(Ecran->DateEditAffectation()->Date().Valeur(), 46310.0);
    EXPECT_TRUE(Lignes().isEmpty());
    EXPECT_TRUE(M.Messages.isEmpty());
}

TEST_F(AffElevesEcran, UnRetraitEnPartieRefuseEstDitEtLesLignesReconstruites)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    Creer();
    Selectionner({"Dupont", "Martin"});
    M.Refuses = {Martin};
    Ecran->ListeEleveSurSuppression();
    ASSERT_EQ(M.Messages.size(), 1);
    EXPECT_TRUE(M.Messages[0].startsWith(QStringLiteral("Retrait incomplet")));
    // Both students are handled under one wait, not one wait each.
    EXPECT_EQ(M.Attentes, 1);
    // What the service did is shown.
    EXPECT_EQ(Lignes(), QStringList{"Martin"});
}

TEST_F(AffElevesEcran, UneConfirmationRefuseeNeRetireRien)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    Creer();
    Selectionner({"Martin"});
    M.SortieConfirmee = false;
    Ecran->ListeEleveSurSuppression();
    // The question was asked once, which shows that the refusal stopped the removal and not an
    // earlier check.
    EXPECT_EQ(M.Confirmations, 1);
    EXPECT_TRUE(M.Retraits.empty());
    EXPECT_TRUE(M.SortiesDatees.empty());
    EXPECT_EQ(Lignes(), (QStringList{"Dupont", "Martin"}));
}

TEST_F(AffElevesEcran, SansLeDroitDeModifierLesEtudiantsNiCreationNiRetrait)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    // Set before Creer, because the options of the list are computed while the columns are built.
    M.Droits = false;
    Creer();
    EXPECT_FALSE(Ecran->ListeEleveSurRequeteCreation());
    EXPECT_EQ(Ecran->GetListeEleve()->Liste()->OzMOptions() & AvecSuppression, 0);
    Selectionner({"Martin"});
    // Called directly, past the option that is missing from the list, to reach the handler's own
    // check of the right. No confirmation may be counted, as that check comes before the question.
    Ecran->ListeEleveSurSuppression();
    EXPECT_EQ(M.Confirmations, 0);
    EXPECT_TRUE(M.Retraits.empty());
}

TEST_F(AffElevesEcran, LaLigneDeCreationAffecteEtLaDateSuitLaBoite)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    Creer();
    // Membership and date are written by hand to stand for what the assignment does; the rows on
    // show do not change until the creation is ended.
    M.AffectationConfirmee = true;
    M.DateAffectation = TDateTime(46320.0);
    // The box assigned Petit to 6A from that date.
    M.L.Membres[{PromoSixA, Petit}] = {46320.0, 0.0};
    TOzMStringList& grille = *Ecran->GetListeEleve()->Liste();
    // The name column is searched by kind because its position depends on the columns of the view.
    int32_t nom = -1;
    for (int32_t c = 0; c < grille.ColCount(); ++c)
        if (auto* colonne = Ecran->ColonneAffichee(c); colonne && colonne->Genre() == CE::ColEleveNom)
            nom = c;
    ASSERT_GE(nom, 0);
    // Puts the grid in creation state just for the edit call, then sets it back to 0 as the list
    // would be outside a creation.
    grille.ModeState = AvecCreation;
    bool continuer = true;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    // The creation row is the last fixed one: with 2 fixed rows it is row 1.
    Ecran->ColonneAffichee(nom)->AppliquerProcedureEdition(nom, grille.FixedRows() - 1, touche, continuer);
    grille.ModeState = 0;
    EXPECT_EQ(M.RessourcesAffectation, std::vector<uint32_t>{PromoSixA});
    Ecran->ListeEleveSurTerminerCreation();
    // Had the field stayed at 46300, Petit, who enters at 46320, would be absent from the rows
    // checked next.
    EXPECT_EQ(Ecran->DateEditAffectation()->Date().Valeur(), 46320.0);
    EXPECT_EQ(Lignes(), (QStringList{"Dupont", "Martin", "Petit"}));
}

// ---- menu, selection, size

TEST_F(AffElevesEcran, LeMenuContextuelEstVideACoteDesGroupes)
{
    for (TypeGenreListe genre : {TypeGenreListe::GL_Classe, TypeGenreListe::GL_Groupe}) {
        SelectionnerACote(genre, {genre == TypeGenreListe::GL_Groupe ? GroupeAllemand : PromoSixA});
        Creer();
        // Run by hand instead of opening the popup. Beside a promotion it gives two entries,
        // selecting everything and removing the selection.
        Ecran->PreparerMenuContextuel();
        EXPECT_EQ(Ecran->GetListeEleve()->PopupContextuel()->actions().size(), genre == TypeGenreListe::GL_Groupe ? 0 : 2);
    }
}

TEST_F(AffElevesEcran, LaSelectionEstPublieeEtToutSelectionnerNeLaMemorisePas)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    Creer();
    Selectionner({"Martin"});
    // A reference to the global entry, so the checks after the second selection read its current
    // content and not an old copy.
    const TypeInfosListe& eleves = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
    EXPECT_EQ(eleves.Selection.CopierVersTableau(), std::vector<uint32_t>{Martin});
    EXPECT_EQ(eleves.NoElementSelectionne, Martin);
    Ecran->SelectionnerToutesLesLignes();
    EXPECT_EQ(Ecran->GetEtudiantsSelectionnes(), (std::vector<uint32_t>{Dupont, Martin}));
    // Selecting everything changed the table but not the entry, which still holds Martin alone.
    EXPECT_EQ(eleves.Selection.CopierVersTableau(), std::vector<uint32_t>{Martin});
}

TEST_F(AffElevesEcran, LaLargeurNecessaireSuitLaClasseDeLargeur)
{
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    Creer();
    // The first, middle and last classes: class 4 reads index 3 of the widths, 850. The starting
    // width of 5000 must be replaced in each case.
    const std::vector<std::pair<uint8_t, int>> cas{{1, 400}, {4, 850}, {7, 1300}};
    for (const auto& [classe, largeur] : cas) {
        QPoint taille(5000, 700);
        Ecran->CalculerTailleNecessaire(uint16_t(classe | (3 << 8)), taille);
        EXPECT_EQ(taille.x(), largeur) << int(classe);
    }
}

// ---- the picture

TEST_F(AffElevesEcran, LesEtudiantsALaDateCommeLeurReference)
{
    // The details are filled in before Creer so that the first fill of the table already has them.
    M.L.Eleves[Dupont].Eleve.Email = QStringLiteral("lea.dupont@lycee.fr");
    M.L.Eleves[Dupont].Eleve.InfoNaissance.Sexe = true;
    M.L.Eleves[Martin].Eleve.InfoNaissance.Sexe = false;
    SelectionnerACote(TypeGenreListe::GL_Classe, {PromoSixA});
    Creer();
    Parent->resize(900, 220);
    // The frame is laid out again at the new height: 220 less the title of 24 and the gap of 4
    // leaves 192 for the list.
    Ecran->Redimensionner(uint16_t(4 | (3 << 8)), QPoint(900, 220), TRectangle{0, 0, 900, 220});
    // The selected line is part of the reference picture, so the selection has to precede the
    // capture.
    Selectionner({"Dupont"});
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("etudiants_promotion_a_la_date")));
}

} // namespace
} // namespace orv
