#include "screens/listes/salles/AffichageListeSalle.h"

#include "business/familles/SelectionFamille.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>

namespace orv::test {

namespace {

using CS = TypeColonneSalle;

// Rooms of a family "Bâtiment" with the sub-families "Etage 1" and "Etage 2":
//   A101 (Etage 1), B202 (Etage 1 and Etage 2), C303 (none);
//   the group Labo (Etage 1) of Labo 1 (Etage 2) and Labo 2 (none);
//   the group Amphis (none) of Amphi Nord and Amphi Sud.
// Every room is listed through its own extracted relation, the group members through their
// group's.
class TSallesEssai
{
public:
    TSallesEssai()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                         {QStringLiteral("SupConstUtilisateurOuProfilPasUtilisateurReseau"),
                                          QStringLiteral("%s parti")}}));
        Batiment = Famille(QStringLiteral("Bâtiment"));
        Etage1 = SousFamille(QStringLiteral("Etage 1"));
        Etage2 = SousFamille(QStringLiteral("Etage 2"));
        A101 = Salle(QStringLiteral("A101"));
        B202 = Salle(QStringLiteral("B202"));
        C303 = Salle(QStringLiteral("C303"));
        Labo = Salle(QStringLiteral("Labo"), 2);
        Labo1 = Salle(QStringLiteral("Labo 1"));
        Labo2 = Salle(QStringLiteral("Labo 2"));
        Amphis = Salle(QStringLiteral("Amphis"), 2);
        AmphiNord = Salle(QStringLiteral("Amphi Nord"));
        AmphiSud = Salle(QStringLiteral("Amphi Sud"));
        for (uint32_t m : {Labo1, Labo2})
            B.Relier(Labo, m);
        for (uint32_t m : {AmphiNord, AmphiSud})
            B.Relier(Amphis, m);
        Classer(A101, Etage1);
        Classer(B202, Etage1);
        Classer(B202, Etage2);
        Classer(Labo, Etage1);
        Classer(Labo1, Etage2);
        Contexte.Base = B.Base;
        Contexte.Rubriques = &Deployees;
        for (uint32_t s : {uint32_t(0), Etage1, Etage2})
            Deployees.DefinirDeployee(s, true);
    }

    uint32_t Salle(const QString& ANom, uint32_t ANombre = 1)
    {
        const uint32_t s = B.Salle(ANom, ANombre);
        B.Relier(s, s);
        return s;
    }
    uint32_t Famille(const QString& ANom) { return test::CreerFamilleEssai(*B.Base, TypeGenreFamilles::GF_Salles, ANom); }
    uint32_t SousFamille(const QString& ANom) { return test::CreerSousFamilleEssai(*B.Base, Batiment, ANom); }
    uint32_t Classer(uint32_t ASalle, uint32_t ASousFamille)
    {
        return test::ClasserEssai(*B.Base, TypeGenreFamilles::GF_Salles, ASalle, ASousFamille, Batiment);
    }
    void Declasser(uint32_t ASalle, uint32_t ASousFamille)
    {
        for (uint32_t r : B.Base->XiRelationFamille()->NumerosArticlesDeFamilleEtDElementNumeroEtGenre(
                 Batiment, ASalle, TypeGenreFamilles::GF_Salles))
            if (B.Base->XiRelationFamille()->Get(r).NumeroSousFamille == ASousFamille)
                B.Base->XiRelationFamille()->DetruireCS(r);
    }
    uint32_t Relation(uint32_t A, uint32_t B2) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(A, B2);
    }
    uint32_t Relation(uint32_t ASalle) const { return Relation(ASalle, ASalle); }
    void ModifierSalle(uint32_t ASalle, const std::function<void(TypeRessource&)>& AChangement)
    {
        TypeRessource r = B.Base->XiRessource()->Get(ASalle);
        AChangement(r);
        B.Base->XiRessource()->ModifierCS(ASalle, r);
    }
    void Extraire(uint32_t ARelation, bool AExtrait)
    {
        TypeRelationRessources r = B.Base->XiRelationRessources()->Get(ARelation);
        r.EstExtrait = AExtrait;
        B.Base->XiRelationRessources()->ModifierCS(ARelation, r);
    }
    // The room leaves the base with its relations and its sub-families.
    void SupprimerSalle(uint32_t ASalle)
    {
        Declasser(ASalle, Etage1);
        Declasser(ASalle, Etage2);
        TXiRelationRessources* relations = B.Base->XiRelationRessources();
        for (uint32_t r : relations->NumerosArticles())
            if (const TypeRelationRessources l = relations->Get(r); l.NumeroRessource1 == ASalle || l.NumeroRessource2 == ASalle)
                relations->DetruireCS(r);
        B.Base->XiRessource()->DetruireCS(ASalle);
    }
    uint32_t IdentBatiment() const { return B.Base->XiFamille()->Get(Batiment).Ident; }

    TSallesEssai(const TSallesEssai&) = delete;
    TSallesEssai& operator=(const TSallesEssai&) = delete;

    // The shown rows: a header as "[title]", a room as its name.
    static QStringList Lignes(TAffichageListeSalle& AListe)
    {
        return test::TextesDesLignesParFamilles<TypeAffichageListeSalle>(
            AListe, AListe.NombreArticlesAffiches(), false,
            [](const TypeAffichageListeSalle& L) { return L.Salle.Nom; });
    }
    Possede<TAffichageListeSalle> Liste(bool ACumul, CS AColTri = CS::ColSalleNom,
                                        TEnsembleColonnesLignes AColonnes = {CS::ColSalleNom})
    {
        auto l = FairePossede<TAffichageListeSalle>(AColTri, AColonnes, Contexte);
        l->Initialiser(ACumul ? IdentBatiment() : 0, 1, ACumul, false);
        return l;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide B;
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
    uint32_t Batiment = 0, Etage1 = 0, Etage2 = 0;
    uint32_t A101 = 0, B202 = 0, C303 = 0, Labo = 0, Labo1 = 0, Labo2 = 0, Amphis = 0, AmphiNord = 0, AmphiSud = 0;
};

const QStringList ListePlate = {"A101", "Amphis", "Amphi Nord", "Amphi Sud", "B202", "C303", "Labo", "Labo 1", "Labo 2"};
const QStringList ListeParRubriques = {"[Etage 1]",    "A101",       "B202",      "Labo", "[Etage 2]", "B202",
                                       "Labo",         "Labo 1",     "[Sans rubrique]",   "Amphis",    "Amphi Nord",
                                       "Amphi Sud",    "C303",       "Labo",      "Labo 2"};

class TListeSallesEssai : public ::testing::Test, public TSallesEssai
{
};

// ---- Rows ----

TEST_F(TListeSallesEssai, LesGroupesPrecedentLeursSallesAPlatEtSousChaqueRubrique)
{
    auto plate = Liste(false);
    EXPECT_EQ(Lignes(*plate), ListePlate);
    EXPECT_EQ(plate->NombreExtraitEtNonExtrait(), 9u);
    // A room group shows under its own sub-families and those of its rooms; rooms without
    // sub-family go under the header that sorts last.
    auto rubriques = Liste(true);
    EXPECT_EQ(Lignes(*rubriques), ListeParRubriques);
    TypeAffichageListeSalle l;
    ASSERT_TRUE(rubriques->GetElementDeRang(8, false, l));
    EXPECT_TRUE(l.EstMembreDeGroupe());
    EXPECT_EQ(l.NumeroRelationRessources, Relation(Labo, Labo1));
    EXPECT_EQ(l.FNumeroGroupeDeSalle, Labo);
}

TEST_F(TListeSallesEssai, PloyerUneRubriqueNeCacheQueSesLignes)
{
    auto liste = Liste(true);
    liste->PloyerOuDeployerLaRubriqueNumero(Etage1, false);
    EXPECT_EQ(Lignes(*liste), QStringList({"[Etage 1]", "[Etage 2]", "B202", "Labo", "Labo 1", "[Sans rubrique]", "Amphis",
                                           "Amphi Nord", "Amphi Sud", "C303", "Labo", "Labo 2"}));
    EXPECT_FALSE(Deployees.EstDeployee(Etage1));
    // The room under both headers is selected by its first row shown.
    liste->SetSelectionSelonSalles({B202});
    EXPECT_EQ(liste->GetSelection(), std::vector<uint32_t>({3}));
    liste->PloyerOuDeployerLaRubriqueNumero(Etage1, true);
    EXPECT_EQ(Lignes(*liste), ListeParRubriques);
    EXPECT_TRUE(Deployees.EstDeployee(Etage1));
}

TEST_F(TListeSallesEssai, PloyerUnGroupeCacheSesSallesPartout)
{
    auto liste = Liste(true);
    liste->PloyerOuDeployerArticleNumero(Labo);
    EXPECT_EQ(Lignes(*liste), QStringList({"[Etage 1]", "A101", "B202", "Labo", "[Etage 2]", "B202", "Labo",
                                           "[Sans rubrique]", "Amphis", "Amphi Nord", "Amphi Sud", "C303", "Labo"}));
    liste->PloyerOuDeployerToutPourImpression(true);
    EXPECT_EQ(Lignes(*liste), ListeParRubriques);
    auto plate = Liste(false);
    plate->PloyerOuDeployerToutPourImpression(false);
    EXPECT_EQ(Lignes(*plate), QStringList({"A101", "Amphis", "B202", "C303", "Labo"}));
}

TEST_F(TListeSallesEssai, LeTriSuitLaColonneLesSallesDUnGroupeRestentDerriereLui)
{
    // Capacities: the members sort among themselves, after their group whatever their value.
    ModifierSalle(A101, [](TypeRessource& r) { r.EffectifSaisi = 30; });
    ModifierSalle(Labo, [](TypeRessource& r) { r.EffectifSaisi = 10; });
    ModifierSalle(Labo1, [](TypeRessource& r) { r.EffectifSaisi = 50; });
    ModifierSalle(Labo2, [](TypeRessource& r) { r.EffectifSaisi = 5; });
    auto liste = Liste(false, CS::ColSalleEff);
    EXPECT_EQ(Lignes(*liste),
              QStringList({"Amphis", "Amphi Nord", "Amphi Sud", "B202", "C303", "Labo", "Labo 2", "Labo 1", "A101"}));
    // By the family text: rooms without one last, equal texts by name.
    Contexte.NumeroFamilleRubriques = Batiment;
    auto famille = Liste(false, CS::ColSalleFamille);
    EXPECT_EQ(Lignes(*famille),
              QStringList({"A101", "Labo", "Labo 1", "Labo 2", "B202", "Amphis", "Amphi Nord", "Amphi Sud", "C303"}));
}

TEST_F(TListeSallesEssai, AValeursEgalesLeNomPuisLeCodeDecident)
{
    const uint32_t s2 = Salle(QStringLiteral("Salle"));
    const uint32_t s1 = Salle(QStringLiteral("Salle"));
    ModifierSalle(s2, [](TypeRessource& r) { r.Code = QStringLiteral("S2"); });
    ModifierSalle(s1, [](TypeRessource& r) { r.Code = QStringLiteral("S1"); });
    auto liste = Liste(false, CS::ColSallePubliable);
    TypeAffichageListeSalle l;
    const uint32_t rangSalle = uint32_t(Lignes(*liste).indexOf(QStringLiteral("Salle"))) + 1;
    ASSERT_TRUE(liste->GetElementDeRang(rangSalle, false, l));
    EXPECT_EQ(l.Salle.Code, QStringLiteral("S1"));
    ASSERT_TRUE(liste->GetElementDeRang(rangSalle + 1, false, l));
    EXPECT_EQ(l.Salle.Code, QStringLiteral("S2"));
}

TEST_F(TListeSallesEssai, ChangerLaColonneDeTriFaitRecalculerLesTextes)
{
    Contexte.NumeroFamilleRubriques = Batiment;
    auto liste = Liste(false, CS::ColSalleNom, {CS::ColSalleNom, CS::ColSalleFamille});
    TypeAffichageListeSalle l;
    ASSERT_TRUE(liste->GetElementDeRang(1, true, l));
    EXPECT_TRUE(l.EstCalcule);
    EXPECT_EQ(l.Rubriques, QStringLiteral("Etage 1"));
    // Texts are computed when a row is drawn, not when it is made.
    ASSERT_TRUE(liste->GetElementDeRang(5, false, l));
    EXPECT_FALSE(l.EstCalcule);
    EXPECT_TRUE(l.Effectif.isEmpty());
    liste->SetColTri(CS::ColSalleCode);
    ASSERT_TRUE(liste->GetElementDeRang(1, false, l));
    EXPECT_FALSE(l.EstCalcule);
    // A rank past the rows leaves the caller's record alone.
    l.Salle.Nom = QStringLiteral("inchangé");
    EXPECT_FALSE(liste->GetElementDeRang(99, true, l));
    EXPECT_EQ(l.Salle.Nom, QStringLiteral("inchangé"));
}

TEST_F(TListeSallesEssai, UneSalleSansNomNAPasDeLigne)
{
    Salle(QString());
    auto liste = Liste(false);
    EXPECT_EQ(Lignes(*liste), ListePlate);
}

// ---- Hints, type-ahead, edit mode ----

TEST_F(TListeSallesEssai, LesBullesDonnentLeTexteEtLaMarge)
{
    auto liste = Liste(true);
    int32_t marge = -1;
    bool toujours = true;
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColSalleNom"), 2, marge, toujours), QStringLiteral("A101"));
    EXPECT_EQ(marge, 15);
    EXPECT_FALSE(toujours);
    // A member room's name is indented further; a header and a rank past the rows give nothing.
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColSalleNom"), 8, marge, toujours), QStringLiteral("Labo 1"));
    EXPECT_EQ(marge, 25);
    EXPECT_TRUE(liste->GetHint(QStringLiteral("ColSalleNom"), 1, marge, toujours).isEmpty());
    EXPECT_EQ(marge, 0);
    EXPECT_TRUE(liste->GetHint(QStringLiteral("ColSalleNom"), 99, marge, toujours).isEmpty());
    EXPECT_TRUE(liste->GetHint(QStringLiteral("ColSalleVisible"), 2, marge, toujours).isEmpty());
}

TEST_F(TListeSallesEssai, LaRechercheAuClavierResteDansLeContexte)
{
    struct Cas
    {
        const char* Nom;
        CS ColTri;
        const char* Texte;
        std::vector<uint32_t> Selection;
        int32_t Attendu;
    };
    // Flat list by name: A101, Amphis, Amphi Nord, Amphi Sud, B202, C303, Labo, Labo 1, Labo 2.
    const Cas cas[] = {
        {"colonne sans recherche", CS::ColSalleOccAnnuelle, "1", {}, -1},
        {"premier nom pas en dessous", CS::ColSalleNom, "b", {}, 5},
        {"au-delà de la dernière ligne: la dernière hors groupe", CS::ColSalleNom, "zzz", {}, 7},
        {"dans un groupe: ses salles seulement", CS::ColSalleNom, "amphi s", {3}, 4},
        {"au-delà du groupe: sa dernière salle", CS::ColSalleNom, "zzz", {3}, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto liste = Liste(false, c.ColTri);
        // The row table's own selection: no list is on show in this test.
        liste->SetSelection(c.Selection);
        EXPECT_EQ(liste->GetRangPourParseur(QString::fromUtf8(c.Texte)), c.Attendu);
    }
}

TEST_F(TListeSallesEssai, LaRechercheSousUneRubriqueResteSousElle)
{
    auto liste = Liste(true);
    // [Etage 1] A101 B202 Labo [Etage 2] B202 Labo Labo 1 [Sans rubrique] ...: from B202 under
    // "Etage 2", a text past its rows stops at the last room of that sub-family outside groups.
    // The row table's own selection: no list is on show in this test.
    liste->SetSelection({6});
    EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("c")), 7);
    EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("b")), 6);
    // Without selection the context is the rooms without sub-family.
    liste->SetSelection({});
    EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("c")), 13);
}

TEST_F(TListeSallesEssai, UnNouveauNomDeSousFamilleReclasseSesLignes)
{
    auto liste = Liste(true);
    TypeSousFamille s = B.Base->XiSousFamille()->Get(Etage1);
    s.Nom = QStringLiteral("Rez");
    B.Base->XiSousFamille()->ModifierCS(Etage1, s);
    liste->MettreAJourLignes({Relation(A101)});
    EXPECT_EQ(Lignes(*liste), QStringList({"[Etage 2]", "B202", "Labo", "Labo 1", "[Rez]", "A101", "B202", "Labo",
                                           "[Sans rubrique]", "Amphis", "Amphi Nord", "Amphi Sud", "C303", "Labo",
                                           "Labo 2"}));
}

TEST_F(TListeSallesEssai, ToutDeployerEtLesSallesDonneesParLAppelant)
{
    Deployees.DefinirDeployee(Etage1, false);
    Deployees.DefinirDeployee(Etage2, false);
    auto liste = Liste(true);
    EXPECT_EQ(Lignes(*liste).mid(0, 3), QStringList({"[Etage 1]", "[Etage 2]", "[Sans rubrique]"}));
    // For a printout: every header open, the user's settings untouched.
    liste->DeployerToutesLesRubriques(false);
    EXPECT_EQ(Lignes(*liste), ListeParRubriques);
    EXPECT_FALSE(Deployees.EstDeployee(Etage1));
    liste->Initialiser(IdentBatiment(), 1, true, false);
    liste->DeployerToutesLesRubriques(true);
    EXPECT_TRUE(Deployees.EstDeployee(Etage1));
    EXPECT_TRUE(Deployees.EstDeployee(Etage2));
    // The rooms a caller gives, and those only.
    liste->Initialiser({C303, A101, Labo, Labo1}, 0, 1, false);
    EXPECT_EQ(Lignes(*liste), QStringList({"A101", "C303", "Labo", "Labo 1"}));
    EXPECT_EQ(liste->NombreExtraitEtNonExtrait(), 4u);
}

TEST_F(TListeSallesEssai, LeModeEditionGardeLesRangs)
{
    auto liste = Liste(false);
    liste->SetModeEdition(true);
    ModifierSalle(A101, [](TypeRessource& r) { r.Nom = QStringLiteral("Z101"); });
    liste->MettreAJourLignes({Relation(A101)});
    TypeAffichageListeSalle l;
    ASSERT_TRUE(liste->GetElementDeRang(1, false, l));
    EXPECT_EQ(l.Salle.Nom, QStringLiteral("Z101"));
    EXPECT_EQ(liste->NumeroDuRang(1), A101);
    // Leaving it sorts again.
    liste->SetModeEdition(false);
    EXPECT_EQ(Lignes(*liste).last(), QStringLiteral("Z101"));
    // A rebuild during edit mode freezes the new rows.
    liste->SetModeEdition(true);
    liste->Initialiser(0, 1, false, false);
    EXPECT_TRUE(liste->EnEdition());
    EXPECT_EQ(liste->NombreArticlesAffiches(), 9u);
    liste->SetModeEdition(false);
}

// ---- Line updates ----

// One change of the base, the relations it touched, and the rows the list shows after the
// update; each case starts from the fixture's base, the list built before the change.
struct CasMiseAJour
{
    const char* Nom;
    bool ParRubriques;
    std::function<std::vector<uint32_t>(TSallesEssai&)> Changer;
    QStringList Attendu;
};

TEST(MiseAJourListeSallesCas, SeulesLesLignesDesRelationsToucheesChangent)
{
    const CasMiseAJour cas[] = {
        {"une salle qui n'est plus extraite perd ses lignes", false,
         [](TSallesEssai& F) {
             F.Extraire(F.Relation(F.C303), false);
             return std::vector<uint32_t>{F.Relation(F.C303)};
         },
         {"A101", "Amphis", "Amphi Nord", "Amphi Sud", "B202", "Labo", "Labo 1", "Labo 2"}},
        {"une nouvelle salle extraite a sa ligne", false,
         [](TSallesEssai& F) { return std::vector<uint32_t>{F.Relation(F.Salle(QStringLiteral("B200")))}; },
         {"A101", "Amphis", "Amphi Nord", "Amphi Sud", "B200", "B202", "C303", "Labo", "Labo 1", "Labo 2"}},
        {"par rubriques, une ligne sous chacune de ses sous-familles, en-têtes créés", true,
         [](TSallesEssai& F) {
             const uint32_t d = F.Salle(QStringLiteral("D404"));
             F.Classer(d, F.Etage2);
             F.Classer(d, F.SousFamille(QStringLiteral("Etage 4")));
             return std::vector<uint32_t>{F.Relation(d)};
         },
         // The new header is folded: the user never unfolded it.
         {"[Etage 1]", "A101", "B202", "Labo", "[Etage 2]", "B202", "D404", "Labo", "Labo 1", "[Etage 4]",
          "[Sans rubrique]", "Amphis", "Amphi Nord", "Amphi Sud", "C303", "Labo", "Labo 2"}},
        {"un renommage replace la salle", false,
         [](TSallesEssai& F) {
             F.ModifierSalle(F.A101, [](TypeRessource& r) { r.Nom = QStringLiteral("Z101"); });
             return std::vector<uint32_t>{F.Relation(F.A101)};
         },
         {"Amphis", "Amphi Nord", "Amphi Sud", "B202", "C303", "Labo", "Labo 1", "Labo 2", "Z101"}},
        {"une relation disparue sans ligne ne fait rien", false,
         [](TSallesEssai&) { return std::vector<uint32_t>{987654}; }, ListePlate},
        {"les salles d'un groupe vidé restent listées seules", false,
         [](TSallesEssai& F) {
             for (uint32_t r : {F.Relation(F.Amphis, F.AmphiNord), F.Relation(F.Amphis, F.AmphiSud)})
                 F.B.Base->XiRelationRessources()->DetruireCS(r);
             return std::vector<uint32_t>{F.Relation(F.Amphis)};
         },
         {"A101", "Amphi Nord", "Amphi Sud", "Amphis", "B202", "C303", "Labo", "Labo 1", "Labo 2"}},
        {"une salle supprimée emporte la ligne de son groupe sous sa seule sous-famille", true,
         [](TSallesEssai& F) {
             const uint32_t relation = F.Relation(F.Labo, F.Labo1);
             F.SupprimerSalle(F.Labo1);
             return std::vector<uint32_t>{relation};
         },
         {"[Etage 1]", "A101", "B202", "Labo", "[Etage 2]", "B202", "[Sans rubrique]", "Amphis", "Amphi Nord",
          "Amphi Sud", "C303", "Labo", "Labo 2"}},
    };
    for (const CasMiseAJour& c : cas) {
        SCOPED_TRACE(c.Nom);
        TSallesEssai f;
        auto liste = f.Liste(c.ParRubriques);
        const std::vector<uint32_t> relations = c.Changer(f);
        liste->MettreAJourLignes(relations);
        EXPECT_EQ(TSallesEssai::Lignes(*liste), c.Attendu);
        // The update gives what a rebuild gives.
        auto reconstruite = f.Liste(c.ParRubriques);
        EXPECT_EQ(TSallesEssai::Lignes(*reconstruite), c.Attendu);
    }
}

// Sequences of changes, each followed by the update of the relations that list the room it
// touched: after every step the rows equal those of a rebuild, flat and by families.
TEST(MiseAJourListeSallesCas, UneSuiteDeChangementsDonneCeQueDonneUneReconstruction)
{
    for (const uint32_t graineDepart : {12345u, 777u, 4242u, 99u}) {
        SCOPED_TRACE(graineDepart);
        TSallesEssai f;
        // Some headers folded: a header made by an update reads the user's set as a build does.
        if (graineDepart % 2 == 1) {
            f.Deployees.DefinirDeployee(f.Etage2, false);
            f.Deployees.DefinirDeployee(0, false);
        }
        auto plate = f.Liste(false);
        auto rubriques = f.Liste(true);
        std::vector<uint32_t> salles = {f.A101, f.B202, f.C303, f.Labo1, f.Labo2, f.AmphiNord, f.AmphiSud, f.Labo, f.Amphis};
        const QStringList noms = {"Alpha", "Zeta", "Mu", "Beta", "Omega", "Delta"};
        uint32_t graine = graineDepart;
        auto hasard = [&graine](uint32_t ABorne) {
            graine = graine * 1103515245u + 12345u;
            return (graine >> 16) % ABorne;
        };
        auto texte = [](const QStringList& ALignes) { return ALignes.join(QLatin1Char('|')).toStdString(); };
        for (int etape = 0; etape < 150; ++etape) {
            const uint32_t salle = salles[hasard(uint32_t(salles.size()))];
            const uint32_t changement = hasard(5);
            // The relations that list the room before the change (one may go) and after it.
            TXiRelationRessources* table = f.B.Base->XiRelationRessources();
            std::vector<uint32_t> relations;
            auto relationsDe = [&](uint32_t ASalle) {
                for (uint32_t r : table->NumerosArticles())
                    if (table->Get(r).NumeroRessource2 == ASalle)
                        relations.push_back(r);
            };
            relationsDe(salle);
            SCOPED_TRACE(QStringLiteral("étape %1, changement %2, salle %3").arg(etape).arg(changement).arg(salle).toStdString());
            switch (changement) {
            case 0: {
                // A new name.
                const QString nom = noms[int(hasard(uint32_t(noms.size())))] + QString::number(etape);
                f.ModifierSalle(salle, [&](TypeRessource& r) { r.Nom = nom; });
                break;
            }
            case 1:
                // Another sub-family, or none.
                f.Declasser(salle, f.Etage1);
                f.Declasser(salle, f.Etage2);
                if (const uint32_t choix = hasard(3); choix != 0)
                    f.Classer(salle, choix == 1 ? f.Etage1 : f.Etage2);
                break;
            case 2:
                // Extracted, or no longer.
                f.Extraire(f.Relation(salle), !f.B.Base->XiRelationRessources()->Get(f.Relation(salle)).EstExtrait);
                break;
            case 3: {
                const uint32_t nouvelle = f.Salle(QStringLiteral("Nouvelle %1").arg(etape));
                if (hasard(2) == 1)
                    f.Classer(nouvelle, f.Etage2);
                salles.push_back(nouvelle);
                relationsDe(nouvelle);
                break;
            }
            case 4:
                // Into the group Labo, or out of it (a group stays a group): the change touches
                // the group's relation too.
                if (salle == f.Labo || salle == f.Amphis)
                    break;
                relations.push_back(f.Relation(f.Labo));
                if (const uint32_t dansLabo = f.Relation(f.Labo, salle); dansLabo != 0)
                    table->DetruireCS(dansLabo);
                else if (f.B.Base->RequetesSalles()->NumeroGroupeDeSalles(salle) == 0)
                    f.B.Relier(f.Labo, salle);
                break;
            }
            relationsDe(salle);
            std::sort(relations.begin(), relations.end());
            relations.erase(std::unique(relations.begin(), relations.end()), relations.end());
            plate->MettreAJourLignes(relations);
            rubriques->MettreAJourLignes(relations);
            ASSERT_EQ(texte(TSallesEssai::Lignes(*plate)), texte(TSallesEssai::Lignes(*f.Liste(false))));
            ASSERT_EQ(texte(TSallesEssai::Lignes(*rubriques)), texte(TSallesEssai::Lignes(*f.Liste(true))));
        }
    }
}

class MiseAJourListeSalles : public TListeSallesEssai
{
};

TEST_F(MiseAJourListeSalles, UneSousFamilleVideePerdSonEnTeteEtSonDeploiement)
{
    const uint32_t etage3 = SousFamille(QStringLiteral("Etage 3"));
    const uint32_t d = Salle(QStringLiteral("D404"));
    Classer(d, etage3);
    Deployees.DefinirDeployee(etage3, true);
    auto liste = Liste(true);
    ASSERT_TRUE(Lignes(*liste).contains(QStringLiteral("[Etage 3]")));
    Extraire(Relation(d), false);
    liste->MettreAJourLignes({Relation(d)});
    EXPECT_EQ(Lignes(*liste), ListeParRubriques);
    EXPECT_FALSE(Deployees.EstDeployee(etage3));
}

TEST_F(MiseAJourListeSalles, UneSalleSelectionneeQuiChangeDeSousFamilleResteSelectionnee)
{
    Deployees.DefinirDeployee(Etage2, false);
    auto liste = Liste(true);
    liste->SetSelectionSelonSalles({A101});
    ASSERT_EQ(liste->GetSelection(), std::vector<uint32_t>({2}));
    Declasser(A101, Etage1);
    Classer(A101, Etage2);
    liste->MettreAJourLignes({Relation(A101)});
    // Its new header was folded: it unfolds to show the selected room.
    EXPECT_TRUE(Deployees.EstDeployee(Etage2));
    EXPECT_EQ(Lignes(*liste), QStringList({"[Etage 1]", "B202", "Labo", "[Etage 2]", "A101", "B202", "Labo", "Labo 1",
                                           "[Sans rubrique]", "Amphis", "Amphi Nord", "Amphi Sud", "C303", "Labo",
                                           "Labo 2"}));
    EXPECT_EQ(liste->GetSelection(), std::vector<uint32_t>({5}));
    EXPECT_EQ(liste->GetRelationRessourcesSelectionnees(), std::vector<uint32_t>({Relation(A101)}));
}

TEST_F(MiseAJourListeSalles, UnGroupeQuiPerdSaDerniereSallePlie)
{
    auto liste = Liste(false);
    TypeAffichageListeSalle l;
    ASSERT_TRUE(liste->GetElementDeRang(2, false, l));
    ASSERT_TRUE(l.FGroupeDeploye);
    for (uint32_t r : {Relation(Amphis, AmphiNord), Relation(Amphis, AmphiSud)})
        B.Base->XiRelationRessources()->DetruireCS(r);
    liste->MettreAJourLignes({Relation(Amphis)});
    TArticle<TypeAffichageListeSalle>* groupe = liste->TrouverArticleNiveau(NiveauLigneSimple, 0, Amphis);
    ASSERT_NE(groupe, nullptr);
    EXPECT_FALSE(groupe->Contenu.FGroupeDeploye);
}

// ---- Selection ----

TEST_F(TListeSallesEssai, LaSelectionParSallesNePrendNiEnTeteNiLigneCachee)
{
    auto liste = Liste(true);
    liste->PloyerOuDeployerArticleNumero(Labo);
    // Labo 2 is hidden under its folded group; a header has no room.
    liste->SetSelectionSelonSalles({0, Labo2, C303});
    EXPECT_EQ(liste->NombreSallesSelectionnees(), 1u);
    EXPECT_EQ(liste->GetRelationRessourcesSelectionnees(), std::vector<uint32_t>({Relation(C303)}));
    EXPECT_EQ(liste->FSalleSaisie().Nom, QStringLiteral("C303"));
    // Ranks pick rows as they are, a header's too; the room being edited is the one selected.
    // The row table's own selection: no list is on show in this test.
    liste->SetSelection({1, 2});
    EXPECT_EQ(liste->GetSelection(), std::vector<uint32_t>({1, 2}));
    EXPECT_TRUE(liste->FSalleSaisie().Nom.isEmpty());
    EXPECT_EQ(liste->FSalleSaisie().Genre, TypeGenreRessource::Salle);
    // A header alone is no room: the creation row keeps an empty room.
    liste->SetSelection({1});
    EXPECT_TRUE(liste->FSalleSaisie().Nom.isEmpty());
    EXPECT_EQ(liste->FSalleSaisie().Genre, TypeGenreRessource::Salle);
}

TEST_F(TListeSallesEssai, UneLigneCacheeSelectionneeParRelationCompteSansEtreAffichee)
{
    auto liste = Liste(true);
    liste->PloyerOuDeployerLaRubriqueNumero(Etage2, false);
    IPtr<ISelectionFamille> famille = CreerSelectionFamille();
    famille->AjouterUnArticleALaRubrique(Etage2, Labo1);
    liste->SetSelectionSelonRelationFamille(famille.get(), {Relation(C303)}, false);
    EXPECT_EQ(liste->NombreSallesSelectionnees(), 2u);
    EXPECT_EQ(liste->GetRelationRessourcesSelectionnees(),
              (std::vector<uint32_t>{std::min(Relation(C303), Relation(Labo, Labo1)), std::max(Relation(C303), Relation(Labo, Labo1))}));
    // Only the row shown has a rank; the first shown selected row gives the relation.
    const int32_t rangC303 = int32_t(Lignes(*liste).indexOf(QStringLiteral("C303"))) + 1;
    EXPECT_EQ(liste->GetSelection(), std::vector<uint32_t>({uint32_t(rangC303)}));
    EXPECT_EQ(liste->NumeroPremiereRelationRessourceSelectionnee(), Relation(C303));
    // Asked to unfold what it needs, the header of the hidden row opens.
    liste->SetSelectionSelonRelationFamille(famille.get(), {}, true);
    EXPECT_TRUE(Deployees.EstDeployee(Etage2));
    EXPECT_EQ(liste->GetSelection().size(), 1u);
    EXPECT_EQ(liste->NumeroPremiereRelationRessourceSelectionnee(), Relation(Labo, Labo1));
    // The family selection filled from the rows names each room under its sub-family.
    IPtr<ISelectionFamille> lue = CreerSelectionFamille();
    liste->RenseignerSelectionFamille(*lue);
    EXPECT_TRUE(lue->GetArticlesSelectionnesDeRubrique(Etage2).Contient(Labo1));
}

TEST_F(TListeSallesEssai, UneSalleDisparueSeCopieDansLaSalleSaisie)
{
    auto liste = Liste(false);
    // The row table's own selection: no list is on show in this test.
    liste->SetSelection({1});
    ModifierSalle(A101, [](TypeRessource& r) { r.Code = QStringLiteral("NEUF"); });
    liste->SetSelection({1});
    EXPECT_EQ(liste->FSalleSaisie().Code, QStringLiteral("NEUF"));
    // Gone from the base: the row's own copy.
    SupprimerSalle(A101);
    liste->SetSelection({1});
    EXPECT_EQ(liste->FSalleSaisie().Nom, QStringLiteral("A101"));
    EXPECT_EQ(liste->FSalleSaisie().Code, QStringLiteral("A101"));
}

TEST_F(TListeSallesEssai, SansLigneSelectionneeAfficheeLaRelationEstZero)
{
    auto liste = Liste(true);
    EXPECT_EQ(liste->NumeroPremiereRelationRessourceSelectionnee(), 0u);
    liste->SetSelectionSelonSalles({A101});
    liste->PloyerOuDeployerLaRubriqueNumero(Etage1, false);
    // Folding a header drops its hidden rows from the selection.
    EXPECT_EQ(liste->NombreSallesSelectionnees(), 0u);
    EXPECT_EQ(liste->NumeroPremiereRelationRessourceSelectionnee(), 0u);
}

} // namespace

} // namespace orv::test
