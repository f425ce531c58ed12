// The options of the absence statements: their four saved keys (an absent key keeps the field),
// the justification filter and the rule that keeps one kind of absence ticked, and the dates of
// the period taken from its first and last weeks only.

#include "screens/impression/absences/OptionsAbsenceReleve.h"

#include "core/proprietes/Proprietes.h"
#include "domain/temps/JourOV.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {

namespace {

TEST(OptionsAbsenceReleve, NouvellesOptions)
{
    const TOptionsAbsenceReleve o;
    EXPECT_TRUE(o.FIgnorerReleveVide);
    EXPECT_TRUE(o.FAvecDetailMatiere);
    EXPECT_TRUE(o.FImprimerAbsencesJustifiees);
    EXPECT_TRUE(o.FImprimerAbsencesNonJustifiees);
    EXPECT_TRUE(o.FDomaine.EstVide());
    EXPECT_EQ(o.FPlaceDebut, 1);
    EXPECT_EQ(o.FPlaceFin, 1);
    EXPECT_EQ(o.FiltreJustification(), TypeFiltreJustification::fjToutes);
}

TEST(OptionsAbsenceReleve, ClesLuesEtEcrites)
{
    TOptionsAbsenceReleve ecrit;
    ecrit.FIgnorerReleveVide = false;
    ecrit.FAvecDetailMatiere = false;
    ecrit.FImprimerAbsencesJustifiees = false;
    ecrit.Titre = QStringLiteral("Relevé d'absences");
    ecrit.FDomaine.Ajouter(4);
    ecrit.FPlaceDebut = 7;
    TProprietes p;
    ecrit.EcrireProps(p);
    EXPECT_FALSE(p.Get(QStringLiteral("IgnorerReleveVide"), true));
    EXPECT_FALSE(p.Get(QStringLiteral("AvecDetailMatiere"), true));
    EXPECT_FALSE(p.Get(QStringLiteral("ImprimerAbsencesJustifiees"), true));
    EXPECT_TRUE(p.Get(QStringLiteral("ImprimerAbsencesNonJustifiees"), false));

    TOptionsAbsenceReleve lu;
    lu.LireProps(p);
    EXPECT_FALSE(lu.FIgnorerReleveVide);
    EXPECT_FALSE(lu.FAvecDetailMatiere);
    EXPECT_FALSE(lu.FImprimerAbsencesJustifiees);
    EXPECT_TRUE(lu.FImprimerAbsencesNonJustifiees);
    EXPECT_EQ(lu.Titre, QStringLiteral("Relevé d'absences"));
    // The period belongs to the run, not to the settings.
    EXPECT_TRUE(lu.FDomaine.EstVide());
    EXPECT_EQ(lu.FPlaceDebut, 1);
}

TEST(OptionsAbsenceReleve, CleAbsenteGardeLeChamp)
{
    struct TCas
    {
        const char* Cle;
        bool TOptionsAbsenceReleve::*Champ;
    };
    const std::vector<TCas> cas{
        {"IgnorerReleveVide", &TOptionsAbsenceReleve::FIgnorerReleveVide},
        {"AvecDetailMatiere", &TOptionsAbsenceReleve::FAvecDetailMatiere},
        {"ImprimerAbsencesJustifiees", &TOptionsAbsenceReleve::FImprimerAbsencesJustifiees},
        {"ImprimerAbsencesNonJustifiees", &TOptionsAbsenceReleve::FImprimerAbsencesNonJustifiees},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cle);
        // Only this key saved, as true; the others stay false as the object holds them.
        TProprietes p;
        p.Affecter(QString::fromLatin1(c.Cle), TypeValeurProp::DepuisBoolean(true));
        TOptionsAbsenceReleve o;
        for (const auto& autre : cas)
            o.*autre.Champ = false;
        o.LireProps(p);
        for (const auto& autre : cas) {
            EXPECT_EQ(o.*autre.Champ, autre.Champ == c.Champ) << autre.Cle;
        }
    }
}

TEST(OptionsAbsenceReleve, UnGenreDAbsenceToujoursCoche)
{
    TOptionsAbsenceReleve o;
    o.ChoisirAbsencesJustifiees(false);
    EXPECT_EQ(o.FiltreJustification(), TypeFiltreJustification::fjNonJustifiees);
    // Unticking the only kind left ticks the other again.
    o.ChoisirAbsencesNonJustifiees(false);
    EXPECT_TRUE(o.FImprimerAbsencesJustifiees);
    EXPECT_FALSE(o.FImprimerAbsencesNonJustifiees);
    EXPECT_EQ(o.FiltreJustification(), TypeFiltreJustification::fjJustifiees);
    o.ChoisirAbsencesJustifiees(false);
    EXPECT_TRUE(o.FImprimerAbsencesNonJustifiees);
    EXPECT_EQ(o.FiltreJustification(), TypeFiltreJustification::fjNonJustifiees);
    o.ChoisirAbsencesJustifiees(true);
    EXPECT_EQ(o.FiltreJustification(), TypeFiltreJustification::fjToutes);

    // Saved settings with neither kind (written by hand) still print all absences.
    o.FImprimerAbsencesJustifiees = false;
    o.FImprimerAbsencesNonJustifiees = false;
    EXPECT_EQ(o.FiltreJustification(), TypeFiltreJustification::fjToutes);
}

TEST(OptionsAbsenceReleve, DatesDesPremiereEtDerniereSemaines)
{
    // Ten places a day, Monday to Friday; the year starts on Monday 6 September 2027.
    const TFuncPlaceDansLaGrilleEnJourOV jourDeLaPlace = [](uint32_t APlace) {
        return TypeJourOV(JourLundi + APlace / 10);
    };
    const TDateTime premiereDate = EncodeDate(2027, 9, 6);
    TOptionsAbsenceReleve o;
    o.FDomaine.Ajouter(3);
    o.FDomaine.Ajouter(10);
    o.FDomaine.Ajouter(20);
    // Tuesday and Friday.
    o.FPlaceDebut = 12;
    o.FPlaceFin = 49;
    EXPECT_EQ(o.GetStrDateDebut(premiereDate, jourDeLaPlace), QStringLiteral("21/09/2027"));
    EXPECT_EQ(o.GetStrDateFin(premiereDate, jourDeLaPlace), QStringLiteral("21/01/2028"));
}

} // namespace

} // namespace orv
