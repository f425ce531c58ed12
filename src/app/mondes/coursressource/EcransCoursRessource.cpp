/*
 * Makes, for each open base, the world behind the course-start and courses-of-a-resource displays,
 * and the family of screens that owns those worlds. The world's constructor wires the displays'
 * questions to the current list's selection, the courses-of-resource table and the course sheet
 * through callbacks, so answers are worked out when a display asks. The chosen period and
 * cumulation level live in a state held by the family and lent to each world. The print world is
 * added to a base's world at its first use.
 */
#include "app/mondes/coursressource/EcransCoursRessource.h"

#include "app/mondes/hote/SelectionListeProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"

#include "app/mondes/coursressource/CoursDeRessourceProgramme.h"
#include "app/mondes/coursressource/MondeImpCoursDeRessourceProgramme.h"
#include "app/mondes/coursressource/SourcesImpressionCoursDeRessource.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "business/calendriers/Calendriers.h"
#include "business/feries/JoursFeries.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/InfosColonne.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/coursressource/FicheAffichageCoursDeRessource.h"
#include "screens/coursressource/FicheAffichageDebutCours.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/eleves/TextesEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"

#include <algorithm>
#include <memory>
#include <set>

namespace orv {

namespace {

// The numbers of the rows selected in the current list: the list display's own selection when
// one shows the list, else the published one.
std::vector<uint32_t> NumerosSelectionnes(TypeGenreListe AGenre)
{
    return SelectionDeLEntree(InfosListes()[size_t(AGenre)]).CopierVersTableau();
}

// The resources of the selected rows: the students themselves in the students list; the
// second ends of the resource relations in the other lists.
std::vector<uint32_t> RessourcesSelectionnees(TBaseXiOV& ABase)
{
    // The kind is read once, so the numbers and the way they are interpreted below belong to the
    // same list even though both depend on it.
    const TypeGenreListe genre = GenreListeCourant();
    const std::vector<uint32_t> numeros = NumerosSelectionnes(genre);
    return genre == TypeGenreListe::GL_Eleve ? numeros : TRelationRessources::RelationsEnRessources(ABase, numeros);
}

} // namespace

TMondeCoursRessourceDeBase::TMondeCoursRessourceDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       TEtatCoursDeRessource& AEtat,
                                                       TContexteOperationsCoursProgramme& AOperations)
    : FBase(ABase), FParametres(AParametres), FEtat(AEtat), FOperations(AOperations)
{
    // Pointers let the callbacks below capture the base and the settings by value; they stay valid
    // after the constructor returns, as long as the two objects live.
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = &AParametres;
    // The teachers and classes lists' rows are resource relations: the resources are their
    // second ends.
    FMonde = FairePossede<TMondeDebutCours>(TMondeDebutCours{
        *base, *parametres, [] { return GenreListeCourant(); }, [base] { return RessourcesSelectionnees(*base); }, {}});

    // The table is made before the world that receives it. Members are destroyed in the reverse
    // order of their declaration, so the print world and FMondeCours go first and FTable after
    // them; keep that order in the class.
    FTable = FairePossede<TCoursDeRessourceProgramme>(*base, *parametres, [] { return GenreListeCourant(); });
    // The initialisers are positional and must follow the order of the structure's members.
    // Callbacks left empty here are set by name through m below.
    FMondeCours = FairePossede<TMondeCoursDeRessource>(TMondeCoursDeRessource{
        *base, *parametres, *FTable, AEtat, [] { return GenreListeCourant(); }, {}, [base] { return RessourcesSelectionnees(*base); },
        {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    TMondeCoursDeRessource& m = *FMondeCours;
    m.Onglet = [] {
        // The teachers list gets a tab name; the other kinds get a null string.
        return GenreListeCourant() == TypeGenreListe::GL_Professeur ? QStringLiteral("PROFESSEURS") : QString();
    };
    m.PrefixeTitre = [base, parametres](const std::vector<uint32_t>& ASelection) -> QString {
        const TypeGenreListe genre = GenreListeCourant();
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
        // Several rows give a count and not a name. The text needs one resource kind per selected
        // row: outside the students list each kind is read from the base, but students are not
        // resources, so the same kind, Classe, is repeated for each. Three selected students thus
        // give three Classe entries.
        if (ASelection.size() > 1) {
            std::vector<TypeGenreRessource> genres;
            if (genre != TypeGenreListe::GL_Eleve)
                for (uint32_t r : ASelection)
                    genres.push_back(base->XiRessource()->GenreRessourceNumero(r));
            else
                genres.assign(ASelection.size(), TypeGenreRessource::Classe);
            return TexteNombreElementsDuGenreListe(genre, genres);
        }
        if (ASelection.empty())
            return {};
        const uint32_t r = ASelection.front();
        if (genre == TypeGenreListe::GL_Eleve)
            return DonnerNomEleveSelonParametres(*base, *client, r);
        const TNomsRessources noms(*base, *client);
        QString nom = noms.NomRessource(r, true, TypeGenreAffichage::GA_Liste);
        // The mention of the parts is added for a class that is not deployed and has at least one
        // part. A teacher, a deployed class or a class without parts keeps the plain name.
        if (base->XiRessource()->GenreRessourceNumero(r) == TypeGenreRessource::Classe &&
            !base->RequetesVisuRessources()->LaRessourceNumeroEstDeployee(r, false) &&
            !base->RequetesRessources()->ListePartiesDeRessourceNumero(r, false).empty())
            nom += QLatin1Char(' ') + Txt_(u"SupAffCoursDeRessourceEtSesParties");
        return nom;
    };
    m.TextePlace = [base](const TypeAffichageCoursDeRessource& ALigne) { return TextePlaceCoursDeRessource(*base, ALigne); };
    m.EstFerie = [base](const TypeAffichageCoursDeRessource& ALigne) {
        // A line whose place is NONPLACE() or beyond has no place in the week, so it does not
        // count as a holiday and its date is not looked at.
        return ALigne.Place < base->ParametresTemps()->NONPLACE() && EstJourFerie(*base, ALigne.Date);
    };
    m.ClasseAvecCursus = [this, base](const TypeAffichageCoursDeRessource& ALigne) {
        // The line gives a relation rank, which is first turned into a resource, 0 meaning none.
        // The curriculum table may be null, so it is tested before its rows are counted; a class
        // with two rows answers true, one with none false.
        const uint32_t r = FTable ? FTable->RessourceDeRang(ALigne.RangRelRessource) : 0;
        return r != 0 && base->XiRessourceCursus() && base->XiRessourceCursus()->NombreArticlesDeRessourceNumero(r) > 0;
    };
    // The course sheet of the course operations.
    m.ChargerFiche = [&AOperations](const std::vector<uint32_t>& ACours) {
        // The set removes duplicate numbers and sorts them before the selection. The sheet is
        // looked at after that call because the selection decides what it holds: with at least one
        // course it is shown, otherwise it is hidden.
        TContexteOperationsCours operations = AOperations.Contexte();
        SelectionnerEnsembleCoursDansFicheCours(operations, std::set<uint32_t>(ACours.begin(), ACours.end()), true, false);
        if (operations.Fiche && !operations.Fiche->Cours.empty())
            operations.Ecrans.AfficherFicheCours(false);
        else
            operations.Ecrans.MasquerFicheCours();
    };
    m.MasquerFiche = [&AOperations] { AOperations.Contexte().Ecrans.MasquerFicheCours(); };
    m.CoursDeLaFiche = [&AOperations] {
        const TypeFicheCours* fiche = AOperations.FicheCours();
        // No sheet and a sheet without courses give the same empty list.
        return fiche ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
    };
    // The display reports entering and leaving through this callback; the flag is what CoursActif,
    // and through it the menus, read.
    m.EtatMenus = [this](bool AActif) { FCoursActif = AActif; };
    // The class the display composition noted at its last layout (a screen is never a printout).
    m.ClasseEcran = [] {
        // The bounds are applied before the conversion so that the result is within the
        // enumeration's range: -1 becomes 0, and a number above the last class becomes
        // Taille1600X1200.
        return TypeGenreResolution(std::clamp<int32_t>(MetriquesAffichage().GenreTailleColonneCourant, 0,
                                                       int32_t(TypeGenreResolution::Taille1600X1200)));
    };
}

TMondeCoursRessourceDeBase::~TMondeCoursRessourceDeBase() = default;

TMondeImpCoursDeRessourceProgramme&
TMondeCoursRessourceDeBase::Impression(std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
{
    // AEmploi counts at the first call only; later calls return the same print world and drop the
    // callback they bring.
    if (!FImpression) {
        // A local pointer lets the refresh callback capture the operations by value instead of
        // going through this object.
        TContexteOperationsCoursProgramme* operations = &FOperations;
        FImpression = FairePossede<TMondeImpCoursDeRessourceProgramme>(
            FBase, FParametres, *FTable, FEtat, [this] { return RessourcesSelectionnees(FBase); }, std::move(AEmploi),
            // The display shows the table built again for its own resources.
            [operations] { operations->Contexte().Ecrans.ActualiserAffichageCourant(false, true); });
    }
    return *FImpression;
}

namespace {

using TEcransCoursRessource =
    TEcransMonde<TMondeCoursRessourceDeBase, TEcranDuMonde<TFicheAffichageDebutCours, &TMondeCoursRessourceDeBase::Debut>,
                 TEcranDuMonde<TFicheAffichageCoursDeRessource, &TMondeCoursRessourceDeBase::Cours>>;

} // namespace

Possede<TMondeDeBase<TMondeCoursRessourceDeBase>> CreerEcransCoursRessource(TRegistreClassesCadres& ARegistre,
                                                                           TContexteOperationsCoursProgramme& AOperations)
{
    // The cumulation level and the period chosen outlive the bases: the family keeps them.
    auto etat = std::make_shared<TEtatCoursDeRessource>();
    // The factory captures the shared pointer by value, so the state lives as long as the family's
    // factory, while each world gets a plain reference to it.
    return FairePossede<TEcransCoursRessource>(
        ARegistre, [etat, &AOperations](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // Without the user's settings no world is made and the family receives a null one,
            // which the question below has to allow for.
            return AParametres ? FairePossede<TMondeCoursRessourceDeBase>(ABase, *AParametres, *etat, AOperations)
                               : Possede<TMondeCoursRessourceDeBase>();
        });
}

bool AffichageCoursDeRessourceActif(TMondeDeBase<TMondeCoursRessourceDeBase>& AFamille)
{
    // Asked between bases too: no world is made for the question.
    return AFamille.Base() && AFamille.Monde() && AFamille.Monde()->CoursActif();
}

} // namespace orv
