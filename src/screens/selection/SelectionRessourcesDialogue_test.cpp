// Choosing the resources of a rubric through the real form, offscreen, over a sheet of the
// test's own: rooms added together, a room's rubric replaced by another, a choice left without
// validation, an extraction form (its availabilities are not computed), a name typed before
// asking, and a choice without the form.

#include "screens/selection/SelectionRessourcesDialogue.h"

#include "business/rubriques/Rubrique.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "data/selection/ListeSelection.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/FicheSelection.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/fiche/ChoixRubriqueFiche.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>

using namespace orv;
using R = TypeGenreRessource;
using Rub = TypeGenreRubrique;

namespace {

// The sheet being edited and the base behind it, over the rows' test source.
class TFicheEditeeEssai : public IFicheEditeeChoix, public IRessourcesChoixFiche
{
public:
    explicit TFicheEditeeEssai(test::TSourceSelectionEssai& ABase) : Base(ABase)
    {
        for (Rub g : {Rub::RubMatiere, Rub::RubSalle})
            Liste.InsererElement(FairePossede<TRubrique>(0, g), DomainePlein, false);
    }

    int32_t Mode() override { return ModeEdition; }
    TListeRubriques* Rubriques() override { return &Liste; }
    TypeDomaine DomaineTraitement() override { return DomainePlein; }
    TypeDomaine DomainePotentiel() override { return DomainePlein; }
    uint32_t NombreCours() override { return 1; }
    IRessourcesChoixFiche& Ressources() override { return *this; }
    std::vector<uint32_t> PartiesDePartition(uint32_t) override { return {}; }
    bool MatiereExiste(uint32_t AMatiere) override { return Matieres.count(AMatiere) != 0; }
    void MAJDisponibilitesDesRubriques() override { ++Disponibilites; }
    void Actualiser() override { ++Actualisations; }
    ISelectionRessourcesFiche* Selection() override { return Choix; }

    bool Existe(uint32_t ARessource) override { return ARessource < Base.Ressources.size() && Base.R(ARessource).Numero != 0; }
    TypeGenreRessource Genre(uint32_t ARessource) override { return Base.R(ARessource).Genre; }
    int32_t NombreSalles(uint32_t ASalle) override { return Base.R(ASalle).NombreSalles; }
    uint32_t GroupeDeSalles(uint32_t) override { return 0; }
    std::vector<uint32_t> SallesDuGroupe(uint32_t) override { return {}; }
    std::vector<uint32_t> RessourcesLiees(uint32_t) override { return {}; }

    // The resources of the genre's rubrics, the heading apart.
    std::set<uint32_t> RessourcesDe(Rub AGenre) const
    {
        std::set<uint32_t> r;
        for (TRubrique* rub : Liste.ListeRubriquesDuGenre(AGenre))
            if (rub->NumeroRessource() != 0)
                r.insert(rub->NumeroRessource());
        return r;
    }

    test::TSourceSelectionEssai& Base;
    TListeRubriques Liste;
    int32_t ModeEdition = ModeFicheCoursExistants;
    ISelectionRessourcesFiche* Choix = nullptr;
    std::set<uint32_t> Matieres;
    int32_t Disponibilites = 0, Actualisations = 0;
};

class SelectionRessourcesDialogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EtatEditionFiche() = TEtatEditionFiche();
        Dialogue.DefinirSource(&Base);
        Dialogue.DefinirEntreeFiche(&Sheet);
        for (const char* nom : {"A101", "B202", "C303"}) {
            const uint32_t s = Base.Salle(QString::fromLatin1(nom), 20);
            Sheet.Libre[s] = {1};
            Salles.push_back(s);
        }
    }
    void TearDown() override { EtatEditionFiche() = TEtatEditionFiche(); }
    // Once the dialog shows: clicks the lines of these rooms (Ctrl held after the first) and
    // validates; none: cancels.
    void Choisir(std::vector<uint32_t> ASalles)
    {
        QTimer::singleShot(0, Dialogue.Fenetre(), [this, ASalles] {
            IListeSelection& liste = *Dialogue.ListeSelection();
            auto* zone = qobject_cast<QAbstractScrollArea*>(liste.Controle());
            QWidget* cible = zone != nullptr ? zone->viewport() : liste.Controle();
            const int32_t h = liste.HauteurLigneParDefaut() + 1;
            TXiSelection& t = Etat.Table();
            bool premiere = true;
            for (uint32_t s : ASalles)
                for (uint32_t rang = 1; rang <= t.NombreLignesAffichees(); ++rang)
                    if (!t.LigneDeRang(rang).EstInfo && t.LigneDeRang(rang).NumeroPointeur == s) {
                        QTest::mouseClick(cible, Qt::LeftButton, premiere ? Qt::KeyboardModifiers() : Qt::ControlModifier,
                                          QPoint(20, int32_t(rang - 1) * h + h / 2));
                        premiere = false;
                    }
            // A choice "Valider" refuses ends as a cancel, so the test never waits.
            const bool valider = !ASalles.empty() && Dialogue.BoutonValider()->isEnabled();
            test::CliquerBouton(*(valider ? Dialogue.BoutonValider() : Dialogue.BoutonAnnuler()));
        });
    }

    test::TSourceSelectionEssai Base;
    test::TFicheSelectionEssai Sheet;
    test::TEnregistreurMessages Messages;
    // The test's own dialog over its own state.
    TEtatSelection Etat;
    TFicheSelection Dialogue{Etat};
    TSelectionRessourcesDialogue Selection{[this] { return &Dialogue; }};
    std::vector<uint32_t> Salles;
};

} // namespace

TEST_F(SelectionRessourcesDialogue, DeuxSallesAjouteesEnsemble)
{
    TFicheEditeeEssai fiche(Base);
    Choisir({Salles[0], Salles[2]});
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, fiche, Rub::RubSalle, 0, nullptr, OptionAjouterRubrique));
    EXPECT_EQ(fiche.RessourcesDe(Rub::RubSalle), (std::set<uint32_t>{Salles[0], Salles[2]}));
    EXPECT_EQ(fiche.Disponibilites, 1);
    EXPECT_EQ(fiche.Actualisations, 1);
    EXPECT_FALSE(Dialogue.Fenetre()->isVisible());
}

TEST_F(SelectionRessourcesDialogue, UneRubriqueRemplaceeParLaSalleChoisie)
{
    TFicheEditeeEssai fiche(Base);
    Choisir({Salles[0]});
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, fiche, Rub::RubSalle, 0, nullptr, OptionAjouterRubrique));
    ASSERT_EQ(fiche.RessourcesDe(Rub::RubSalle), std::set<uint32_t>{Salles[0]});
    // The rubric after the heading: room A's, replaced by room B.
    Choisir({Salles[1]});
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, fiche, Rub::RubSalle, 1, nullptr, 0));
    EXPECT_EQ(fiche.RessourcesDe(Rub::RubSalle), std::set<uint32_t>{Salles[1]});
    EXPECT_EQ(EtatEditionFiche().RessourceARemplacer, Salles[0]);
}

TEST_F(SelectionRessourcesDialogue, SansValidationRienNeChange)
{
    TFicheEditeeEssai fiche(Base);
    Choisir({});
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, fiche, Rub::RubSalle, 0, nullptr, OptionAjouterRubrique));
    EXPECT_TRUE(fiche.RessourcesDe(Rub::RubSalle).empty());
    EXPECT_EQ(fiche.Disponibilites, 0);
    EXPECT_EQ(fiche.Actualisations, 0);
}

TEST_F(SelectionRessourcesDialogue, LeFormulaireDExtractionNeCalculePasLesDisponibilites)
{
    TFicheEditeeEssai fiche(Base);
    fiche.ModeEdition = ModeFicheExtraction;
    Sheet.Mode = ModeFicheExtraction;
    // An extraction form offers what still has weeks to take on its sheet.
    Sheet.AAjouter.insert(Salles[1]);
    Choisir({Salles[1]});
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, fiche, Rub::RubSalle, 0, nullptr, OptionAjouterRubrique));
    EXPECT_EQ(fiche.RessourcesDe(Rub::RubSalle), std::set<uint32_t>{Salles[1]});
    EXPECT_EQ(fiche.Disponibilites, 0);
    EXPECT_EQ(fiche.Actualisations, 1);
}

// A name typed into a line: the dialog opens on the room it reaches, so validating at once puts
// that room in the rubric (here it replaces room A's).
TEST_F(SelectionRessourcesDialogue, UnNomTapeOuvreLeDialogueSurSaSalle)
{
    TFicheEditeeEssai fiche(Base);
    Choisir({Salles[0]});
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, fiche, Rub::RubSalle, 0, nullptr, OptionAjouterRubrique));
    ASSERT_EQ(fiche.RessourcesDe(Rub::RubSalle), std::set<uint32_t>{Salles[0]});
    QList<int32_t> lignes;
    QTimer::singleShot(0, Dialogue.Fenetre(), [&] {
        lignes = Dialogue.ListeSelection()->LignesSelectionnees();
        test::CliquerBouton(*(Dialogue.BoutonValider()->isEnabled() ? Dialogue.BoutonValider() : Dialogue.BoutonAnnuler()));
    });
    EXPECT_TRUE(ChoisirRessourcesRubrique(Selection, fiche, Rub::RubSalle, 1, nullptr, 0, QStringLiteral(" c3 ")));
    EXPECT_EQ(lignes, QList<int32_t>{2});
    EXPECT_EQ(fiche.RessourcesDe(Rub::RubSalle), std::set<uint32_t>{Salles[2]});
}

TEST_F(SelectionRessourcesDialogue, SansLeFormulaireToutEstAnnule)
{
    TSelectionRessourcesDialogue sans([] { return static_cast<TFicheSelection*>(nullptr); });
    TFicheEditeeEssai fiche(Base);
    EXPECT_TRUE(ChoisirRessourcesRubrique(sans, fiche, Rub::RubSalle, 0, nullptr, OptionAjouterRubrique));
    EXPECT_TRUE(fiche.RessourcesDe(Rub::RubSalle).empty());
    EXPECT_EQ(fiche.Actualisations, 0);
    EXPECT_FALSE(sans.ChoisirMatieres(false, nullptr).has_value());
}
