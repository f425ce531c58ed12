// The cursus list screen and its columns, offscreen on the real list control, over a small base
// with a recording world and a cursus service of the test: rights and consultation, a refused
// rename, the creation row, headings that cannot be selected, grouping without family, deletion.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "display/composition/SXCompositionAffichage.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/ServiceCursusEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/listes/InfoColonneOVListeCursus.h"
#include "screens/cursus/listes/MondeListeCursus.h"
#include "screens/cursus/listes/testing/MondeListeCursusModulesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <QPointer>
#include <QTest>

#include <map>
#include <memory>
#include <set>

namespace orv {
namespace {

using Col = TypeColonneCursus;

class TServiceCursusEcranEssai : public test::TServiceCursusBaseEssai
{
public:
    explicit TServiceCursusEcranEssai(TBaseXiOV& ABase) : FBase(ABase) {}
    void Creer(const QString& ALibelle, const QString& ACode, uint32_t& ANumero) override
    {
        TypeCursus c;
        FBase.XiCursus()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Code = ACode;
        ANumero = FBase.XiCursus()->CreerCS(c);
    }
    void ModifierLibelle(uint32_t ANumero, const QString& ALibelle) override
    {
        if (ALibelle == QStringLiteral("Pris"))
            throw Exception(QStringLiteral("Ce nom est déjà pris"));
        TypeCursus c = FBase.XiCursus()->Get(ANumero);
        c.Libelle = ALibelle;
        FBase.XiCursus()->ModifierCS(ANumero, c);
    }

private:
    TBaseXiOV& FBase;
};

class TMondeListeCursusEssai
    : public test::TMondeListeCursusModulesEssai<IMondeListeCursus, TGenreListeCursus, TypeGenreFamilles::GF_Cursus>
{
public:
    void RenseignerContexteTable(TContexteAffichageListeCursus& AContexte) override
    {
        TMondeListeCursusModulesEssai::RenseignerContexteTable(AContexte);
        AContexte.Visible = [this](uint32_t N) { return Visibles.count(N) != 0; };
    }
    TEnsembleColonnesLignes ColonnesVisibles() override
    {
        return {Col::ColCursusCode, Col::ColCursusLibelle, Col::ColCursusFamille, Col::ColCursusVisible};
    }
    std::optional<int32_t> LargeurCatalogueColonne(const QString& ANom, uint8_t AGenreTaille) override
    {
        const auto l = LargeursCatalogue.find({ANom, AGenreTaille});
        return l != LargeursCatalogue.end() ? std::optional<int32_t>(l->second) : std::nullopt;
    }

    std::map<std::pair<QString, uint8_t>, int32_t> LargeursCatalogue;
};

class ListeCursusEcran : public ::testing::Test,
                         public test::TListeCursusModulesEcranEssai<TGenreListeCursus, TFicheListeCursus,
                                                                    TMondeListeCursusEssai, IServiceCursus,
                                                                    TServiceCursusEcranEssai>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Preparer());
        Licence = Cursus(QStringLiteral("Licence"));
        Master = Cursus(QStringLiteral("Master"));
    }
    uint32_t Cursus(const QString& ALibelle)
    {
        TypeCursus c;
        M.F.Base->XiCursus()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        const uint32_t n = M.F.Base->XiCursus()->CreerCS(c);
        M.P.MarquerExtrait(TypeEnsembleExtraits::Cursus, n, true);
        return n;
    }
    TFicheListeCursus* Creer() { return TEcranListeCursusModulesEssai::Creer(M, 900, 500); }
    // The lines of those curricula clicked on their names in the screen on show, the first alone
    // and the others with Ctrl, as a user selects them.
    void CliquerCursus(const std::vector<uint32_t>& ANumeros)
    {
        Ecran->show();
        test::CliquerLignesDesNumeros(*Ecran->Liste(), Table(), ANumeros, Colonne(Col::ColCursusLibelle));
    }

    uint32_t Licence = 0, Master = 0;
};

TEST_F(ListeCursusEcran, DroitsEtConsultation)
{
    struct Cas
    {
        const char* Nom;
        TypeAcces Acces;
        bool Creation, Modification, Suppression;
        // What the list allows.
        int32_t LignesFixes;
        bool Cree, ModifieLeNom, Supprime;
    };
    const Cas cas[] = {
        {"tous les droits", TypeAcces::Modification, true, true, true, 2, true, true, true},
        {"sans création", TypeAcces::Modification, false, true, true, 2, false, true, true},
        {"sans modification", TypeAcces::Modification, true, false, true, 2, true, false, true},
        {"sans suppression", TypeAcces::Modification, true, true, false, 2, true, true, false},
        {"consultation", TypeAcces::Consultation, true, true, true, 1, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.AccesSession = c.Acces;
        M.Creation = c.Creation;
        M.Modification = c.Modification;
        M.Suppression = c.Suppression;
        M.Journal.clear();
        M.Visibles.clear();
        Creer();
        EXPECT_EQ(Grille().FixedRows(), c.LignesFixes);
        EXPECT_EQ(Ecran->ListeSurRequeteCreation(), c.Cree);
        EXPECT_EQ(Ecran->ListeSurRequeteModification(Colonne(Col::ColCursusLibelle), Ligne(Licence)),
                  c.ModifieLeNom);
        // The eye column changes in every case, consultation included.
        EXPECT_TRUE(Ecran->ListeSurRequeteModification(Colonne(Col::ColCursusVisible), Ligne(Licence)));
        Editer(Col::ColCursusVisible, Ligne(Licence));
        EXPECT_EQ(M.Visibles, std::set<uint32_t>{Licence});
        TypeAffichageListeCursus ligne;
        ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(Licence), true, ligne));
        EXPECT_TRUE(ligne.Visible);
        // The delete key.
        Ecran->show();
        test::CliquerLignesDesNumeros(*Ecran->Liste(), Table(), {Master});
        EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{Master});
        EXPECT_EQ((Grille().OzMOptions() & AvecSuppression) != 0, c.Supprime);
        Ecran->SupprimerSelection();
        EXPECT_EQ(M.Journal.contains(QStringLiteral("Supprimer:1")), c.Supprime);
        // The family pop-up, from its button or the family column's title, offers "Nouveau" only
        // to a session that may modify.
        // The family column's title, painted on show, places and shows the button's panel.
        Ecran->show();
        QApplication::processEvents();
        Grille().viewport()->repaint();
        M.Journal.clear();
        QWidget* panel = Ecran->findChild<QWidget*>(QStringLiteral("PanelBtnFamille"));
        ASSERT_NE(panel, nullptr);
        QWidget* famille = panel->findChild<QWidget*>(QStringLiteral("BtnFamille"));
        ASSERT_NE(famille, nullptr);
        test::CliquerBouton(*famille);
        const QRect titre = Grille().CellRect(Colonne(Col::ColCursusFamille), 0) & Grille().viewport()->rect();
        ASSERT_FALSE(titre.isEmpty()) << "the family column's title is not on show";
        QTest::mouseClick(Grille().viewport(), Qt::LeftButton, {}, titre.center());
        const QString popUp = c.Acces == TypeAcces::Modification ? QStringLiteral("PopUp:Nouveau") : QStringLiteral("PopUp");
        EXPECT_EQ(M.Journal, (QStringList{popUp, popUp}));
        // In consultation the name input does nothing: no input, no beep.
        M.Journal.clear();
        M.TexteSaisi = QStringLiteral("Autre");
        Editer(Col::ColCursusLibelle, Ligne(Licence));
        EXPECT_EQ(M.F.Base->XiCursus()->Get(Licence).Libelle,
                  c.Acces == TypeAcces::Consultation ? QStringLiteral("Licence") : QStringLiteral("Autre"));
        EXPECT_FALSE(M.Journal.contains(QStringLiteral("Bip")));
        TypeCursus remis = M.F.Base->XiCursus()->Get(Licence);
        remis.Libelle = QStringLiteral("Licence");
        M.F.Base->XiCursus()->ModifierCS(Licence, remis);
        LibererEcran();
    }
}

TEST_F(ListeCursusEcran, UnRenommageRefuseBipeEtGardeLeNom)
{
    Creer();
    M.TexteSaisi = QStringLiteral("Pris");
    // Validated by a key, the input goes on to the next cursus, the order frozen meanwhile.
    EXPECT_TRUE(Editer(Col::ColCursusLibelle, Ligne(Licence)));
    EXPECT_TRUE(Table().EnEdition());
    EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("Bip"),
                                      QStringLiteral("Message:Ce nom est déjà dans la liste|Modification impossible")}));
    EXPECT_EQ(M.F.Base->XiCursus()->Get(Licence).Libelle, QStringLiteral("Licence"));
    TypeAffichageListeCursus ligne;
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(Licence), true, ligne));
    EXPECT_EQ(ligne.Cursus.Libelle, QStringLiteral("Licence"));
    // The end of the list's input ends the frozen order.
    Ecran->Liste()->SurTerminerEdition(&Grille());
    EXPECT_FALSE(Table().EnEdition());
    // On the last line there is no next one.
    M.Journal.clear();
    EXPECT_FALSE(Editer(Col::ColCursusLibelle, Ligne(Master)));
    EXPECT_FALSE(Table().EnEdition());
}

// The key an input reports says whether its value was taken: Return once the service took it,
// none when it refused it or nothing was typed, whichever key ended the input.
TEST_F(ListeCursusEcran, LaToucheRendueDitSiLeNomEstPris)
{
    struct Cas
    {
        const char* Nom;
        QString Texte;
        TypeToucheDeValidation Fin;
        TypeToucheDeValidation Rendue;
        QString LibelleApres;
    };
    const Cas cas[] = {
        {"pris, fini par un clic ailleurs", QStringLiteral("Autre"), TypeToucheDeValidation::tvAucune,
         TypeToucheDeValidation::tvRetour, QStringLiteral("Autre")},
        {"refusé", QStringLiteral("Pris"), TypeToucheDeValidation::tvRetour, TypeToucheDeValidation::tvAucune,
         QStringLiteral("Licence")},
        {"vide", QStringLiteral("  "), TypeToucheDeValidation::tvRetour, TypeToucheDeValidation::tvAucune,
         QStringLiteral("Licence")},
    };
    Creer();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.TexteSaisi = c.Texte;
        M.ToucheSaisie = c.Fin;
        TypeToucheDeValidation touche{};
        bool continuer = false;
        InfoColonne(Col::ColCursusLibelle)->AppliquerProcedureEdition(Colonne(Col::ColCursusLibelle), Ligne(Licence), touche,
                                                                      continuer);
        EXPECT_EQ(touche, c.Rendue);
        EXPECT_EQ(M.F.Base->XiCursus()->Get(Licence).Libelle, c.LibelleApres);
        TypeCursus remis = M.F.Base->XiCursus()->Get(Licence);
        remis.Libelle = QStringLiteral("Licence");
        M.F.Base->XiCursus()->ModifierCS(Licence, remis);
        Ecran->Liste()->SurTerminerEdition(&Grille());
    }
}

TEST_F(ListeCursusEcran, LaLigneDeCreationCreeLeCursusEtLeSelectionne)
{
    Creer();
    M.TexteSaisi = QStringLiteral("Doctorat");
    Editer(Col::ColCursusLibelle, Grille().FixedRows() - 1);
    const uint32_t cree = NumeroCursusDeLibelleEtCode(*M.F.Base, QStringLiteral("Doctorat"), QString());
    ASSERT_NE(cree, 0u);
    EXPECT_TRUE(M.P.EstExtrait(TypeEnsembleExtraits::Cursus, cree));
    EXPECT_NE(Table().RangDuNumero(cree), 0u);
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{cree});
    // An empty name creates nothing and beeps.
    M.TexteSaisi = QStringLiteral("  ");
    Editer(Col::ColCursusLibelle, Grille().FixedRows() - 1);
    EXPECT_EQ(M.F.Base->XiCursus()->NumerosArticles().size(), 3u);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Bip")));
}

TEST_F(ListeCursusEcran, UneRubriqueNeSeSelectionnePas)
{
    M.FamillesDuMonde = {{7, 7, QStringLiteral("Niveaux")}};
    M.IdentFamille = 7;
    M.Cumul = true;
    M.SousFamilles[Licence] = {1};
    Creer();
    ASSERT_TRUE(Ecran->SurAffichageCumulRubriques());
    TypeAffichageListeCursus entete;
    ASSERT_TRUE(Table().GetElementDeRang(1, false, entete));
    ASSERT_EQ(entete.FNiveauCumul, NiveauEnteteRubrique);
    EXPECT_FALSE(Ecran->ListeSurRequeteSelection(Grille().FixedRows()));
    // In code: a click on the heading folds its rubric, so no click selects it with its cursus.
    Ecran->Liste()->DeselectionnerLignes();
    Ecran->Liste()->AjouterSelection(1);
    Ecran->Liste()->AjouterSelection(2);
    Ecran->ListeSurSelection();
    EXPECT_FALSE(Grille().LaLigneEstSelectionnee(1));
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{Licence});
    // A click on the heading folds it.
    const uint32_t avant = Table().NombreArticlesVisibles();
    Ecran->ListeMouseUp(Colonne(Col::ColCursusLibelle), Grille().FixedRows(), false);
    EXPECT_EQ(Table().NombreArticlesVisibles(), avant - 1);
}

TEST_F(ListeCursusEcran, SansFamilleDeCursusLeGroupementEstDesactive)
{
    M.Cumul = true;
    Creer();
    EXPECT_FALSE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_FALSE(Ecran->SurAffichageCumulRubriques());
    EXPECT_FALSE(M.Cumul);
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Cursus);
    // The counters: the extracted cursus over the usable ones.
    M.P.MarquerExtrait(TypeEnsembleExtraits::Cursus, Master, false);
    Ecran->ActualiserElements(true);
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("1 / 2"));
    LibererEcran();
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Aucune);
}

// A column dragged to another place, or widened, by the user: the world is told, to keep them.
TEST_F(ListeCursusEcran, ColonneDeplaceeOuElargieDitesAuMonde)
{
    Creer();
    Ecran->show();
    TOzMStringList& grille = Grille();
    grille.SetOptions(grille.Options() | goColMoving | goColSizing);
    auto envoyer = [&](QEvent::Type t, QPoint p, Qt::MouseButtons b) {
        QMouseEvent e(t, p, grille.viewport()->mapToGlobal(p), Qt::LeftButton, b, Qt::NoModifier);
        QApplication::sendEvent(grille.viewport(), &e);
    };
    const int32_t code = Colonne(Col::ColCursusCode), libelle = Colonne(Col::ColCursusLibelle);
    ASSERT_GE(code, 0);
    ASSERT_GE(libelle, 0);
    const QPoint depart = grille.BoxRect(code, 0, code, 0).center();
    const QPoint arrivee = grille.BoxRect(libelle, 0, libelle, 0).center();
    envoyer(QEvent::MouseButtonPress, depart, Qt::LeftButton);
    ASSERT_EQ(grille.EtatSouris(), TListState::gsColMoving);
    envoyer(QEvent::MouseMove, arrivee, Qt::LeftButton);
    envoyer(QEvent::MouseButtonRelease, arrivee, Qt::NoButton);
    EXPECT_EQ(M.NombreColonnesDeplacees, 1);
    EXPECT_TRUE(M.LargeursChangees.empty());

    // The right edge of the first shown column, dragged 20 pixels right.
    const int32_t premiere = grille.NumeroColonneParNom(grille.NomColonneAffichee(1));
    const int32_t bord = grille.BoxRect(0, 0, 0, 0).right() + 1;
    envoyer(QEvent::MouseButtonPress, {bord, 5}, Qt::LeftButton);
    ASSERT_EQ(grille.EtatSouris(), TListState::gsColSizing);
    envoyer(QEvent::MouseMove, {bord + 20, 5}, Qt::LeftButton);
    envoyer(QEvent::MouseButtonRelease, {bord + 20, 5}, Qt::NoButton);
    EXPECT_EQ(M.LargeursChangees, std::vector<int32_t>{premiere});
}

// The composition's size class gives the list its font, row height and the catalogue's widths of
// that class, and the frame shrinks to its columns; only while the cursus list is the current list.
TEST_F(ListeCursusEcran, LaCompositionDonneTailleEtLargeursDuCatalogue)
{
    Creer();
    const QString code = QString::fromLatin1(NomColonneCursus(Col::ColCursusCode));
    const QString libelle = QString::fromLatin1(NomColonneCursus(Col::ColCursusLibelle));
    const int32_t largeurLibelle = Grille().LargeurColonneParNom(libelle);
    M.LargeursCatalogue = {{{code, uint8_t(2)}, 77}, {{code, uint8_t(0)}, 11}};
    TypeInfoRetaillage info;
    info.GenreTailleColonne = 2;
    info.HauteurLigne = 23;
    info.TaillePolice = 11;

    DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
    QRect large(0, 0, 5000, 500);
    Ecran->RetaillerAffichage(&info, large);
    EXPECT_NE(Grille().LargeurColonneParNom(code), 77);
    EXPECT_EQ(large.width(), 5000);

    DefinirGenreListeCourant(TypeGenreListe::GL_Cursus);
    Ecran->RetaillerAffichage(&info, large);
    EXPECT_EQ(Grille().LargeurColonneParNom(code), 77);
    EXPECT_EQ(Grille().LargeurColonneParNom(libelle), largeurLibelle) << "une colonne hors catalogue garde sa largeur";
    EXPECT_EQ(Ecran->Liste()->font().pointSize(), 11);
    EXPECT_EQ(Grille().DefaultRowHeight(), 23);
    EXPECT_EQ(large.width(), Grille().LargeurTotale());
    EXPECT_EQ(Ecran->width(), Grille().LargeurTotale());
}

// How a grouped list looks: the headings in bold across the line, the cursus of no sub-family
// last, the name of a cursus without module nor subject in red, the selected line.
TEST_F(ListeCursusEcran, ImageDUneListeGroupee)
{
    M.FamillesDuMonde = {{7, 7, QStringLiteral("Niveaux")}};
    M.IdentFamille = 7;
    M.Cumul = true;
    const uint32_t doctorat = Cursus(QStringLiteral("Doctorat"));
    M.SousFamilles[Licence] = {1};
    M.SousFamilles[Master] = {2};
    M.SousFamilles[doctorat] = {};
    M.Visibles = {Licence, doctorat};
    Creer();
    CliquerCursus({Master});
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->Liste()->Liste()->viewport()->grab().toImage(),
                                            test::DossierReferencesEssai(), QStringLiteral("liste_cursus_groupee")));
}

} // namespace
} // namespace orv
