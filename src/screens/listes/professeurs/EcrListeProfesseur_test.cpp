// The teacher list screen and its columns, offscreen on the real list control, over a small base
// built in code, the common columns' scripted world and the service wrappers' spy.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/fiche/testing/EcranListeRessourceEssai.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/professeurs/testing/MondeListeProfesseurEssai.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QImage>

#include <memory>

namespace orv {
namespace {

using CP = TypeColonneProf;

// Adds to the shared resource list fixture what the teachers need: their texts, a fixed screen
// size, the way rows are written and the creation walk. M is the scripted world; tests set its
// fields, then create the screen that reads them.
class ListeProfesseursEcran
    : public test::TEcranListeRessourceEssai<TGenreListeProfesseur, test::TMondeListeProfesseurEssai>
{
protected:
    ListeProfesseursEcran()
    {
        // The texts must be loaded before a screen is created, since its titles, family headers
        // and alerts are compared with these words.
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
             {QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus")},
             {QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), QStringLiteral("Nom déjà pris")},
             {QStringLiteral("SupConstCreationModificationImpossible"), QStringLiteral("Création impossible")},
             {QStringLiteral("SupConstSemaines_de_présence4"), QStringLiteral("Semaines de présence")},
             {QStringLiteral("SupConstEnseignants1"), QStringLiteral("Enseignants")}}));
    }

    // Tests call this again after changing the mode, the display or a right, so that a new screen
    // is built on the new state. Line and column positions taken from an earlier screen must then
    // be asked for again.
    TFicheListeProfesseur* Creer() { return TEcranListeRessourceEssai::Creer(QRect(0, 0, 1200, 400)); }
    // Teachers are written by their name and family headers in brackets, so a single list
    // comparison checks both the order of the rows and their grouping.
    QStringList Lignes() override
    {
        return test::TextesDesLignesParFamilles<TypeAffichageListeProfesseur>(
            Table(), Table().NombreArticlesVisibles(), false,
            [](const TypeAffichageListeProfesseur& L) { return L.Professeur.Nom; });
    }
    // The creation row clicked as a user does, the walk's inputs typed into the real in-place
    // editor as ASaisies answers them.
    void CliquerCreation(test::TSaisiesAuClavier& ASaisies)
    {
        // The world is tied to the real grid's editor for the length of the walk only, and untied
        // once the walk has ended.
        M.Commun.EditeurSur = &Grille();
        test::CliquerLigneDeCreation(*Ecran->Liste(), Colonne(CP::ColProfNom));
        EXPECT_TRUE(ASaisies.Fini());
        EXPECT_EQ(Grille().ModeState, 0u) << "the creation walk ended";
        M.Commun.EditeurSur = nullptr;
    }
    QImage Image()
    {
        Ecran->show();
        // Only the grid is captured, not the whole screen, because the tests read pixels at the
        // positions given by the grid's CellRect.
        return Grille().grab().toImage();
    }
};

// ---- the screen

TEST_F(ListeProfesseursEcran, SansFamilleDEnseignantsLeCumulEstInactifEtLaListePlate)
{
    VerifierCumulSansFamilles();
}

TEST_F(ListeProfesseursEcran, ParFamillesUnEnteteSelectionneAvecDesEnseignantsNeGardeQueLesEnseignants)
{
    M.ParCumul = true;
    Creer();
    // Ranks count the headers too and start at 1: [Titulaires] is 1, Dupont 2, [Vacataires] 3,
    // Martin 4, [Sans rubrique] 5 and Petit 6.
    EXPECT_EQ(Lignes(), QStringList({"[Titulaires]", "Dupont", "[Vacataires]", "Martin", "[Sans rubrique]", "Petit"}));
    const int avant = M.Rafraichissements;
    // Three rows are asked for, ranks 1, 2 and 4. Rank 1 is a header, so two selected lines must
    // remain.
    Selectionner({1, 2, RangDe("Martin")});
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 2);
    // The published selection holds relation numbers, while NoElementSelectionne just below holds
    // the teacher's own number; the two must not be mixed up.
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>({M.Relation(M.Dupont), M.Relation(M.Martin)}));
    EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne, M.Dupont);
    EXPECT_GT(M.Rafraichissements, avant);
    // The selection survives a rebuild.
    Ecran->ActualiserListe();
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>({M.Relation(M.Dupont), M.Relation(M.Martin)}));
}

TEST_F(ListeProfesseursEcran, LAffichagePresenceATitreBandeDesSemainesSansCreationEtTrieParJoursDePresence)
{
    M.Affichage = QStringLiteral("PRESENCE");
    // The apprenticeship option is on so that the missing T1 column below is due to the presence
    // layout and not to the option being off.
    M.CFA = true;
    Creer();
    EXPECT_TRUE(Ecran->SurAffichageDomaineDePresence());
    EXPECT_EQ(Ecran->DonnerTitre(), QStringLiteral("Semaines de présence"));
    EXPECT_FALSE((Grille().OzMOptions() & AvecCreation) != 0);
    EXPECT_GE(Colonne(CP::ColProfPresents), 0);
    for (CP absente : {CP::ColProfEmail, CP::ColProfFamille, CP::ColProfMHJ, CP::ColProfT1Periode, CP::ColProfProprietaire})
        EXPECT_LT(Colonne(absente), 0) << NomColonneProf(absente).toStdString();
    // The strip itself is not a sort key: choosing its title must store the number of days as the
    // sort column, both in the world and in the table.
    Ecran->Liste()->DefinirColonneTri(1, NomColonneProf(CP::ColProfPresents));
    Ecran->ListeSurTrierColonnes();
    EXPECT_EQ(M.Tri, CP::ColProfNbJoursPresent);
    EXPECT_EQ(Table().ColTri(), CP::ColProfNbJoursPresent);
    // The presence display does not follow the selection.
    const int avant = M.Rafraichissements;
    Selectionner({RangDe("Petit")});
    EXPECT_EQ(M.Rafraichissements, avant);
    // The display stays still but the weeks are signalled, because publishing a selection does so
    // whenever the apprenticeship option is on.
    EXPECT_GT(M.SemainesARafraichir, 0);
    // Elsewhere the title is the teachers'.
    M.Affichage = QStringLiteral("LISTE");
    // The display name was changed in the world, so a new screen is built to check the ordinary
    // title.
    Creer();
    EXPECT_EQ(Ecran->DonnerTitre(), QStringLiteral("Enseignants"));
}

TEST_F(ListeProfesseursEcran, CreationSuppressionEtLignesFixesSelonAffichageModeEtDroit)
{
    const test::TCasRequetesListe cas[] = {
        {"LISTE", true, false, true, true, 2},         {"LISTE", false, false, false, true, 2},
        {"GRILLEOZMNG", false, false, true, true, 2},  {"GRILLEOZMNG", true, true, true, false, 1},
        {"LISTE", true, true, false, false, 1},        {"PRESENCE", true, false, true, false, 2},
        {"PRESENCE", true, true, false, false, 2},
    };
    // The shared check goes through the cases with the teachers' own deletion right and the same
    // screen size as Creer.
    VerifierRequetes(std::span(cas), TypeDroitListeProfesseur::Suppression, QRect(0, 0, 1200, 400));
}

TEST_F(ListeProfesseursEcran, EnConsultationSeulesLesColonnesVisibleEtPeriodesAcceptentUneModification)
{
    // Without the option the period columns would not be laid out, and the loop over the editable
    // columns would ask about columns that do not exist.
    M.CFA = true;
    M.Commun.AccesSession = TypeAcces::Consultation;
    Creer();
    const int32_t ligne = Ligne(RangDe("Dupont"));
    EXPECT_FALSE(Ecran->ListeSurRequeteCreation());
    // A column that is not shown has a negative position, so this stops the test before an edit is
    // requested on a missing column.
    ASSERT_GE(Colonne(CP::ColProfVisible), 0);
    for (CP c : {CP::ColProfVisible, CP::ColProfT1Periode, CP::ColProfT2ThPeriode, CP::ColProfT2ThRealisePeriode,
                 CP::ColProfT3RealisePeriode})
        EXPECT_TRUE(Ecran->ListeSurRequeteModification(Colonne(c), ligne)) << NomColonneProf(c).toStdString();
    for (CP c : {CP::ColProfNom, CP::ColProfCivilite, CP::ColProfApportAnnuel, CP::ColProfSMS})
        EXPECT_FALSE(Ecran->ListeSurRequeteModification(Colonne(c), ligne)) << NomColonneProf(c).toStdString();
    // Deletion is refused too.
    Selectionner({RangDe("Dupont")});
    // The row is really selected, so an empty list of deletions shows that the request was stopped
    // before reaching the world, not that there was nothing to delete.
    Ecran->ListeSurSuppression();
    EXPECT_TRUE(M.Suppressions.empty());
    // Outside consultation, without the right to modify teachers, the same columns only.
    M.Commun.AccesSession = TypeAcces::Modification;
    // This isolates the second half of the rule: the session now allows changes and only the
    // teacher right is missing.
    M.Droits[TypeDroitListeProfesseur::Modification] = false;
    Creer();
    // The screen is new, so the teacher's line is looked up again instead of reusing the earlier
    // one.
    const int32_t ligneModification = Ligne(RangDe("Dupont"));
    // The eye column is accepted before the right is read; the name falls through to the general
    // rule and is refused.
    EXPECT_TRUE(Ecran->ListeSurRequeteModification(Colonne(CP::ColProfVisible), ligneModification));
    EXPECT_FALSE(Ecran->ListeSurRequeteModification(Colonne(CP::ColProfNom), ligneModification));
}

TEST_F(ListeProfesseursEcran, LaColonneMotDePasseEstPourLAdministrateurSeulement)
{
    // Both values are tried, so the column is seen to be absent without the right and present with
    // it.
    for (bool administrateur : {false, true}) {
        M.Droits[TypeDroitListeProfesseur::AdministrateurProfil] = administrateur;
        Creer();
        EXPECT_EQ(Colonne(CP::ColProfMotDePasse) >= 0, administrateur) << administrateur;
    }
}

TEST_F(ListeProfesseursEcran, MasquerLaColonneDuTriFaitTrierParNom)
{
    // The sort column is set before the screen exists and checked after its creation, which proves
    // that the later change to the name comes from hiding the column.
    M.Tri = CP::ColProfEmail;
    Creer();
    EXPECT_EQ(Table().ColTri(), CP::ColProfEmail);
    // The visible attribute is cleared in the catalogue, then MettreAJourColonnes makes the
    // existing screen take the change into account.
    M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageProf, NomColonneProf(CP::ColProfEmail),
                                          TypeAttributsColonne({TypeAttributColonne::ColVisible}), false);
    Ecran->MettreAJourColonnes();
    // The fallback must reach three places that have to agree: the sort kept by the world, the
    // table's sort column and the column the list control marks as sorted.
    EXPECT_EQ(M.Tri, CP::ColProfNom);
    EXPECT_EQ(Table().ColTri(), CP::ColProfNom);
    EXPECT_EQ(Ecran->Liste()->NomColonneTri(1), NomColonneProf(CP::ColProfNom));
}

TEST_F(ListeProfesseursEcran, UnEnseignantDisparuEstSignaleEtLaListeRafraichie)
{
    Creer();
    // The rank is taken while the teacher still exists; it stays usable afterwards because the
    // list keeps showing his row until it is rebuilt.
    const uint32_t rang = RangDe("Petit");
    // The relation and the teacher are destroyed directly in the base, without telling the screen,
    // which leaves the list with a row that has nothing behind it.
    M.B.Base->XiRelationRessources()->DetruireCS(M.Relation(M.Petit));
    M.B.Base->XiRessource()->DetruireCS(M.Petit);
    // Edited: told, not edited, the display refreshed with its list.
    TypeToucheDeValidation touche{};
    EXPECT_FALSE(Editer(CP::ColProfCode, rang, touche));
    EXPECT_EQ(M.Commun.Alertes, QStringList({"N'existe plus"}));
    EXPECT_EQ(M.RafraichissementsListe, 1);
    // No service call may have been made: the disappearance is noticed before the edit is sent.
    EXPECT_TRUE(M.Espion.Appels.isEmpty());
    // Selected: told again, refused.
    EXPECT_FALSE(Ecran->ListeSurRequeteSelection(Ligne(rang)));
    // The counts add up over the test: the edit gave the first alert and refresh, the refused
    // selection gives the second of each.
    EXPECT_EQ(M.Commun.Alertes.size(), 2);
    EXPECT_EQ(M.RafraichissementsListe, 2);
}

TEST_F(ListeProfesseursEcran, UneRelationDisparueAuClicEstSignaleeEtLesLignesRafraichies)
{
    Creer();
    VerifierDisparueAuClic(M.Petit, QStringLiteral("Petit"));
}

TEST_F(ListeProfesseursEcran, LeTitreSeLaissePrendreParUnAutreEcran)
{
    M.ParCumul = true;
    Creer();
    IInterface* trouve = nullptr;
    // The title is reached through the interface query, as another screen would do it, not through
    // the class itself.
    ASSERT_EQ(Ecran->QueryInterface(IAffichageListeTitreOV::IID, &trouve), S_OK);
    IPtr<IAffichageListeTitreOV> titre(dynamic_cast<IAffichageListeTitreOV*>(trouve));
    // QueryInterface hands over a counted reference and titre holds its own, so the first one is
    // given back here; without this the count would never return to its starting value.
    trouve->_Release();
    ASSERT_TRUE(titre);
    EXPECT_EQ(titre->DonnerComboOrdonnerRubriques(), Ecran->ComboFamilles());
    EXPECT_EQ(titre->DonnerComboOrdonnerRubriques()->currentText(), QStringLiteral("Statut"));
    titre->MasquerTitre();
    // With the title hidden the list moves up and keeps only the gap above it, 6 pixels in the
    // default layout.
    EXPECT_EQ(Ecran->Liste()->y(), Ecran->Disposition.EcartTitre);
    titre = nullptr;
}

// ---- the columns

TEST_F(ListeProfesseursEcran, UnEnteteEstUneBandeGrasseNonEditable)
{
    M.ParCumul = true;
    Creer();
    TypeToucheDeValidation touche{};
    // Rank 1 is the header of the first family, not a teacher, so the edit must be refused and no
    // service called.
    EXPECT_FALSE(Editer(CP::ColProfCode, 1, touche));
    EXPECT_TRUE(M.Espion.Appels.isEmpty());
    EXPECT_FALSE(Ecran->ListeSurRequeteModification(Colonne(CP::ColProfCode), Ligne(1)));
    const QImage image = Image();
    const QRect entete = Grille().CellRect(Colonne(CP::ColProfCode), Ligne(1));
    // The band runs across the columns: no cell line inside it.
    EXPECT_EQ(image.pixel(entete.left() + 1, entete.bottom() - 1), image.pixel(entete.right() - 1, entete.bottom() - 1));
    // The two pixels lie on either side of the column's right edge, the second one three pixels
    // into the next column. The same colour on both shows that the band continues over the
    // boundary.
    EXPECT_EQ(image.pixel(entete.right(), entete.bottom() - 1), image.pixel(entete.right() + 3, entete.bottom() - 1));
}

TEST_F(ListeProfesseursEcran, LaCreationSeFaitApresLePrenomOuApresLeNomQuandLePrenomEstCache)
{
    Creer();
    {
        // The first name shown: the name only fills the typed record; the first name creates,
        // and the walk starts a new teacher, left with Escape.
        test::TSaisiesAuClavier saisies;
        // The check attached to the second input runs before that input is validated: at that
        // point the name is in the typed record and nothing has been created.
        saisies.Taper(QStringLiteral("Roux"))
            .Taper(QStringLiteral("Jean"),
                   [&] {
                       EXPECT_TRUE(M.Creations.isEmpty());
                       EXPECT_EQ(Table().ProfSaisi().Nom, QStringLiteral("Roux"));
                   })
            .Echap([&] {
                // An ASSERT inside a lambda leaves only the lambda, not the test. It protects the
                // call to last() here, and the count is asserted again after the walk.
                ASSERT_EQ(M.Creations.size(), 1);
                EXPECT_EQ(M.Creations.last(), QStringLiteral("|Roux|Jean|1800"));
                EXPECT_TRUE(Lignes().contains("Roux"));
                // The typed record must be empty again, otherwise the next teacher would start
                // with the previous one's name.
                EXPECT_TRUE(Table().ProfSaisi().Nom.isEmpty());
            });
        CliquerCreation(saisies);
    }
    ASSERT_EQ(M.Creations.size(), 1);
    // The first name hidden: the name creates at once.
    M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageProf, NomColonneProf(CP::ColProfPrenom),
                                          TypeAttributsColonne({TypeAttributColonne::ColVisible}), false);
    Ecran->MettreAJourColonnes();
    // Confirms that the column is really hidden; if it were still shown, the walk would ask for a
    // first name and check another path.
    ASSERT_FALSE(Grille().ColonneAfficheeParNom(NomColonneProf(CP::ColProfPrenom)));
    {
        test::TSaisiesAuClavier saisies;
        // Validating the name is enough this time, so the creation is already counted when the
        // next input opens and Escape is pressed.
        saisies.Taper(QStringLiteral("Blanc")).Echap([&] {
            ASSERT_EQ(M.Creations.size(), 2);
            EXPECT_TRUE(M.Creations.last().startsWith(QStringLiteral("|Blanc|")));
            EXPECT_TRUE(Lignes().contains("Blanc"));
        });
        CliquerCreation(saisies);
    }
    // Escape must not create anything: the count stays at the two teachers that were validated.
    EXPECT_EQ(M.Creations.size(), 2);
}

// A refusal of the service is told with its reason, once; the key of a teacher of the base with
// the list's own text, without asking the world. Either way the input opens again on the first
// name with the typed values kept, and Escape leaves it.
TEST_F(ListeProfesseursEcran, UneCreationRefuseeBipeSignaleEtGardeLaSaisie)
{
    Creer();
    M.RefuserCreation = true;
    // The checks about the reopened input live in a callback. This flag proves that it ran, since
    // a callback that is never called would let the test pass without checking anything.
    bool revenue = false;
    {
        test::TSaisiesAuClavier saisies;
        saisies.Taper(QStringLiteral("Durand")).Taper(QStringLiteral("Marc")).Echap([&] {
            revenue = true;
            EXPECT_EQ(M.Commun.Bips, 1);
            EXPECT_EQ(M.Commun.Alertes, QStringList({"Refus du service d'essai"}));
            EXPECT_EQ(M.Commun.Titres, QStringList({"Création impossible"}));
            EXPECT_EQ(Table().ProfSaisi().Nom, QStringLiteral("Durand"));
            EXPECT_EQ(Table().ProfSaisi().Prenom, QStringLiteral("Marc"));
            EXPECT_FALSE(Lignes().contains("Durand"));
        });
        CliquerCreation(saisies);
    }
    EXPECT_TRUE(revenue);
    // Checked once more after Escape: leaving the reopened input neither beeps again nor adds the
    // refused teacher.
    EXPECT_EQ(M.Commun.Bips, 1);
    EXPECT_FALSE(Lignes().contains("Durand"));

    M.RefuserCreation = false;
    // A teacher of the base without a code, as the walk, which does not ask one, types him.
    TypeRessource dupont = M.Lire(M.Dupont);
    // The code is part of what is compared: the walk types none, so the stored teacher must have
    // none either for the two keys to match.
    dupont.Code.clear();
    M.B.Base->XiRessource()->ModifierCS(M.Dupont, dupont);
    // The count is kept to show that a name already in the list is refused without a request to
    // the world.
    const qsizetype creations = M.Creations.size();
    revenue = false;
    {
        test::TSaisiesAuClavier saisies;
        saisies.Taper(QStringLiteral("Dupont")).Taper(QStringLiteral("Anne")).Echap([&] {
            revenue = true;
            EXPECT_EQ(M.Creations.size(), creations);
            // The world's counters are not reset between the two walks, so the second refusal
            // brings the beeps to 2 and adds its text after the first.
            EXPECT_EQ(M.Commun.Bips, 2);
            EXPECT_EQ(M.Commun.Alertes, QStringList({"Refus du service d'essai", "Nom déjà pris"}));
            EXPECT_EQ(Table().ProfSaisi().Prenom, QStringLiteral("Anne"));
        });
        CliquerCreation(saisies);
    }
    EXPECT_TRUE(revenue);
    EXPECT_EQ(M.Creations.size(), creations);
}

TEST_F(ListeProfesseursEcran, UnEcartAnnuelPositifEstEnRouge)
{
    struct Cas
    {
        const char* Nom;
        int32_t OccupationMinutes;
        int32_t Quotite;
        bool Rouge;
    };
    // Dupont and Martin share the same quota, 500, with 600 and 300 minutes of occupancy, and only
    // Dupont's gap is expected in red. Petit, with 60 minutes for 2000, stands far below his
    // quota.
    const Cas cas[] = {{"Dupont", 600, 500, true}, {"Martin", 300, 500, false}, {"Petit", 60, 2000, false}};
    for (const Cas& c : cas) {
        const uint32_t prof = QString::fromUtf8(c.Nom) == "Dupont" ? M.Dupont : (QString::fromUtf8(c.Nom) == "Martin" ? M.Martin : M.Petit);
        // The record is read, changed and written back whole, so the teacher's other fields keep
        // their values.
        TypeRessource r = M.Lire(prof);
        r.OccupationPondere1 = c.OccupationMinutes;
        r.QuotiteService = c.Quotite;
        M.B.Base->XiRessource()->ModifierCS(prof, r);
    }
    // The screen comes after the changes, so its table is filled from the modified records.
    Creer();
    const QImage image = Image();
    for (const Cas& c : cas) {
        const QRect cellule = Grille().CellRect(Colonne(CP::ColProfEcartAnnuel), Ligne(RangDe(QString::fromUtf8(c.Nom))));
        bool rouge = false;
        // The whole cell is searched because the place of the digits is not known; the scan stops
        // at the first pixel found red.
        for (int x = cellule.left(); x <= cellule.right() && !rouge; ++x)
            for (int y = cellule.top(); y <= cellule.bottom() && !rouge; ++y) {
                const QColor p = image.pixelColor(x, y);
                // The limits accept the softened edges of red digits and reject the other colours:
                // (200, 40, 40) passes, black fails on red and white fails on green.
                rouge = p.red() > 150 && p.green() < 90 && p.blue() < 90;
            }
        EXPECT_EQ(rouge, c.Rouge) << c.Nom;
    }
}

TEST_F(ListeProfesseursEcran, LesJoursDePresenceGardentLaCouleurNonEditableMemeEnConsultation)
{
    for (bool consultation : {false, true}) {
        M.Commun.AccesSession = consultation ? TypeAcces::Consultation : TypeAcces::Modification;
        Creer();
        const QImage image = Image();
        // The pixel just inside the top left corner gives the cell's background, away from the
        // text and from the line around the cell.
        const QColor nonEditable = QColor::fromRgb(image.pixel(Grille().CellRect(Colonne(CP::ColProfNbJoursPresent),
                                                                                Ligne(RangDe("Petit"))).topLeft() + QPoint(1, 1)));
        const QColor pond = QColor::fromRgb(image.pixel(Grille().CellRect(Colonne(CP::ColProfPond),
                                                                         Ligne(RangDe("Petit"))).topLeft() + QPoint(1, 1)));
        EXPECT_NE(nonEditable, QColor(Qt::white)) << consultation;
        // The other grey cells are grey only outside consultation.
        EXPECT_EQ(pond == QColor(Qt::white), consultation) << consultation;
    }
}

TEST_F(ListeProfesseursEcran, ModifierLaFamilleParFamillesArreteLEditionApresLaCellule)
{
    // The scripted dialog accepts at once, so the edit goes through and only the list's mode
    // differs between the two passes.
    M.DialoguesEssai.ChoisirFamille = [](uint32_t, const TypeInfosEdition&) { return true; };
    for (bool parFamilles : {false, true}) {
        M.ParCumul = parFamilles;
        Creer();
        TypeToucheDeValidation touche{};
        // The flat list lets the edit go on to the next cell. By families the answer must be
        // false, since the family decides under which header the row stands.
        EXPECT_EQ(Editer(CP::ColProfFamille, RangDe("Dupont"), touche), !parFamilles) << parFamilles;
    }
}

TEST_F(ListeProfesseursEcran, LesColonnesDePeriodeCFALisentLeMondeEtSuiventLeDroit)
{
    for (bool cfa : {false, true}) {
        M.CFA = cfa;
        Creer();
        EXPECT_EQ(Colonne(CP::ColProfT1Periode) >= 0, cfa);
    }
    // The loop ended with the option on, so the period column now disappears because of the right
    // alone.
    M.Droits[TypeDroitListeProfesseur::OccupationConsultation] = false;
    Creer();
    EXPECT_LT(Colonne(CP::ColProfT1Periode), 0);
    // The annual quota does not depend on the apprenticeship option, but it needs the same
    // occupancy right and goes with it.
    EXPECT_LT(Colonne(CP::ColProfApportAnnuel), 0);
}

// Over a data row the pointer is the double-click cursor in the period's T1 and realised T3
// columns, whose cells open the courses of those hours, and the arrow elsewhere.
TEST_F(ListeProfesseursEcran, LePointeurAnnonceLeDoubleClicSurLesHeuresDeLaPeriode)
{
    M.CFA = true;
    Creer();
    // A cursor made from an image reports the BitmapCursor shape, which is how the shared
    // double-click cursor is recognised. The conventional T2 column is included because it belongs
    // to the period and yet keeps the arrow.
    const struct
    {
        CP Genre;
        Qt::CursorShape Forme;
    } cas[] = {
        {CP::ColProfT1Periode, Qt::BitmapCursor},
        {CP::ColProfNom, Qt::ArrowCursor},
        {CP::ColProfT3RealisePeriode, Qt::BitmapCursor},
        {CP::ColProfT2ThPeriode, Qt::ArrowCursor},
    };
    // The order alternates the two shapes, so the name column also checks that the arrow comes
    // back after a double-click cell.
    for (const auto& c : cas) {
        const int32_t col = Colonne(c.Genre);
        ASSERT_GE(col, 0) << int(c.Genre);
        const QPoint centre = Grille().CellRect(col, Ligne(RangDe("Dupont"))).center();
        Ecran->ListeMouseMove(centre.x(), centre.y());
        EXPECT_EQ(Grille().viewport()->cursor().shape(), c.Forme) << int(c.Genre);
    }
}

// The pointer moving along a teacher's presence strip names each week under it, and a hint of
// another column is that column's: the list names cells by their place among the columns shown
// and by the row's rank, the screen by the grid's own column and row.
TEST_F(ListeProfesseursEcran, LaBandeDePresenceNommeLaSemaineSousLePointeur)
{
    M.Affichage = QStringLiteral("PRESENCE");
    M.Presence.AjouterIntervalle(3, 10);
    M.Indisponibilite.Ajouter(20);
    Creer();
    const int32_t col = Colonne(CP::ColProfPresents);
    ASSERT_GE(col, 0);
    const QRect cellule = Grille().CellRect(col, Ligne(RangDe("Dupont")));
    QWidget* vue = Grille().viewport();
    // Sends a real mouse move to the viewport, so the list's own path from pointer to hint is
    // tested. sendEvent returns once the event is handled, so the hint can be read at once.
    auto survoler = [&](uint32_t ASemaine) {
        const QPoint p = RectangleSemaineDeBande(cellule, ASemaine).center();
        QMouseEvent e(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &e);
        return Ecran->Liste()->HintCourant();
    };
    // Weeks 5 and 6 are neighbours in one cell, so the hint must change without the pointer
    // leaving it. Weeks 52 and 1 are outside the presence weeks and must be named all the same.
    for (uint32_t semaine : {5u, 6u, 52u, 1u})
        EXPECT_EQ(survoler(semaine), QStringLiteral("semaine %1 de %2").arg(semaine).arg(M.Dupont)) << semaine;
    // The strip and the hit test share their geometry: every week's mark is that week.
    for (uint32_t semaine = 1; semaine <= TypeDomaine::NombreSemainesAnnee; ++semaine)
        EXPECT_EQ(SemaineSousAbscisse(cellule, RectangleSemaineDeBande(cellule, semaine).center().x()), semaine);
    // Weeks are numbered from 1, so 0 means no week; one pixel beyond either edge of the cell must
    // give it.
    EXPECT_EQ(SemaineSousAbscisse(cellule, cellule.left() - 1), 0u);
    EXPECT_EQ(SemaineSousAbscisse(cellule, cellule.right() + 1), 0u);
}

TEST_F(ListeProfesseursEcran, LaBandeDePresenceMarqueLesSemainesDePresenceEtCroiseLesIndisponibles)
{
    M.Affichage = QStringLiteral("PRESENCE");
    // One week of each kind is set, 4 for presence and 30 for unavailability, so that 5 and 31 are
    // plain weeks to compare them with.
    M.Presence.Ajouter(4);
    M.Indisponibilite.Ajouter(30);
    Creer();
    const int32_t col = Colonne(CP::ColProfPresents);
    ASSERT_GE(col, 0);
    const QRect cellule = Grille().CellRect(col, Ligne(RangDe("Dupont")));
    const QImage image = Image();
    auto couleurAuCentre = [&](uint32_t ASemaine) { return image.pixelColor(RectangleSemaineDeBande(cellule, ASemaine).center()); };
    // Week 5 has neither presence nor unavailability, so the colour at its centre serves as the
    // strip's background.
    const QColor fond = couleurAuCentre(5);
    EXPECT_NE(couleurAuCentre(4), fond) << "a week of presence is marked";
    EXPECT_NE(couleurAuCentre(30), fond) << "a week wholly unavailable is crossed";
    // A second plain week has the same colour as the first, so the differences at 4 and 30 come
    // from their marks and not from their place along the strip.
    EXPECT_EQ(couleurAuCentre(31), fond);
}

} // namespace
} // namespace orv
