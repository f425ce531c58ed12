// The family columns of the services lists in the catalogue (one entry a family, hidden until
// shown, never twice, renamed families ordinary, deletion of family entries only) and the reset
// of the sorts whose column was hidden.

#include "screens/parametres/colonnes/ColonnesFamillesServices.h"

#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "screens/parametres/colonnes/TriEditionDesListes.h"
#include "screens/parametres/colonnes/testing/ListeColonnesFactice.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using A = TypeAttributColonne;
using L = TypeEnumereListe;

class ColonnesFamillesEssai : public ::testing::Test
{
protected:
    ColonnesFamillesEssai()
    {
        // The debug options outlive a test, so they are put back to their defaults before the
        // catalogue is built and again in the destructor; otherwise a value set by one test could
        // leak into the next.
        OptionsDebug() = TypeOptionsDebug();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Familles.ListeServices = &Liste;
        // The list gets one column per sub-family: "Sciences/Cours", "Sciences/TD" and
        // "Langues/Oral". "Vide" adds none because its inner loop does not run.
        for (const auto& f : FamillesBase)
            for (const QString& sf : f.SousFamilles)
                Liste.Ajouter(TColonnesFamillesServices::NomColonne(f.Nom, sf));
    }
    ~ColonnesFamillesEssai() override { OptionsDebug() = TypeOptionsDebug(); }

    // Picks the entries with a family number, in rank order, so index 0 is Sciences and index 1 is
    // Langues. The entries are copies: a later change in the catalogue does not reach them.
    std::vector<TypeInfosColonne> EntreesFamilles(L AListe = L::ListeAffichageServiceProf)
    {
        std::vector<TypeInfosColonne> r;
        for (uint32_t n : Catalogue.NumerosParRang(AListe)) {
            const TypeInfosColonne e = Catalogue.Table().Get(n);
            if (e.NumeroFamille != 0)
                r.push_back(e);
        }
        return r;
    }
    // Ordinary columns are those left once the family entries are taken away, so this number must
    // not move when families are added or deleted.
    uint32_t NombreOrdinaires(L AListe) { return uint32_t(Catalogue.NumerosParRang(AListe).size() - EntreesFamilles(AListe).size()); }

    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
    test::TListeColonnesFactice Liste;
    std::vector<TFamilleColonnesServices> FamillesBase{{7, QStringLiteral("Sciences"), {QStringLiteral("Cours"), QStringLiteral("TD")}},
                                                       {8, QStringLiteral("Vide"), {}},
                                                       {9, QStringLiteral("Langues"), {QStringLiteral("Oral")}}};
    // The lambda returns the current content of FamillesBase at each call, which lets a test
    // rename a family after its entry was made.
    TColonnesFamillesServices Familles{Catalogue, L::ListeAffichageServiceProf, [this] { return FamillesBase; }};
};

TEST_F(ColonnesFamillesEssai, UneEntreeCacheeParFamilleAvecSousFamille)
{
    // Three families go in and two entries are expected, because "Vide" has no sub-family to name
    // an entry after.
    EXPECT_TRUE(Familles.AjouterColonnesFamilles(20));
    const std::vector<TypeInfosColonne> entrees = EntreesFamilles();
    ASSERT_EQ(entrees.size(), 2u) << "la famille sans sous-famille n'a pas d'entrée";
    const TypeInfosColonne& sciences = entrees[0];
    EXPECT_EQ(sciences.NomColonne, QStringLiteral("Sciences/Cours"));
    EXPECT_EQ(sciences.NumeroFamille, 7u);
    // The short label is expected to be the first five letters of the family name, while the long
    // label keeps the whole name.
    EXPECT_EQ(sciences.LibelleCourt, QStringLiteral("Scien"));
    EXPECT_EQ(sciences.LibelleLong, QStringLiteral("Sciences"));
    EXPECT_TRUE(sciences.Attributs.Contient(A::ColAutorise));
    EXPECT_TRUE(sciences.Attributs.Contient(A::ColSupprimable));
    EXPECT_FALSE(sciences.Attributs.Contient(A::ColVisible));
    EXPECT_EQ(sciences.Taille, TColonnesFamillesServices::TaillesColonneFamille());
    // The number of columns comes from the families in use, not from the entry: Sciences has Cours
    // and TD, hence 2, and Langues has Oral alone, hence 1.
    EXPECT_EQ(Familles.NombreColonnesFamille(sciences), 2u);
    EXPECT_EQ(Familles.NombreColonnesFamille(entrees[1]), 1u);
}

TEST_F(ColonnesFamillesEssai, SansSousFamilleNiColonneNiRang)
{
    TColonnesFamillesServices vides(Catalogue, L::ListeAffichageServiceProf,
                                    [] { return std::vector<TFamilleColonnesServices>{{3, QStringLiteral("Vide"), {}}}; });
    const uint32_t avant = uint32_t(Catalogue.NumerosParRang(L::ListeAffichageServiceProf).size());
    EXPECT_FALSE(vides.AjouterColonnesFamilles(20)) << "le rang courant ne bouge pas";
    EXPECT_EQ(Catalogue.NumerosParRang(L::ListeAffichageServiceProf).size(), avant);
    // The empty braces make an empty std::function. Calling one throws, so the class has to treat
    // it as "no family" before asking for the list.
    TColonnesFamillesServices aucune(Catalogue, L::ListeAffichageServiceProf, {});
    EXPECT_FALSE(aucune.AjouterColonnesFamilles(20)) << "SansFamille: aucune famille";
}

TEST_F(ColonnesFamillesEssai, ReconstruirePasDeDoublonEtGardeAffichee)
{
    ASSERT_TRUE(Familles.AjouterColonnesFamilles(20));
    // The search makes the found entry the current one, which Courant then edits and
    // EnregistrerCourant writes back; the three calls must stay in this order.
    ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(L::ListeAffichageServiceProf, QStringLiteral("Sciences/Cours")));
    Catalogue.Courant().Attributs.Inclure(A::ColVisible);
    ASSERT_TRUE(Catalogue.EnregistrerCourant());
    // The second call meets entries of the same kind and name and must leave them alone. Adding
    // again would give four entries, and replacing them would lose the visibility the user chose.
    ASSERT_TRUE(Familles.AjouterColonnesFamilles(20));
    const std::vector<TypeInfosColonne> entrees = EntreesFamilles();
    ASSERT_EQ(entrees.size(), 2u);
    EXPECT_TRUE(entrees[0].Attributs.Contient(A::ColVisible));
}

TEST_F(ColonnesFamillesEssai, FamilleRenommeeCompteCommeOrdinaire)
{
    ASSERT_TRUE(Familles.AjouterColonnesFamilles(20));
    // The copy is taken before the renaming and still carries "Sciences/Cours". Its family part
    // matches no family once the base says "Physique", so it counts 0 columns.
    const TypeInfosColonne sciences = EntreesFamilles()[0];
    FamillesBase[0].Nom = QStringLiteral("Physique");
    EXPECT_EQ(Familles.NombreColonnesFamille(sciences), 0u);
    // The position must come back untouched, since the caller is the one who moves an ordinary
    // column and advances the position for it.
    int32_t position = 3;
    Familles.DeplacerColonnesFamille(sciences, position);
    EXPECT_EQ(position, 3) << "une colonne ordinaire n'est pas déplacée comme une famille";
}

TEST_F(ColonnesFamillesEssai, AfficherEtDeplacerLesSousFamilles)
{
    ASSERT_TRUE(Familles.AjouterColonnesFamilles(20));
    const TypeInfosColonne sciences = EntreesFamilles()[0];
    // Hiding the single catalogue entry has to hide both Sciences columns in the list and leave
    // the Langues column shown.
    Familles.AfficherColonnesFamille(sciences, false);
    EXPECT_FALSE(Liste.ColonneAfficheeParNom(QStringLiteral("Sciences/Cours")));
    EXPECT_FALSE(Liste.ColonneAfficheeParNom(QStringLiteral("Sciences/TD")));
    EXPECT_TRUE(Liste.ColonneAfficheeParNom(QStringLiteral("Langues/Oral")));
    int32_t position = 0;
    // The order is set by hand with Sciences last. Moving to position 0 puts Cours at 0 and TD at
    // 1, pushes Oral to 2 and leaves the position at 2, the next free place.
    Liste.Ordre = {QStringLiteral("Langues/Oral"), QStringLiteral("Sciences/Cours"), QStringLiteral("Sciences/TD")};
    Familles.DeplacerColonnesFamille(sciences, position);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(Liste.Ordre, (std::vector<QString>{QStringLiteral("Sciences/Cours"), QStringLiteral("Sciences/TD"),
                                                 QStringLiteral("Langues/Oral")}));
}

TEST_F(ColonnesFamillesEssai, SupprimerGardeLesColonnesOrdinaires)
{
    const uint32_t ordinaires = NombreOrdinaires(L::ListeAffichageServiceProf);
    // The count for the other services list is taken as well, to show that the deletion stays
    // within the kind it is given.
    const uint32_t classes = uint32_t(Catalogue.NumerosParRang(L::ListeAffichageServiceClasse).size());
    ASSERT_TRUE(Familles.AjouterColonnesFamilles(20));
    TColonnesFamillesServices::SupprimerColonnesFamilles(Catalogue, L::ListeAffichageServiceProf);
    EXPECT_TRUE(EntreesFamilles().empty());
    EXPECT_EQ(NombreOrdinaires(L::ListeAffichageServiceProf), ordinaires);
    EXPECT_EQ(Catalogue.NumerosParRang(L::ListeAffichageServiceClasse).size(), classes);
}

// ---- sorts ----

class TriEditionDesListesEssai : public ::testing::Test
{
protected:
    TriEditionDesListesEssai()
    {
        OptionsDebug() = TypeOptionsDebug();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    }
    ~TriEditionDesListesEssai() override { OptionsDebug() = TypeOptionsDebug(); }

    void Masquer(L AListe, const QString& ANom)
    {
        // The sorts are checked against the catalogue's visible attribute, so changing that
        // attribute is enough and no list control is needed.
        Catalogue.ModifierAttributsColonne(AListe, ANom, {A::ColVisible}, false);
    }
    void Afficher(L AListe, const QString& ANom) { Catalogue.ModifierAttributsColonne(AListe, ANom, {A::ColVisible}, true); }

    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
    TParametresUtilisateurAffichageTri Tri;
};

TEST_F(TriEditionDesListesEssai, TriSurColonneMasqueeRevientAuDefaut)
{
    const TypeJeuColonnes& jeu = *JeuColonnesDeListe(L::ListeAffichageSalle);
    const uint8_t capacite = uint8_t(IndiceColonneJeu(jeu, QStringLiteral("ColSalleEff")));
    ASSERT_NE(capacite, 0);
    Tri.ChampsListeSalle = capacite;
    // The column is shown explicitly, so that the first call tests the unchanged case whatever
    // visibility the catalogue starts with.
    Afficher(L::ListeAffichageSalle, QStringLiteral("ColSalleEff"));
    EXPECT_TRUE(ReinitialiserTrisMasques(Catalogue, L::ListeAffichageSalle, Tri).empty()) << "colonne encore affichée";
    EXPECT_EQ(Tri.ChampsListeSalle, capacite);

    Masquer(L::ListeAffichageSalle, QStringLiteral("ColSalleEff"));
    // The result names each sort that was changed with its new column, so the caller can pass it
    // on to the list.
    const std::vector<TTriReinitialise> r = ReinitialiserTrisMasques(Catalogue, L::ListeAffichageSalle, Tri);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Colonne, QStringLiteral("ColSalleNom"));
    EXPECT_EQ(Tri.ChampsListeSalle, colonnestri::ColSalleNom);
    EXPECT_TRUE(Tri.FSontModifies);
}

TEST_F(TriEditionDesListesEssai, TrisDesCoursProfPuisMatiere)
{
    // The first sort loses its column. The teacher column would be its first fallback, but the
    // second sort already uses it, so the subject column is taken and the two sorts stay
    // different.
    Tri.ChampsListeCours1 = colonnestri::ColCoursClasse;
    Tri.ChampsListeCours2 = colonnestri::ColCoursProf;
    Masquer(L::ListeAffichageCours, QStringLiteral("ColCoursClasse"));
    const std::vector<TTriReinitialise> r = ReinitialiserTrisMasques(Catalogue, L::ListeAffichageCours, Tri);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Curseur, 1);
    EXPECT_EQ(r[0].Colonne, QStringLiteral("ColCoursMatiere")) << "le second tri a déjà l'enseignant";
    EXPECT_EQ(Tri.ChampsListeCours1, colonnestri::ColCoursMatiere);
    EXPECT_EQ(Tri.ChampsListeCours2, colonnestri::ColCoursProf);
}

TEST_F(TriEditionDesListesEssai, LesTrisDesCoursReviennentCommeAvant)
{
    Tri.ChampsListeCours1 = colonnestri::ColCoursClasse;
    Tri.ChampsListeCours2 = colonnestri::ColCoursJourHeure;
    // The copy is taken before any column is hidden, as the dialog does on opening; it is the
    // reference RestaurerTris compares with.
    const TParametresUtilisateurAffichageTri avant = Tri;
    Masquer(L::ListeAffichageCours, QStringLiteral("ColCoursClasse"));
    Masquer(L::ListeAffichageCours, QStringLiteral("ColCoursJourHeure"));
    ASSERT_EQ(ReinitialiserTrisMasques(Catalogue, L::ListeAffichageCours, Tri).size(), 2u);
    ASSERT_FALSE(Tri == avant);

    // No catalogue is passed here: the sorts come back from the copy although both columns are
    // still hidden.
    const std::vector<TTriReinitialise> r = RestaurerTris(L::ListeAffichageCours, Tri, avant);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Curseur, 1);
    EXPECT_EQ(r[0].Colonne, QStringLiteral("ColCoursClasse"));
    EXPECT_EQ(r[1].Curseur, 2);
    EXPECT_EQ(r[1].Colonne, QStringLiteral("ColCoursJourHeure"));
    EXPECT_TRUE(Tri == avant);
    // The modified flag comes back too, so a cancelled change does not leave the settings marked
    // as changed.
    EXPECT_FALSE(Tri.FSontModifies);
    EXPECT_TRUE(RestaurerTris(L::ListeAffichageCours, Tri, avant).empty()) << "rien à rendre";
}

TEST_F(TriEditionDesListesEssai, AutreListeInchangee)
{
    Tri.ChampsListeSalle = uint8_t(IndiceColonneJeu(*JeuColonnesDeListe(L::ListeAffichageSalle), QStringLiteral("ColSalleEff")));
    Masquer(L::ListeAffichageSalle, QStringLiteral("ColSalleEff"));
    // The hidden column belongs to the rooms list while the subjects list is the one checked, so
    // the room sort must keep its hidden column.
    EXPECT_TRUE(ReinitialiserTrisMasques(Catalogue, L::ListeAffichageMatiere, Tri).empty());
    EXPECT_NE(Tri.ChampsListeSalle, colonnestri::ColSalleNom);
}

} // namespace
} // namespace orv
