/*
 * Checks the default print sort columns and the repair of a column that the list no longer shows.
 * The repair is run on the room list only, with a small naming function that turns a column's
 * ordinal into its heading.
 */
#include "users/parametres/TriImpressionListes.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// Gives "Effectif" for the one column tested and "Nom" for anything else, which is enough for
// Reparer to look a heading up.
QString NomColonneSalleImpressionEssai(uint8_t AChamp)
{
    return ColonneDeRang<TypeColonneSalle>(AChamp) == TypeColonneSalle::ColSalleEff ? QStringLiteral("Effectif")
                                                                                    : QStringLiteral("Nom");
}

// The printed lists sort by name for a new user; a print sort column the list no longer shows
// goes back to the name, one still shown stays.
TEST(TriImpressionListes, LaColonneCacheeRevientAuNom)
{
    const TTriImpressionListes neuf;
    EXPECT_EQ(neuf.ChampsImpressionListeSalle, colonnestri::ColSalleNom);
    EXPECT_EQ(neuf.ChampsImpressionListeGroupe, colonnestri::ColGroupeNom);
    EXPECT_EQ(neuf.ChampsImpressionListeClasse, colonnestri::ColClasseNom);
    EXPECT_EQ(neuf.ChampsImpressionListeMatiere, colonnestri::ColMatiereLibelle);

    const uint8_t effectif = uint8_t(TypeColonneSalle::ColSalleEff);
    // With Effectif as the sort column, {"Nom"} lacks its heading and the column falls back to the
    // name. An empty list gives the name too, although "Nom" is not shown either: Reparer does not
    // look the default up.
    const struct
    {
        const char* Nom;
        std::vector<QString> Affichees;
        uint8_t Attendu;
    } cas[] = {
        {"shown", {QStringLiteral("Nom"), QStringLiteral("Effectif")}, effectif},
        {"hidden", {QStringLiteral("Nom")}, colonnestri::ColSalleNom},
        {"nothing shown", {}, colonnestri::ColSalleNom},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A fresh record for each case, set to a column other than the default, so that a fallback
        // shows as a change.
        TTriImpressionListes t;
        t.ChampsImpressionListeSalle = effectif;
        TTriImpressionListes::Reparer(t.ChampsImpressionListeSalle, colonnestri::ColSalleNom, c.Affichees,
                                      NomColonneSalleImpressionEssai);
        EXPECT_EQ(t.ChampsImpressionListeSalle, c.Attendu);
    }
}

} // namespace

} // namespace orv
