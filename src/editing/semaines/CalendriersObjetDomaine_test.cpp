#include "editing/semaines/CalendriersObjetDomaine.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "domain/referentiel/Calendrier.h"
#include "timetable/base/BaseXiOV.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

struct TCalendriersEssai : ICalendriersUtilisateur
{
    uint32_t CalendrierVisibleDeRang(uint32_t ARang) const override
    {
        return ARang < Visibles.size() ? Visibles[ARang] : 0;
    }
    void DefinirCalendrierCourant(uint32_t ANumero) override { Courant = ANumero; }
    std::vector<uint32_t> Visibles;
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
    c.LibPeriodes[0] = QStringLiteral("S1");
    const uint32_t numero = f.Base->XiCalendrier()->CreerCS(c);
    TCalendriersEssai calendriers;
    calendriers.Visibles = {numero};
    TSXSkinObjetDomaine objet;
    const QString defaut = objet.LibelleBouton(TypeBoutonDomaine::BoutonP2);

    // Not a week-set widget, or a negative rank: nothing.
    QLabel autre;
    ChoisirCalendrierCourant(*f.Base, calendriers, &autre, 0);
    ChoisirCalendrierCourant(*f.Base, calendriers, &objet, -1);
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

} // namespace
} // namespace orv
