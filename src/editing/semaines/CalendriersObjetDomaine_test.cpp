/*
 * Checks how the calendar list of the week-set widget drives the user's current calendar and the
 * period buttons: through the choosing function alone, through a widget bound to its list, then
 * through a calendar the widget is asked to follow. Each test creates its calendars in an empty
 * test base and hands their numbers to an in-memory source, whose current number is then compared
 * with what the widget shows.
 */
#include "editing/semaines/CalendriersObjetDomaine.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/referentiel/Calendrier.h"
#include "timetable/base/BaseXiOV.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

// In-memory source of calendars: a rank is a position in Visibles, and the tests read Courant
// directly to see whether a choice reached it.
struct TCalendriersEssai : ICalendriersUtilisateur
{
    uint32_t CalendrierVisibleDeRang(uint32_t ARang) const override
    {
        // A rank past the end gives 0, the interface's value for no calendar: with a single
        // visible calendar, rank 3 gives 0.
        return ARang < Visibles.size() ? Visibles[ARang] : 0;
    }
    void DefinirCalendrierCourant(uint32_t ANumero) override { Courant = ANumero; }
    uint32_t NombreCalendriersVisibles() const override { return uint32_t(Visibles.size()); }
    uint32_t RangCalendrierVisible(uint32_t ANumero) const override
    {
        const auto it = std::find(Visibles.begin(), Visibles.end(), ANumero);
        // A number that is not visible gives the same rank as the first calendar, so the rank
        // alone does not tell the two apart.
        return it == Visibles.end() ? 0 : uint32_t(it - Visibles.begin());
    }
    uint32_t CalendrierCourant() const override { return Courant; }
    std::vector<uint32_t> Visibles;
    // Starts at a value other than 0, so that a current calendar left untouched can be told from
    // one set to none.
    uint32_t Courant = 99;
};

TEST(CalendriersObjetDomaine, LeCalendrierChoisiDonneSesPeriodesAuxBoutons)
{
    test::TBaseEssaiVide f;
    TypeCalendrier c;
    f.Base->XiCalendrier()->InitialiserArticle(c);
    c.Libelle = QStringLiteral("Semestres");
    c.Calendrier[0] = B::Semaines(1, 20);
    c.Calendrier[1] = B::Semaines(21, 40);
    // Only the first period gets a label, which lets the second button show the return to the
    // default one.
    c.LibPeriodes[0] = QStringLiteral("S1");
    const uint32_t numero = f.Base->XiCalendrier()->CreerCS(c);
    TCalendriersEssai calendriers;
    calendriers.Visibles = {numero};
    TSXSkinObjetDomaine objet;
    // Read before any choice, while the button still has its default label.
    const QString defaut = objet.LibelleBouton(TypeBoutonDomaine::BoutonP2);

    // Not a week-set widget, or a negative rank: nothing.
    QLabel autre;
    ChoisirCalendrierCourant(*f.Base, calendriers, &autre, 0);
    ChoisirCalendrierCourant(*f.Base, calendriers, &objet, -1);
    // Still the starting value: both calls returned before reaching the calendars.
    EXPECT_EQ(calendriers.Courant, 99u);

    ChoisirCalendrierCourant(*f.Base, calendriers, &objet, 0);
    EXPECT_EQ(calendriers.Courant, numero);
    EXPECT_EQ(objet.DomaineBouton(TypeBoutonDomaine::BoutonP1), B::Semaines(1, 20));
    EXPECT_EQ(objet.DomaineBouton(TypeBoutonDomaine::BoutonP2), B::Semaines(21, 40));
    EXPECT_EQ(objet.LibelleBouton(TypeBoutonDomaine::BoutonP1), QStringLiteral("S1"));
    EXPECT_EQ(objet.LibelleBouton(TypeBoutonDomaine::BoutonP2), defaut);

    // A rank without calendar: none is current, the buttons stay.
    ChoisirCalendrierCourant(*f.Base, calendriers, &objet, 3);
    EXPECT_EQ(calendriers.Courant, 0u);
    EXPECT_EQ(objet.DomaineBouton(TypeBoutonDomaine::BoutonP1), B::Semaines(1, 20));
}

TEST(CalendriersObjetDomaine, LeWidgetLieMontreLesCalendriersEtChoisitLeCourant)
{
    test::TBaseEssaiVide f;
    const auto creer = [&f](const QString& ALibelle, const TypeDomaine& AP1, const QString& ALibP1) {
        TypeCalendrier c;
        f.Base->XiCalendrier()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Calendrier[0] = AP1;
        c.LibPeriodes[0] = ALibP1;
        return f.Base->XiCalendrier()->CreerCS(c);
    };
    // Both first periods start in week 1 but end in week 20 or 12 and have their own labels, so
    // the button tells which calendar was applied.
    const uint32_t semestres = creer(QStringLiteral("Semestres"), B::Semaines(1, 20), QStringLiteral("S1"));
    const uint32_t trimestres = creer(QStringLiteral("Trimestres"), B::Semaines(1, 12), QStringLiteral("T1"));
    TCalendriersEssai calendriers;
    calendriers.Visibles = {semestres, trimestres};
    // The second calendar is current before the binding, so the list has to open on rank 1 and not
    // simply on its first row.
    calendriers.Courant = trimestres;
    TSXSkinObjetDomaine objet;
    objet.SetNombreDomaines(1);
    objet.resize(900, 80);
    objet.show();

    // Bound: the list shows the labels and the current calendar is chosen with its periods.
    LierCalendriersObjetDomaine(objet, *f.Base, calendriers);
    TSXbsSkinComboBox& liste = objet.ListeCalendrier();
    ASSERT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.itemText(0), QStringLiteral("Semestres"));
    EXPECT_EQ(liste.itemText(1), QStringLiteral("Trimestres"));
    EXPECT_EQ(objet.ItemIndexCalendriers(), 1);
    EXPECT_EQ(objet.LibelleBouton(TypeBoutonDomaine::BoutonP1), QStringLiteral("T1"));
    EXPECT_EQ(objet.DomaineBouton(TypeBoutonDomaine::BoutonP1), B::Semaines(1, 12));

    // The user picks the other calendar: it becomes current and gives its periods.
    test::ChoisirDansLaListe(liste, 0);
    // Stops the test if the simulated pick did not take, as the checks after it would then prove
    // nothing about the binding.
    ASSERT_EQ(liste.currentIndex(), 0);
    EXPECT_EQ(calendriers.Courant, semestres);
    EXPECT_EQ(objet.LibelleBouton(TypeBoutonDomaine::BoutonP1), QStringLiteral("S1"));
    EXPECT_EQ(objet.DomaineBouton(TypeBoutonDomaine::BoutonP1), B::Semaines(1, 20));

    // A week hovered tells its number and dates.
    ASSERT_TRUE(objet.SurAccederInfoFantome);
    // The handler is called directly for week 2 and has to give the same text as the function
    // behind it; week 0 gives an empty text.
    const QString info = objet.SurAccederInfoFantome(objet, objet.DonnerDomaine(1), 2);
    EXPECT_EQ(info, InfoSemaineObjetDomaine(*f.Base, 2));
    EXPECT_TRUE(info.contains(QLatin1Char('2'))) << info.toStdString();
    EXPECT_FALSE(info.isEmpty());
    EXPECT_TRUE(InfoSemaineObjetDomaine(*f.Base, 0).isEmpty());

    // Unbound: nothing reaches the calendars any more.
    DelierCalendriersObjetDomaine(objet);
    EXPECT_FALSE(objet.SurChangeCalendrier);
    EXPECT_FALSE(objet.SurAccederInfoFantome);
    EXPECT_EQ(liste.count(), 0);
}

// A bound widget follows a calendar the user sees: it becomes current; one he does not see, no
// calendar, or the one already chosen moves nothing.
TEST(CalendriersObjetDomaine, LeWidgetSuitUnCalendrierVisibleSeulement)
{
    test::TBaseEssaiVide f;
    const auto creer = [&f](const QString& ALibelle) {
        TypeCalendrier c;
        f.Base->XiCalendrier()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        return f.Base->XiCalendrier()->CreerCS(c);
    };
    const uint32_t semestres = creer(QStringLiteral("Semestres"));
    const uint32_t trimestres = creer(QStringLiteral("Trimestres"));
    // Exists in the base but is left out of Visibles, which makes it a calendar the user does not
    // see.
    const uint32_t cache = creer(QStringLiteral("Caché"));
    TCalendriersEssai calendriers;
    calendriers.Visibles = {semestres, trimestres};
    calendriers.Courant = semestres;
    TSXSkinObjetDomaine objet;
    objet.SetNombreDomaines(1);
    LierCalendriersObjetDomaine(objet, *f.Base, calendriers);
    ASSERT_EQ(objet.ItemIndexCalendriers(), 0);

    // One step: the calendar to follow, whether the widget is expected to move, then the rank and
    // the current number expected afterwards.
    struct Cas
    {
        const char* nom;
        uint32_t calendrier;
        bool bouge;
        int32_t rang;
        uint32_t courant;
    };
    // The steps run in order on the same widget, each from the state the previous one left: the
    // first moves to rank 1, the next three have to leave it there, and the last goes back to rank
    // 0. Reordering them changes the expected values.
    const Cas cas[] = {
        {"visible", trimestres, true, 1, trimestres},
        {"déjà choisi", trimestres, false, 1, trimestres},
        {"hors du filtre", cache, false, 1, trimestres},
        {"aucun", 0, false, 1, trimestres},
        {"retour au premier", semestres, true, 0, semestres},
    };
    for (const Cas& c : cas) {
        // The checks are shared by all the steps, so the name tells which one failed.
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(SuivreCalendrierObjetDomaine(objet, calendriers, c.calendrier), c.bouge);
        EXPECT_EQ(objet.ItemIndexCalendriers(), c.rang);
        EXPECT_EQ(calendriers.Courant, c.courant);
    }
    DelierCalendriersObjetDomaine(objet);
}

} // namespace
} // namespace orv
