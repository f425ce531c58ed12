// The attached documents of a room from the room list's world on a base the program opened: the
// documents column opens the attached-documents dialog on that room, with its creation row (the
// room receives new documents) and without the programme contents' ticks.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "screens/documents/FicheSelectionDocumentJoint.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(DocumentsSalleBaseOuverte, LaColonneDesDocumentsOuvreLeDialogueDeLaSalle)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool vu = false, pourLaSalle = false, sansCoches = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        const uint32_t salle = CreerSalleViaService(ABase, QStringLiteral("SDOC"), QStringLiteral("Salle des documents"), 20).Valeur();
        ASSERT_NE(salle, 0u);
        TMondeListeSalleProgramme monde(ABase, *parametres, *programme.Selection());
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheSelectionDocumentJoint*>(&ABoite);
            vu = fiche != nullptr;
            if (!fiche)
                return;
            pourLaSalle = fiche->FNumeroProfesseurPourCreation == salle && fiche->AvecCreation();
            sansCoches = fiche->Contexte().AffichageSalles;
            fiche->close();
        });
        monde.EditerDocumentsJoints(salle);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(vu);
    EXPECT_TRUE(pourLaSalle);
    EXPECT_TRUE(sansCoches);
    EXPECT_TRUE(programme.Messages.isEmpty()) << messages;
}
