#include "app/mondes/cours/EcransOperationsCoursProgramme.h"

#include "controls/saisie/FicheMemo.h"
#include "operations/fiche/EvenementsFicheCours.h"
#include "users/parametres/InfosListes.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ServicesClient.h"
#include "screens/cours/creation/ChoixProprietesPlacement.h"
#include "screens/cours/creation/ModificationEtatCours.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/FenetreSaisie.h"
#include "screens/cours/dialogues/SaisiesCours.h"
#include "screens/cours/domaine/TestsAffichageCourant.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/ServicesOV.h"
#include "domain/matieres/RegroupementCours.h"
#include "platform/rtl/Exception.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/ClientsMatieres.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// A course's memo holds at most this many characters.
constexpr int KLongueurMaxMemoCours = 255;

// The course list while one shows; null otherwise.
IAffichageListeOV* ListeCoursAffichee()
{
    IAffichageListeOV* liste = InfosListes()[size_t(TypeGenreListe::GL_Cours)].FInfosListe.get();
    return liste && liste->Liste() != nullptr ? liste : nullptr;
}

IPtr<IMoteurAffichage> MoteurAffichageOperations()
{
    return DonnerExtension<IMoteurAffichage>();
}

QString IdentifiantAffichageCourant(int ANiveau)
{
    IPtr<IMoteurAffichage> moteur = MoteurAffichageOperations();
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

} // namespace

TEcransOperationsCoursProgramme::TEcransOperationsCoursProgramme(std::function<TBaseXiOV*()> ABase,
                                                                 std::function<void(const QString&)> AActualiserExtraction)
    : FBase(std::move(ABase)), FActualiserExtraction(std::move(AActualiserExtraction))
{
}

TEcransOperationsCoursProgramme::~TEcransOperationsCoursProgramme() = default;

void TEcransOperationsCoursProgramme::RafraichirAffichageCourant(int32_t, int32_t, int32_t, int32_t)
{
    // The engine redraws the current display whole; the four levels only narrow it down.
    if (IPtr<IMoteurAffichage> moteur = MoteurAffichageOperations())
        moteur->Rafraichir();
}

void TEcransOperationsCoursProgramme::ActualiserAffichageCourant(bool, bool)
{
    if (IPtr<IMoteurAffichage> moteur = MoteurAffichageOperations())
        moteur->Rafraichir();
}

// Forced, the sheet shows even without a course (it then says so); otherwise an empty sheet is
// hidden rather than shown.
void TEcransOperationsCoursProgramme::AfficherFicheCours(bool AForcer)
{
    if (FFicheCours)
        FFicheCours->AfficherFicheCours(!AForcer);
}

void TEcransOperationsCoursProgramme::MasquerFicheCours()
{
    if (FFicheCours)
        FFicheCours->MasquerFicheCours();
}

void TEcransOperationsCoursProgramme::RedessinerFicheCours()
{
    if (FFicheCours)
        FFicheCours->RedessinerFicheCours();
}

// The course list, when one shows, selects the courses of the list's selection again.
void TEcransOperationsCoursProgramme::ReafficherSelectionListe()
{
    SelectionnerDansListePrimaire(FSelectionListeCours);
}

void TEcransOperationsCoursProgramme::SelectionnerDansListePrimaire(const std::set<uint32_t>& ACours)
{
    IAffichageListeOV* liste = ListeCoursAffichee();
    if (!liste)
        return;
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    selection.AffecterValeurs(std::vector<uint32_t>(ACours.begin(), ACours.end()));
    liste->SetSelection(selection);
}

QString TEcransOperationsCoursProgramme::IdentifiantNiveau1() const
{
    return IdentifiantAffichageCourant(1);
}

QString TEcransOperationsCoursProgramme::IdentifiantNiveau2() const
{
    return IdentifiantAffichageCourant(2);
}

// Any of the grids, the unavailability grid of either kind included.
bool TEcransOperationsCoursProgramme::EstAffichageCourantGrille() const
{
    return orv::EstAffichageCourantGrille(2);
}

// The list of the current kind is a screen (not the null display).
bool TEcransOperationsCoursProgramme::AvecListePrimaire() const
{
    const TypeInfosListe& entree = InfosListes()[size_t(GenreListeCourant())];
    return entree.FInfosListe && entree.FInfosListe->Liste() != nullptr;
}

bool TEcransOperationsCoursProgramme::ListeCouranteEstListeCours() const
{
    return GenreListeCourant() == TypeGenreListe::GL_Cours && ListeCoursAffichee() != nullptr;
}

// No services screen answers yet.

bool TEcransOperationsCoursProgramme::EcranCoursParRessourceOuvert() const
{
    return false;
}

bool TEcransOperationsCoursProgramme::EcranServicesActif() const
{
    const TFicheAffichageServices* services = AffichageServicesCourant();
    return services && services->AffichageMontre();
}

void TEcransOperationsCoursProgramme::ActualiserEcranServices()
{
    // Courses changed: the shown services are computed again.
    if (TFicheAffichageServices* services = AffichageServicesCourant(); services && services->AffichageMontre())
        services->Actualiser();
}

void TEcransOperationsCoursProgramme::RendreAffichageCourant(const QString& A1, const QString& A2, const QString& A3)
{
    if (IPtr<IMoteurAffichage> moteur = MoteurAffichageOperations())
        (void)moteur->PermuterSur(A1, A2, A3, false);
}

std::set<uint32_t> TEcransOperationsCoursProgramme::SelectionListeCours() const
{
    return FSelectionListeCours;
}

void TEcransOperationsCoursProgramme::DefinirSelectionListeCours(const std::set<uint32_t>& ACours)
{
    FSelectionListeCours = ACours;
}

// The course list's family filter: a selection loaded into the sheet is no longer one by families.
void TEcransOperationsCoursProgramme::ViderFiltreFamille()
{
    if (const IPtr<ISelectionFamille>& familles = InfosListes()[size_t(TypeGenreListe::GL_Cours)].SelectionParFamille)
        familles->Vider();
}
void TEcransOperationsCoursProgramme::ActualiserExtractionApresSuppression(const QString& ATitrePatience)
{
    if (FActualiserExtraction)
        FActualiserExtraction(ATitrePatience);
}

// The displays that show courses (the course list) refresh their rows of those courses and say so.
bool TEcransOperationsCoursProgramme::ReactualiserSurTraitementCours(const TListeCours& ACours)
{
    bool concernee = false;
    DonnerEvenementReactualiserSurTraitementCours().Invoquer(concernee, ACours);
    return concernee;
}

// No display asks for the sheet yet.

bool TEcransOperationsCoursProgramme::DemanderAffichageFicheCours()
{
    return false;
}

// The grouping dialog proposes the grouping of the first course selected in the course list.
bool TEcransOperationsCoursProgramme::SaisirNomRegroupement(QString& ANom)
{
    TBaseXiOV* base = Base();
    if (base == nullptr || FDialogueSelection == nullptr)
        return false;
    const std::vector<uint32_t> selection(FSelectionListeCours.begin(), FSelectionListeCours.end());
    return SaisirNomGroupementCours(*base, *FDialogueSelection, selection, ANom);
}

uint32_t TEcransOperationsCoursProgramme::RegroupementDeNom(const QString& ANom)
{
    TBaseXiOV* base = Base();
    if (base == nullptr)
        return 0;
    if (const uint32_t existant = base->XiRegroupementCours()->NumeroRegroupementCoursDeNom(ANom))
        return existant;
    // A new name: the grouping is created by its service; a refusal is told and stops the grouping.
    uint32_t cree = 0;
    try {
        if (const IPtr<IServiceRegroupementCours> service = DonnerServiceRegroupementCours(base->ListeProxies()))
            service->Creer(ANom, cree);
    } catch (const Exception& E) {
        (void)OzmMessage(true, E.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return 0;
    }
    return cree;
}

bool TEcransOperationsCoursProgramme::ChoisirDuree(QWidget* AControle, uint32_t& ADuree)
{
    TBaseXiOV* base = Base();
    return base && base->ParametresTemps() && FDialogueSelection
           && ChoisirDureeDansFicheSelection(*FDialogueSelection, AControle, ADuree, *base->ParametresTemps());
}

bool TEcransOperationsCoursProgramme::SaisirMemo(const QString& ALibelle, bool AEditable, QString& AMemo)
{
    // The memo form centres itself on the window in front, the program's form; read-only for a
    // user without the right to change courses, who can then only close it.
    return SaisirTexteMemo(Txt_(u"SupConstAffecter"), ALibelle, 0, 0, KLongueurMaxMemoCours, AMemo, AEditable);
}

bool TEcransOperationsCoursProgramme::SaisirNombre(const QString& ATitre, int32_t& AValeur)
{
    // The number of lessons, 0 to 999; several different numbers show as "XXX".
    constexpr int32_t nombreSeancesMax = 999;
    int32_t valeur = std::max(AValeur, 0);
    if (SaisirNombreDansFenetre(Txt_(u"SupConstAffecter"), ATitre, valeur, AValeur < 0, false, 0, nombreSeancesMax) != mrOk)
        return false;
    AValeur = valeur;
    return true;
}

bool TEcransOperationsCoursProgramme::ChoisirProprietesPlacement(bool AFractionnementModifiable,
                                                                 bool AMobiliteModifiable, bool& AFractionnable,
                                                                 TypeMobiliteCours& AMobilite)
{
    // The dialog offers the current mobility and, when it may change, the other two.
    TypeSetMobiliteCours autres;
    if (AMobiliteModifiable)
        for (TypeMobiliteCours m : {TypeMobiliteCours::Determine, TypeMobiliteCours::Mobile, TypeMobiliteCours::Cumulable})
            if (m != AMobilite)
                autres.Inclure(m);
    return orv::ChoisirProprietesPlacement(AFractionnementModifiable, autres, AFractionnable, AMobilite);
}

bool TEcransOperationsCoursProgramme::ChoisirActionEtat(const TypeSetModificationsEtatCours& AActions,
                                                        TypeModificationEtatCours& AAction)
{
    return ChoisirModificationEtatCours(AActions, AAction);
}

// A teacher's course gets the teacher's first subject, a room's the room-booking subject, any
// other the subject "Matière à preciser" (each found or created by the subject rules).
uint32_t TEcransOperationsCoursProgramme::MatierePourRessource(uint32_t ARessource)
{
    TBaseXiOV* base = Base();
    if (base == nullptr || !base->XiRessource()->Existe(ARessource))
        return 0;
    return MatierePourCreationCours(*base, base->XiRessource()->GetRessourceEx(ARessource));
}

void TEcransOperationsCoursProgramme::DebuterPatience(const QString& ACaption, int32_t AMaximum)
{
    FPatience.reset();
    if (AMaximum <= 1)
        return;
    FPatience = DonnerDialoguesApplication().CreerFichePatience(ACaption, QString(), false, false, true);
    if (FPatience)
        FPatience->Afficher();
}

void TEcransOperationsCoursProgramme::AvancerPatience()
{
    // The waiting box has no step count of its own: it stays up until the end.
}

void TEcransOperationsCoursProgramme::TerminerPatience()
{
    if (FPatience)
        FPatience->Masquer();
    FPatience.reset();
}

} // namespace orv
