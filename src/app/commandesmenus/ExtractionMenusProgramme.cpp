/*
 * Turns the commands of the Extract menu into calls on the extraction rules for the open base.
 * Many commands go through SurExtraction, which builds a fresh context from the base, the user's
 * settings, the screens and the displayed weeks, then runs one piece of work on it. The extraction
 * state outlives the command, so what one leaves in it is found by the next. The screens adapter
 * at the top makes the rules read and write the selection of the menu's current list. Dialogs and
 * handlers that were not supplied lead to the "not available" message.
 */
#include "app/commandesmenus/ExtractionMenusProgramme.h"

#include "app/commandesmenus/CommandesMenusProgramme.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "domain/temps/ParametresTemps.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransExtractionProgramme.h"
#include "app/mondes/cours/EditionSemainesAfficheesProgramme.h"
#include "app/mondes/extractionressources/OuvertureExtractionRessource.h"
#include "app/mondes/extractionressources/OuvertureExtractionService.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/ExtractionDuJour.h"
#include "screens/selection/ExtractionMatieres.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/ExtractionCours.h"
#include "rules/extraction/ExtractionMatieresCriteres.h"
#include "rules/extraction/ExtractionRessources.h"
#include "rules/extraction/ModeExtraction.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "screens/listes/eleves/ExtractionEleves.h"
#include "runtime/application/ProceduresAttente.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/occupation/calcul/ModeleOccupation.h"
#include "screens/occupation/calcul/RessourcesSurOccupees.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>

namespace orv {

namespace {

// The program's extraction screens with the current list and its selection taken from the menu
// commands' context, which the extractions by selection read.
class TEcransExtractionMenus : public TEcransExtractionProgramme
{
public:
    // The base class receives a function and not a context, so the course context can be fetched
    // again from AOperations when it is needed. The three arguments are kept by reference and must
    // outlive this object, which holds because SurExtraction makes it a local of one command.
    TEcransExtractionMenus(TContexteOperationsCoursProgramme& AOperations, IContexteCommandesMenus& AContexte,
                           const std::function<void()>& ARestaurerExtractionGeneration)
        : TEcransExtractionProgramme([&AOperations] { return AOperations.Contexte(); }), FOperations(AOperations),
          FContexte(AContexte), FRestaurerExtractionGeneration(ARestaurerExtractionGeneration)
    {
    }

    void RestaurerExtractionGeneration() override
    {
        if (FRestaurerExtractionGeneration)
            FRestaurerExtractionGeneration();
    }

    std::vector<uint32_t> RessourcesSelectionneesFiche() override { return FOperations.RessourcesSelectionneesFiche(); }

    TypeGenreListe GenreListeCourant() override { return FContexte.GenreListeCourante(); }

    std::vector<uint32_t> SelectionListeCourante() override
    {
        std::vector<uint32_t> selection;
        for (const int32_t n : FContexte.Selection(FContexte.GenreListeCourante()))
            selection.push_back(uint32_t(n));
        return selection;
    }

    void ViderSelectionListe() override { FContexte.DefinirSelection(FContexte.GenreListeCourante(), {}); }

    void AjouterASelectionListe(const std::vector<uint32_t>& ARelations) override
    {
        const TypeGenreListe genre = FContexte.GenreListeCourante();
        // Works on a copy and writes it back once, keeping the existing order and adding only what
        // is absent: a selection of 3, 5 with 5, 8 to add becomes 3, 5, 8.
        TListeNumeros selection = FContexte.Selection(genre);
        for (const uint32_t r : ARelations)
            if (!selection.contains(int32_t(r)))
                selection.append(int32_t(r));
        FContexte.DefinirSelection(genre, selection);
    }

    void ActualiserAffichageCourant() override
    {
        // The inherited refresh runs in all cases; the rows are brought up to date after it, and
        // only when the display has a list.
        TEcransExtractionProgramme::ActualiserAffichageCourant();
        if (FContexte.AffichageAvecListe())
            FContexte.MettreAJourLignes(FContexte.GenreListeCourante());
    }

private:
    TContexteOperationsCoursProgramme& FOperations;
    IContexteCommandesMenus& FContexte;
    // Refers to the public member of TExtractionMenusProgramme, so a function assigned there after
    // the menus were constructed is still the one called.
    const std::function<void()>& FRestaurerExtractionGeneration;
};

} // namespace

TExtractionMenusProgramme::TExtractionMenusProgramme(IContexteCommandesMenus& AContexte,
                                                     std::function<TBaseXiOV*()> ABase,
                                                     std::function<void()> AOuvrirExtractionCours,
                                                     std::function<TContexteOperationsCoursProgramme*()> AOperations)
    : FContexte(AContexte), FBase(std::move(ABase)), FOuvrirExtractionCours(std::move(AOuvrirExtractionCours)),
      FOperations(std::move(AOperations)),
      FEtat(FairePossede<TEtatExtraction>()), FEtatMatieres(FairePossede<TEtatExtractionMatieres>())
{
}

// Defined here rather than in the header, where TEtatExtraction and TEtatExtractionMatieres are
// only declared: the members that own them need the complete types to destroy them.
TExtractionMenusProgramme::~TExtractionMenusProgramme() = default;

void TExtractionMenusProgramme::SurExtraction(const std::function<void(const TContexteExtraction&)>& ATravail)
{
    // The base, its user settings and the course context are looked up at each command, because
    // the open base can change between two of them. If one of the three is lacking, the work is
    // not run and no message is shown.
    TBaseXiOV* base = Base();
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
    TContexteOperationsCoursProgramme* operations = FOperations ? FOperations() : nullptr;
    if (!base || !parametres || !operations)
        return;
    // client and ecrans are locals that the context refers to, so ATravail must be finished with
    // the context when it returns. Only FEtat lives on.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    TEcransExtractionMenus ecrans(*operations, FContexte, RestaurerExtractionGeneration);
    const TContexteExtraction contexte{*base, *client, ecrans, operations->SemainesAffichees(), *FEtat};
    ATravail(contexte);
}

void TExtractionMenusProgramme::OuvrirDialogue(TypeDialogueExtraction ADialogue)
{
    switch (ADialogue) {
    case TypeDialogueExtraction::Cours:
        if (FOuvrirExtractionCours)
            FOuvrirExtractionCours();
        else
            SignalerCommandeIndisponible(QStringLiteral("Définir une extraction de cours"));
        return;
    case TypeDialogueExtraction::Matieres:
        SurExtraction([this](const TContexteExtraction& C) {
            // The state of this dialog lives in FEtatMatieres, apart from the common extraction
            // state, so it is found again at the next opening.
            TEcransExtractionMatieres ecrans{C, *FEtatMatieres};
            ecrans.SaisieEnCours = [] { return false; };
            OuvrirExtractionMatieres(ecrans);
        });
        return;
    case TypeDialogueExtraction::Ressources:
        SurExtraction([this](const TContexteExtraction& C) {
            OuvrirExtractionRessourceProgramme(C, FContexte.GenreListeCourante(), QApplication::activeWindow());
        });
        return;
    case TypeDialogueExtraction::Services:
        // No open base and a dialog that reports failure end in the same message. The null test
        // has to come first, since the call dereferences the base.
        if (TBaseXiOV* base = Base(); !base || !OuvrirExtractionServiceProgramme(*base, QApplication::activeWindow()))
            SignalerCommandeIndisponible(QStringLiteral("Définir l'extraction"));
        return;
    case TypeDialogueExtraction::DemandesReservation:
        if (ExtraireDemandesReservation)
            ExtraireDemandesReservation();
        else
            SignalerCommandeIndisponible(QStringLiteral("Définir l'extraction"));
        return;
    }
}

void TExtractionMenusProgramme::Extraire(TypeCibleExtraction ACible, int32_t AMode)
{
    switch (ACible) {
    case TypeCibleExtraction::RessourcesPlannings:
    case TypeCibleExtraction::Ressources:
        SurExtraction([AMode](const TContexteExtraction& C) { TExtractionRessources(C).ExtraireRessources(AMode); });
        return;
    case TypeCibleExtraction::Cours:
        SurExtraction([AMode](const TContexteExtraction& C) { TExtractionCours(C).ExtraireCours(AMode); });
        return;
    case TypeCibleExtraction::Matieres:
        SurExtraction([AMode](const TContexteExtraction& C) { TExtractionRessources(C).ExtraireMatieres(AMode); });
        return;
    case TypeCibleExtraction::Modules:
        SurExtraction([AMode](const TContexteExtraction& C) { TExtractionRessources(C).ExtraireModules(AMode); });
        return;
    case TypeCibleExtraction::Cursus:
        SurExtraction([AMode](const TContexteExtraction& C) { TExtractionRessources(C).ExtraireCursus(AMode); });
        return;
    case TypeCibleExtraction::Parents:
        SurExtraction([AMode](const TContexteExtraction& C) { TExtractionRessources(C).ExtraireParents(AMode); });
        return;
    case TypeCibleExtraction::Services:
        // This target uses neither the extraction context nor AMode: the mode chosen in the menu
        // has no effect on it.
        ExtraireTousLesServicesAffiches();
        return;
    case TypeCibleExtraction::Eleves:
        ExtraireEleves(AMode);
        return;
    case TypeCibleExtraction::DemandesReservation:
        if (ExtraireListeDemandes)
            ExtraireListeDemandes(AMode);
        else
            SignalerCommandeIndisponible(QStringLiteral("Extraire"));
        return;
    case TypeCibleExtraction::SuiviDemandes:
        if (ExtraireSuiviDemandes)
            ExtraireSuiviDemandes(AMode);
        else
            SignalerCommandeIndisponible(QStringLiteral("Extraire"));
        return;
    }
}

void TExtractionMenusProgramme::ExtraireCours(TypeSourceCoursExtraits ASource, int32_t AMode)
{
    SurExtraction([ASource, AMode](const TContexteExtraction& C) {
        TExtractionCours extraction(C);
        switch (ASource) {
        case TypeSourceCoursExtraits::LignesServices:
            // For the service rows, mode 2 takes the courses out and every other value, 0 or 1 for
            // example, extracts them. The other sources receive the mode unchanged and leave its
            // meaning to the extraction rules.
            if (AMode == 2)
                extraction.EnleverCoursDesServicesSelectionnes();
            else
                extraction.ExtraireCoursDesServicesSelectionnes();
            break;
        case TypeSourceCoursExtraits::Matieres:
            extraction.ExtraireDepuisMatieres(AMode);
            break;
        case TypeSourceCoursExtraits::Demandes:
            extraction.ExtraireCoursDeLaSelectionDesDemandesReservations(AMode);
            break;
        case TypeSourceCoursExtraits::Ressources:
            extraction.ExtraireCoursDeLaSelection(AMode);
            break;
        }
    });
}

// Every student, only the selected ones, or the selected ones taken out: the student list's
// choice above it (kept in the user's settings) no longer says which students are listed,
// except after "every student".
void TExtractionMenusProgramme::ExtraireEleves(int32_t AMode)
{
    TBaseXiOV* base = Base();
    if (base == nullptr)
        return;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
    TChoixRessourceEleves choix;
    // Rank 0 stands in when the base has no user settings; the extraction still runs, but the
    // resulting rank is then not stored.
    choix.Rang = parametres ? parametres->RangRessourceEleve() : 0;
    TContexteElevesListes contexte;
    // The extraction can change the choice through this pointer, which is why the rank is read
    // back from choix after the call.
    contexte.Choix = &choix;
    // The students come from the list's own selection and not from FContexte, and are copied at
    // the moment the extraction asks for them.
    contexte.SelectionEleves = [] {
        return InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
    };
    ExecuterExtractionEleves(*base, contexte, AMode);
    if (parametres)
        parametres->SetRangRessourceEleve(choix.Rang);
    // The refresh comes after the rank is stored, so a display that reads the setting finds the
    // new one.
    FContexte.ActualiserAffichageCourant();
}

void TExtractionMenusProgramme::ExtraireElevesPresents()
{
    // The day is asked in the date dialog; cancelled, nothing is extracted.
    SurExtraction([](const TContexteExtraction& C) {
        // Without time parameters the date dialog is not opened at all. The two extraction
        // objects, one for courses and one for resources, work on the same context.
        if (const TParametresTemps* temps = C.Base.ParametresTemps()) {
            TExtractionCours cours(C);
            TExtractionRessources ressources(C);
            (void)ExtraireDuJour(TypeJourExtraction::Eleves, cours, ressources, *temps, Date());
        }
    });
}

void TExtractionMenusProgramme::ExtraireEnseignantsMaxT1(bool AParCycle)
{
    SurExtraction(
        [AParCycle](const TContexteExtraction& C) { TExtractionRessources(C).ExtraireEnseignantsDepassementT1(AParCycle); });
}

void TExtractionMenusProgramme::ExtraireRessourcesDeSelection(bool ALignesServices)
{
    if (ALignesServices) {
        SurExtraction([](const TContexteExtraction& C) {
            TExtractionRessources(C).ExtraireRessourcesDesCours(C.Ecrans.CoursDesServicesSelectionnes(false));
        });
        return;
    }
    SurExtraction([](const TContexteExtraction& C) { TExtractionRessources(C).ExtraireRessourcesDeSelectionCours(); });
}

void TExtractionMenusProgramme::ExtraireRessourcesOccupeesPlusDe100()
{
    SurExtraction([this](const TContexteExtraction& C) {
        // Only the teacher, class and room lists are handled. Another kind of list, missing
        // settings or a missing model ends the command without a message, before the waiting box
        // appears.
        const TypeGenreListe genre = C.Ecrans.GenreListeCourant();
        TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&C.Base);
        TModeleOccupation* modele = ModeleOccupation ? ModeleOccupation() : nullptr;
        if ((genre != TypeGenreListe::GL_Professeur && genre != TypeGenreListe::GL_Classe && genre != TypeGenreListe::GL_Salle)
            || !parametres || !modele)
            return;
        // Read before the computation and added back after it, so the resources selected at the
        // start are selected at the end, whatever the computation does to the selection. Those
        // still present are not doubled, as AjouterASelectionListe skips them.
        const std::vector<uint32_t> selection = C.Ecrans.SelectionListeCourante();
        C.Ecrans.ExecuterAvecPatience(Txt_(u"SupConstExtraction_en_cours_...7"), [&] {
            // The kind has to be set before the computation, which is given the model and not the
            // kind of the current list.
            modele->Genre = genre;
            TExtractionRessources extraction(C);
            // The computation polls the waiting box already shown.
            const TContexteOccupation contexte{
                ReglagesOccupationUtilisateur(*parametres), {},
                [](const TTravailProgression& ATravail) { ATravail(ProgressionCourante().get()); }, {}};
            CalculerRessourcesSurOccupees(*modele, contexte, extraction);
        });
        C.Ecrans.AjouterASelectionListe(selection);
        C.Ecrans.ActualiserAffichageCourant();
    });
}

void TExtractionMenusProgramme::NommerFamille(int32_t ANumero)
{
    SurExtraction([ANumero](const TContexteExtraction& C) { TExtractionCours(C).NommerExtraction(ANumero); });
}

void TExtractionMenusProgramme::ChoisirFamille(int32_t ANumero)
{
    SurExtraction([ANumero](const TContexteExtraction& C) { TExtractionCours(C).ChoisirExtraction(ANumero); });
}

} // namespace orv
