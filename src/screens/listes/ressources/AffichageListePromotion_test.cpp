/*
 * Checks a list of classes and their parts against a small test base: the order of its rows,
 * folding, sorting, keyboard search, counts, updates and selection. SetUp writes the classes,
 * partitions and sub-families, then Liste builds the list from Contexte, so a test that needs a
 * callback sets it in Contexte before that call. Lignes turns the shown rows into texts to
 * compare. Ranks count from 1 and indexes into those texts from 0, so rank 6 is index 5. Deployees
 * and Attente are reached through pointers in Contexte, which lets a test read what the list did
 * to them.
 */
#include "screens/listes/ressources/AffichageListePromotion.h"

#include "business/familles/SelectionFamille.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Partition.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {

namespace {

using CC = TypeColonneClasse;
using G = TypeGenreRessource;

// Counts the showings of the waiting box.
class TAttenteComptee : public IBoiteAttenteListes
{
public:
    void Afficher(const QString& ALibelle) override
    {
        ++Affichages;
        Libelle = ALibelle;
        Visible = true;
    }
    // Leaves Affichages and Libelle as they are, so both can still be checked once the box is
    // hidden again.
    void Masquer() override { Visible = false; }
    int Affichages = 0;
    bool Visible = false;
    QString Libelle;
};

// Two classes, 6A and 5B, each with a named TD partition G of TD1 and TD2 and two options
// (Grec and Latin); a class family "Niveaux" whose "Cycle 3" holds 6A and whose "Cycle 4"
// holds 5B TD1 only.
class ListePromotions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test compares rows
        // against missing texts. "Sans rubrique" and "Options" come back in the expected rows,
        // "auto" and "manuel" in the expected hints.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                         {QStringLiteral("SupConstOptions1"), QStringLiteral("Options")},
                                         {QStringLiteral("SupConstTraitement_en_cours_...7"), QStringLiteral("Traitement")},
                                         {QStringLiteral("EcrClasseHintGestionAuto"), QStringLiteral("auto")},
                                         {QStringLiteral("EcrClasseHintGestionManu"), QStringLiteral("manuel")}}));
        // 6A is created before 5B although the lists sorted by name expect 5B first, so an order
        // by creation could not pass for an order by name.
        Classe("6A", C6A);
        Classe("5B", C5B);
        Niveaux = Famille(QStringLiteral("Niveaux"));
        Cycle3 = SousFamille(Niveaux, QStringLiteral("Cycle 3"));
        Cycle4 = SousFamille(Niveaux, QStringLiteral("Cycle 4"));
        // 6A is filed as a whole class but 5B through its TD1 alone. That difference is what puts
        // 5B under two rubrics in the grouped lists.
        Classer(C6A.Classe, Cycle3);
        Classer(C5B.TD1, Cycle4);
        Contexte.Base = B.Base;
        // Contexte keeps bare pointers to two members of the fixture, which outlive the lists the
        // tests hold as locals.
        Contexte.Rubriques = &Deployees;
        Contexte.Attente = &Attente;
    }

    struct TClasseEssai
    {
        uint32_t Classe = 0, TD1 = 0, TD2 = 0, Grec = 0, Latin = 0, PartitionG = 0, PartitionOptions = 0;
    };
    void Classe(const char* ANom, TClasseEssai& AClasse)
    {
        const QString nom = QString::fromUtf8(ANom);
        AClasse.Classe = B.Ressource(G::Classe, nom);
        // The relation of the class with itself is what gets it listed: "4C", created without one
        // further down, is counted but has no row.
        B.Relier(AClasse.Classe, AClasse.Classe);
        AClasse.TD1 = Partie(AClasse.Classe, G::TD, nom + QStringLiteral(" TD1"));
        AClasse.TD2 = Partie(AClasse.Classe, G::TD, nom + QStringLiteral(" TD2"));
        // Latin is created before Grec, yet the rows are expected as Grec then Latin, so the
        // options too must be sorted by name.
        AClasse.Latin = Partie(AClasse.Classe, G::Option, nom + QStringLiteral(" Latin"));
        AClasse.Grec = Partie(AClasse.Classe, G::Option, nom + QStringLiteral(" Grec"));
        AClasse.PartitionG = Partition(AClasse.Classe, QStringLiteral("G"), {AClasse.TD1, AClasse.TD2});
        // The options' partition has an empty name; its row is expected under the translated text,
        // "<Options>".
        AClasse.PartitionOptions = Partition(AClasse.Classe, QString(), {AClasse.Latin, AClasse.Grec});
    }
    uint32_t Partie(uint32_t AClasse, G AGenre, const QString& ANom)
    {
        const uint32_t p = B.Ressource(AGenre, ANom);
        B.Relier(AClasse, p);
        return p;
    }
    uint32_t Partition(uint32_t AClasse, const QString& ANom, std::initializer_list<uint32_t> AParties)
    {
        const uint32_t p = B.Partition(AClasse, ANom, AParties);
        // Both flags start true so that a new list shows everything. EstExtrait is the one cleared
        // later to fold a class; the parts of a partition are folded through the list itself.
        ModifierPartition(p, [](TypePartition& AP) {
            AP.EstExtrait = true;
            AP.EstDeployee = true;
        });
        return p;
    }
    // Reads a copy of the record, lets the callback change it and writes it back. A list already
    // built has to be told of the change by a further call.
    void ModifierPartition(uint32_t APartition, const std::function<void(TypePartition&)>& AChangement)
    {
        TypePartition p = B.Base->XiPartition()->Get(APartition);
        AChangement(p);
        B.Base->XiPartition()->ModifierCS(APartition, p);
    }
    void ModifierRessource(uint32_t ARessource, const std::function<void(TypeRessource&)>& AChangement)
    {
        TypeRessource r = B.Base->XiRessource()->Get(ARessource);
        AChangement(r);
        B.Base->XiRessource()->ModifierCS(ARessource, r);
    }
    uint32_t Famille(const QString& ANom) { return test::CreerFamilleEssai(*B.Base, TypeGenreFamilles::GF_Classes, ANom); }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom) { return test::CreerSousFamilleEssai(*B.Base, AFamille, ANom); }
    // Files into the family Niveaux, so that member has to be set before the first call, as SetUp
    // does.
    void Classer(uint32_t AElement, uint32_t ASousFamille)
    {
        (void)test::ClasserEssai(*B.Base, TypeGenreFamilles::GF_Classes, AElement, ASousFamille, Niveaux);
    }
    // The pair is ordered, class first and part second, as Partie links them; a class with itself
    // gives its own row's relation.
    uint32_t Relation(uint32_t A, uint32_t B_) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(A, B_);
    }
    // Initialiser is given the family's ident, which is a field of the record and not the record
    // number held in Niveaux.
    uint32_t IdentNiveaux() const { return B.Base->XiFamille()->Get(Niveaux).Ident; }
    void ToutDeployer()
    {
        // Sub-family 0 stands for the rows filed nowhere, those under "[Sans rubrique]"; left out,
        // that rubric would stay folded.
        for (uint32_t s : {0u, Cycle3, Cycle4})
            Deployees.DefinirDeployee(s, true);
    }

    // The shown rows: "[rubric]", "<partition>" or the resource's name.
    QStringList Lignes(TAffichageListePromotion& AListe)
    {
        // The helper writes the rubric headings itself, so the callback has just two kinds of row
        // to tell apart: partition and resource.
        return test::TextesDesLignesParFamilles<TypeAffichageListePromotion>(
            AListe, AListe.NombreArticlesAffiches(), false, [](const TypeAffichageListePromotion& L) -> QString {
                if (L.FEstLignePartition)
                    return QLatin1Char('<') + L.NomPartition + QLatin1Char('>');
                return L.Nom;
            });
    }
    Possede<TAffichageListePromotion> Liste(bool APartitions, bool ACumul, CC AColTri = CC::ColClasseNom,
                                            TEnsembleColonnesLignes AColonnes = {CC::ColClasseNom})
    {
        auto l = FairePossede<TAffichageListePromotion>(AColTri, AColonnes, Contexte);
        // Without grouping the family ident is 0. The last argument is the date, and 0 means none;
        // the test with a date therefore calls Initialiser itself.
        l->Initialiser(ACumul ? IdentNiveaux() : 0, 1, APartitions, ACumul, false, 0);
        return l;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide B;
    TRubriquesDeployeesEnMemoire Deployees;
    TAttenteComptee Attente;
    TContexteListesRessources Contexte;
    TClasseEssai C6A, C5B;
    uint32_t Niveaux = 0, Cycle3 = 0, Cycle4 = 0;
};

// The rows of 5B in full, 7 with partition rows and 5 without. 5B sorts before 6A, so these texts
// open an ungrouped list.
const QStringList Classe5BAvecPartitions = {"5B", "<G>", "5B TD1", "5B TD2", "<Options>", "5B Grec", "5B Latin"};
const QStringList Classe5BSansPartitions = {"5B", "5B TD1", "5B TD2", "5B Grec", "5B Latin"};

// Both classes have the same shape, so a list holds twice the rows of one class. With partitions
// that makes 14 rows and puts 6A at index 7; without them, 10 rows and index 5.
TEST_F(ListePromotions, SousUneClasseLesLignesSuiventLaHierarchie)
{
    struct Cas
    {
        bool Partitions;
        CC Tri;
        QStringList Attendu;
    };
    const Cas cas[] = {
        {true, CC::ColClasseNom, Classe5BAvecPartitions},
        {false, CC::ColClasseNom, Classe5BSansPartitions},
        // Sorting on the code (the first eight letters of the name) changes nothing under a class.
        {true, CC::ColClasseCode, Classe5BAvecPartitions},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Partitions);
        auto liste = Liste(c.Partitions, false, c.Tri);
        const QStringList lignes = Lignes(*liste);
        ASSERT_EQ(lignes.size(), 2 * c.Attendu.size());
        EXPECT_EQ(lignes.mid(0, int(c.Attendu.size())), c.Attendu);
        EXPECT_EQ(lignes.at(int(c.Attendu.size())), QStringLiteral("6A"));
    }
}

TEST_F(ListePromotions, LesSallesDUneClasseNeSontPasListees)
{
    const uint32_t salle = B.Salle(QStringLiteral("Salle 5B"));
    // The room gets the same two relations as a listed part or class would have, with itself and
    // with 5B, so it is its kind that keeps it out.
    B.Relier(salle, salle);
    B.Relier(C5B.Classe, salle);
    auto liste = Liste(false, false);
    EXPECT_FALSE(Lignes(*liste).contains(QStringLiteral("Salle 5B")));
    // Two classes of 5 rows each: the room has added no row under another text either.
    EXPECT_EQ(Lignes(*liste).size(), 10);
}

TEST_F(ListePromotions, LesTDDeDeuxPartitionsSontGroupesParPartition)
{
    // A second partition "F" whose TD sorts first by name.
    const uint32_t zz = Partie(C5B.Classe, G::TD, QStringLiteral("5B AA"));
    Partition(C5B.Classe, QStringLiteral("H"), {zz});
    auto sans = Liste(false, false);
    // The partition decides before the name: "5B AA" sorts before "5B TD1" but belongs to H, which
    // follows G. The grouping holds even when the partition rows are not shown.
    EXPECT_EQ(Lignes(*sans).mid(0, 4), QStringList({"5B", "5B TD1", "5B TD2", "5B AA"}));
    auto avec = Liste(true, false);
    EXPECT_EQ(Lignes(*avec).mid(0, 6), QStringList({"5B", "<G>", "5B TD1", "5B TD2", "<H>", "5B AA"}));
}

TEST_F(ListePromotions, PloyerUneClasseCacheSesPartitionsEtPartiesUnePartitionSesParties)
{
    auto liste = Liste(true, false);
    // Folding a partition hides its parts and keeps its own row. The same call made again unfolds
    // it, which restores the full list for the next step.
    liste->PloyerOuDeployerPartitionNumero(C5B.PartitionG);
    EXPECT_EQ(Lignes(*liste).mid(0, 5), QStringList({"5B", "<G>", "<Options>", "5B Grec", "5B Latin"}));
    liste->PloyerOuDeployerPartitionNumero(C5B.PartitionG);
    // The stored state of the class: none of its partitions extracted.
    for (uint32_t p : {C5B.PartitionG, C5B.PartitionOptions})
        ModifierPartition(p, [](TypePartition& AP) { AP.EstExtrait = false; });
    liste->PloyerOuDeployerArticleNumero(C5B.Classe);
    EXPECT_EQ(Lignes(*liste).mid(0, 2), QStringList({"5B", "6A"}));
    // For a printing everything unfolds, without touching the stored state.
    liste->PloyerOuDeployerToutPourImpression(true);
    EXPECT_EQ(Lignes(*liste).mid(0, 7), Classe5BAvecPartitions);
    liste->PloyerOuDeployerToutPourImpression(false);
    EXPECT_EQ(Lignes(*liste), QStringList({"5B", "6A"}));
}

// Cycle 3 holds the class 6A, so all its parts follow it there. Cycle 4 holds just 5B TD1, which
// still gets a 5B row above it; the other parts of 5B fall under "[Sans rubrique]" with a second
// 5B row.
TEST_F(ListePromotions, UneClasseEstListeeSousSesRubriquesEtCellesDeSesParties)
{
    ToutDeployer();
    auto liste = Liste(false, true);
    EXPECT_EQ(Lignes(*liste), QStringList({"[Cycle 3]", "6A", "6A TD1", "6A TD2", "6A Grec", "6A Latin", "[Cycle 4]",
                                           "5B", "5B TD1", "[Sans rubrique]", "5B", "5B TD2", "5B Grec", "5B Latin"}));
    // Folding a rubric hides its rows.
    liste->PloyerOuDeployerLaRubriqueNumero(Cycle3, false);
    // The heading stays so that the rubric can be unfolded again, and the new state is written to
    // Deployees, not merely kept in the list.
    EXPECT_EQ(Lignes(*liste).mid(0, 2), QStringList({"[Cycle 3]", "[Cycle 4]"}));
    EXPECT_FALSE(Deployees.EstDeployee(Cycle3));
}

// Only 6A Latin has a lesson. 6A has none of its own but stays as the row above its part, while
// its other parts and the whole of 5B go.
TEST_F(ListePromotions, AvecUneDateUneClasseResteQuandUneDeSesPartiesACours)
{
    // The callback ignores the day it receives, so its answer depends on the resource alone. It
    // must be set before the list is built from Contexte.
    Contexte.SeanceLeJour = [this](uint32_t ARessource, double) { return ARessource == C6A.Latin; };
    // Built by hand because Liste passes 0 as the date.
    TAffichageListePromotion liste(CC::ColClasseNom, {CC::ColClasseNom}, Contexte);
    liste.Initialiser(0, 1, false, false, false, 46300);
    EXPECT_EQ(Lignes(liste), QStringList({"6A", "6A Latin"}));
}

TEST_F(ListePromotions, UnePartieFaiteSousUneRubriqueSeRattacheASaPartition)
{
    ToutDeployer();
    auto liste = Liste(true, true);
    const QStringList lignes = Lignes(*liste);
    ASSERT_GE(lignes.size(), 8);
    EXPECT_EQ(lignes.mid(0, 8), QStringList({"[Cycle 3]", "6A", "<G>", "6A TD1", "6A TD2", "<Options>", "6A Grec", "6A Latin"}));
    // Under "Cycle 4", 5B TD1's partition row was made for it and folds it.
    liste->PloyerOuDeployerPartitionNumero(C5B.PartitionG);
    // 5B TD1 is filed in Cycle 4 and nowhere else, so its absence from the whole list proves that
    // the partition row there hides it.
    EXPECT_FALSE(Lignes(*liste).contains(QStringLiteral("5B TD1")));
}

// ---- Columns ----

TEST_F(ListePromotions, LesEffectifsSaisisEtLesJoursDePresenceOrdonnentLesClasses)
{
    // The sizes go against the names: 20 for 6A and 30 for 5B put 6A first, where a sort by name
    // would put 5B.
    ModifierRessource(C6A.Classe, [](TypeRessource& r) { r.EffectifSaisi = 20; });
    ModifierRessource(C5B.Classe, [](TypeRessource& r) { r.EffectifSaisi = 30; });
    for (CC tri : {CC::ColClasseEffectif, CC::ColClasseEffSaisi}) {
        auto liste = Liste(false, false, tri);
        EXPECT_EQ(Lignes(*liste).at(0), QStringLiteral("6A"));
        // 6A takes ranks 1 to 5 and 5B is at rank 6. Typing 25 goes past 20 and stops at the class
        // with 30.
        EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("25")), 6);
        // 99 is above both sizes; the search then answers with the last class instead of finding
        // nothing.
        EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("99")), 6);
    }
    for (CC tri : {CC::ColClasseNbJoursPresent, CC::ColClassePresents}) {
        // No lesson: every class has 0 days, the names order.
        auto liste = Liste(false, false, tri);
        EXPECT_EQ(Lignes(*liste).at(0), QStringLiteral("5B"));
    }
}

TEST_F(ListePromotions, RechercheAuClavierEtBulles)
{
    // The two classes get opposite values so that the hints read below, "manuel" for 5B and "auto"
    // for 6A, cannot be mixed up.
    ModifierRessource(C5B.Classe, [](TypeRessource& r) { r.LiensSelonEleves = false; });
    ModifierRessource(C6A.Classe, [](TypeRessource& r) { r.LiensSelonEleves = true; });
    auto liste = Liste(false, false, CC::ColClasseNom, {CC::ColClasseNom, CC::ColClasseLiensEleve});
    // With no selection the search runs over the classes: "6" reaches 6A at rank 6, and "Z",
    // beyond both names, also ends on that last class.
    EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("6")), 6);
    EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("Z")), 6);
    // The row table's own selection: no list is on show in this test.
    liste->SetSelection({2});
    // On a part: the parts of its partition.
    EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("5B TD2")), 3);
    liste->SetColTri(CC::ColClasseCursus);
    // This column takes no typed search, which the list reports as -1, a value no rank can have.
    EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("x")), -1);
    liste->SetColTri(CC::ColClasseNbProfs);
    // Clearing the selection leaves the part behind, so the rank expected next is that of a class,
    // 6.
    liste->SetSelection({});
    EXPECT_EQ(liste->GetRangPourParseur(QStringLiteral("1")), 6);
    // The starting values differ from the expected ones, 15 and false, so the checks fail if
    // GetHint leaves either argument unwritten.
    int32_t marge = -1;
    bool toujours = true;
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColClasseNom"), 1, marge, toujours), QStringLiteral("5B"));
    EXPECT_EQ(marge, 15);
    EXPECT_FALSE(toujours);
    liste->GetHint(QStringLiteral("ColClasseNom"), 2, marge, toujours);
    // Rank 2 is a part, drawn further in than its class: the margin goes from 15 to 35.
    EXPECT_EQ(marge, 35);
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColClasseLiensEleve"), 1, marge, toujours), QStringLiteral("manuel"));
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColClasseLiensEleve"), 6, marge, toujours), QStringLiteral("auto"));
    // The links setting is shown for a class; on the row of a part the hint is empty.
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColClasseLiensEleve"), 2, marge, toujours), QString());
}

TEST_F(ListePromotions, LaColonneCursusLitLesTextesDuCursus)
{
    // Answers for 6A alone. An empty text sorts before "Cursus 6e", which leaves 5B first and 6A
    // at rank 6.
    Contexte.CursusDeLaPromotion = [this](uint32_t ARessource) {
        return ARessource == C6A.Classe ? QStringLiteral("Cursus 6e") : QString();
    };
    auto liste = Liste(false, false, CC::ColClasseCursus, {CC::ColClasseNom, CC::ColClasseCursus});
    // A class without cursus text sorts first; the parts stay under their class.
    EXPECT_EQ(Lignes(*liste).at(0), QStringLiteral("5B"));
    int32_t marge = 0;
    bool toujours = false;
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColClasseCursus"), 6, marge, toujours), QStringLiteral("Cursus 6e"));
    EXPECT_EQ(liste->GetHint(QStringLiteral("ColClasseCursus"), 1, marge, toujours), QString());
}

TEST_F(ListePromotions, LesComptesPrennentToutesLesRessourcesDuGenre)
{
    // A class whose relation row with itself is not visualisable is not listed, yet counted.
    B.Ressource(G::Classe, QStringLiteral("4C"));
    const struct
    {
        const char* Cas;
        std::function<bool(uint32_t)> Filtrage;
        uint32_t Classes, TDs, Options;
    } cas[] = {
        {"sans filtre", nullptr, 3, 4, 4},
        // 5B hidden: its parts are not counted either.
        {"5B cachée", [this](uint32_t n) { return n != C5B.Classe; }, 2, 2, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // The first case assigns an empty function, which stands for no filter. A new list is
        // built on each pass so that it starts with the filter of its case.
        Contexte.VisibleSelonFiltrage = c.Filtrage;
        auto liste = Liste(false, false);
        EXPECT_FALSE(Lignes(*liste).contains(QStringLiteral("4C")));
        EXPECT_EQ(liste->NombreClassesExtraitesEtNonExtraites(), c.Classes);
        EXPECT_EQ(liste->NombreTDsExtraitsEtNonExtraits(), c.TDs);
        EXPECT_EQ(liste->NombreOptionsExtraitesEtNonExtraites(), c.Options);
        EXPECT_EQ(liste->NombreExtraitEtNonExtrait(), c.Classes + c.TDs + c.Options);
    }
}

TEST_F(ListePromotions, NomCompletEtVisibiliteSelonLUtilisateur)
{
    Contexte.RessourceVisible = [this](uint32_t n) { return n != C6A.Classe; };
    auto liste = Liste(false, false, CC::ColClasseVisible, {CC::ColClasseNom, CC::ColClasseNomComplet, CC::ColClasseVisible});
    // The sort puts false before true, so 6A comes ahead of 5B against the order of the names.
    EXPECT_EQ(Lignes(*liste).at(0), QStringLiteral("6A")) << "a hidden class first";
    TypeAffichageListePromotion l;
    // Fatal on failure, because the checks after it read what the call wrote into the record.
    ASSERT_TRUE(liste->GetElementDeRang(1, true, l));
    EXPECT_FALSE(l.Visible);
    EXPECT_TRUE(l.NomComplet.contains(QStringLiteral("6A"))) << l.NomComplet.toStdString();
    ASSERT_TRUE(liste->GetElementDeRang(6, true, l));
    EXPECT_EQ(l.Nom, QStringLiteral("5B"));
    EXPECT_TRUE(l.Visible);
}

// ---- Updates ----

TEST_F(ListePromotions, SupprimerLeDernierTDDUnePartitionSousUneRubriqueSupprimeSaLigne)
{
    ToutDeployer();
    auto liste = Liste(true, true);
    ASSERT_TRUE(Lignes(*liste).contains(QStringLiteral("5B TD1")));
    // The relation's number is taken before the record is destroyed: it is looked up by its two
    // resources, and the update below still needs it.
    const uint32_t relation = Relation(C5B.Classe, C5B.TD1);
    B.Base->XiRelationRessources()->DetruireCS(relation);
    // The update gets the number of a relation that no longer exists, and that is how the list
    // learns that the row has to go.
    liste->MettreAJourLignes({relation});
    // The "Cycle 4" rubric lost its last rows.
    EXPECT_FALSE(Lignes(*liste).contains(QStringLiteral("[Cycle 4]")));
    // The rubric also leaves the unfolded state, which had been set by ToutDeployer, and not just
    // the display.
    EXPECT_FALSE(Deployees.EstDeployee(Cycle4));
    // In the plain layout a named partition keeps its row without parts.
    auto simple = Liste(true, false);
    for (uint32_t td : {C5B.TD2}) {
        const uint32_t r = Relation(C5B.Classe, td);
        B.Base->XiRelationRessources()->DetruireCS(r);
        simple->MettreAJourLignes({r});
    }
    EXPECT_EQ(Lignes(*simple).mid(0, 5), QStringList({"5B", "<G>", "<Options>", "5B Grec", "5B Latin"}));
}

TEST_F(ListePromotions, LaBoiteDAttenteParaitAuDelaDeMilleRelations)
{
    auto liste = Liste(false, false);
    // The two counts sit on either side of the limit: 1000 relations show no box, 1001 show it
    // once.
    for (uint32_t nombre : {1000u, 1001u}) {
        Attente.Affichages = 0;
        std::vector<uint32_t> relations(nombre, 0);
        for (uint32_t i = 0; i < nombre; ++i)
            relations[i] = 100000 + i;
        liste->MettreAJourLignes(relations);
        EXPECT_EQ(Attente.Affichages, nombre > 1000 ? 1 : 0);
        // Checked on both passes: where the box was shown, it must be hidden again by the time the
        // update returns.
        EXPECT_FALSE(Attente.Visible);
    }
    EXPECT_EQ(Attente.Libelle, QStringLiteral("Traitement"));
    EXPECT_EQ(Lignes(*liste).size(), 10);
}

TEST_F(ListePromotions, RenommerEtSupprimerUnePartition)
{
    auto liste = Liste(true, false);
    ModifierPartition(C5B.PartitionG, [](TypePartition& p) { p.Nom = QStringLiteral("Groupes"); });
    // The list is told after the record is written, since the new name comes from the base. The
    // partition row is at index 1, right below its class.
    liste->MettreAJourLignesDePartition(C5B.PartitionG);
    EXPECT_EQ(Lignes(*liste).at(1), QStringLiteral("<Groupes>"));
    // The partition goes: its parts are no longer in a partition.
    for (uint32_t r : B.Base->XiRelationRessourcePartition()->NumerosArticles())
        if (B.Base->XiRelationRessourcePartition()->Get(r).NumeroPartition == C5B.PartitionG)
            B.Base->XiRelationRessourcePartition()->DetruireCS(r);
    B.Base->XiPartition()->DetruireCS(C5B.PartitionG);
    liste->MettreAJourLignesDePartition(C5B.PartitionG);
    EXPECT_FALSE(Lignes(*liste).contains(QStringLiteral("<Groupes>")));
}

TEST_F(ListePromotions, SelectionnerParRessourcesDeploieUneRubriqueCachee)
{
    // Just the rows filed nowhere are unfolded. 6A is under Cycle 3, still folded, so its rows are
    // hidden at the start.
    Deployees.DefinirDeployee(0, true);
    auto liste = Liste(false, true);
    ASSERT_FALSE(Lignes(*liste).contains(QStringLiteral("6A")));
    // Selecting a hidden part has to unfold its rubric first, as a row that is not shown has no
    // rank to select. The change reaches Deployees too.
    liste->SetSelectionSelonPromotions({C6A.TD1});
    EXPECT_TRUE(Deployees.EstDeployee(Cycle3));
    // Fatal on failure, since front() on an empty selection would be undefined.
    ASSERT_EQ(liste->GetSelection().size(), 1u);
    EXPECT_EQ(liste->NumeroDuRang(liste->GetSelection().front()), C6A.TD1);
    EXPECT_EQ(liste->PromotionSaisie().Nom, QStringLiteral("6A TD1"));
    EXPECT_EQ(liste->NumeroPremiereRelationRessourcesSelectionnee(), Relation(C6A.Classe, C6A.TD1));
}

TEST_F(ListePromotions, LaSelectionSurvitAUneMiseAJour)
{
    auto liste = Liste(true, false);
    // The row table's own selection: no list is on show in this test.
    liste->SetSelection({2});
    // Rank 2 is the row "<G>" of 5B; a partition row is reported by its partition and not by a
    // resource.
    ASSERT_EQ(liste->GetPartitionsSelectionnees(), std::set<uint32_t>({C5B.PartitionG}));
    // The class's own relation is updated, which touches the row above the selected one; the
    // selection must follow the partition through it.
    liste->MettreAJourLignes({Relation(C5B.Classe, C5B.Classe)});
    EXPECT_EQ(liste->GetPartitionsSelectionnees(), std::set<uint32_t>({C5B.PartitionG}));
    liste->SetSelectionSelonPromotions({C6A.Latin});
    liste->MettreAJourLignes({Relation(C6A.Classe, C6A.Latin)});
    EXPECT_EQ(liste->GetRelationRessourcesSelectionnees(), std::vector<uint32_t>({Relation(C6A.Classe, C6A.Latin)}));
}


// Folding a rubric hides its rows only, the class's rows under another rubric staying; unfolded
// again, its rows show except those of a partition still folded, and the rows it hid have left
// the selection.
TEST_F(ListePromotions, PloyerPuisDeployerUneRubriqueGardeLesPartitionsPloyees)
{
    ToutDeployer();
    auto liste = Liste(true, true);
    // One call folds G wherever it is shown, under Cycle 4 and under "[Sans rubrique]", as both
    // groups of rows below have it without its TD.
    liste->PloyerOuDeployerPartitionNumero(C5B.PartitionG);
    const QStringList avant = Lignes(*liste);
    // Under "Cycle 4", 5B TD1 is hidden with its partition.
    const QStringList attendu = {"[Cycle 3]", "6A",        "<G>",       "6A TD1", "6A TD2", "<Options>",
                                 "6A Grec",   "6A Latin",  "[Cycle 4]", "5B",     "<G>",    "<Options>",
                                 "[Sans rubrique]", "5B",  "<G>",       "<Options>", "5B Grec", "5B Latin"};
    // Fatal on failure, because the steps below cut this list at fixed indexes.
    ASSERT_EQ(avant, attendu);
    std::vector<uint32_t> tous;
    for (uint32_t rang = 1; rang <= liste->NombreArticlesAffiches(); ++rang)
        tous.push_back(rang);
    // The row table's own selection: no list is on show in this test.
    liste->SetSelection(tous);
    // Reads the selection as texts, since the ranks move when rows are hidden or shown. Ranks
    // start at 1, hence the subtraction.
    const auto selectionnees = [&] {
        QStringList r;
        const QStringList lignes = Lignes(*liste);
        for (uint32_t rang : liste->GetSelection())
            r << lignes.at(int(rang) - 1);
        return r;
    };

    liste->PloyerOuDeployerLaRubriqueNumero(Cycle4, false);
    QStringList ploye = attendu;
    // Indexes 9 to 11 are "5B", "<G>" and "<Options>" below "[Cycle 4]", which is at index 8. The
    // heading stays, and 18 rows become 15.
    ploye.remove(9, 3);
    EXPECT_EQ(Lignes(*liste), ploye);
    EXPECT_FALSE(Deployees.EstDeployee(Cycle4));

    liste->PloyerOuDeployerLaRubriqueNumero(Cycle4, true);
    EXPECT_EQ(Lignes(*liste), attendu);
    EXPECT_TRUE(Deployees.EstDeployee(Cycle4));
    // All 18 rows are shown again, but the 3 that had been hidden do not return to the selection,
    // so the selected texts equal the folded list.
    EXPECT_EQ(selectionnees(), ploye);
    // Unfolding the partition shows its TD under each rubric.
    liste->PloyerOuDeployerPartitionNumero(C5B.PartitionG);
    // The TD1 row comes back under Cycle 4 and the TD2 row under "[Sans rubrique]", both from the
    // single call.
    EXPECT_TRUE(Lignes(*liste).contains(QStringLiteral("5B TD1")));
    EXPECT_TRUE(Lignes(*liste).contains(QStringLiteral("5B TD2")));
}

} // namespace

} // namespace orv
