#include "screens/listes/personnes/AffichageListeRegroupement.h"

#include "screens/listes/personnes/ContexteListesPersonnes.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/testing/DroitsUtilisateursEssai.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using ColGr = TypeColonneGroupe;
using VG = std::vector<uint32_t>;

// Three groups: "Alpha" gathers 6B; "Langues" 6A; "Sport" 6A, a class named "Alpha" and a class
// without a name. The class 6A thus has two rows, and the class Alpha sits under Sport.
class ListeRegroupement : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    static TEnsembleColonnesLignes Toutes()
    {
        TEnsembleColonnesLignes c;
        for (int32_t i = 1; i < NombreColonnesListeGroupes; ++i)
            c.Inclure(i);
        return c;
    }
    VG Affiches(TAffichageListeRegroupement& AListe)
    {
        VG r;
        for (uint32_t rang = 1; rang <= AListe.NombreArticlesAffiches(); ++rang)
            r.push_back(AListe.NumeroDuRang(rang));
        return r;
    }
    // The rank of the relation's row (0 when not shown).
    uint32_t Rang(TAffichageListeRegroupement& AListe, uint32_t ARelation) { return AListe.RangDuNumero(ARelation); }
    void Renommer(uint32_t ARessource, const QString& ANom)
    {
        TypeRessource r = b().XiRessource()->Get(ARessource);
        r.Nom = ANom;
        b().XiRessource()->ModifierCS(ARessource, r);
    }
    uint32_t CopieUtilisateur(uint32_t AOriginal, const QString& ANom, uint32_t ACopieGroupe = 0)
    {
        TypeCopieUtilisateur c;
        c.NoOriginal = AOriginal;
        c.Nom = ANom;
        c.NoCopieGroupe = ACopieGroupe;
        return b().XiCopieUtilisateur()->CreerCS(c);
    }
    void DonnerProprietaire(uint32_t ARessource, uint32_t ACopie)
    {
        TypeRessource r = b().XiRessource()->Get(ARessource);
        r.Proprietaire = ACopie;
        b().XiRessource()->ModifierCS(ARessource, r);
    }

    test::TBaseEssaiVide Base;
    test::TDroitsUtilisateursEssai Droits;
    test::TParametresUtilisateurEssai Parametres;
    TPreferencesVisibilite Preferences;
    TVisibiliteElements Visibilite{b(), TypeElementVisible::Eleve, Preferences, [] { return false; }};
    TContexteListesPersonnes Contexte{b(), Parametres, Visibilite};

    uint32_t C6A = Base.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    uint32_t C6B = Base.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    uint32_t CAlpha = Base.Ressource(TypeGenreRessource::Classe, QStringLiteral("Alpha"));
    uint32_t CVide = Base.Ressource(TypeGenreRessource::Classe, QString());
    uint32_t GSport = Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Sport"));
    uint32_t GAlpha = Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Alpha"));
    uint32_t GLangues = Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    // Members made before their groups' own relations: the list puts those first anyway.
    uint32_t RSport6A = Base.Relier(GSport, C6A);
    uint32_t RSportAlpha = Base.Relier(GSport, CAlpha);
    uint32_t RSportVide = Base.Relier(GSport, CVide);
    uint32_t RAlpha6B = Base.Relier(GAlpha, C6B);
    uint32_t RLangues6A = Base.Relier(GLangues, C6A);
    uint32_t RSport = Base.Relier(GSport, GSport);
    uint32_t RAlpha = Base.Relier(GAlpha, GAlpha);
    uint32_t RLangues = Base.Relier(GLangues, GLangues);
};

TEST_F(ListeRegroupement, TableVide)
{
    TAffichageListeRegroupement liste(Contexte, ColGr::ColGroupeNom, Toutes());
    liste.Initialiser(VG{});
    EXPECT_EQ(liste.NombreArticlesAffiches(), 0u);
    EXPECT_EQ(liste.NombreExtraitEtNonExtrait(), 0u);
    int32_t marge = 7;
    bool toujours = true;
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColGroupeNom"), 1, marge, toujours).isEmpty());
    EXPECT_EQ(marge, 0);
    EXPECT_FALSE(toujours);
    EXPECT_EQ(liste.NumeroDuRang(1), 0u);
    TypeAffichageListeRegroupement l;
    l.Nom = QStringLiteral("reste");
    EXPECT_FALSE(liste.GetElementDeRang(1, true, l));
    EXPECT_EQ(l.Nom, QStringLiteral("reste"));
    const struct
    {
        ColGr Colonne;
        int32_t Rang;
    } cas[] = {
        {ColGr::ColGroupeCode, 0},         {ColGr::ColGroupeNom, 0},         {ColGr::ColGroupeEffSaisi, 0},
        {ColGr::ColGroupeEffCalcule, 0},   {ColGr::ColGroupeProprietaire, 0}, {ColGr::ColGroupeIdentifiant, 0},
        {ColGr::ColGroupeBidon, -1},       {ColGr::ColGroupeOccAnnuelle, -1}, {ColGr::ColGroupeOccPeriode, -1},
        {ColGr::ColGroupeVisible, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Colonne));
        liste.SetColTri(c.Colonne);
        EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("a")), c.Rang);
    }
}

TEST_F(ListeRegroupement, GroupesSuivisDeLeursMembres)
{
    TAffichageListeRegroupement liste(Contexte, ColGr::ColGroupeNom, Toutes());
    liste.Initialiser(false);
    // The group "Alpha" comes before the class "Alpha", which sits under its own group Sport.
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, C6B, GLangues, C6A, GSport, C6A, CAlpha}));
    EXPECT_EQ(liste.NombreExtraitEtNonExtrait(), 7u) << "eight relations, the nameless class refused";
    TypeAffichageListeRegroupement groupe;
    ASSERT_TRUE(liste.GetElementDeRang(Rang(liste, RSport), false, groupe));
    EXPECT_TRUE(groupe.FGroupeDeploye) << "its component relations are extracted";

    // Folding Sport hides only its copy of 6A; the selected member stays selected.
    liste.SetSelectionSelonRelationsRessources({RSport6A});
    liste.PloyerOuDeployerArticleNumero(GSport);
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, C6B, GLangues, C6A, GSport}));
    EXPECT_EQ(liste.NombreRessourcesSelectionnees(), 1u);
    EXPECT_TRUE(liste.GetSelection().empty());
    EXPECT_EQ(liste.NumeroPremiereRelationRessourceSelectionnee(), 0u);
    liste.PloyerOuDeployerArticleNumero(C6A);
    EXPECT_EQ(liste.NombreArticlesAffiches(), 5u) << "a resource without group row changes nothing";
    liste.PloyerOuDeployerArticleNumero(GSport);
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, C6B, GLangues, C6A, GSport, C6A, CAlpha})) << "back at the same place";
    EXPECT_EQ(liste.GetSelection(), (VG{6}));

    // Printing folds or unfolds every group.
    liste.PloyerOuDeployerToutPourImpression(false);
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, GLangues, GSport}));
    liste.PloyerOuDeployerToutPourImpression(true);
    EXPECT_EQ(liste.NombreArticlesAffiches(), 7u);

    // Type-ahead among the groups, then among the members of the selected row's group.
    const struct
    {
        const char* Texte;
        VG Selection;
        int32_t Rang;
    } cas[] = {
        {"l", {}, 3}, {"s", {}, 5}, {"z", {}, 5}, {"a", {}, 1},
        {"b", {6}, 7}, {"0", {6}, 6}, {"z", {6}, 7}, {"z", {2}, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        // The row table's own selection: no list is on show in this test.
        liste.SetSelection(c.Selection);
        EXPECT_EQ(liste.GetRangPourParseur(QString::fromUtf8(c.Texte)), c.Rang);
    }
}

TEST_F(ListeRegroupement, MisesAJourEtColonneDeTri)
{
    // Sport's code sorts first.
    TypeRessource sportRessource = b().XiRessource()->Get(GSport);
    sportRessource.Code = QStringLiteral("0SP");
    b().XiRessource()->ModifierCS(GSport, sportRessource);
    TAffichageListeRegroupement liste(Contexte, ColGr::ColGroupeNom, Toutes());
    liste.Initialiser(false);

    // The last component of Alpha removed while Alpha is unfolded: Alpha folds.
    b().XiRelationRessources()->DetruireCS(RAlpha6B);
    liste.MettreAJourLignes({RAlpha6B});
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, GLangues, C6A, GSport, C6A, CAlpha}));
    TypeAffichageListeRegroupement alpha;
    ASSERT_TRUE(liste.GetElementDeRang(1, false, alpha));
    EXPECT_FALSE(alpha.FGroupeDeploye);
    // A new component of the folded group has its row, hidden until the group unfolds.
    const uint32_t nouvelle = Base.Relier(GAlpha, C6B);
    liste.MettreAJourLignes({nouvelle});
    EXPECT_EQ(liste.NombreArticlesAffiches(), 6u);
    liste.PloyerOuDeployerArticleNumero(GAlpha);
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, C6B, GLangues, C6A, GSport, C6A, CAlpha}));

    // A group that goes takes its members with it.
    b().XiRelationRessources()->DetruireCS(RLangues6A);
    b().XiRelationRessources()->DetruireCS(RLangues);
    liste.MettreAJourLignes({RLangues});
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, C6B, GSport, C6A, CAlpha}));

    // Every row incomplete once the sort column is written, recomputed at the next draw.
    const uint32_t rangSport = Rang(liste, RSport);
    TypeAffichageListeRegroupement sport;
    ASSERT_TRUE(liste.GetElementDeRang(rangSport, true, sport));
    EXPECT_TRUE(sport.EstCalcule);
    EXPECT_EQ(sport.Nom, QStringLiteral("Sport"));
    Renommer(GSport, QStringLiteral("Athlétisme"));
    liste.SetColTri(ColGr::ColGroupeCode);
    for (uint32_t rang = 1; rang <= liste.NombreArticlesAffiches(); ++rang) {
        TypeAffichageListeRegroupement l;
        ASSERT_TRUE(liste.GetElementDeRang(rang, false, l));
        EXPECT_FALSE(l.EstCalcule) << rang;
    }
    ASSERT_TRUE(liste.GetElementDeRang(Rang(liste, RSport), true, sport));
    EXPECT_TRUE(sport.EstCalcule);
    EXPECT_EQ(sport.Nom, QStringLiteral("Athlétisme"));
    EXPECT_EQ(Affiches(liste), (VG{GSport, C6A, CAlpha, GAlpha, C6B})) << "by code: Sport (0SP), then Alpha";
    liste.SetColTri(ColGr::ColGroupeNom);
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, C6B, GSport, C6A, CAlpha}));
}

TEST_F(ListeRegroupement, ModeEditionSurLignesFigees)
{
    TAffichageListeRegroupement liste(Contexte, ColGr::ColGroupeNom, Toutes());
    liste.Initialiser(false);
    liste.SetModeEdition(true);
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, C6B, GLangues, C6A, GSport, C6A, CAlpha}));

    // A renamed member keeps its line; a new row waits for the end of the mode; a destroyed one
    // drops out, the lines above it keeping their ranks.
    Renommer(C6B, QStringLiteral("Zzz"));
    const uint32_t nouvelle = Base.Relier(GAlpha, CAlpha);
    b().XiRelationRessources()->DetruireCS(RLangues6A);
    liste.MettreAJourLignes({RAlpha6B, nouvelle, RLangues6A});
    EXPECT_EQ(Affiches(liste), (VG{GAlpha, C6B, GLangues, GSport, C6A, CAlpha}));
    EXPECT_EQ(Rang(liste, RSport), 4u);
    EXPECT_EQ(Rang(liste, nouvelle), 0u);
    // The row table's own selection: no list is on show in this test.
    liste.SetSelection({4, 9});
    EXPECT_EQ(liste.GetSelection(), (VG{4}));
    EXPECT_EQ(liste.NumeroPremiereRelationRessourceSelectionnee(), RSport);
    TypeAffichageListeRegroupement l;
    EXPECT_TRUE(liste.GetElementDeRang(2, true, l));
    EXPECT_EQ(l.Nom, QStringLiteral("Zzz"));
    EXPECT_FALSE(liste.GetElementDeRang(7, true, l));

    // A new fill keeps the mode, frozen over the new rows in display order.
    liste.Initialiser(false);
    EXPECT_TRUE(liste.EnEdition());
    const VG attendu{GAlpha, CAlpha, C6B, GLangues, GSport, C6A, CAlpha};
    EXPECT_EQ(Affiches(liste), attendu);
    liste.SetModeEdition(false);
    EXPECT_EQ(Affiches(liste), attendu);
}

TEST_F(ListeRegroupement, ColonnesAjouteesDansToutesLesLignes)
{
    TypeRessource sport = b().XiRessource()->Get(GSport);
    sport.EffectifSaisi = 24;
    b().XiRessource()->ModifierCS(GSport, sport);
    TAffichageListeRegroupement liste(Contexte, ColGr::ColGroupeNom, TEnsembleColonnesLignes{ColGr::ColGroupeNom});
    liste.Initialiser(false);
    liste.SetColonnesVisibles(TEnsembleColonnesLignes{ColGr::ColGroupeNom, ColGr::ColGroupeEffSaisi});
    TypeAffichageListeRegroupement l;
    ASSERT_TRUE(liste.GetElementDeRang(Rang(liste, RSport), false, l));
    EXPECT_FALSE(l.EstCalcule);
    EXPECT_EQ(l.EffectifSaisi, QStringLiteral("24"));
}

TEST_F(ListeRegroupement, RegroupementSaisiEtBulles)
{
    TAffichageListeRegroupement liste(Contexte, ColGr::ColGroupeNom, Toutes());
    liste.Initialiser(false);
    EXPECT_EQ(liste.FRegroupementSaisi.Genre, TypeGenreRessource::Classe);
    EXPECT_TRUE(liste.FRegroupementSaisi.Nom.isEmpty());

    // One row: the resource as the base has it now; its resource deleted: the row's copy.
    Renommer(C6B, QStringLiteral("6B bis"));
    // The row table's own selection: no list is on show in this test.
    liste.SetSelection({2});
    EXPECT_EQ(liste.FRegroupementSaisi.Nom, QStringLiteral("6B bis"));
    b().XiRelationRessources()->DetruireCS(RSportAlpha);
    b().XiRessource()->DetruireCS(CAlpha);
    liste.SetSelection({7});
    EXPECT_EQ(liste.FRegroupementSaisi.Nom, QStringLiteral("Alpha"));
    EXPECT_EQ(liste.FRegroupementSaisi.Genre, TypeGenreRessource::Classe);
    EXPECT_EQ(liste.GetRelationsRessourcesSelectionnees(), (VG{RSportAlpha}));
    // Two rows: a blank class.
    liste.SetSelection({1, 2});
    EXPECT_TRUE(liste.FRegroupementSaisi.Nom.isEmpty());
    EXPECT_EQ(liste.FRegroupementSaisi.Genre, TypeGenreRessource::Classe);

    // The name of a member is indented, a group's is not.
    int32_t marge = -1;
    bool toujours = true;
    EXPECT_EQ(liste.GetHint(QStringLiteral("ColGroupeNom"), 1, marge, toujours), QStringLiteral("Alpha"));
    EXPECT_EQ(marge, 0);
    EXPECT_FALSE(liste.GetHint(QStringLiteral("ColGroupeNom"), 2, marge, toujours).isEmpty());
    EXPECT_EQ(marge, 35);
    EXPECT_FALSE(toujours);

    // An owner removed from the users base is told so, whatever the width of the cell.
    Droits->UtilisateursDisparus.insert(9999);
    Droits->GroupesDisparus.insert(8888);
    TypeCopieGroupeUtilisateur profil;
    profil.NoOriginal = 8888;
    profil.Nom = QStringLiteral("Anciens");
    const uint32_t copieProfil = b().XiCopieGroupeUtilisateur()->CreerCS(profil);
    DonnerProprietaire(GAlpha, CopieUtilisateur(12, QStringLiteral("Dupont")));
    DonnerProprietaire(GLangues, CopieUtilisateur(9999, QStringLiteral("Parti"), copieProfil));
    liste.MettreAJourLignes({RAlpha, RLangues});
    const QString present = liste.GetHint(QStringLiteral("ColGroupeProprietaire"), Rang(liste, RAlpha), marge, toujours);
    EXPECT_EQ(present, QStringLiteral("Dupont"));
    EXPECT_FALSE(toujours);
    const QString parti = liste.GetHint(QStringLiteral("ColGroupeProprietaire"), Rang(liste, RLangues), marge, toujours);
    EXPECT_TRUE(parti.contains(QStringLiteral("Parti"))) << parti.toStdString();
    EXPECT_NE(parti, QStringLiteral("Parti"));
    EXPECT_TRUE(toujours);
    const QString ancien = liste.GetHint(QStringLiteral("ColGroupeProfil"), Rang(liste, RLangues), marge, toujours);
    EXPECT_TRUE(ancien.contains(QStringLiteral("Anciens"))) << ancien.toStdString();
    EXPECT_NE(ancien, QStringLiteral("Anciens"));
    EXPECT_TRUE(toujours);
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColGroupeProfil"), Rang(liste, RAlpha), marge, toujours).isEmpty());
    EXPECT_FALSE(toujours);
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColGroupeVisible"), 1, marge, toujours).isEmpty());
}

} // namespace
} // namespace orv
