// The subject-contribution screen offscreen over a test base and a scripted world whose
// resource-cursus service records its calls and writes the ticks into the base: no selection,
// a course type no row uses, the check zone of a cell, the header check of a mixed type, the
// course-creation button, assigning a cursus across calendars, the removal of a cursus, the
// menu's changes refused in part, a vanished subject, consultation and the settings form.

#include "screens/cursus/apports/EcrAffApportMatiere.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/GlisserTitresEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/proprietes/Proprietes.h"
#include "data/acces/ServicesCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/apports/AffichageCursusDePromo.h"
#include "screens/cursus/apports/testing/ApportsMatiereEssai.h"
#include "screens/cursus/apports/EcrParamApportMatiere.h"
#include "screens/cursus/apports/MondeApportMatiere.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/requetes/RequetesCursus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <memory>

namespace orv {
namespace {

// Records the calls and ticks or unticks in the base; Refus makes every call raise.
class TServiceRessourceCursusApportsEssai : public TObjetInterfacable, public virtual IServiceRessourceCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceRessourceCursus)
    explicit TServiceRessourceCursusApportsEssai(test::TApportsMatiereEssai& ABase) : B(ABase) {}

    // Takes resource-cursus links, whereas the two methods below take resources. The call is noted
    // before Refus is looked at, so a refused call still counts in Appels.
    IPtr<IResultat> PersonnaliserTableauCursus(const TTableauNumeros& ALiens, uint32_t AEntree, uint32_t AType, bool ACoche,
                                               TOption) override
    {
        Appels << QStringLiteral("Cellule %1 %2").arg(ALiens.size()).arg(ACoche);
        LiensAppel = ALiens;
        // Raised before any write, so after a refusal the base is as it was. The tests look for
        // this text at the end of the screen's message, which shows that the service's own reason
        // reaches the user.
        if (Refus)
            throw Exception(QStringLiteral("Refusé par le service"));
        // Links already in the wanted state are left alone by Cocher. With Maths CM taken by LienA
        // and not by LienB, ticking both adds one record, for LienB, and the row ends uniform.
        for (const uint32_t l : ALiens)
            Cocher(l, AEntree, AType, ACoche);
        // Success is an empty result and failure an exception. The screen has to accept the empty
        // pointer as done: the cell test expects the edit to be validated after it.
        return {};
    }
    // Goes from each resource to its links, then to the entries of each link's cursus. For A and B
    // with CM this gives 2 links x 2 subjects, so four calls to Cocher for a single line in
    // Appels.
    IPtr<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(const TTableauNumeros& ARessources, uint32_t AType,
                                                                 bool ACoche, TOption) override
    {
        Appels << QStringLiteral("Type %1 %2").arg(ARessources.size()).arg(ACoche);
        if (Refus)
            throw Exception(QStringLiteral("Refusé par le service"));
        TBaseXiOV& base = *B.F.Base;
        for (const uint32_t r : ARessources)
            for (const uint32_t l : base.XiRessourceCursus()->NumerosArticlesDeRessourceNumero(r))
                for (const uint32_t e : base.RequetesCursus()->NumerosMatiereCursusDeRessourceCursus(l))
                    Cocher(l, e, AType, ACoche);
        return {};
    }
    // Only notes the call: the links stay in the base even when nothing is refused. A test that
    // needs the heading to vanish has to remove the links itself.
    IPtr<IResultat> EnleverCursusAuxRessourcesTableau(const TTableauNumeros& ARessources, uint32_t ACursus, TOption) override
    {
        Appels << QStringLiteral("Enlever %1 %2").arg(ARessources.size()).arg(ACursus);
        if (Refus)
            throw Exception(QStringLiteral("Refusé par le service"));
        return {};
    }

    // These two are here because the interface requires them. They note nothing, so an empty
    // Appels does not prove that they were not called.
    IPtr<IResultat> AffecterLesCursusDeLaRessource(uint32_t, uint32_t, TOption) override { return {}; }
    IPtr<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t, TOption) override { return {}; }

    // Brings one contribution of one link to the wanted state. Asking twice for the same state
    // changes nothing the second time, which lets the callers loop over rows that are partly
    // ticked.
    void Cocher(uint32_t ALien, uint32_t AEntree, uint32_t AType, bool ACoche)
    {
        TBaseXiOV& base = *B.F.Base;
        const uint32_t apport = base.XiApportCursus()->NumeroArticleDeMatiereCursusEtType(AEntree, AType);
        // Number 0 means that the subject has no hours of that type. Maths has no TD, for example,
        // so a TD tick over the whole cursus passes it by and reaches Physique alone.
        if (apport == 0)
            return;
        const uint32_t prise = base.XiPersonnalisationCursus()->NumeroArticleDeRessourceCursusEtApportCursus(ALien, apport);
        // A tick is the existence of a record joining the link and the contribution. It is created
        // only when none exists, so a contribution is not taken twice, and destroyed only when
        // there is one.
        if (ACoche && prise == 0)
            (void)B.Prendre(ALien, apport);
        else if (!ACoche && prise != 0)
            base.XiPersonnalisationCursus()->DetruireCS(prise);
    }

    // A reference to the fixture, not a copy: ticks written here are the ones the screen reads
    // back and the ones Pris checks. The fixture has to outlive the service.
    test::TApportsMatiereEssai& B;
    // One line per call: the kind, how many links or resources it carried, then the tick as 1 or
    // 0, or the cursus for a removal. "Cellule 2 1" is one cell ticked for two links.
    QStringList Appels;
    std::vector<uint32_t> LiensAppel;
    bool Refus = false;
};

// Answers the screen from plain fields that a test may change at any time, and keeps what the
// screen asked for. Messages, Rafraichissements and AccesSession are not declared here; they come
// from the base class.
class TMondeApportsEssai : public test::THoteEcranEssai<IMondeApportMatiere>
{
public:
    explicit TMondeApportsEssai(test::TApportsMatiereEssai& ABase)
        : B(ABase), Service(CreerPartage<TServiceRessourceCursusApportsEssai>(ABase))
    {
    }

    const TContexteCursus& Cursus() override { return B.C; }
    // Hands over a copy of the selection as it stands at the call. A test that changes Selection
    // must call Actualiser before the screen shows the new one.
    std::vector<uint32_t> RessourcesSelectionnees() override { return Selection; }
    QString NomRessource(uint32_t ARessource) override { return B.F.Base->XiRessource()->Get(ARessource).Nom; }
    QString TexteNombreRessources(const std::vector<uint32_t>& ARessources) override
    {
        return QStringLiteral("%1 promotions").arg(ARessources.size());
    }
    // Both rights are granted whatever the session, so what the consultation test sees refused
    // comes from AccesSession and not from a missing right.
    bool DroitModificationCursus() override { return true; }
    bool DroitCreationCours() override { return true; }
    IServiceRessourceCursus* ServiceRessourceCursus() override { return Service.get(); }
    // The same object for every screen opened in a test. That is how a layout saved by one screen
    // is found again by the next one.
    TProprietes& DispositionColonnes() override { return Disposition; }
    bool AfficherModules() override { return Modules; }
    void DefinirAfficherModules(bool AValeur) override { Modules = AValeur; }
    uint32_t ChoixCumul() override { return Cumul; }
    void DefinirChoixCumul(uint32_t AValeur) override { Cumul = AValeur; }
    // Title and text together, as the tests read them.
    void Message(const QString& AMessage, const QString& ATitre) override { Messages << ATitre + QLatin1Char('|') + AMessage; }
    bool QuestionOuiNon(const QString& AMessage) override
    {
        // Noted whatever the answer, so a test can tell a question answered "no" from one that was
        // not asked.
        Questions << AMessage;
        return Reponse;
    }
    void RetaillerAffichageCourant() override { ++Retaillages; }
    // Runs the work at once on the calling thread: its effects are in place when this returns, and
    // an exception raised by the service goes straight through to the screen.
    void ExecuterAvecAttente(const std::function<void()>& ATravail) override { ATravail(); }
    // Keeps the resources and the calendar it was given and links nothing in the base, so the rows
    // do not change after an assignment.
    void AffecterCursus(const std::vector<uint32_t>& ARessources, uint32_t ACalendrier) override
    {
        Affectations.emplace_back(ARessources, ACalendrier);
    }
    // Stands for the dialog: the test's function edits the screen's columns in place, and
    // returning true means accepted. On a cancel neither the columns nor ALargeursParDefaut are
    // touched.
    bool ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut) override
    {
        if (!ChoixColonnes)
            return false;
        ChoixColonnes(AColonnes);
        ALargeursParDefaut = LargeursParDefaut;
        return true;
    }
    void CreerCoursDuCursus(uint32_t ARessource, const QString& ATitre) override { Creations << QStringLiteral("%1 %2").arg(ARessource).arg(ATitre); }
    void AfficherParametres() override { ++Parametres; }

    test::TApportsMatiereEssai& B;
    IPtr<TServiceRessourceCursusApportsEssai> Service;
    std::vector<uint32_t> Selection;
    TProprietes Disposition;
    bool Modules = true;
    // Starts on a value the screen does not accept, so that opening it shows the correction: 5
    // becomes 1. The settings form writes here too, 0 for its subject button, and shows 2 as its
    // type button.
    uint32_t Cumul = 5;
    QStringList Questions, Creations;
    bool Reponse = true;
    // The user's choice in the column dialog; none: the dialog is cancelled.
    std::function<void(TColonnes&)> ChoixColonnes;
    bool LargeursParDefaut = false;
    int Retaillages = 0, Parametres = 0;
    std::vector<std::pair<std::vector<uint32_t>, uint32_t>> Affectations;
};

// Being itself the test base, the fixture can call Promo, Suivre or Prendre directly and pass
// itself to the world, which then works on the same data as the test.
class EcranApportMatiere : public ::testing::Test, public test::TApportsMatiereEssai
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"EcrAffApportMatiereAucuneSelection", "Aucune sélection"},
                                         {"EcrAffApportMatiereAffectationImpossible", "Calendriers différents"},
                                         {"EcrAffApportMatiereCertainsApportsNonModifies", "Apports non modifiés"},
                                         {"EcrAffApportMatiereCursusNonEnleve", "Cursus non enlevé"},
                                         {"EcrAffApportMatiereApportMatiereDe", "Apports"},
                                         {"EcrAffApportMatiereCreerCoursDuCursus", "Créer les cours du cursus de"},
                                         {"SupConstArticleNExistePlus", "N'existe plus"},
                                         {"SupConstCocherSelection", "Cocher"},
                                         {"SupConstDecocherSelection", "Décocher"},
                                         {"SupConstToutSelectionner", "Tout sélectionner"},
                                         {"EcrAffApportMatiereEnleverCursus", "Enlever le cursus"},
                                         {"SupAffApportMatiereSuppressionCursusDeLaPromo", "Enlever ?"},
                                         {"EcrAffApportMatiereAffecterUnCursus", "Affecter un cursus"},
                                         {"SupConstTouteLAnnee", "Toute l'année"},
                                         {"SupConstAuChoix", "Au choix"},
                                         {"SupConstObligatoire", "Obligatoire"},
                                         {"SupConstMatière2", "Matière"},
                                         {"SupConstNature", "Nature"},
                                         {"SupConstECTS", "ECTS"}}));
        // TP is created but gets no hours below, CM is used by both subjects and TD by Physique
        // alone. The tests on hidden columns, mixed checks and the menu rest on this spread.
        CM = Typologie(QStringLiteral("CM"));
        TD = Typologie(QStringLiteral("TD"));
        TP = Typologie(QStringLiteral("TP"));
        Licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
        // Maths and Physique hold the number of the entry in the cursus, not that of the subject.
        // Hours hang on the entry, and the vanished-subject test destroys it by this number.
        Maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, Licence);
        Physique = Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportCursus, Licence);
        MathsCM = Heures(Maths, CM, 3000);
        PhysiqueCM = Heures(Physique, CM, 2000);
        PhysiqueTD = Heures(Physique, TD, 1000);
        Annuel = Calendrier(QStringLiteral("Annuel"));
        // Both promotions share one calendar, without which assigning a cursus to the two together
        // would be refused.
        A = Promo(QStringLiteral("6A"), Annuel);
        B = Promo(QStringLiteral("6B"), Annuel);
        // Following the cursus takes none of its contributions: every check starts empty, and each
        // test ticks what it needs with Prendre.
        LienA = Suivre(A, Licence);
        LienB = Suivre(B, Licence);
    }
    // The screen holds a reference to Monde and reads the base through it, so it is destroyed
    // while both still exist.
    void TearDown() override { Fiche.reset(); }

    // Opens a new screen over the same world and base. Messages, calls and counters from an
    // earlier opening remain, so a test that opens twice clears what it compares. References into
    // the previous screen's list are dead after this call.
    void Ouvrir(std::vector<uint32_t> ARessources)
    {
        Monde.Selection = std::move(ARessources);
        Fiche.reset(TImplFrameAffichage::Construire<TFicheAffichageApportMatiere>(nullptr, Monde));
        Fiche->resize(900, 400);
        Fiche->show();
        Fiche->Actualiser();
    }
    TSXSkinListe& Liste() const { return *Fiche->ListeApportMatiere(); }
    int32_t Row(int32_t ALigne) const { return Liste().FixedRows() + ALigne - 1; }
    // A course type's column is named by the type's Ident written as a number. The grid, the saved
    // layout and the title's check all use this name.
    QString NomType(uint32_t AType) const { return QString::number(F.Base->XiTypologieCours()->Get(AType).Ident); }
    // A click in the cell of that course type on that line, ADx pixels from the cell's left.
    bool CliquerCellule(uint32_t AType, int32_t ALigne, int32_t ADx)
    {
        TOzMStringList& grille = *Liste().Liste();
        // The column is found by name and then by its displayed place, since a saved layout may
        // put the types in another order. The place counts from 1 and the grid's columns from 0,
        // hence the subtraction.
        const int32_t col = grille.PositionAfficheeColonne(grille.NumeroColonneParNom(NomType(AType))) - 1;
        EXPECT_GE(col, 0);
        const QRect cellule = grille.CellRect(col, Row(ALigne));
        // No mouse event is sent: the screen asks this function where the pointer is. It captures
        // by value because the screen keeps it after this method returns.
        Fiche->PositionSouris = [cellule, ADx] { return QPoint(cellule.left() + ADx, cellule.center().y()); };
        // Starts false, so true comes back only when the screen itself has validated the edit.
        bool valide = false;
        Fiche->AppliquerEdition(col, Row(ALigne), valide);
        return valide;
    }
    // The check of that course type's title clicked; the title is painted first, as on show,
    // since that paint places the check's panel.
    void CliquerCocheEntete(uint32_t AType)
    {
        QApplication::processEvents();
        QWidget& vue = *Liste().Liste()->viewport();
        vue.repaint();
        QWidget* coche = vue.findChild<QWidget*>(QStringLiteral("PanelImgCoche") + NomType(AType));
        // A fatal check requires a function returning void, and it leaves this helper alone: the
        // calling test goes on, without the click.
        ASSERT_NE(coche, nullptr) << "no check in the title of type " << AType;
        test::CliquerBouton(*coche);
    }
    // The rows selected by a click on the first and a Ctrl-click on the others.
    void Selectionner(std::initializer_list<int32_t> ALignes)
    {
        Fiche->show();
        std::vector<uint32_t> lignes;
        for (const int32_t l : ALignes)
            lignes.push_back(uint32_t(l));
        test::CliquerLignes(Liste(), lignes);
    }
    const TypeAffichageCursusDePromo& Ligne(const QString& ANom) const
    {
        // Looked up by name at each call, so that an expectation written after a change reads the
        // row as it now stands. The name must be that of a row in the table.
        return *Fiche->Table().GetElementDeLigne(LigneDe(Fiche->Table(), ANom));
    }

    test::TTraductionsEssai Traductions;
    // Declared before Fiche and so destroyed after it. The base part of the fixture is already
    // built at this point, which is what makes it possible to pass *this.
    TMondeApportsEssai Monde{*this};
    Possede<TFicheAffichageApportMatiere> Fiche;
    uint32_t CM = 0, TD = 0, TP = 0, Licence = 0, Maths = 0, Physique = 0, MathsCM = 0, PhysiqueCM = 0, PhysiqueTD = 0;
    // A and B are resources, LienA and LienB their links to Licence. The two kinds of number are
    // not interchangeable: Prendre and a cell's check want links, while the header's check and a
    // removal want resources.
    uint32_t Annuel = 0, A = 0, B = 0, LienA = 0, LienB = 0;
};

TEST_F(EcranApportMatiere, SansSelectionSeulLeMessage)
{
    Ouvrir({});
    EXPECT_TRUE(Fiche->LabelMessageAucuneSelection()->isVisible());
    EXPECT_EQ(Fiche->LabelMessageAucuneSelection()->text(), QStringLiteral("Aucune sélection"));
    EXPECT_FALSE(Fiche->PanelAffichageApportMatiere()->isVisible());
    EXPECT_FALSE(Fiche->BtnCreationCours()->isVisible());
    EXPECT_EQ(Fiche->Table().NombreArticlesVisibles(), 0);
    // A choice of totals out of range falls back on the diploma.
    EXPECT_EQ(Monde.Cumul, 1u);
}

TEST_F(EcranApportMatiere, UnTypeInutiliseNAPasDeColonneQuoiQueDiseLaDisposition)
{
    // The user's saved layout shows the three types, TP first.
    {
        TColonnes sauvees;
        (void)sauvees.AjouterColonne(NomType(TP), QString(), QString(), 1, true, false, 95);
        (void)sauvees.AjouterColonne(NomType(CM), QString(), QString(), 2, true, false, 95);
        (void)sauvees.AjouterColonne(NomType(TD), QString(), QString(), 3, true, false, 95);
        // Must be written before the opening, so that the screen finds this layout when it sets up
        // its columns.
        sauvees.GetTProprietesPourSauvegarde(Monde.Disposition);
    }
    // Nobody has taken a contribution here. CM and TD show all the same, because a column depends
    // on the hours of the rows and not on their checks.
    Ouvrir({A});
    TOzMStringList& grille = *Liste().Liste();
    EXPECT_FALSE(grille.ColonneAfficheeParNom(NomType(TP)));
    EXPECT_TRUE(grille.ColonneAfficheeParNom(NomType(CM)));
    EXPECT_TRUE(grille.ColonneAfficheeParNom(NomType(TD)));
    EXPECT_EQ(Fiche->NomsColonnesCachees(), (std::vector<QString>{NomType(TP)}));
    EXPECT_TRUE(Fiche->TitreApportMatiere()->isVisible());
    EXPECT_EQ(Liste().font().pointSize(), Fiche->Parametres().TaillePolice);
}

TEST_F(EcranApportMatiere, LaCaseDUneCelluleCocheToutesLesRessourcesDeLaLigne)
{
    // One promotion out of two makes the check grey, which is neither ticked nor empty. A click on
    // it has to tick, as the expected "Cellule 2 1" shows.
    Prendre(LienA, MathsCM);
    Ouvrir({A, B});
    const int32_t maths = LigneDe(Fiche->Table(), QStringLiteral("Maths"));
    ASSERT_TRUE(Ligne(QStringLiteral("Maths")).EstCocheGriseDeType(CM));

    // The hours' text, beyond the 20 pixels of the check: nothing.
    EXPECT_FALSE(CliquerCellule(CM, maths, 40));
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());

    // The check: one call for both promotions' links, the row green afterwards.
    EXPECT_TRUE(CliquerCellule(CM, maths, 5));
    EXPECT_EQ(Monde.Service->Appels, (QStringList{QStringLiteral("Cellule 2 1")}));
    EXPECT_TRUE(Pris(LienA, MathsCM) && Pris(LienB, MathsCM));
    EXPECT_TRUE(Ligne(QStringLiteral("Maths")).EstCocheVerteDeType(CM));

    // A refused change is told once, with the service's reason, and not validated.
    Monde.Service->Refus = true;
    // The check is green by now, so this click asks to untick. The line is looked up afresh
    // because the rows were read again after the first change.
    EXPECT_FALSE(CliquerCellule(CM, LigneDe(Fiche->Table(), QStringLiteral("Maths")), 5));
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Messages.front().endsWith(QStringLiteral("\r\nRefusé par le service")));
}

TEST_F(EcranApportMatiere, LaCaseDEnTeteDUnTypeMixteCocheTout)
{
    Prendre(LienA, MathsCM);
    Ouvrir({A, B});
    // Both must be false for the type to be mixed. Maths CM is taken by A alone and Physique CM by
    // nobody, so the type is neither full nor empty.
    ASSERT_FALSE(Fiche->Table().TousLesElementsDeTypeSontCoches(CM));
    ASSERT_FALSE(Fiche->Table().TousLesElementsDeTypeSontDecoches(CM));
    CliquerCocheEntete(CM);
    EXPECT_EQ(Monde.Service->Appels, (QStringList{QStringLiteral("Type 2 1")}));
    EXPECT_TRUE(Fiche->Table().TousLesElementsDeTypeSontCoches(CM));
    // A second click takes every contribution of the type away.
    CliquerCocheEntete(CM);
    EXPECT_TRUE(Fiche->Table().TousLesElementsDeTypeSontDecoches(CM));
    EXPECT_TRUE(Monde.Messages.isEmpty());
    // Refused: told once with the service's reason, nothing changed.
    Monde.Service->Refus = true;
    CliquerCocheEntete(CM);
    EXPECT_TRUE(Fiche->Table().TousLesElementsDeTypeSontDecoches(CM));
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Messages.front().endsWith(QStringLiteral("\r\nRefusé par le service")));
}

TEST_F(EcranApportMatiere, BoutonDeCreationDesCoursPourUneSeuleRessource)
{
    // Each promotion takes something, so the number of resources is the one reason left for the
    // button to be disabled.
    Prendre(LienA, MathsCM);
    Prendre(LienB, MathsCM);
    Ouvrir({A, B});
    EXPECT_FALSE(Fiche->BtnCreationCours()->isEnabled());
    Monde.Selection = {A};
    Fiche->Actualiser();
    EXPECT_TRUE(Fiche->BtnCreationCours()->isEnabled());
    test::CliquerBouton(*Fiche->BtnCreationCours());
    EXPECT_EQ(Monde.Creations, (QStringList{QStringLiteral("%1 Créer les cours du cursus de 6A").arg(A)}));
    // A promotion that takes no subject of its cursus has nothing to create.
    const uint32_t vide = Promo(QStringLiteral("6V"), Annuel);
    // The new cursus has no entries. One resource is selected, as in the enabled case, so here the
    // lack of contributions is what disables the button.
    Suivre(vide, Cursus(QStringLiteral("Vide"), QStringLiteral("V")));
    Monde.Selection = {vide};
    Fiche->Actualiser();
    EXPECT_FALSE(Fiche->BtnCreationCours()->isEnabled());
}

TEST_F(EcranApportMatiere, AffecterUnCursusDemandeUnSeulCalendrier)
{
    const uint32_t autre = Promo(QStringLiteral("6S"), Calendrier(QStringLiteral("Semestres")));
    const struct
    {
        std::vector<uint32_t> Selection;
        bool Affecte;
    } cas[] = {{{A, B}, true}, {{A, autre}, false}};
    for (const auto& k : cas) {
        // The world is shared by both cases, so what the first one left would otherwise be counted
        // in the second.
        Monde.Affectations.clear();
        Monde.Messages.clear();
        Ouvrir(k.Selection);
        ASSERT_EQ(Liste().FixedRows(), 2);
        bool valide = false;
        // Row 0 is the title and row 1 the creation row: an edit there starts the assignment
        // instead of changing a check.
        Fiche->AppliquerEdition(0, 1, valide);
        if (k.Affecte) {
            ASSERT_EQ(Monde.Affectations.size(), 1u);
            EXPECT_EQ(Monde.Affectations.front().first, k.Selection);
            EXPECT_EQ(Monde.Affectations.front().second, Annuel);
            EXPECT_TRUE(Monde.Messages.isEmpty());
        } else {
            EXPECT_TRUE(Monde.Affectations.empty());
            EXPECT_EQ(Monde.Messages, (QStringList{QStringLiteral("|Calendriers différents")}));
        }
    }
}

TEST_F(EcranApportMatiere, EnleverUnCursusDepuisSonTitre)
{
    Ouvrir({A, B});
    Selectionner({1});
    const std::vector<TEntreeMenuApportMatiere> menu = Fiche->EntreesMenu();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[1].Texte, QStringLiteral("Enlever le cursus"));
    Monde.Reponse = false;
    Fiche->ListeApportMatiereSurSuppression();
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
    Monde.Reponse = true;
    Monde.Service->Refus = true;
    // The menu was read before the question was answered "no". Its command still runs, and takes
    // the same path as the removal called directly above.
    menu[1].Action();
    EXPECT_EQ(Monde.Service->Appels, (QStringList{QStringLiteral("Enlever 2 %1").arg(Licence)}));
    // The refusal is told after the rebuild, with the service's words.
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Messages.front().contains(QStringLiteral("Cursus non enlevé")));
    EXPECT_TRUE(Monde.Messages.front().contains(QStringLiteral("Refusé par le service")));
}

TEST_F(EcranApportMatiere, LeMenuParTypeDitLesApportsRefuses)
{
    Ouvrir({A, B});
    // Both lines are found before the click, as the menu's commands work on whatever rows are
    // selected when they run.
    Selectionner({LigneDe(Fiche->Table(), QStringLiteral("Maths")), LigneDe(Fiche->Table(), QStringLiteral("Physique"))});
    std::vector<TEntreeMenuApportMatiere> menu = Fiche->EntreesMenu();
    // "Select all", then CM and TD in the course types' order.
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[1].Texte, QStringLiteral("CM"));
    EXPECT_EQ(menu[2].Texte, QStringLiteral("TD"));
    ASSERT_EQ(menu[1].SousEntrees.size(), 2u);
    // Entry 0 ticks and entry 1 unticks. With nothing taken yet there is nothing to untick, so the
    // second one is disabled.
    EXPECT_TRUE(menu[1].SousEntrees[0].Actif);
    EXPECT_FALSE(menu[1].SousEntrees[1].Actif);

    menu[1].SousEntrees[0].Action();
    // The menu makes one call per selected row, so two here, whereas the header's check covers the
    // whole type in one call.
    EXPECT_EQ(Monde.Service->Appels.size(), 2);
    EXPECT_TRUE(Ligne(QStringLiteral("Maths")).EstCocheVerteDeType(CM));
    EXPECT_TRUE(Ligne(QStringLiteral("Physique")).EstCocheVerteDeType(CM));
    EXPECT_TRUE(Monde.Messages.isEmpty());
    // The rows were read again after the change, yet the selection is still there, so a second
    // command can follow without selecting again.
    EXPECT_EQ(Fiche->Table().NombreLignesSelectionnees(), 2);

    // Both rows refused: one message with the service's reason, the rows as the base holds them.
    Monde.Service->Refus = true;
    // Read again because the checks have changed since: the earlier menu was built when nothing
    // was taken.
    menu = Fiche->EntreesMenu();
    menu[1].SousEntrees[1].Action();
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Messages.front().contains(QStringLiteral("Apports non modifiés")));
    EXPECT_TRUE(Monde.Messages.front().contains(QStringLiteral("Refusé par le service")));
    EXPECT_TRUE(Ligne(QStringLiteral("Maths")).EstCocheVerteDeType(CM));
}

TEST_F(EcranApportMatiere, UneMatiereDisparueEstSignalee)
{
    Ouvrir({A});
    const int32_t maths = LigneDe(Fiche->Table(), QStringLiteral("Maths"));
    // Removed directly in the base, the hours before the entry that carries them. The screen is
    // not told, so its table still holds the Maths line found above.
    F.Base->XiApportCursus()->DetruireCS(MathsCM);
    F.Base->XiMatiereCursus()->DetruireCS(Maths);
    EXPECT_FALSE(CliquerCellule(CM, maths, 5));
    EXPECT_EQ(Monde.Messages, (QStringList{QStringLiteral("|N'existe plus")}));
    // The world is asked once to refresh, so that the display stops showing a subject that is
    // gone.
    EXPECT_EQ(Monde.Rafraichissements, 1);
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
}

TEST_F(EcranApportMatiere, EnConsultationSeulsLesTitresSePlient)
{
    Prendre(LienA, MathsCM);
    // Set before the opening, since the creation row is left out when the list is built.
    Monde.AccesSession = TypeAcces::Consultation;
    Ouvrir({A, B});
    EXPECT_EQ(Liste().FixedRows(), 1);
    const int32_t maths = LigneDe(Fiche->Table(), QStringLiteral("Maths"));
    EXPECT_FALSE(CliquerCellule(CM, maths, 5));
    CliquerCocheEntete(CM);
    Selectionner({1});
    EXPECT_TRUE(Fiche->EntreesMenu().empty());
    // The heading is selected and Reponse is true, so a removal would go through if the session
    // allowed it. Not even the question may be asked.
    Fiche->ListeApportMatiereSurSuppression();
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
    EXPECT_TRUE(Monde.Questions.isEmpty());
    EXPECT_FALSE(Fiche->ListeApportMatiereSurRequeteModification(1, Row(maths)));

    // The heading still folds and unfolds.
    EXPECT_TRUE(Fiche->ListeApportMatiereSurRequeteModification(0, Row(1)));
    bool valide = false;
    Fiche->AppliquerEdition(0, Row(1), valide);
    // Folded, the heading is the one line left; unfolded, Maths and Physique come back, which
    // makes 3.
    EXPECT_EQ(Fiche->Table().NombreArticlesVisibles(), 1);
    Fiche->AppliquerEdition(0, Row(1), valide);
    EXPECT_EQ(Fiche->Table().NombreArticlesVisibles(), 3);
}

TEST_F(EcranApportMatiere, LeFormulaireDeParametresEnregistreLesChoix)
{
    Monde.Cumul = 2;
    Monde.Modules = false;
    TFicheParamApportMatiere fiche(nullptr, Monde);
    fiche.show();
    QApplication::processEvents();
    EXPECT_TRUE(fiche.RadioBtnType->Checked());
    EXPECT_FALSE(fiche.CheckBoxModule->Checked());
    test::CocherCase(*fiche.RadioBtnMatiere, true);
    // Written as soon as the button is ticked, with no confirmation step. The modules' choice
    // below must then leave this value alone.
    EXPECT_EQ(Monde.Cumul, 0u);
    test::CocherCase(*fiche.CheckBoxModule, true);
    EXPECT_TRUE(Monde.Modules);
    EXPECT_EQ(Monde.Cumul, 0u);
}

// The column dialog's choice is applied and kept in the user's layout: a column hidden stays
// hidden when the screen is made again; default widths come back when asked for.
TEST_F(EcranApportMatiere, LaDispositionDesColonnesEstGardee)
{
    Ouvrir({A});
    TOzMStringList& grille = *Liste().Liste();
    // 321 differs from the default of 200, so a width that was lost cannot pass for one that was
    // kept. Setting it by code stands for a drag, and the call below for the end of that drag.
    grille.ModifierLargeurColonneParNom(QStringLiteral("Matiere"), 321);
    Fiche->ListeApportMatiereSurTailleColonneChangee();
    Monde.ChoixColonnes = [](TColonnes& AColonnes) {
        AColonnes.GetColonneDIndex(AColonnes.GetIndexDeColonne(QStringLiteral("Nature")))->Visible = false;
    };
    const int retaillages = Monde.Retaillages;
    test::CliquerCle(Liste());
    EXPECT_FALSE(Liste().Liste()->ColonneAfficheeParNom(QStringLiteral("Nature")));
    EXPECT_EQ(Liste().Liste()->LargeurColonneParNom(QStringLiteral("Matiere")), 321);
    // The list's width changed: the display is laid out again.
    EXPECT_GT(Monde.Retaillages, retaillages);

    // Made again over the saved layout.
    Ouvrir({A});
    EXPECT_FALSE(Liste().Liste()->ColonneAfficheeParNom(QStringLiteral("Nature")));
    EXPECT_TRUE(Liste().Liste()->ColonneAfficheeParNom(QStringLiteral("ECTS")));
    EXPECT_EQ(Liste().Liste()->LargeurColonneParNom(QStringLiteral("Matiere")), 321);

    // An empty function accepts the dialog without changing a column, while no function at all
    // would cancel it. The default widths are therefore the one thing asked for.
    Monde.ChoixColonnes = [](TColonnes&) {};
    Monde.LargeursParDefaut = true;
    test::CliquerCle(Liste());
    EXPECT_EQ(Liste().Liste()->LargeurColonneParNom(QStringLiteral("Matiere")), Fiche->Parametres().LargeurMatiere);
    EXPECT_EQ(Liste().Liste()->LargeurColonneParNom(NomType(CM)), Fiche->Parametres().LargeurTypologie);
}

// The user drags a title's right edge, then a title onto the first column: the new width and the
// new order reach the saved layout.
TEST_F(EcranApportMatiere, UnGlisserSurLesTitresTailleEtDeplaceLaColonne)
{
    Ouvrir({A});
    QApplication::processEvents();
    test::TaillerPuisDeplacer(
        *Liste().Liste(), 2, 30,
        [&](const test::TColonneGlissee& C) {
            // The fallback makes a missing property fail: a width of 0 cannot equal the dragged
            // one, just as a rank of 99 below is not less than the old rank.
            EXPECT_EQ(Monde.Disposition.Get(C.Nom + QStringLiteral(".Largeur"), uint32_t(0)), uint32_t(C.Largeur + 30));
        },
        [&](const test::TColonneGlissee& C) {
            EXPECT_LT(Monde.Disposition.Get(C.Nom + QStringLiteral(".Rang"), uint32_t(99)), uint32_t(C.Rang));
        });
}

// How the screen looks: two promotions on one cursus, a contribution taken by both (green), one
// by one of them (grey), one by none, hours of two course types, an optional-subject group under
// its label row.
TEST_F(EcranApportMatiere, ImageDesCoches)
{
    const uint32_t langues = Libelle(QStringLiteral("Langues"), 4);
    // Only this entry is placed under the label, and its hours are TD, so its CM cell stays
    // without hours in the picture.
    const uint32_t anglais = Entree(Matiere(QStringLiteral("Anglais")), TypeGenreApport::ApportCursus, Licence, langues, 2);
    Heures(anglais, TD, 1200);
    Prendre(LienA, MathsCM);
    Prendre(LienB, MathsCM);
    Prendre(LienA, PhysiqueCM);
    Ouvrir({A, B});
    // A fixed size, set before the grab, because the picture is compared with a stored one. It
    // replaces the 900 x 400 given by Ouvrir.
    Fiche->resize(560, 240);
    // The heading, Maths, Physique, the Langues label and Anglais. Checked first, so that a
    // missing row is reported as such and not as a difference between pictures.
    ASSERT_EQ(Fiche->Table().NombreArticlesVisibles(), 5);
    EXPECT_TRUE(test::ComparerAvecReference(Liste().grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("apports_matiere_coches")));
}

} // namespace
} // namespace orv
