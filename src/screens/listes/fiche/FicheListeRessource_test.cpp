// The resource list screen over each of its kinds (promotions, teachers, rooms), offscreen on the
// real list control, over each kind's world fake on a small base built in code. One table of
// kinds, the same checks for each: the columns the catalogue shows and a row per resource, the
// creation row creating through the world, Delete asking once for the whole selection and the
// rows of what the world deleted leaving the list, the context menu holding the general items of
// the kind's groups only, and a name typed in a row's cell going to the world's services.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/ListeMenuContextuelItem.h"
#include "controls/menus/MenuContextuel.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/classes/InfoColonneOVListeClasse.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/classes/ecran/testing/MondeListeClasseEssai.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/professeurs/testing/MondeListeProfesseurEssai.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "screens/listes/salles/testing/MondeListeSalleEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

namespace orv {
namespace {

// The deletion service of a world: one question for what it is handed, then the relations and
// their resources out of the base when the user says yes.
struct TSuppressionEssai
{
    bool Oui = true;
    int Questions = 0;
    std::vector<std::vector<uint32_t>> Demandes;

    bool Supprimer(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations)
    {
        ++Questions;
        Demandes.push_back(ARelations);
        if (!Oui)
            return false;
        for (uint32_t r : ARelations) {
            const uint32_t ressource = ABase.XiRelationRessources()->Get(r).NumeroRessource2;
            for (uint32_t f : ABase.XiRelationFamille()->NumerosArticles())
                if (ABase.XiRelationFamille()->Get(f).NumeroElement == ressource)
                    ABase.XiRelationFamille()->DetruireCS(f);
            ABase.XiRelationRessources()->DetruireCS(r);
            ABase.XiRessource()->DetruireCS(ressource);
        }
        return true;
    }
};

// The kinds' fakes with that deletion, and a promotion creation that creates.
class TPromotionsEssai : public test::TMondeListeClasseEssai
{
public:
    bool SupprimerRessourcesAvecConfirmation(const std::vector<uint32_t>& ARelations, bool& AConfirme) override
    {
        AConfirme = Suppression.Oui;
        return Suppression.Supprimer(*B.Base, ARelations);
    }
    uint32_t CreerPromotion(const QString&, const QString& ANom, TStatut&) override
    {
        Creations << ANom;
        return Promotion(ANom);
    }
    TSuppressionEssai Suppression;
    QStringList Creations;
};

class TProfesseursEssai : public test::TMondeListeProfesseurEssai
{
public:
    bool SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) override
    {
        return Suppression.Supprimer(*B.Base, ARelations);
    }
    TSuppressionEssai Suppression;
};

class TSallesEssai : public test::TMondeListeSalleEssai
{
public:
    bool SupprimerSalles(const std::vector<uint32_t>& ARelations) override { return Suppression.Supprimer(*B.Base, ARelations); }
    TSuppressionEssai Suppression;
};

// What the table gives of each kind: its screen, kind and fake, the columns the catalogue is set
// to show, the names of its rows as the fake's base lists them, the resources the cases work on,
// and the name a row shows.
struct TKindPromotions
{
    using F = TFicheListeClasse;
    using G = TGenreListeClasse;
    using M = TPromotionsEssai;
    using CC = TypeColonneClasse;
    static std::vector<CC> Montrees() { return {CC::ColClasseCode, CC::ColClasseNom, CC::ColClasseFamille, CC::ColClasseEffectif}; }
    static QStringList Lignes() { return {"4C", "5B", "6A", "6A TD1", "6A TD2"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.Classe4C, AM.Classe5B}; }
    static uint32_t ARenommer(M& AM) { return AM.Classe5B; }
    static QString Nom(const G::TLigne& L) { return L.Nom; }
    static QStringList CreationsFaites(M& AM) { return AM.Creations; }
};

struct TKindProfesseurs
{
    using F = TFicheListeProfesseur;
    using G = TGenreListeProfesseur;
    using M = TProfesseursEssai;
    using CP = TypeColonneProf;
    // The first name hidden, so that the name alone creates.
    static std::vector<CP> Montrees() { return {CP::ColProfCode, CP::ColProfNom, CP::ColProfFamille, CP::ColProfEmail}; }
    static QStringList Lignes() { return {"Dupont", "Martin", "Petit"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.Martin, AM.Petit}; }
    static uint32_t ARenommer(M& AM) { return AM.Dupont; }
    static QString Nom(const G::TLigne& L) { return L.Professeur.Nom; }
    static QStringList CreationsFaites(M& AM)
    {
        QStringList r;
        for (const QString& c : AM.Creations)
            r << c.section(QLatin1Char('|'), 1, 1);
        return r;
    }
};

struct TKindSalles
{
    using F = TFicheListeSalle;
    using G = TGenreListeSalle;
    using M = TSallesEssai;
    using CS = TypeColonneSalle;
    static std::vector<CS> Montrees() { return {CS::ColSalleCode, CS::ColSalleNom, CS::ColSalleFamille, CS::ColSalleEff}; }
    static QStringList Lignes() { return {"A101", "B202", "C303", "Labo", "Labo 1", "Labo 2"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.A101, AM.C303}; }
    static uint32_t ARenommer(M& AM) { return AM.B202; }
    static QString Nom(const G::TLigne& L) { return L.Salle.Nom; }
    static QStringList CreationsFaites(M& AM)
    {
        QStringList r;
        for (const QString& c : AM.Creations)
            r << c.section(QLatin1Char(' '), 1, 1);
        return r;
    }
};

template <class K>
class ListeRessourceParGenre : public ::testing::Test
{
protected:
    using F = typename K::F;
    using G = typename K::G;
    using TCol = typename G::TCol;

    ListeRessourceParGenre()
    {
        ReinitialiserInfosListes();
        DefinirMenuContextuelGeneral(nullptr);
        for (size_t c = 1; c < TColonnesListe<TCol>::Nombre; ++c) {
            const bool montree = Contient(K::Montrees(), TCol(c));
            M.Catalogue_.ModifierAttributsColonne(G::EnumereListe, G::NomColonne(TCol(c)),
                                                  TypeAttributsColonne({TypeAttributColonne::ColVisible}), montree);
        }
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                         {QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus")}}));
    }
    ~ListeRessourceParGenre() override
    {
        Ecran.reset();
        DefinirMenuContextuelGeneral(nullptr);
        ReinitialiserInfosListes();
    }

    static bool Contient(const std::vector<TCol>& AColonnes, TCol AColonne)
    {
        return std::find(AColonnes.begin(), AColonnes.end(), AColonne) != AColonnes.end();
    }
    F* Creer()
    {
        Ecran.reset();
        Ecran.reset(TImplFrameAffichage::Construire<F>(nullptr, M));
        QRect r(0, 0, 1200, 400);
        Ecran->RetaillerAffichage(nullptr, r);
        Ecran->show();
        Ecran->InitialiserListe();
        Ecran->ActualiserListe();
        QApplication::processEvents();
        return Ecran.get();
    }
    auto& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    QStringList Lignes()
    {
        QStringList r;
        for (uint32_t rang = 1; rang <= Table().NombreArticlesVisibles(); ++rang) {
            typename G::TLigne l;
            Table().GetElementDeRang(rang, false, l);
            r << (l.FNiveauCumul == NiveauEnteteRubrique ? QStringLiteral("[]") : K::Nom(l));
        }
        return r;
    }
    uint32_t RangDe(uint32_t ARessource)
    {
        const QString nom = M.B.Base->XiRessource()->Get(ARessource).Nom;
        return uint32_t(Lignes().indexOf(nom) + 1);
    }
    int32_t Colonne(TCol AGenre)
    {
        for (int32_t c = 0; c < Grille().ColCount(); ++c)
            if (auto* col = Ecran->ColonneAffichee(c); col && col->Genre() == AGenre)
                return c;
        return -1;
    }
    int32_t Ligne(uint32_t ARang) { return int32_t(ARang) + Grille().FixedRows() - 1; }
    std::vector<uint32_t> SelectionPubliee() const
    {
        return SelectionsDesListes()[size_t(G::Genre)].Selection.CopierVersTableau();
    }
    std::vector<uint32_t> Relations(const std::vector<uint32_t>& ARessources) const
    {
        std::vector<uint32_t> r;
        for (uint32_t x : ARessources)
            r.push_back(M.B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(x, x));
        return r;
    }
    std::vector<uint32_t> RelationsTriees(const std::vector<uint32_t>& ARessources) const
    {
        std::vector<uint32_t> r = Relations(ARessources);
        std::sort(r.begin(), r.end());
        return r;
    }
    void Selectionner(const std::vector<uint32_t>& ARessources)
    {
        Ecran->Liste()->DeselectionnerLignes();
        for (uint32_t x : ARessources)
            Ecran->Liste()->AjouterSelection(RangDe(x));
        Ecran->ListeSurSelection();
    }
    // Validates the cell of that column on that grid row with the scripted text.
    void Saisir(TCol AGenre, int32_t ALigne, const QString& ATexte, bool ACreation)
    {
        const int32_t col = Colonne(AGenre);
        ASSERT_GE(col, 0);
        auto* colonne = Ecran->ColonneAffichee(col);
        Grille().ModeState = ACreation ? AvecCreation : 0;
        M.Commun.Creation = ACreation;
        M.Commun.Texte = ATexte;
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = true;
        colonne->AppliquerProcedureEdition(col, ALigne, touche, continuer);
        Grille().ModeState = 0;
        M.Commun.Creation = false;
    }

    test::TTraductionsEssai Traductions;
    typename K::M M;
    Possede<F> Ecran;
};

using Genres = ::testing::Types<TKindPromotions, TKindProfesseurs, TKindSalles>;
TYPED_TEST_SUITE(ListeRessourceParGenre, Genres);

TYPED_TEST(ListeRessourceParGenre, LesColonnesDuCatalogueEtUneLigneParRessource)
{
    using K = TypeParam;
    using TCol = typename K::G::TCol;
    this->Creer();
    std::set<TCol> montrees;
    for (int32_t c = 0; c < this->Grille().ColCount(); ++c)
        if (auto* col = this->Ecran->ColonneAffichee(c))
            montrees.insert(col->Genre());
    const std::vector<TCol> attendues = K::Montrees();
    EXPECT_EQ(montrees, std::set<TCol>(attendues.begin(), attendues.end()));
    EXPECT_EQ(this->Lignes(), K::Lignes());
    EXPECT_EQ(this->Grille().FixedRows(), 2) << "the titles and the creation row";
    EXPECT_EQ(GenreListeCourante(), K::G::Genre);

    // A selection is published as the kind's relations.
    const std::vector<uint32_t> choisies = K::ASupprimer(this->M);
    this->Selectionner(choisies);
    std::vector<uint32_t> publiees = this->SelectionPubliee();
    std::vector<uint32_t> attenduesPubliees = this->Relations(choisies);
    std::sort(publiees.begin(), publiees.end());
    std::sort(attenduesPubliees.begin(), attenduesPubliees.end());
    EXPECT_EQ(publiees, attenduesPubliees);
}

TYPED_TEST(ListeRessourceParGenre, LaLigneDeCreationCreeParLeMonde)
{
    using K = TypeParam;
    this->Creer();
    this->Saisir(K::G::ColNom, this->Grille().FixedRows() - 1, QStringLiteral("Zed"), true);
    EXPECT_EQ(K::CreationsFaites(this->M), QStringList({"Zed"}));
    EXPECT_TRUE(this->Lignes().contains(QStringLiteral("Zed"))) << this->Lignes().join(' ').toStdString();
    EXPECT_EQ(this->M.Commun.Bips, 0);
}

// Delete on the list asks the world once for the whole selection; what it deleted leaves the
// list, a refusal leaves every row.
TYPED_TEST(ListeRessourceParGenre, SupprimerDemandeUneFoisEtPasseParLeService)
{
    using K = TypeParam;
    for (const bool oui : {false, true}) {
        this->M.Suppression = {};
        this->M.Suppression.Oui = oui;
        this->Creer();
        const std::vector<uint32_t> choisies = K::ASupprimer(this->M);
        QStringList restantes = K::Lignes();
        for (uint32_t x : choisies)
            if (oui)
                restantes.removeAll(this->M.B.Base->XiRessource()->Get(x).Nom);
        const std::vector<uint32_t> attendues = this->RelationsTriees(choisies);
        this->Selectionner(choisies);
        this->Grille().setFocus();
        QTest::keyClick(&this->Grille(), Qt::Key_Delete);
        EXPECT_EQ(this->M.Suppression.Questions, 1) << oui;
        ASSERT_EQ(this->M.Suppression.Demandes.size(), 1u) << oui;
        std::vector<uint32_t> demandees = this->M.Suppression.Demandes.front();
        std::sort(demandees.begin(), demandees.end());
        EXPECT_EQ(demandees, attendues) << oui;
        for (uint32_t x : choisies)
            EXPECT_EQ(this->M.B.Base->XiRessource()->Existe(x), !oui) << oui;
        EXPECT_EQ(this->Lignes(), restantes) << oui;
    }
}

// The context menu ends with the program's general items of the kind's groups, and no other.
TYPED_TEST(ListeRessourceParGenre, LeMenuTientLesEntreesGeneralesDuGenre)
{
    using K = TypeParam;
    TSingletonMenuContextuelOV general;
    std::vector<Possede<QAction>> actions;
    const std::vector<uint32_t> groupes{1, 2, 3, 4, 9, 11, 30, 34, 40, 48};
    general.SetOnRemplirListeItemsMenuGeneral([&](Possede<TListeMenuContextuelItem>& AListe) {
        AListe = FairePossede<TListeMenuContextuelItem>();
        for (uint32_t g : groupes) {
            actions.push_back(FairePossede<QAction>());
            AListe->Ajouter(actions.back().get(), g, 1, QStringLiteral("Groupe %1").arg(g));
        }
    });
    DefinirMenuContextuelGeneral(&general);
    this->Creer();
    this->Ecran->CreerDefautPopupListe();
    std::set<uint32_t> attendus;
    for (uint32_t g : K::G::GroupesMenuGeneral())
        attendus.insert(g);
    std::multiset<uint32_t> montres;
    TListeMenuContextuelItem& items = this->Ecran->Liste()->MenuContextuel()->ItemListe();
    for (int i = 0; i < items.Count(); ++i)
        montres.insert(items.Item(i).FGroupe);
    EXPECT_EQ(montres, std::multiset<uint32_t>(attendus.begin(), attendus.end()));
    this->Ecran.reset();
    DefinirMenuContextuelGeneral(nullptr);
}

// A name typed in a row's cell goes to the world's services for that row's resource.
TYPED_TEST(ListeRessourceParGenre, UnNomSaisiDansLaCellulePasseParLeMonde)
{
    using K = TypeParam;
    this->Creer();
    const uint32_t ressource = K::ARenommer(this->M);
    const uint32_t rang = this->RangDe(ressource);
    ASSERT_NE(rang, 0u);
    ASSERT_TRUE(this->Ecran->ListeSurRequeteModification(this->Colonne(K::G::ColNom), this->Ligne(rang)));
    this->Saisir(K::G::ColNom, this->Ligne(rang), QStringLiteral("Nouveau nom"), false);
    EXPECT_EQ(this->M.Espion.Appels, QStringList({QStringLiteral("Nom %1 Nouveau nom").arg(ressource)}));
    EXPECT_TRUE(K::CreationsFaites(this->M).isEmpty());
}

} // namespace
} // namespace orv
