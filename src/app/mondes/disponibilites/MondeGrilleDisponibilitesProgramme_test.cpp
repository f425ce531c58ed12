// The availability grid's world with no base open: it answers empty and inactive, and a write
// reaches no service but tells the user it failed; a write over more than two items runs behind
// the waiting box.

#include "app/mondes/disponibilites/MondeGrilleDisponibilitesProgramme.h"

#include "timetable/base/MajGlobalesTablesXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MondeGrilleDisponibilitesProgramme, SansBaseOuverte)
{
    ASSERT_EQ(DonnerBaseXiOVCourante(), nullptr);
    QStringList patiences, messages;
    TContexteMondeDisponibilites contexte;
    contexte.AvecPatience = [&](const QString& ATexte, const std::function<void()>& AEcriture) {
        patiences << ATexte;
        AEcriture();
    };
    contexte.Informer = [&](const QString& AMessage) { messages << AMessage; };
    TMondeGrilleDisponibilitesProgramme monde(contexte);
    EXPECT_FALSE(monde.AutoriseModification());
    EXPECT_TRUE(monde.Selection().empty());
    EXPECT_TRUE(monde.TitreSelection().isEmpty());
    EXPECT_EQ(monde.GrilleRessource(1, DomainePlein), nullptr);
    EXPECT_EQ(monde.NombreCoursSelectionnes(), 0u);
    EXPECT_TRUE(monde.TexteSemaine(3).isEmpty());
    EXPECT_EQ(monde.SemainesTraitement(), DomainePlein);
    EXPECT_FALSE(monde.ConfigurerAffichage(false));

    TEcritureDisponibilite ecriture;
    ecriture.Semaines.AjouterIntervalle(1, 3);
    const struct
    {
        std::vector<uint32_t> Ressources;
        int Patiences;
    } cas[] = {{{4, 5}, 0}, {{4, 5, 6}, 1}};
    for (const auto& c : cas) {
        patiences.clear();
        messages.clear();
        const TCompteursDisponibilites n =
            monde.EcrireRessources(true, TypeGenreDisponibilite::GRDisponibilite, c.Ressources, ecriture);
        EXPECT_EQ(n.Modifies + n.Conflits + n.Proteges, 0u);
        EXPECT_EQ(patiences.size(), c.Patiences) << c.Ressources.size();
        EXPECT_EQ(messages.size(), 1) << "l'échec de l'écriture n'est pas signalé";
    }
    // Nothing to write: no call and nothing to say.
    messages.clear();
    (void)monde.EcrireRessources(false, TypeGenreDisponibilite::GRVoeu, {}, ecriture);
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace orv
