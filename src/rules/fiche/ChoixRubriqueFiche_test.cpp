// Choosing the resources of a rubric over a selection form of the test's own, which answers the
// rows or subjects it is told to and records how it was asked: rooms added together, a rubric
// replaced by the first row chosen, a choice cancelled or validated empty, the control the form
// opens next to by editing context, the name typed before asking, the subject choice (one on a
// sheet, several on an extraction form), and the installed entry reaching the form it hands in.

#include "rules/fiche/ChoixRubriqueFiche.h"

#include "business/rubriques/Rubrique.h"
#include "platform/rtl/Possede.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/fiche/ColonnesSelectionFiche.h"
#include "rules/fiche/OuvertureSelectionFiche.h"
#include "rules/fiche/SelectionRessourcesFiche.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <set>

using namespace orv;
using R = TypeGenreRessource;
using G = TypeGenreRubrique;

namespace {

TypeSelection LigneChoisie(uint32_t ARessource)
{
    TypeSelection l;
    l.GenrePointeur = R::Salle;
    l.NumeroPointeur = ARessource;
    return l;
}

// Answers what it is told and keeps what it was asked.
class TSelectionEssai : public ISelectionRessourcesFiche
{
public:
    void DefinirRechercheInitiale(const QString& ATexte) override { Recherches.push_back(ATexte); }
    std::optional<std::vector<TypeSelection>> ChoisirRessources(const TParametresOuvertureFiche& AParametres) override
    {
        Ouvertures.push_back(AParametres);
        return Lignes;
    }
    std::optional<std::vector<uint32_t>> ChoisirMatieres(bool APlusieurs, QWidget* AControle) override
    {
        MatieresPlusieurs.push_back(APlusieurs);
        ControleMatieres = AControle;
        return Matieres;
    }

    std::optional<std::vector<TypeSelection>> Lignes;
    std::optional<std::vector<uint32_t>> Matieres;
    std::vector<QString> Recherches;
    std::vector<TParametresOuvertureFiche> Ouvertures;
    std::vector<bool> MatieresPlusieurs;
    QWidget* ControleMatieres = nullptr;
};

// Columns that are never drawn: only their address is handed on.
class TColonnesEssai : public IInfosColonnesSelection
{
public:
    bool SitesAffiches() override { return false; }
    TInfosCelluleNom InfosNom(TypeGenreRessource, const TypeSelection&) override { return {}; }
    TInfosCelluleSite InfosSite(const TypeSelection&) override { return {}; }
    int32_t NombreSalles(uint32_t) override { return 1; }
    int32_t EffectifSaisi(uint32_t) override { return 0; }
    int32_t SallesDisponibles(uint32_t) override { return 1; }
    QString Occupation(uint32_t) override { return {}; }
    TInfosCelluleHeures Heures(uint32_t) override { return {}; }
    int32_t Effectif(uint32_t) override { return 0; }
    bool TriParCapacite() override { return false; }
};

// A sheet of rooms 101 to 104, group 105 without components, and subjects 7 and 8.
class TFicheEditeeEssai : public IFicheEditeeChoix, public IRessourcesChoixFiche
{
public:
    TFicheEditeeEssai()
    {
        for (G g : {G::RubMatiere, G::RubSalle})
            Liste.InsererElement(FairePossede<TRubrique>(0, g), DomainePlein, false);
    }

    int32_t Mode() override { return ModeEdition; }
    TListeRubriques* Rubriques() override { return &Liste; }
    TypeDomaine DomaineTraitement() override { return DomainePlein; }
    TypeDomaine DomainePotentiel() override { return DomainePlein; }
    uint32_t NombreCours() override { return 3; }
    IRessourcesChoixFiche& Ressources() override { return *this; }
    std::vector<uint32_t> PartiesDePartition(uint32_t) override { return {}; }
    bool MatiereExiste(uint32_t AMatiere) override { return AMatiere == 7 || AMatiere == 8; }
    void MAJDisponibilitesDesRubriques() override { ++Disponibilites; }
    void Actualiser() override { ++Actualisations; }
    IInfosColonnesSelection* InfosColonnes() override { return &Colonnes; }
    ISelectionRessourcesFiche* Selection() override { return Choix; }

    bool Existe(uint32_t ARessource) override { return ARessource >= 101 && ARessource <= 105; }
    TypeGenreRessource Genre(uint32_t ARessource) override { return ARessource == 105 ? R::Groupe : R::Salle; }
    int32_t NombreSalles(uint32_t) override { return 1; }
    uint32_t GroupeDeSalles(uint32_t) override { return 0; }
    std::vector<uint32_t> SallesDuGroupe(uint32_t) override { return {}; }
    std::vector<uint32_t> RessourcesLiees(uint32_t) override { return {}; }

    // The resources of the genre's rubrics, the heading apart.
    std::set<uint32_t> RessourcesDe(G AGenre) const
    {
        std::set<uint32_t> r;
        for (TRubrique* rub : Liste.ListeRubriquesDuGenre(AGenre))
            if (rub->NumeroRessource() != 0)
                r.insert(rub->NumeroRessource());
        return r;
    }

    TListeRubriques Liste;
    TColonnesEssai Colonnes;
    ISelectionRessourcesFiche* Choix = nullptr;
    int32_t ModeEdition = ModeFicheCoursExistants;
    int32_t Disponibilites = 0, Actualisations = 0;
};

class ChoixRubriqueFiche : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EtatEditionFiche() = TEtatEditionFiche();
        DefinirFicheEditeeChoix(nullptr);
    }
    void TearDown() override
    {
        EtatEditionFiche() = TEtatEditionFiche();
        DefinirFicheEditeeChoix(nullptr);
    }
    // Rooms put in the sheet's rubrics through the form, added together.
    void Ajouter(std::vector<uint32_t> ASalles)
    {
        Selection.Lignes = std::vector<TypeSelection>{};
        for (uint32_t s : ASalles)
            Selection.Lignes->push_back(LigneChoisie(s));
        EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, Fiche, G::RubSalle, 0, nullptr, OptionAjouterRubrique));
    }

    TSelectionEssai Selection;
    TFicheEditeeEssai Fiche;
};

} // namespace

TEST_F(ChoixRubriqueFiche, DesSallesAjouteesEnsemble)
{
    Ajouter({101, 103});
    EXPECT_EQ(Fiche.RessourcesDe(G::RubSalle), (std::set<uint32_t>{101, 103}));
    EXPECT_EQ(Fiche.Disponibilites, 1);
    EXPECT_EQ(Fiche.Actualisations, 1);
    ASSERT_EQ(Selection.Ouvertures.size(), 1u);
    const TParametresOuvertureFiche& p = Selection.Ouvertures[0];
    EXPECT_EQ(p.Genre, R::Salle);
    EXPECT_TRUE(p.Plusieurs);
    EXPECT_EQ(p.Mode, ModeFicheCoursExistants);
    EXPECT_EQ(p.NombreCoursFiche, 3u);
    EXPECT_EQ(p.Colonnes, &Fiche.Colonnes);
    EXPECT_EQ(EtatEditionFiche().GenreRessourceEdite, R::Salle);
}

// A group without components is refused to the caller with its reason (no box opens on this
// floor); the sheet is still refreshed for what else was chosen.
TEST_F(ChoixRubriqueFiche, UnGroupeSansComposantesEstRefuseAvecSaRaison)
{
    TypeSelection groupe = LigneChoisie(105);
    groupe.GenrePointeur = R::Groupe;
    Selection.Lignes = std::vector<TypeSelection>{groupe};
    const TStatut refus = ChoisirRessourcesRubrique(Selection, Fiche, G::RubGroupe, 0, nullptr, OptionAjouterRubrique);
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.Message(), Txt_(u"SupConstLe_regroupement_ne_contient_pas_de_compo7"));
    EXPECT_TRUE(Fiche.RessourcesDe(G::RubGroupe).empty());
    EXPECT_EQ(Fiche.Actualisations, 1);
}

// Replacing a rubric asks one row; given several, the first takes the rubric's place.
TEST_F(ChoixRubriqueFiche, UneRubriqueRemplaceeParLaPremiereLigne)
{
    Ajouter({101, 102});
    Selection.Lignes = std::vector<TypeSelection>{LigneChoisie(104), LigneChoisie(103)};
    // The rubric after the heading: room 101's.
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, Fiche, G::RubSalle, 1, nullptr, 0));
    EXPECT_EQ(Fiche.RessourcesDe(G::RubSalle), (std::set<uint32_t>{102, 104}));
    EXPECT_EQ(EtatEditionFiche().RessourceARemplacer, 101u);
    EXPECT_FALSE(Selection.Ouvertures.back().Plusieurs);
}

TEST_F(ChoixRubriqueFiche, AnnuleOuValideSansLigneRienNeChange)
{
    const std::optional<std::vector<TypeSelection>> reponses[] = {std::nullopt, std::vector<TypeSelection>{}};
    for (const auto& r : reponses) {
        Selection.Lignes = r;
        EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, Fiche, G::RubSalle, 0, nullptr, OptionAjouterRubrique));
        EXPECT_TRUE(Fiche.RessourcesDe(G::RubSalle).empty()) << r.has_value();
        EXPECT_EQ(Fiche.Disponibilites, 0);
        EXPECT_EQ(Fiche.Actualisations, 0);
    }
}

// Only the creation and extraction forms have the form next to their control; an extraction
// form does not compute the sheet's availabilities.
TEST_F(ChoixRubriqueFiche, LeControleEtLesDisponibilitesSelonLeContexte)
{
    QWidget bouton;
    const struct
    {
        int32_t mode;
        bool controle;
        int32_t disponibilites;
    } cas[] = {
        {ModeFicheCoursExistants, false, 1},
        {ModeFicheCreation, true, 1},
        {ModeFicheExtraction, true, 0},
    };
    for (const auto& c : cas) {
        TFicheEditeeEssai fiche;
        fiche.ModeEdition = c.mode;
        Selection.Lignes = std::vector<TypeSelection>{LigneChoisie(102)};
        EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, fiche, G::RubSalle, 0, &bouton, OptionAjouterRubrique));
        EXPECT_EQ(Selection.Ouvertures.back().Controle, c.controle ? &bouton : nullptr) << c.mode;
        EXPECT_EQ(Selection.Ouvertures.back().Mode, c.mode);
        EXPECT_EQ(fiche.RessourcesDe(G::RubSalle), std::set<uint32_t>{102}) << c.mode;
        EXPECT_EQ(fiche.Disponibilites, c.disponibilites) << c.mode;
        EXPECT_EQ(fiche.Actualisations, 1) << c.mode;
    }
}

TEST_F(ChoixRubriqueFiche, LeNomTapeEstDonneSansSesBlancs)
{
    Selection.Lignes = std::nullopt;
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, Fiche, G::RubSalle, 0, nullptr, 0, QStringLiteral(" c3 ")));
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, Fiche, G::RubSalle, 0, nullptr, 0));
    EXPECT_EQ(Selection.Recherches, (std::vector<QString>{QStringLiteral("c3"), QString()}));
}

// A course has one subject: adding one on a sheet replaces it. An extraction form adds several;
// a subject that no longer exists is left out; a cancelled choice changes nothing.
TEST_F(ChoixRubriqueFiche, LesMatieresChoisiesSelonLeContexte)
{
    QWidget bouton;
    Selection.Matieres = std::vector<uint32_t>{7};
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, Fiche, G::RubMatiere, 0, &bouton, OptionAjouterRubrique));
    Selection.Matieres = std::vector<uint32_t>{8};
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, Fiche, G::RubMatiere, 0, &bouton, OptionAjouterRubrique));
    EXPECT_EQ(Fiche.RessourcesDe(G::RubMatiere), std::set<uint32_t>{8});
    EXPECT_EQ(Selection.MatieresPlusieurs, (std::vector<bool>{false, false}));
    EXPECT_EQ(Selection.ControleMatieres, nullptr); // over the sheet
    EXPECT_TRUE(Selection.Ouvertures.empty());

    TFicheEditeeEssai extraction;
    extraction.ModeEdition = ModeFicheExtraction;
    Selection.Matieres = std::vector<uint32_t>{7, 9, 8};
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, extraction, G::RubMatiere, 0, &bouton, OptionAjouterRubrique));
    EXPECT_EQ(extraction.RessourcesDe(G::RubMatiere), (std::set<uint32_t>{7, 8}));
    EXPECT_TRUE(Selection.MatieresPlusieurs.back());
    EXPECT_EQ(Selection.ControleMatieres, &bouton);

    Selection.Matieres = std::nullopt;
    const int32_t actualisations = extraction.Actualisations;
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, extraction, G::RubMatiere, 0, &bouton, OptionAjouterRubrique));
    EXPECT_EQ(extraction.RessourcesDe(G::RubMatiere), (std::set<uint32_t>{7, 8}));
    EXPECT_EQ(extraction.Actualisations, actualisations);
}

TEST_F(ChoixRubriqueFiche, UneMatiereRemplaceLaRubriqueSeulementSiElleExiste)
{
    AjouterMatiereFiche(Fiche, nullptr, 7);
    ASSERT_EQ(Fiche.RessourcesDe(G::RubMatiere), std::set<uint32_t>{7});
    const struct
    {
        uint32_t matiere;
        std::set<uint32_t> attendues;
    } cas[] = {
        {9, {7}}, // vanished: the rubric stays
        {8, {8}}, // replaces the subject
        {8, {8}}, // the same again: still one rubric
    };
    for (const auto& c : cas) {
        TRubrique* actuelle = Fiche.Liste.RubriqueNumeroDuGenre(2, G::RubMatiere);
        AjouterMatiereFiche(Fiche, actuelle, c.matiere);
        EXPECT_EQ(Fiche.RessourcesDe(G::RubMatiere), c.attendues) << c.matiere;
    }
}

// The entry the start-up installs hands in its form; without an entry or a form nothing opens.
TEST_F(ChoixRubriqueFiche, LEntreeInstalleeDonneSonFormulaire)
{
    Selection.Lignes = std::vector<TypeSelection>{LigneChoisie(103)};
    EXPECT_TRUE(ChoisirRessourcesRubrique(G::RubSalle, 0, nullptr, OptionAjouterRubrique));
    DefinirFicheEditeeChoix(&Fiche);
    EXPECT_TRUE(ChoisirRessourcesRubrique(G::RubSalle, 0, nullptr, OptionAjouterRubrique));
    EXPECT_TRUE(Selection.Ouvertures.empty());
    Fiche.Choix = &Selection;
    EXPECT_TRUE(ChoisirRessourcesRubrique(G::RubSalle, 0, nullptr, OptionAjouterRubrique));
    EXPECT_EQ(Selection.Ouvertures.size(), 1u);
    EXPECT_EQ(Fiche.RessourcesDe(G::RubSalle), std::set<uint32_t>{103});
}
