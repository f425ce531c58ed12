// The choice of one template per recipient kind and category, run on the real selection box:
// the pairs in kind then category order under their kind's title, the initial lines checked
// (never a title), a change in one list, a pair without template showing its title alone and
// answering -1, no pair showing nothing, and a cancelled box answering nothing.

#include "screens/messagerie/sms/ChoixModelesMessage.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

// The key stores both enumerations as integers, hence the casts.
TypeInfosModele Cle(G AGenre, CM ACategorie) { return {int32_t(AGenre), int32_t(ACategorie)}; }

// Two templates for the parents' absences, one for the teachers' other messages, none for the
// parents' other messages.
QStringList Libelles(TypeMediaMessage AMedia, const TypeInfosModele& ACle)
{
    // Checked at each call, this shows that the medium given to the content reaches the label
    // source unchanged.
    EXPECT_EQ(AMedia, TypeMediaMessage::MM_SMS);
    if (ACle == Cle(G::GIM_Parent, CM::CM_Absence))
        return {QStringLiteral("Retard"), QStringLiteral("Absence")};
    if (ACle == Cle(G::GIM_Enseignant, CM::CM_Divers))
        return {QStringLiteral("Rentrée")};
    // Reached by the parents' other messages: the empty list that leaves a title alone.
    return {};
}

// Deliberately usable as an order test: the entries are not written in sorted order, and the map
// puts the teachers' pair first, then the parents' other messages, then their absences. The
// expected selections below follow that order, not this one.
const std::map<TypeInfosModele, int32_t> Initiales{
    {Cle(G::GIM_Parent, CM::CM_Absence), 0}, {Cle(G::GIM_Parent, CM::CM_Divers), -1}, {Cle(G::GIM_Enseignant, CM::CM_Divers), 0}};

// Checks the content by itself, without a box: null stands for the sender in each call.
TEST(ChoixModelesMessage, ListesDansLOrdreSousLeurTitre)
{
    TContenuModelesMessage contenu(TypeMediaMessage::MM_SMS, Initiales, Libelles);
    ASSERT_TRUE(contenu.AuMoinsUnModele());
    // Within the parents, CM_Divers comes before CM_Absence: categories sort by their stored
    // value, not by name or by the order given.
    EXPECT_EQ(contenu.Cles(), (std::vector<TypeInfosModele>{Cle(G::GIM_Enseignant, CM::CM_Divers), Cle(G::GIM_Parent, CM::CM_Divers),
                                                             Cle(G::GIM_Parent, CM::CM_Absence)}));
    EXPECT_EQ(contenu.SelectionInitiale(0), 0);
    // Index 2 is the parents' absences, after the empty pair at index 1, which still holds its
    // place.
    EXPECT_EQ(contenu.SelectionInitiale(2), 0);
    QFont police;
    int32_t brosse = 0;
    QRect rect;
    uint32_t format = 0;
    // Rows: teachers' title, Rentrée, the parents' title alone (no other template for them),
    // parents' title, Retard, Absence.
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, 0, false, police, brosse, rect, format, 0), QStringLiteral("Destiné aux enseignants"));
    EXPECT_TRUE(police.bold());
    EXPECT_EQ(contenu.GetCheckInitiale(nullptr, 0), TypeEtatCoche::cEtatDecoche) << "a title is never checked";
    // A new font for each row examined: bold is only ever switched on, so reusing the first one
    // would make the later checks pass, or fail, for the wrong reason.
    QFont vide;
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, 2, false, vide, brosse, rect, format, 0), QStringLiteral("Destiné aux parents"));
    EXPECT_TRUE(vide.bold());
    EXPECT_EQ(contenu.GetCheckInitiale(nullptr, 2), TypeEtatCoche::cEtatDecoche) << "an empty pair's title is not checked";
    QFont titre;
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, 3, false, titre, brosse, rect, format, 0), QStringLiteral("Destiné aux parents"));
    EXPECT_TRUE(titre.bold());
    QFont normale;
    // Row 5 is the second template of the third list, after that list's title at row 3 and
    // "Retard" at row 4.
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, 5, false, normale, brosse, rect, format, 0), QStringLiteral("Absence"));
    EXPECT_FALSE(normale.bold());
    EXPECT_EQ(contenu.GetCheckInitiale(nullptr, 1), TypeEtatCoche::cEtatCoche);
    EXPECT_EQ(contenu.GetCheckInitiale(nullptr, 4), TypeEtatCoche::cEtatCoche);
    EXPECT_EQ(TContenuModelesMessage::TitreListeModeles(int32_t(G::GIM_Etudiant)), QStringLiteral("Destiné aux étudiants"));
}

// Runs each case on a real box: the action works the controls, then the result and the selection
// are compared with the expected ones.
TEST(ChoixModelesMessage, ChoixRenduParListe)
{
    struct Cas
    {
        // Added to each failure message, to tell which case of the loop failed.
        const char* Nom;
        std::function<void(TSXSelec*)> Action;
        bool Resultat;
        std::vector<int32_t> Selection;
    };
    const Cas cas[] = {
        {"confirmed as shown", [](TSXSelec* B) { test::CliquerBouton(*B->BoutonValider()); }, true, {0, -1, 0}},
        {"the parents' second template",
         [](TSXSelec* B) {
             test::CliquerItem(B, 5, 1);
             test::CliquerBouton(*B->BoutonValider());
         },
         true, {0, -1, 1}},
        {"the empty pair's title clicked",
         [](TSXSelec* B) {
             // Row 2 is the title without templates: clicking it must neither choose a line for
             // that pair nor disturb its neighbours.
             test::CliquerItem(B, 2, 1);
             test::CliquerBouton(*B->BoutonValider());
         },
         true, {0, -1, 0}},
        {"cancelled", [](TSXSelec* B) { test::CliquerBouton(*B->BoutonFermer()); }, false, {}},
    };
    for (const Cas& c : cas) {
        // The 9 is a leftover to be wiped out: the cancelled case expects an empty vector, so a
        // selection left untouched would fail.
        std::vector<int32_t> selection{9};
        // No row count can be -1, so the check on 6 also fails if the launcher was never called.
        int32_t lignes = -1;
        QString titreVide;
        const bool ok = ChoisirModelesMessage(TypeMediaMessage::MM_SMS, Initiales, selection, Libelles, nullptr,
                                              [&](TSXSelec& ABoite, TContenuSelec& AContenu) {
                                                  return test::Lancer(ABoite, AContenu, {TypeOptionSelec::cSelecAvecCheck},
                                                                      [&](TSXSelec* B) {
                                                                          TOzMStringList* l = B->ListeChoix()->Liste();
                                                                          // Fixed rows are taken off, leaving the titles and
                                                                          // templates. The reading comes before the case's
                                                                          // action, which ends the run by confirming or
                                                                          // closing the box.
                                                                          lignes = l->RowCount() - l->FixedRows();
                                                                          QFont f;
                                                                          int32_t b = 0;
                                                                          QRect r;
                                                                          uint32_t fmt = 0;
                                                                          titreVide = AContenu.GetTexte(B, 0, 2, false, f, b, r, fmt, 0);
                                                                          c.Action(B);
                                                                      });
                                              });
        EXPECT_EQ(ok, c.Resultat) << c.Nom;
        EXPECT_EQ(selection, c.Selection) << c.Nom;
        EXPECT_EQ(lignes, 6) << c.Nom << ": three titles, one of them alone, and three templates";
        EXPECT_EQ(titreVide, QStringLiteral("Destiné aux parents")) << c.Nom;
    }
    std::vector<int32_t> selection{9};
    bool lance = false;
    // The launcher would confirm if it were called, so a false answer can only come from the
    // refusal made before the box is run.
    EXPECT_FALSE(ChoisirModelesMessage(TypeMediaMessage::MM_SMS, {}, selection, Libelles, nullptr, [&](TSXSelec&, TContenuSelec&) {
        lance = true;
        return SelecResultatOk;
    }));
    EXPECT_FALSE(lance) << "no pair, no box";
    // The old 9 is gone too: the selection is emptied before the map is looked at.
    EXPECT_TRUE(selection.empty());
}

} // namespace
} // namespace orv
