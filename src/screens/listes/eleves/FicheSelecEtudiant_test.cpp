// The box that assigns students to promotions, over a scripted world: which students it offers
// for one TD, one class or several promotions, what the date and the combos rebuild, and what
// validating assigns, leaves out and tells.

#include "screens/listes/eleves/FicheSelecEtudiant.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

// Class 100 with the TDs 110 and 111 of one partition; class 200 with the TD 120; group 300.
// Students: 1 in 100 and 110, 2 in 100 and 111, 3 in 100, 4 nowhere, 5 in 110 only, 6 in 120.
class TMondeSelecEtudiantEssai : public IMondeSelecEtudiant
{
public:
    // The kind asked decides the whole list: one group, or two classes already in name order. The
    // three resource entries are what the combo tests count and look for by name.
    std::vector<std::pair<uint32_t, QString>> Ressources(bool AGroupes) override
    {
        if (AGroupes)
            return {{300, QStringLiteral("G")}};
        return {{100, QStringLiteral("A")}, {200, QStringLiteral("B")}};
    }
    // Whatever is not 100, 200 or 300 counts as a TD, so 110, 111 and 120 need no entry of their
    // own.
    TypeGenreRessource Genre(uint32_t R) override
    {
        return R == 100 || R == 200 ? TypeGenreRessource::Classe
               : R == 300           ? TypeGenreRessource::Groupe
                                    : TypeGenreRessource::TD;
    }
    std::vector<uint32_t> TousLesEleves() override { return {1, 2, 3, 4, 5, 6}; }
    // Fixed answers that ignore the kind and the date. Together with the next method they split
    // the six students in two, with 4 alone on the side without, which the combo test relies on.
    std::vector<uint32_t> ElevesAvec(bool, TDateTime) override { return {1, 2, 3, 5, 6}; }
    std::vector<uint32_t> ElevesSans(bool, TDateTime) override { return {4}; }
    // Walking the map gives the students in ascending number: for 100 the result is 1, 2, 3.
    std::vector<uint32_t> ElevesDeRessource(uint32_t R, TDateTime) override
    {
        std::vector<uint32_t> e;
        for (const auto& [eleve, ressources] : Membres)
            if (ressources.count(R))
                e.push_back(eleve);
        return e;
    }
    // Keeps the date of each question, so that a test can prove the rows were asked again at a new
    // date and not merely filtered. With no promotion at all the answer is true.
    bool PresentDansToutes(uint32_t E, const std::vector<uint32_t>& P, TDateTime D) override
    {
        Dates.insert(double(D));
        for (const uint32_t r : P)
            if (!Membres[E].count(r))
                return false;
        return true;
    }
    // Only 110 and 111 are neighbours. Another TD gives 0 for the neighbour and so false: student
    // 2 is hidden for TD 110, student 6, in 120, is not.
    bool PresentDansLaPartitionDuTD(uint32_t E, uint32_t TD, TDateTime) override
    {
        const uint32_t autre = TD == 110 ? 111 : TD == 111 ? 110 : 0;
        return autre != 0 && Membres[E].count(autre);
    }
    // The set is already in ascending order, so the number stands for the name order in the
    // expected lists.
    std::vector<uint32_t> TrierEleves(const std::set<uint32_t>& E) override { return {E.begin(), E.end()}; }
    QString Texte(uint32_t E, int32_t C, TDateTime) override { return QStringLiteral("E%1-c%2").arg(E).arg(C); }
    // Counts what was really removed, not the size of Conflits: with conflict 3, the students 2,
    // 3, 6 become 2, 6 and the answer is 1, while a conflict that was not ticked adds nothing.
    uint32_t FiltrerAffectables(std::set<uint32_t>& E, const std::vector<uint32_t>&, TDateTime) override
    {
        uint32_t n = 0;
        for (const uint32_t c : Conflits)
            n += uint32_t(E.erase(c));
        return n;
    }
    // The call is recorded with everything it was given before the refusals are worked out, so a
    // refused student still appears among those sent. Only refusals among the students received
    // are returned.
    std::set<uint32_t> Affecter(const std::vector<uint32_t>& E, const std::vector<uint32_t>& P, TDateTime D) override
    {
        Affectations.push_back({E, P, double(D)});
        std::set<uint32_t> r;
        for (const uint32_t e : E)
            if (Refuses.count(e))
                r.insert(e);
        return r;
    }
    void Informer(const QString& T) override { Messages << T; }
    // Replaces the earlier selection, so a test reads what the last call passed.
    void SelectionnerEleves(const std::vector<uint32_t>& E) override { Selectionnes = E; }
    // Runs the work at once, so its effects can be checked as soon as the call returns.
    void AvecPatience(const std::function<void()>& T) override { T(); }

    // The memberships from which the expected rows are worked out. Student 5 is in a TD without
    // being in its class, which tells the tests by class from those by TD.
    std::map<uint32_t, std::set<uint32_t>> Membres{{1, {100, 110}}, {2, {100, 111}}, {3, {100}}, {4, {}}, {5, {110}}, {6, {120}}};
    std::set<uint32_t> Conflits, Refuses;
    std::set<double> Dates;
    struct Affectation
    {
        std::vector<uint32_t> Eleves, Promotions;
        double Date;
    };
    std::vector<Affectation> Affectations;
    QStringList Messages;
    std::vector<uint32_t> Selectionnes;
};

const TDateTime KDateSelecEtudiant = EncodeDate(2027, 3, 1);

// Each test gets a new fixture and therefore a fresh world; nothing recorded by one test reaches
// the next.
class FicheSelecEtudiant : public testing::Test
{
protected:
    // Initialiser is called here by hand, since no selection box surrounds the frame in these
    // tests; the null sender stands in that place. The frame keeps a reference to Monde, which
    // must outlive it.
    Possede<TFicheSelecEtudiant> Frame(std::vector<uint32_t> APromotions)
    {
        auto f = FairePossede<TFicheSelecEtudiant>(Monde, std::move(APromotions), KDateSelecEtudiant);
        f->Initialiser(nullptr);
        return f;
    }
    static QStringList ItemsRessources(TFicheSelecEtudiant& F)
    {
        QStringList l;
        for (int i = 0; i < F.CBRessources()->count(); ++i)
            l << F.CBRessources()->itemText(i);
        return l;
    }

    TMondeSelecEtudiantEssai Monde;
};

TEST_F(FicheSelecEtudiant, LesEtudiantsOffertsSelonLesPromotions)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Promotions;
        bool PanelTD;
        std::vector<uint32_t> Offerts;
    };
    // Every student but those already in every target: 1 and 5 in TD 110; 1, 2, 3 in class 100;
    // for class 100 and TD 110 together only 1.
    const Cas cas[] = {{"un TD", {110}, true, {2, 3, 4, 6}},
                       {"une classe", {100}, false, {4, 5, 6}},
                       {"plusieurs", {100, 110}, false, {2, 3, 4, 5, 6}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto f = Frame(c.Promotions);
        EXPECT_EQ(f->PanelTDVisible(), c.PanelTD);
        // The line of the TD check box accounts for the 25 pixels between the two heights.
        EXPECT_EQ(f->height(), c.PanelTD ? 73 : 48);
        EXPECT_EQ(f->EtudiantsAffiches(), c.Offerts);
    }
}

TEST_F(FicheSelecEtudiant, UnTDSeulCacheSurDemandeLesEtudiantsDUnTDVoisin)
{
    auto f = Frame({110});
    f->show();
    // Before the tick the rows are 2, 3, 4, 6, as for a TD in the first test; only 2 goes.
    test::CocherCase(*f->CBUniquementTDHorsPartition(), true);
    // 2 is in TD 111 of the same partition.
    EXPECT_EQ(f->EtudiantsAffiches(), (std::vector<uint32_t>{3, 4, 6}));
}

TEST_F(FicheSelecEtudiant, LesCombosDesRessources)
{
    // A single target class is not offered as a source; another class is.
    auto f = Frame({100});
    EXPECT_FALSE(ItemsRessources(*f).contains(QStringLiteral("A")));
    EXPECT_TRUE(ItemsRessources(*f).contains(QStringLiteral("B")));
    EXPECT_TRUE(ItemsRessources(*Frame({110})).contains(QStringLiteral("A")));
    // The students of class A for TD 110 (1 is already in it), those without class (4), the
    // groups' list.
    auto td = Frame({110});
    td->show();
    // Three general entries come before the resources, so index 3 is the first class, A. Its
    // members 1, 2, 3 lose 1, already in TD 110.
    test::ChoisirDansLaListe(*td->CBRessources(), 3);
    EXPECT_EQ(td->EtudiantsAffiches(), (std::vector<uint32_t>{2, 3}));
    f->show();
    test::ChoisirDansLaListe(*f->CBRessources(), 2);
    EXPECT_EQ(f->EtudiantsAffiches(), (std::vector<uint32_t>{4}));
    test::ChoisirDansLaListe(*f->CBGenreRessources(), 1);
    // The three general entries and the single group. Changing the kind also brings the choice
    // back to the first entry.
    EXPECT_EQ(ItemsRessources(*f).size(), 4);
    EXPECT_TRUE(ItemsRessources(*f).contains(QStringLiteral("G")));
    EXPECT_EQ(f->CBRessources()->ItemIndex(), 0);
}

TEST_F(FicheSelecEtudiant, UneNouvelleDateRefaitLesLignesEtLaisseLesCoches)
{
    auto f = Frame({110});
    TTableauEntiers plus, moins;
    int32_t nombre = 0;
    // The box's first question after the rows were made drops the ticks.
    EXPECT_FALSE(f->RecalculerChoix(nullptr, plus, moins, nombre, true));
    plus = {0, 1};
    moins = {2};
    // Nothing changed: the ticks stay.
    f->RecalculerChoix(nullptr, plus, moins, nombre, true);
    // The number of rows offered, 2, 3, 4 and 6, not the number of ticks.
    EXPECT_EQ(nombre, 4);
    EXPECT_EQ(plus.size(), 2u);
    // The same combo item again changes nothing.
    f->show();
    test::ChoisirDansLaListe(*f->CBRessources(), 0);
    f->RecalculerChoix(nullptr, plus, moins, nombre, true);
    EXPECT_EQ(plus.size(), 2u);
    // A new date: the rows asked again at that date, the ticks dropped.
    test::TaperDansLaZone(*f->DateEditChangement(), QStringLiteral("01/04/2027"));
    EXPECT_EQ(double(f->DateChangement()), double(EncodeDate(2027, 4, 1)));
    EXPECT_TRUE(Monde.Dates.count(double(EncodeDate(2027, 4, 1))));
    f->RecalculerChoix(nullptr, plus, moins, nombre, true);
    EXPECT_TRUE(plus.empty());
    EXPECT_TRUE(moins.empty());
}

TEST_F(FicheSelecEtudiant, LesTextesDesColonnes)
{
    auto f = Frame({110});
    QFont police;
    int32_t couleur = 0;
    QRect rect;
    uint32_t format = 0;
    // Rows count from 0 over 2, 3, 4, 6, so row 1 is student 3. Row 9 is past the end and must
    // give an empty text.
    EXPECT_EQ(f->GetTexte(nullptr, 2, 1, false, police, couleur, rect, format, 0), QStringLiteral("E3-c2"));
    EXPECT_TRUE(f->GetTexte(nullptr, 0, 9, false, police, couleur, rect, format, 0).isEmpty());
}

TEST_F(FicheSelecEtudiant, ValiderAffecteCeQuiPeutLEtreEtDitLeReste)
{
    // Envoyes is what reaches Affecter once the conflicts are removed; Selectionnes is what
    // remains once the service's refusals are removed too.
    struct Cas
    {
        const char* Nom;
        TTableauEntiers Coches;
        std::set<uint32_t> Conflits, Refuses;
        std::vector<uint32_t> Envoyes, Selectionnes;
        int Messages;
    };
    // Offered for TD 110: 2, 3, 4, 6 (rows 0 to 3).
    const Cas cas[] = {
        {"aucune coche", {}, {}, {}, {}, {}, 0},
        {"tous", {0, 1, 3}, {}, {}, {2, 3, 6}, {2, 3, 6}, 0},
        {"un conflit", {0, 1, 3}, {3}, {}, {2, 6}, {2, 6}, 1},
        {"un refus du service", {0, 1, 3}, {}, {6}, {2, 3, 6}, {2, 3}, 1},
        {"tous en conflit", {1}, {3}, {}, {}, {}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // One world serves the whole loop, so its script and its records are reset before each
        // case.
        Monde.Conflits = c.Conflits;
        Monde.Refuses = c.Refuses;
        Monde.Affectations.clear();
        Monde.Messages.clear();
        Monde.Selectionnes.clear();
        auto f = Frame({110});
        // Validation closes the box in each case, even when every ticked student is in conflict.
        EXPECT_TRUE(f->ValiderSelection(nullptr, c.Coches, {}));
        // With nobody left to assign, Affecter must not be called at all, rather than called with
        // an empty list.
        EXPECT_EQ(Monde.Affectations.size(), c.Envoyes.empty() ? 0u : 1u);
        if (!Monde.Affectations.empty()) {
            EXPECT_EQ(Monde.Affectations.front().Eleves, c.Envoyes);
            EXPECT_EQ(Monde.Affectations.front().Promotions, std::vector<uint32_t>{110});
            EXPECT_EQ(Monde.Affectations.front().Date, double(KDateSelecEtudiant));
        }
        EXPECT_EQ(Monde.Selectionnes, c.Selectionnes);
        EXPECT_EQ(Monde.Messages.size(), c.Messages);
    }
}

TEST_F(FicheSelecEtudiant, LaDateRendueEstLaDerniereChoisieMemeAnnulee)
{
    TDateTime date = KDateSelecEtudiant;
    test::TPiloteBoites pilote;
    // The script is queued before the box opens, because the call below returns only once the box
    // is closed.
    pilote.Puis([](QWidget& ABoite) {
        // The frame class declares no Qt meta-object, so it cannot be searched for by its own
        // type: the widgets are listed and cast one by one.
        for (QWidget* w : ABoite.findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TFicheSelecEtudiant*>(w))
                test::TaperDansLaZone(*f->DateEditChangement(), QStringLiteral("03/05/2027"));
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&ABoite, &echap);
    });
    EXPECT_FALSE(AffecterEtudiantsAuxPromotions(Monde, {110}, date));
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    // The date typed before Escape comes back although the result is false.
    EXPECT_EQ(double(date), double(EncodeDate(2027, 5, 3)));
    EXPECT_TRUE(Monde.Affectations.empty());
}

} // namespace
} // namespace orv
