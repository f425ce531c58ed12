// The subject list screen and its columns, offscreen on the real list control, over a small
// base with a recording world whose subject services write the base: rights and consultation,
// refused and empty names and codes, the creation row with an optional, hidden or typed code,
// the weekly hours picker, the last row ending an input, grouping without family, the counter,
// the hidden sort column, columns sized and moved by their titles, the look of a grouped list.

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/GlisserTitresEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "screens/listes/matieres/ecran/InfoColonneOVListeMatiere.h"
#include "screens/listes/matieres/ecran/MondeListeMatieres.h"
#include "screens/listes/matieres/ecran/testing/MondeListeMatieresEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include <deque>
#include <map>
#include <memory>
#include <set>

namespace orv {
namespace {

using Col = TypeColonneMatiere;

using test::TMondeListeMatieresEssai;

void LibererEcranMatieres(QWidget* ACadre)
{
    Possede<QWidget> fin(ACadre);
}

class ListeMatieresEcran : public ::testing::Test
{
protected:
    ListeMatieresEcran() { ReinitialiserInfosListes(); }
    ~ListeMatieresEcran() override
    {
        LibererEcranMatieres(Ecran.data());
        ReinitialiserInfosListes();
    }
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstCe_nom_est_déjà_dans_la_liste.10", "Ce nom est déjà dans la liste"},
                                         {"SupConstCreationModificationImpossible", "Modification impossible"},
                                         {"SupConstSans_rubrique2", "Sans rubrique"},
                                         {"SupConstMhh3", "MHH"},
                                         {"SupConstH", "h"}}));
        Algebre = Matiere(QStringLiteral("Algèbre"), QStringLiteral("ALG"));
        Optique = Matiere(QStringLiteral("Optique"), QStringLiteral("OPT"));
    }
    uint32_t Matiere(const QString& ALibelle, const QString& ACode)
    {
        TypeMatiere m;
        M.F.Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACode;
        const uint32_t n = M.F.Base->XiMatiere()->CreerCS(m);
        M.P.MarquerExtrait(TypeEnsembleExtraits::Matieres, n, true);
        return n;
    }
    TFichelisteMatiere* Creer()
    {
        LibererEcranMatieres(Ecran.data());
        TFichelisteMatiere* e = TImplFrameAffichage::Construire<TFichelisteMatiere>(nullptr, M);
        Ecran = e;
        e->resize(700, 400);
        QRect r(0, 0, 700, 400);
        e->RetaillerAffichage(nullptr, r);
        e->InitialiserListe();
        e->ReconstruireLignes();
        return e;
    }
    TAffichageListeMatiere& Table() { return *Ecran->TableAffichage(); }
    // The lines of those subjects clicked on their names in the screen on show, the first alone
    // and the others with Ctrl, as a user selects them.
    void CliquerMatieres(const std::vector<uint32_t>& ANumeros)
    {
        Ecran->show();
        test::CliquerLignesDesNumeros(*Ecran->Liste(), Table(), ANumeros, Colonne(Col::ColMatiereLibelle));
    }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    int32_t Ligne(uint32_t AMatiere) { return int32_t(Table().RangDuNumero(AMatiere)) + Grille().FixedRows() - 1; }
    int32_t LigneCreation() { return Grille().FixedRows() - 1; }
    int32_t Colonne(Col AGenre)
    {
        const QString nom = QString::fromLatin1(NomColonneMatiere(AGenre));
        for (int32_t p = 1; p <= Grille().ColCount(); ++p)
            if (Grille().NomColonneAffichee(p) == nom)
                return p - 1;
        return -1;
    }
    TInfoColonneOVListeMatiere* InfoColonne(Col AGenre)
    {
        return dynamic_cast<TInfoColonneOVListeMatiere*>(
            Grille().Colonne(Grille().NumeroColonneParNom(QString::fromLatin1(NomColonneMatiere(AGenre)))));
    }
    // Whether the input goes on; ATouche the key it ended with.
    bool Editer(Col AGenre, int32_t ALigne, TypeToucheDeValidation* ATouche = nullptr)
    {
        TypeToucheDeValidation touche{};
        bool continuer = false;
        InfoColonne(AGenre)->AppliquerProcedureEdition(std::max(Colonne(AGenre), 0), ALigne, touche, continuer);
        if (ATouche)
            *ATouche = touche;
        return continuer;
    }
    QString Libelle(uint32_t AMatiere) { return M.F.Base->XiMatiere()->Get(AMatiere).Libelle; }
    uint32_t MatiereDeLibelle(const QString& ALibelle)
    {
        for (uint32_t n : M.F.Base->XiMatiere()->NumerosArticles())
            if (Libelle(n) == ALibelle)
                return n;
        return 0;
    }

    test::TTraductionsEssai Traductions;
    TMondeListeMatieresEssai M;
    QPointer<TFichelisteMatiere> Ecran;
    uint32_t Algebre = 0, Optique = 0;
};

// Rights and session access as a table: the eye always switches, the other cells open nothing
// in consultation, where there is neither creation row nor deletion.
TEST_F(ListeMatieresEcran, DroitsEtConsultation)
{
    using D = TypeDroitListeMatiere;
    const struct
    {
        const char* Nom;
        TypeAcces Acces;
        std::set<D> Droits;
        int32_t LignesFixes;
        bool Cree, Modifie, Supprime;
    } cas[] = {
        {"all rights", TypeAcces::Modification, {D::Creation, D::Modification, D::Suppression}, 2, true, true, true},
        {"no creation", TypeAcces::Modification, {D::Modification, D::Suppression}, 2, false, true, true},
        {"no modification", TypeAcces::Modification, {D::Creation, D::Suppression}, 2, true, false, true},
        {"no deletion", TypeAcces::Modification, {D::Creation, D::Modification}, 2, true, true, false},
        {"consultation", TypeAcces::Consultation, {D::Creation, D::Modification, D::Suppression}, 1, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.AccesSession = c.Acces;
        M.Droits = c.Droits;
        M.Visibles.clear();
        Creer();
        EXPECT_EQ(Grille().FixedRows(), c.LignesFixes);
        EXPECT_EQ(Ecran->ListeSurRequeteCreation(), c.Cree);
        EXPECT_EQ((Grille().OzMOptions() & AvecSuppression) != 0, c.Supprime);
        for (Col col : {Col::ColMatiereCode, Col::ColMatiereLibelle, Col::ColMatiereMHH})
            EXPECT_EQ(Ecran->ListeSurRequeteModification(Colonne(col), Ligne(Algebre)), c.Modifie)
                << NomColonneMatiere(col);
        EXPECT_TRUE(Ecran->ListeSurRequeteModification(Colonne(Col::ColMatiereVisible), Ligne(Algebre)));

        // The eye switches the user's visibility, consultation or not.
        Editer(Col::ColMatiereVisible, Ligne(Algebre));
        EXPECT_EQ(M.Visibles, std::set<uint32_t>{Algebre});
        // In consultation the name cell opens nothing.
        M.Journal.clear();
        M.Saisies = {QStringLiteral("Autre")};
        Editer(Col::ColMatiereLibelle, Ligne(Algebre));
        EXPECT_EQ(Libelle(Algebre), c.Acces == TypeAcces::Consultation ? QStringLiteral("Algèbre") : QStringLiteral("Autre"));
        EXPECT_EQ(M.Journal.contains(QStringLiteral("Saisie")), c.Acces != TypeAcces::Consultation);
        TypeMatiere remise = M.F.Base->XiMatiere()->Get(Algebre);
        remise.Libelle = QStringLiteral("Algèbre");
        M.F.Base->XiMatiere()->ModifierCS(Algebre, remise);

        CliquerMatieres({Optique});
        M.Journal.clear();
        Ecran->SupprimerSelection();
        EXPECT_EQ(M.Journal.contains(QStringLiteral("Supprimer:1")), c.Supprime);
    }
}

// A refused code or name beeps with the titled alert and keeps the former text; an empty name
// only beeps.
TEST_F(ListeMatieresEcran, UnCodeOuUnNomRefuseBipeEtSePerd)
{
    Creer();
    const QString alerte = QStringLiteral("Message:Ce nom est déjà dans la liste|Modification impossible");
    const struct
    {
        Col Colonne;
        QString Saisi;
        QStringList Journal;
        bool Continue;
        TypeToucheDeValidation Touche;
        QString Code, Libelle;
    } cas[] = {
        {Col::ColMatiereCode, QStringLiteral("Pris"), {QStringLiteral("Saisie"), QStringLiteral("Bip"), alerte}, false,
         TypeToucheDeValidation::tvAucune, QStringLiteral("ALG"), QStringLiteral("Algèbre")},
        {Col::ColMatiereLibelle, QStringLiteral("Pris"), {QStringLiteral("Saisie"), QStringLiteral("Bip"), alerte}, false,
         TypeToucheDeValidation::tvAucune, QStringLiteral("ALG"), QStringLiteral("Algèbre")},
        {Col::ColMatiereLibelle, QStringLiteral("   "), {QStringLiteral("Saisie"), QStringLiteral("Bip")}, false,
         TypeToucheDeValidation::tvAucune, QStringLiteral("ALG"), QStringLiteral("Algèbre")},
        // Taken, trimmed, and on to the next subject.
        {Col::ColMatiereCode, QStringLiteral(" ALG2 "), {QStringLiteral("Saisie")}, true,
         TypeToucheDeValidation::tvRetour, QStringLiteral("ALG2"), QStringLiteral("Algèbre")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Saisi.toStdString());
        M.Journal.clear();
        M.Saisies = {c.Saisi};
        TypeToucheDeValidation touche{};
        EXPECT_EQ(Editer(c.Colonne, Ligne(Algebre), &touche), c.Continue);
        EXPECT_EQ(M.Journal, c.Journal);
        EXPECT_EQ(touche, c.Touche);
        EXPECT_EQ(M.F.Base->XiMatiere()->Get(Algebre).CodeMatiere, c.Code);
        EXPECT_EQ(Libelle(Algebre), c.Libelle);
        EXPECT_EQ(Table().EnEdition(), c.Continue);
        Table().SetModeEdition(false);
    }
}

// The creation row: an optional code creates the subject from its name; a mandatory code that
// is hidden creates it with the default code in upper case; a mandatory code that is shown is
// typed after the name and creates it then.
TEST_F(ListeMatieresEcran, LaLigneDeCreationSuitLeCode)
{
    const struct
    {
        const char* Nom;
        bool Facultatif;
        bool CodeCache;
        std::deque<QString> Saisies;
        QString Creation;
    } cas[] = {
        {"optional code", true, false, {QStringLiteral("Chimie")}, QStringLiteral("Creer:|Chimie")},
        {"mandatory hidden code", false, true, {QStringLiteral("Chimie")}, QStringLiteral("Creer:|Chimie")},
        {"mandatory shown code", false, false, {QStringLiteral("Chimie"), QStringLiteral(" chi ")},
         QStringLiteral("Creer:chi|Chimie")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.CodeFacultatif = c.Facultatif;
        M.Cachees = c.CodeCache ? QStringList{QStringLiteral("ColMatiereCode")} : QStringList{};
        Creer();
        M.Journal.clear();
        M.Saisies = c.Saisies;
        EXPECT_TRUE(Editer(Col::ColMatiereLibelle, LigneCreation()));
        if (c.Saisies.size() > 1) {
            // Nothing yet: the code column comes next in the creation order.
            EXPECT_FALSE(M.Journal.join(QLatin1Char(',')).contains(QStringLiteral("Creer")));
            EXPECT_EQ(Grille().OrdreCreation(2), Grille().NumeroColonneParNom(QStringLiteral("ColMatiereCode")));
            EXPECT_TRUE(Editer(Col::ColMatiereCode, LigneCreation()));
        } else {
            EXPECT_EQ(Grille().OrdreCreation(2), 0);
        }
        EXPECT_TRUE(M.Journal.contains(c.Creation)) << M.Journal.join(QLatin1Char(',')).toStdString();
        const uint32_t cree = MatiereDeLibelle(QStringLiteral("Chimie"));
        ASSERT_NE(cree, 0u);
        EXPECT_TRUE(M.P.EstExtrait(TypeEnsembleExtraits::Matieres, cree));
        EXPECT_NE(Table().RangDuNumero(cree), 0u);
        EXPECT_TRUE(Table().MatiereSaisie().Libelle.isEmpty());
        M.F.Base->XiMatiere()->DetruireCS(cree);
    }
}

// The weekly picker of a grid of 2 places an hour offers a row per whole hour from 0; row 5
// stores 4 hours, 8 places.
TEST_F(ListeMatieresEcran, LeChoixHebdomadaireOffreLesHeuresEntieres)
{
    EXPECT_EQ(LignesChoixMaxHeures(false, 20, 60, 2).size(), 31);
    EXPECT_EQ(LignesChoixMaxHeures(true, 20, 60, 2).size(), 21);
    EXPECT_EQ(LignesChoixMaxHeures(false, 20, 60, 2).at(4), QStringLiteral(" 4h00"));

    Creer();
    const TParametresTemps* temps = M.F.Base->ParametresTemps();
    M.LigneChoisie = 4;
    EXPECT_TRUE(Editer(Col::ColMatiereMHH, Ligne(Algebre)));
    EXPECT_EQ(M.LignesOffertes.size(), int(temps->PlacesParSemaine() / temps->PlacesParHeure() + 1));
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Choix:MHH")));
    EXPECT_EQ(M.F.Base->XiMatiere()->Get(Algebre).MaxHeuresHebdo, 8u);
    TypeAffichageListeMatiere ligne;
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(Algebre), true, ligne));
    EXPECT_EQ(ligne.MaxHeuresHebdo, QStringLiteral(" 4h00"));

    // Closed without a choice: nothing changes and the input stops.
    M.LigneChoisie.reset();
    M.Journal.clear();
    EXPECT_FALSE(Editer(Col::ColMatiereMHH, Ligne(Algebre)));
    EXPECT_FALSE(M.Journal.join(QLatin1Char(',')).contains(QStringLiteral("Valeur")));
}

// An input goes on to the next subject, but not past the last row, even after a change.
TEST_F(ListeMatieresEcran, LaDerniereLigneTermineLaSaisie)
{
    Creer();
    ASSERT_LT(Ligne(Algebre), Ligne(Optique));
    M.Saisies = {QStringLiteral("Nom long")};
    EXPECT_TRUE(Editer(Col::ColMatiereLibelleLong, Ligne(Algebre)));
    EXPECT_TRUE(Table().EnEdition());
    M.Saisies = {QStringLiteral("Autre nom long")};
    TypeToucheDeValidation touche{};
    EXPECT_FALSE(Editer(Col::ColMatiereLibelleLong, Ligne(Optique), &touche));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvRetour);
    EXPECT_EQ(M.F.Base->XiMatiere()->Get(Optique).NomComplet, QStringLiteral("Autre nom long"));
    EXPECT_FALSE(Table().EnEdition());
}

// Without any subject family the grouping button is disabled and a saved grouping is turned
// off, at creation and at each refresh; the counter shows the extracted visible subjects over
// the visible ones.
TEST_F(ListeMatieresEcran, SansFamilleLeGroupementEstDesactiveEtLeCompteurSAffiche)
{
    M.Cumul = true;
    Creer();
    // The grouping and family buttons show their pictures.
    EXPECT_FALSE(Ecran->BoutonCumul()->Strip().isNull());
    auto* famille = dynamic_cast<TSXFlatBoutonImage*>(Ecran->findChild<QWidget*>(QStringLiteral("BtnFamille")));
    ASSERT_NE(famille, nullptr);
    EXPECT_FALSE(famille->Strip().isNull());
    EXPECT_FALSE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_FALSE(Ecran->SurAffichageCumulRubriques());
    EXPECT_FALSE(M.Cumul);
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Matiere);

    // A family that goes while the list is grouped: the next refresh turns the grouping off.
    M.Familles = {{7, 7, QStringLiteral("Pôles")}};
    M.IdentFamille = 7;
    M.Cumul = true;
    Creer();
    ASSERT_TRUE(Ecran->BoutonCumul()->isEnabled());
    ASSERT_TRUE(Ecran->SurAffichageCumulRubriques());
    M.Familles.clear();
    Ecran->ReconstruireLignes();
    EXPECT_FALSE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_FALSE(Ecran->SurAffichageCumulRubriques());
    EXPECT_FALSE(M.Cumul);
    EXPECT_FALSE(Table().AffichageParCumul());

    M.P.MarquerExtrait(TypeEnsembleExtraits::Matieres, Optique, false);
    Matiere(QStringLiteral("Chimie"), QStringLiteral("CHI"));
    Ecran->ReconstruireLignes();
    EXPECT_EQ(Ecran->TexteCompteur(), QStringLiteral("2 / 3"));
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("2 / 3"));

    // With a family the button is enabled and the grouping stays.
    M.Familles = {{7, 7, QStringLiteral("Pôles")}};
    M.Cumul = true;
    Creer();
    EXPECT_TRUE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_TRUE(Ecran->SurAffichageCumulRubriques());
    LibererEcranMatieres(Ecran.data());
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Aucune);
}

// A sort column the user hid gives way to the name; a column moved or widened is handed to the
// catalogue at once.
TEST_F(ListeMatieresEcran, UneColonneDeTriCacheeRevientAuNom)
{
    M.Tri = Col::ColMatiereCode;
    M.Cachees = {QStringLiteral("ColMatiereCode")};
    Creer();
    EXPECT_EQ(M.Tri, Col::ColMatiereLibelle);
    EXPECT_EQ(Table().ColTri(), Col::ColMatiereLibelle);
    EXPECT_EQ(Ecran->Liste()->NomColonneTri(1), QStringLiteral("ColMatiereLibelle"));
    // The printed list's sort column is checked against the columns shown, the hidden code not
    // among them.
    const auto& imprimables = M.AfficheesPourImpression;
    EXPECT_NE(std::find(imprimables.begin(), imprimables.end(), QStringLiteral("ColMatiereLibelle")), imprimables.end());
    EXPECT_NE(std::find(imprimables.begin(), imprimables.end(), QStringLiteral("ColMatiereCouleur")), imprimables.end());
    EXPECT_EQ(std::find(imprimables.begin(), imprimables.end(), QStringLiteral("ColMatiereCode")), imprimables.end());

    M.Journal.clear();
    Ecran->Liste()->OnColumnMoved(Ecran->Liste(), 1, 2);
    const int32_t libelle = Grille().NumeroColonneParNom(QStringLiteral("ColMatiereLibelle"));
    Ecran->Liste()->SurTailleColonneChangee(Ecran->Liste(), libelle);
    EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("Deplacees"), QStringLiteral("Largeur:ColMatiereLibelle")}));
}

// The family column's title opens the family pop-up even while nothing is selected; a click on
// a heading folds it.
TEST_F(ListeMatieresEcran, LeTitreDeLaFamilleOuvreLeMenuEtUnClicPlieLaRubrique)
{
    M.Familles = {{7, 7, QStringLiteral("Pôles")}};
    M.IdentFamille = 7;
    M.Cumul = true;
    M.SousFamilles[Algebre] = {1};
    Creer();
    ASSERT_EQ(Table().NombreArticlesVisibles(), 4u);
    // Clicked where the cells stand on the shown list.
    Ecran->show();
    M.Journal.clear();
    const auto cliquer = [&](Col AGenre, int32_t ALigne) {
        const QRect cellule = Grille().CellRect(Colonne(AGenre), ALigne);
        Ecran->ListeMouseUp(Qt::LeftButton, cellule.left() + 5, cellule.center().y(), false);
    };
    cliquer(Col::ColMatiereFamille, 0);
    EXPECT_EQ(M.Journal, QStringList{QStringLiteral("PopUp")});
    cliquer(Col::ColMatiereLibelle, Grille().FixedRows());
    EXPECT_EQ(Table().NombreArticlesVisibles(), 3u);
    EXPECT_FALSE(Ecran->ListeSurRequeteSelection(Grille().FixedRows()));
}

// The user drags a title's right edge, then a title onto the first column: the list takes the
// new width and order, and the world is told of each to keep them.
TEST_F(ListeMatieresEcran, UnGlisserSurLesTitresTailleEtDeplaceLaColonne)
{
    Creer();
    Ecran->show();
    QCoreApplication::processEvents();
    M.Journal.clear();
    test::TaillerPuisDeplacer(
        Grille(), 2, 30,
        [&](const test::TColonneGlissee& C) {
            EXPECT_TRUE(M.Journal.contains(QStringLiteral("Largeur:") + C.Nom)) << M.Journal.join(u' ').toStdString();
            M.Journal.clear();
        },
        [&](const test::TColonneGlissee&) {
            EXPECT_TRUE(M.Journal.contains(QStringLiteral("Deplacees"))) << M.Journal.join(u' ').toStdString();
        });
}

// How a grouped list looks: the headings in bold across the line, the subjects of no
// sub-family last, a hidden subject's crossed eye, the selected line.
TEST_F(ListeMatieresEcran, ImageDUneListeGroupee)
{
    M.Familles = {{7, 7, QStringLiteral("Pôles")}};
    M.IdentFamille = 7;
    M.Cumul = true;
    const uint32_t chimie = Matiere(QStringLiteral("Chimie"), QStringLiteral("CHI"));
    M.SousFamilles[Algebre] = {1};
    M.SousFamilles[Optique] = {1, 2};
    M.Visibles = {Algebre, chimie};
    Creer();
    CliquerMatieres({Optique});
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->Liste()->Liste()->viewport()->grab().toImage(),
                                            test::DossierReferencesEssai(), QStringLiteral("liste_matieres_groupee")));
}

} // namespace
} // namespace orv
