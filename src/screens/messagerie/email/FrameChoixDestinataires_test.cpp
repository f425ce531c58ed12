// The recipient choice over mailing data of a fake program: captions and their counts by mode
// (the feminine ones for rooms, "affichées" for absences), which filters can be chosen, the
// students selected beside a list of groups, the breakdown text and the label titles.
#include "screens/messagerie/email/FrameChoixDestinataires.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "mail/donnees/testing/SourceDonneesPublipostageEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace orv {
namespace {

using GL = TypeGenreListe;
using M = TFrameChoixDestinataires::TMode;
using F = TypeFiltresPublipostage;
using A = TypeAdressePublipostage;

// Each test gets a fresh fixture, so the translations, the fake source and the counter start anew.
// In a row pair such as {71, 701}, selections go by the second number and addresses by the first:
// selecting 701 picks row 71, whose address is filed under 71.
class FrameChoixDestinatairesEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed load ends SetUp here, and the test body is then skipped, so no caption is
        // compared against missing texts. The singular and plural of "regroupement" are both
        // loaded because the breakdown text picks one by its count.
        ASSERT_TRUE(T.Charger({{"FrameChoixDestinatairesSelectionnes", "sélectionnés"},
                               {"FrameChoixDestinatairesExtraits", "extraits"},
                               {"FrameChoixDestinatairesTous", "tous"},
                               {"FrameChoixDestinatairesSelectionnees", "sélectionnées"},
                               {"FrameChoixDestinatairesExtraites", "extraites"},
                               {"FrameChoixDestinatairesToutes", "toutes"},
                               {"FrameChoixDestinatairesEnvoiAuxResponsablesDeSalle", "Envoi aux responsables ..."},
                               {"FrameChoixDestinatairesDontNomSelectionnes", "dont le nom est sélectionné"},
                               {"FrameChoixDestinatairesPlusieursEtudiants", "étudiants"},
                               {"SupConstRegroupement", "regroupement"},
                               {"SupConstRegroupements", "regroupements"},
                               {"SupConstTd2", "TD"}}));
        S.L.Lignes[TypeListeImp::Salles] = {{70, 700}, {71, 701}};
        // Room 72 is in the list but not extracted. It makes "extraites" (70 and 71, so 2) differ
        // from "toutes" (2 + 1 = 3).
        S.L.LignesNonExtraites[TypeListeImp::Salles] = {{72, 702}};
        S.L.Selections[GL::GL_Salle] = {701};
        S.Adresses[{A::Salle, 71}] = QStringLiteral("b12@ecole.fr");
    }

    test::TTraductionsEssai T;
    test::TSourceEssai S;
    // Incremented by the callback given to Init, to tell how often the frame reports a change.
    int Actualisations = 0;
};

TEST_F(FrameChoixDestinatairesEssai, SallesAuFeminin)
{
    // Declared before the frame so that it is destroyed after it: the frame keeps only a plain
    // pointer to this data.
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(S, GL::GL_Salle, false);
    TFrameChoixDestinataires f;
    f.SetMode(M::eModeSalle);
    f.Init(d.get(), [this] { ++Actualisations; }, true);
    // The counts cover every row of the choice, even when only e-mails are sent: just one room has
    // an address, yet the captions read 1, 2 and 3. The address matters only for enabling a
    // choice.
    EXPECT_EQ(f.RadioButtonSelection->Caption(), QStringLiteral("sélectionnées (1)"));
    EXPECT_EQ(f.RadioButtonExtraction->Caption(), QStringLiteral("extraites (2)"));
    EXPECT_EQ(f.RadioButtonTout->Caption(), QStringLiteral("toutes (3)"));
    EXPECT_EQ(f.GroupBoxDestinataire->Caption(), QStringLiteral(" Envoi aux responsables ... "));
    EXPECT_TRUE(f.RadioButtonRessource->isHidden());
    EXPECT_EQ(f.GetHeightReduction(), 55);
    // The selected room has an address: the first choice is checked.
    EXPECT_TRUE(f.RadioButtonSelection->isEnabled());
    EXPECT_TRUE(f.RadioButtonSelection->Checked());
    EXPECT_EQ(f.GetFiltrePublipostageSelectionne(), F::eListeSelection);
    f.show();
    test::CliquerCase(*f.RadioButtonTout);
    EXPECT_EQ(f.GetFiltrePublipostageSelectionne(), F::eListeTout);
    // One click gives one call, so the choice that Init makes by itself must not run the callback.
    EXPECT_EQ(Actualisations, 1);
}

TEST_F(FrameChoixDestinatairesEssai, SeulementLesDestinatairesAvecAdresse)
{
    S.Adresses.clear();
    // The only address now belongs to the room outside the extraction. Neither the selection (71)
    // nor the extraction (70, 71) reaches it; only the whole list does.
    S.Adresses[{A::Salle, 72}] = QStringLiteral("amphi@ecole.fr");
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(S, GL::GL_Salle, false);
    struct Cas
    {
        bool QueEmails;
        bool Selection, Extraction;
        F Filtre;
    };
    // The data are the same in both cases. With e-mails only, the two choices without an address
    // are disabled and the filter falls through to eListeTout; otherwise the rows alone are enough
    // and the first choice stands.
    for (const Cas& c : {Cas{true, false, false, F::eListeTout}, Cas{false, true, true, F::eListeSelection}}) {
        // Names the failing case in the output, since both cases share the same expectations.
        SCOPED_TRACE(c.QueEmails);
        TFrameChoixDestinataires f;
        f.SetMode(M::eModeSalle);
        // The callback is empty here, so Init has to work without one.
        f.Init(d.get(), {}, c.QueEmails);
        EXPECT_EQ(f.RadioButtonSelection->isEnabled(), c.Selection);
        EXPECT_EQ(f.RadioButtonExtraction->isEnabled(), c.Extraction);
        EXPECT_TRUE(f.RadioButtonTout->isEnabled());
        EXPECT_EQ(f.GetFiltrePublipostageSelectionne(), c.Filtre);
    }
}

TEST_F(FrameChoixDestinatairesEssai, AbsencesAffichees)
{
    // No selection is set for absences, so the first choice has no recipients.
    S.L.Lignes[TypeListeImp::AbsencesEleves] = {{90, 0}, {91, 0}};
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageAbsences::Creer(S, GL::GL_AbsenceEleve, false);
    TFrameChoixDestinataires f;
    f.SetMode(M::eModeAbsenceEleve);
    f.Init(d.get(), {}, false);
    EXPECT_EQ(f.RadioButtonTout->Caption(), QStringLiteral("affichées (2)"));
    EXPECT_TRUE(f.RadioButtonExtraction->isHidden());
    // The last choice takes the place of the hidden one, which leaves no gap between the buttons.
    EXPECT_EQ(f.RadioButtonTout->pos(), f.RadioButtonExtraction->pos());
    // Nothing selected: the check goes past the hidden extraction to the displayed ones.
    EXPECT_TRUE(f.RadioButtonTout->Checked());
    EXPECT_EQ(f.GetFiltrePublipostageSelectionne(), F::eListeTout);
    EXPECT_EQ(f.GroupBoxDestinataire->Caption(),
              QStringLiteral(" Envoi aux étudiants et/ou parents destinataires des absences ... "));
    // Same mode and data as above: only the title, which the label class overrides, may differ.
    TFrameChoixDestinatairesEtiquette e;
    e.SetMode(M::eModeAbsenceEleve);
    e.Init(d.get(), {}, false);
    EXPECT_EQ(e.GroupBoxDestinataire->Caption(),
              QStringLiteral(" Etiquettes des étudiants et/ou parents destinataires des absences ... "));
}

TEST_F(FrameChoixDestinatairesEssai, RegroupementsEtSelectionDEtudiants)
{
    S.Genres = {{50, TypeGenreRessource::Groupe}, {51, TypeGenreRessource::Groupe}, {60, TypeGenreRessource::Groupe}};
    // Group 51 is a part of 50 and is not listed itself. Selecting 50 therefore counts one group
    // but two students: student 1 of its own and student 2 through 51.
    S.Parties[50] = {51};
    S.Eleves = {{50, {1}}, {51, {2}}, {60, {3}}};
    S.L.Lignes[TypeListeImp::Regroupements] = {{50, 500}, {60, 600}};
    S.L.Selections[GL::GL_Groupe] = {500};
    // The students selected beside the list are independent of the selected groups: student 3
    // belongs to group 60, which is not selected.
    S.SelectionEtudiants = std::vector<uint32_t>{2, 3};
    const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(S, GL::GL_Groupe, true);
    TFrameChoixDestinataires f;
    f.SetMode(M::eModeRegroupement);
    f.Init(d.get(), [this] { ++Actualisations; }, false);
    EXPECT_EQ(f.GroupBoxDestinataire->Caption(), QStringLiteral(" Envoi aux étudiants ... "));
    EXPECT_EQ(f.RadioButtonRessource->Caption(), QStringLiteral("... des regroupements, promotions, TD, options"));
    EXPECT_TRUE(f.RadioButtonRessource->Checked());
    EXPECT_EQ(f.RadioButtonSelectionEtudiants->Caption(), QStringLiteral(" ... dont le nom est sélectionné (2)"));
    // The counts of the listed resources; the breakdown of the checked filter.
    EXPECT_EQ(f.RadioButtonSelection->Caption(), QStringLiteral("sélectionnés (1)"));
    EXPECT_EQ(f.RadioButtonTout->Caption(), QStringLiteral("tous (2)"));
    EXPECT_EQ(f.LabelDescriptif->text(), QStringLiteral("1 regroupement (2 étudiants)"));
    f.show();
    test::CliquerCase(*f.RadioButtonSelectionEtudiants);
    EXPECT_EQ(f.GetFiltrePublipostageSelectionne(), F::eAffSelection);
    // With the students chosen, the three list choices no longer apply: they are disabled and the
    // breakdown, which describes them, is emptied.
    EXPECT_FALSE(f.RadioButtonSelection->isEnabled());
    EXPECT_TRUE(f.LabelDescriptif->text().isEmpty());
    test::CliquerCase(*f.RadioButtonRessource);
    EXPECT_TRUE(f.RadioButtonSelection->isEnabled());
    // Going back to the resources restores a filter of the list, here the selection that was
    // checked before.
    EXPECT_EQ(f.GetFiltrePublipostageSelectionne(), F::eListeSelection);
    // One call for each of the two clicks, and again none from Init.
    EXPECT_EQ(Actualisations, 2);
}

} // namespace
} // namespace orv
