/*
 * Answers the availability grid's questions from the open base, the lists' selections and the
 * user's settings, looked up again at each call, so a change of list or setting shows at the next
 * question. Reads go through the base's tables; writes go through EcrireRessources or EcrireCours,
 * which pass by Ecrire for the waiting box and by EcrireParService for the service call, then tell
 * the failure if there is one. The state kept here is small: a fallback pen, and the course places
 * being dragged, which DefinirPlacesCours stores, PlacesCours serves first and EcrireCours drops.
 */
#include "app/mondes/disponibilites/MondeGrilleDisponibilitesProgramme.h"

#include "app/mondes/disponibilites/GrilleAnnuelleDisponibilites.h"

#include "business/calendriers/Calendriers.h"
#include "business/feries/JoursFeries.h"
#include "business/occupation/OccupationRessource.h"
#include "business/relations/Protections.h"
#include "business/relations/RessourcesApparentees.h"
#include "business/ressources/Salle.h"
#include "business/services/ModelesEnveloppes.h"
#include "business/services/ServiceCours.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/Messages.h"
#include "data/acces/ServiceRessource.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/noms/NomsRessources.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/Dialogues.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <algorithm>

namespace orv {

namespace {

// The course list is not among them, so Selection answers empty on it and the course methods take
// over.
bool ListeDeRessources(TypeGenreListe AGenre)
{
    return AGenre == TypeGenreListe::GL_Professeur || AGenre == TypeGenreListe::GL_Classe ||
           AGenre == TypeGenreListe::GL_Groupe || AGenre == TypeGenreListe::GL_Salle;
}

QString MsgEcritureImpossible()
{
    return TxtOuDefaut(u"EcrAffDonneeGrilleOzMEcritureImpossible",
                       QStringLiteral("Les contraintes n'ont pas pu être enregistrées."));
}

// One array write of the service I of the grid's base (none: the refusal of no open base); a
// refusal or a raise answers its text.
template <class I>
TCompteursDisponibilites EcrireParService(TBaseXiOV* ABase,
    IPtr<IResultat> (I::*AOperation)(const TTableauNumeros&, TypeGenreDisponibilite, const TypeDomaine&, uint32_t,
                                     uint32_t, uint32_t, uint32_t, uint32_t&, uint32_t&, uint32_t&,
                                     TypeOptionOperationTableau),
    const std::vector<uint32_t>& ANumeros, TypeGenreDisponibilite AGenre, const TEcritureDisponibilite& E,
    QString& AEchec)
{
    // Counts start at zero and are replaced only on success, so a refused or raised write reports
    // nothing modified.
    TCompteursDisponibilites c;
    // Nothing to write is not a failure: AEchec stays untouched and no message follows, even
    // without a base.
    if (ANumeros.empty() || E.Semaines.EstVide())
        return c;
    if (!ABase) {
        AEchec = acces::MsgAucuneBaseOuverte();
        return c;
    }
    // Both handlers turn a raise into text, so it does not cross the waiting box or reach the
    // screen; the caller only has to test AEchec.
    try {
        uint32_t modifies = 0, conflits = 0, proteges = 0;
        // The operation is a member pointer, which lets one body serve adding and removing on both
        // services. The holder returned by ServiceDe is a temporary that lives to the end of this
        // full expression, so the raw pointer stays valid during the call.
        const IPtr<IResultat> r = (enveloppes::ServiceDe<I>(*ABase).get()->*AOperation)(
            ANumeros, AGenre, E.Semaines, E.PremierJour, E.DernierJour, E.PlaceDebut, E.PlaceFin, modifies, conflits,
            proteges, famillesservices::KRetourSucces);
        // A null result is taken as success; only a result that declares an error discards the
        // counts.
        if (r && r->GetEstUneErreur())
            AEchec = TexteCompletResultat(r.get());
        else
            c = {modifies, conflits, proteges};
    } catch (const Exception& AErreur) {
        AEchec = AErreur.Message();
    } catch (...) {
        AEchec = MsgEcritureImpossible();
    }
    return c;
}

// The resource kind of the dialog's course page, from the current list.
TypeGenreRessourceEx GenreRessourceExDeLaListe(TypeGenreListe AGenre)
{
    // Teachers share the default with any list that has no case here, the course list included.
    switch (AGenre) {
    case TypeGenreListe::GL_Classe:
        return TypeGenreRessourceEx::ClasseEx;
    case TypeGenreListe::GL_Groupe:
        return TypeGenreRessourceEx::GroupeEx;
    case TypeGenreListe::GL_Salle:
        return TypeGenreRessourceEx::SalleEx;
    default:
        return TypeGenreRessourceEx::ProfesseurEx;
    }
}

} // namespace

TMondeGrilleDisponibilitesProgramme::TMondeGrilleDisponibilitesProgramme(TContexteMondeDisponibilites AContexte)
    : FContexte(std::move(AContexte))
{
}

TTempsJoursHoraires TMondeGrilleDisponibilitesProgramme::Temps()
{
    // Without time parameters the default TTempsJoursHoraires is answered, so callers can use the
    // value without testing the base.
    const TBaseXiOV* base = Base();
    return base && base->ParametresTemps() ? TempsJoursHorairesDeBase(*base) : TTempsJoursHoraires();
}

TypeGenreListe TMondeGrilleDisponibilitesProgramme::GenreListe()
{
    return GenreListeCourant();
}

bool TMondeGrilleDisponibilitesProgramme::OngletCours()
{
    return GenreListeCourant() == TypeGenreListe::GL_Cours;
}

bool TMondeGrilleDisponibilitesProgramme::AutoriseModification()
{
    // Consultation mode refuses before any right is looked at, so no individual right can override
    // it.
    if (!Base() || ModeAcces() == ModeAccesConsultation)
        return false;
    const TypeDroitsFonctionnels droits = DonnerDroitsFonctionnelsUtilisateurConnecte(*Base());
    // The right asked follows the current list, so the answer can change when the user changes
    // list.
    switch (GenreListeCourant()) {
    case TypeGenreListe::GL_Professeur:
        return droits.ModificationDeProf;
    case TypeGenreListe::GL_Classe:
        return droits.ModificationDeDiplome;
    case TypeGenreListe::GL_Salle:
        return droits.ModificationDeSalle;
    case TypeGenreListe::GL_Cours:
        return droits.ModificationDeCours;
    default:
        // A group stands for its members: its own availabilities are not painted.
        return false;
    }
}

TypeDomaine TMondeGrilleDisponibilitesProgramme::SemainesTraitement()
{
    return FContexte.SemainesTraitement ? FContexte.SemainesTraitement() : DomainePlein;
}

TypeDomaine TMondeGrilleDisponibilitesProgramme::SemainesAffichage()
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    return p ? p->DomaineAffichage() : DomainePlein;
}

TypeDomaine TMondeGrilleDisponibilitesProgramme::SemainesVerrouillees()
{
    const TBaseXiOV* base = Base();
    // No base means an empty domain, that is no locked week, whereas the processing and display
    // weeks fall back to the full domain.
    return base && base->ParametresTemps() ? base->ParametresTemps()->DomaineVerrouillage() : TypeDomaine();
}

uint32_t TMondeGrilleDisponibilitesProgramme::PremierJourPlanning()
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    const TTempsJoursHoraires temps = Temps();
    // This return also protects the clamp below: with no worked day its upper bound would be -1,
    // under its lower bound, which std::clamp does not allow.
    if (!p || temps.JoursOuvres.Count() <= 0)
        return 0;
    const int32_t jour =
        temps.JoursOuvres.IJourOVEnIJourDansLaGrille(p->PremierJourPlanning(), temps.JoursOuvres.RecupererLePremierJourOuvre());
    // With five worked days the answer stays within 0 to 4: a converted day of -1 becomes 0, and 7
    // becomes 4.
    return uint32_t(std::clamp(jour, 0, temps.JoursOuvres.Count() - 1));
}

std::vector<uint32_t> TMondeGrilleDisponibilitesProgramme::NumerosSelectionnes() const
{
    std::vector<uint32_t> numeros;
    // InfosListes is indexed by the list kind, so the numbers are those selected in the current
    // list and mean nothing for another kind.
    for (const uint32_t n : InfosListes()[size_t(GenreListeCourant())].Selection)
        numeros.push_back(n);
    return numeros;
}

std::vector<uint32_t> TMondeGrilleDisponibilitesProgramme::CoursSelectionnes() const
{
    if (!Base() || GenreListeCourant() != TypeGenreListe::GL_Cours)
        return {};
    // The program's own provider comes first when it is set, even if it answers no course; the
    // list's selection serves only when there is no provider.
    return FContexte.CoursSelectionnes ? FContexte.CoursSelectionnes() : NumerosSelectionnes();
}

std::vector<TRessourceGrilleDispo> TMondeGrilleDisponibilitesProgramme::Selection()
{
    std::vector<TRessourceGrilleDispo> selection;
    TBaseXiOV* base = Base();
    if (!base || !base->XiRessource() || !ListeDeRessources(GenreListeCourant()))
        return selection;
    for (uint32_t n : NumerosSelectionnes()) {
        TypeRessource r;
        // A number still selected but no longer found in the table is skipped, so the result can
        // be shorter than the list's selection.
        if (!base->XiRessource()->TryGet(n, r))
            continue;
        TRessourceGrilleDispo d;
        d.Numero = n;
        d.Protegee = RessourceProtegeePourUtilisateurConnecte(*base, n);
        d.EstSalle = r.Genre == TypeGenreRessource::Salle;
        // A stored count of 0 is read as one room, so the tests against 2 split single rooms from
        // groups.
        d.NombreSalles = std::max(r.NombreSalles, 1u);
        // Only a single room looks for its group; a group itself, and a room outside any group,
        // keep the default GroupeDeSalles.
        if (d.EstSalle && d.NombreSalles < 2 && SalleDansGroupeDeSalles(*base, n))
            for (uint32_t a : RessourcesApparentees(*base, n, AvecGroupeDeLaSalle)) {
                TypeRessource g;
                if (a != n && base->XiRessource()->TryGet(a, g) && g.Genre == TypeGenreRessource::Salle &&
                    g.NombreSalles >= 2) {
                    // The first related room resource with two or more rooms is kept; any later
                    // one is ignored.
                    d.GroupeDeSalles = a;
                    break;
                }
            }
        selection.push_back(d);
    }
    return selection;
}

QString TMondeGrilleDisponibilitesProgramme::TitreSelection()
{
    TBaseXiOV* base = Base();
    const std::vector<uint32_t> numeros = NumerosSelectionnes();
    if (!base || !base->XiRessource() || numeros.empty())
        return QString();
    // One kind is collected per resource found, for the text that counts the selection.
    std::vector<TypeGenreRessource> genres;
    TypeRessource r;
    for (uint32_t n : numeros)
        if (base->XiRessource()->TryGet(n, r))
            genres.push_back(r.Genre);
    // With one number selected and one kind collected, r was necessarily filled by that read, so
    // its name is the right one. A single number not found falls through to the counting text.
    if (numeros.size() == 1 && !genres.empty())
        return r.Nom;
    return TexteNombreElementsDuGenreListe(GenreListeCourant(), genres);
}

TypePtrGrilleOzMSurLAnnee TMondeGrilleDisponibilitesProgramme::GrilleRessource(uint32_t ANumero,
                                                                              const TypeDomaine& ASemaines)
{
    TBaseXiOV* base = Base();
    // Grid mode gets the view summed up in week grid 1; planning mode needs the weeks kept apart
    // and so asks for no summary.
    return base ? GrilleAnnuelleDisponibilitesRessource(*base, ANumero, ASemaines, !ModePlanning()) : nullptr;
}

std::vector<uint32_t> TMondeGrilleDisponibilitesProgramme::SallesDuGroupe(uint32_t AGroupe)
{
    std::vector<uint32_t> salles;
    TBaseXiOV* base = Base();
    if (!base)
        return salles;
    // The relation may answer the group itself or repeat a room: both are filtered out, and the
    // order of first appearance is kept.
    for (uint32_t n : RessourcesApparentees(*base, AGroupe, AvecSallesDuGroupe))
        if (n != AGroupe && std::find(salles.begin(), salles.end(), n) == salles.end())
            salles.push_back(n);
    return salles;
}

uint32_t TMondeGrilleDisponibilitesProgramme::NombreCoursSelectionnes()
{
    return uint32_t(CoursSelectionnes().size());
}

std::vector<bool> TMondeGrilleDisponibilitesProgramme::PlacesCours(TypeGenreDisponibilite AGenre)
{
    // A drag in progress wins over the stored places, so the grid shows what is being drawn. Each
    // kind has its own entry: dragging wishes leaves unavailabilities read from the base.
    if (const auto i = FPlacesCoursEnCours.find(AGenre); i != FPlacesCoursEnCours.end())
        return i->second;
    TBaseXiOV* base = Base();
    if (!base || !base->ParametresTemps() || !OngletCours())
        return {};
    // One entry per place of the week, all false at first; the loop only ever sets entries to
    // true, which makes the result a union over the courses.
    std::vector<bool> places(base->ParametresTemps()->PlacesParSemaine(), false);
    TypeOccupation occupation;
    // Several courses show the places of any of them.
    for (uint32_t cours : CoursSelectionnes()) {
        PlacesDisponibiliteCoursDeGenre(*base, cours, occupation, AGenre);
        for (size_t p = 0; p < places.size(); ++p)
            if (TMethodesBitSet::BitIsIncluded(occupation, uint16_t(p)))
                places[p] = true;
    }
    return places;
}

std::vector<bool> TMondeGrilleDisponibilitesProgramme::PlacesOccupeesCours()
{
    const std::vector<uint32_t> cours = CoursSelectionnes();
    const TBaseXiOV* base = Base();
    // The occupied places are shown for exactly one course; none or several answer an empty
    // vector, not a vector of false.
    if (cours.size() != 1 || !base || !base->ParametresTemps() || !base->XiCours())
        return {};
    TypeCours c;
    // An unplaced course keeps an old place that means nothing on the grid.
    if (!base->XiCours()->EstPlace(cours[0]) || !base->XiCours()->TryGet(cours[0], c))
        return {};
    const uint32_t parSemaine = base->ParametresTemps()->PlacesParSemaine();
    std::vector<bool> places(parSemaine, false);
    // The course is cut at the end of the week: with 50 places, a course at place 48 lasting 4
    // marks 48 and 49 only.
    for (uint32_t p = c.Place; p < c.Place + c.Duree && p < parSemaine; ++p)
        places[p] = true;
    return places;
}

void TMondeGrilleDisponibilitesProgramme::DefinirPlacesCours(TypeGenreDisponibilite AGenre,
                                                             const std::vector<bool>& APlaces)
{
    // Replaces the whole drawing of that kind and stores nothing in the base; it stays in force
    // until EcrireCours clears it.
    FPlacesCoursEnCours[AGenre] = APlaces;
}

void TMondeGrilleDisponibilitesProgramme::Informer(const QString& AMessage) const
{
    if (FContexte.Informer)
        FContexte.Informer(AMessage);
    else
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TMondeGrilleDisponibilitesProgramme::Ecrire(size_t ANombre, const std::function<void()>& AEcriture) const
{
    // The comparison is strict: with the default of 2, two items are written bare and three bring
    // up the box.
    if (FContexte.AvecPatience && ANombre > FContexte.ElementsSansPatience)
        FContexte.AvecPatience(TxtOuDefaut(u"SupConstTraitement_en_cours_...7", QStringLiteral("Traitement en cours...")),
                               AEcriture);
    else
        AEcriture();
}

TCompteursDisponibilites TMondeGrilleDisponibilitesProgramme::EcrireRessources(bool AAjout, TypeGenreDisponibilite AGenre,
                                                                                const std::vector<uint32_t>& ARessources,
                                                                                const TEcritureDisponibilite& AEcriture)
{
    TCompteursDisponibilites c;
    QString echec;
    // The lambda fills c and echec by reference and both are read right after, so AvecPatience has
    // to run the write before it returns, not queue it for later.
    Ecrire(ARessources.size(), [&] {
        c = AAjout ? EcrireParService(Base(), &IServiceRessource::AjouterUneDisponibiliteAuTableau, ARessources, AGenre,
                                      AEcriture, echec)
                   : EcrireParService(Base(), &IServiceRessource::EnleverUneDisponibiliteDuTableau, ARessources, AGenre,
                                      AEcriture, echec);
    });
    // The message waits until Ecrire has returned, so it is not raised from inside the waiting
    // box's work.
    if (!echec.isEmpty())
        Informer(echec);
    return c;
}

TCompteursDisponibilites TMondeGrilleDisponibilitesProgramme::EcrireCours(bool AAjout, TypeGenreDisponibilite AGenre,
                                                                           const TEcritureDisponibilite& AEcriture)
{
    // The courses are read once, so the count that decides on the waiting box and the list written
    // are the same.
    const std::vector<uint32_t> cours = CoursSelectionnes();
    TCompteursDisponibilites c;
    QString echec;
    Ecrire(cours.size(), [&] {
        c = AAjout ? EcrireParService(Base(), &IServiceCours::AjouterUneDisponibiliteTableau, cours, AGenre, AEcriture, echec)
                   : EcrireParService(Base(), &IServiceCours::EnleverUneDisponibiliteTableau, cours, AGenre, AEcriture, echec);
    });
    // What the drag drew is forgotten: the places are read again from what was stored.
    FPlacesCoursEnCours.clear();
    // By now the drag is already cleared, on failure as on success: a refused drawing does not
    // linger on the grid.
    if (!echec.isEmpty())
        Informer(echec);
    return c;
}

void TMondeGrilleDisponibilitesProgramme::ActualiserAffichage()
{
    if (FContexte.ActualiserAffichage)
        FContexte.ActualiserAffichage();
}

TypeGenreDisponibilite TMondeGrilleDisponibilitesProgramme::Pinceau()
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    // The user's setting has priority; FPinceau answers only when no settings are found for the
    // base.
    return p ? p->ParametreAffectationDispo.GenreAffectationDispo() : FPinceau;
}

void TMondeGrilleDisponibilitesProgramme::DefinirPinceau(TypeGenreDisponibilite AGenre)
{
    // Kept here in both cases, so the last pen chosen survives if the settings are later missing.
    FPinceau = AGenre;
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base()))
        p->ParametreAffectationDispo.SetGenreAffectationDispo(AGenre);
}

bool TMondeGrilleDisponibilitesProgramme::ModePlanning()
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    // Without settings the answer is grid mode, which also makes GrilleRessource build the
    // summary.
    return p && p->ChoixSaisieVoeuxIndispo() == TypeChoixSaisieVoeuxIndispo::svi_EnPlanning;
}

void TMondeGrilleDisponibilitesProgramme::DefinirModePlanning(bool APlanning)
{
    // Unlike the pen, the mode has no copy here: without settings the choice is dropped and
    // ModePlanning goes on answering false.
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base()))
        p->SetChoixSaisieVoeuxIndispo(APlanning ? TypeChoixSaisieVoeuxIndispo::svi_EnPlanning
                                                : TypeChoixSaisieVoeuxIndispo::svi_EnGrille);
}

bool TMondeGrilleDisponibilitesProgramme::JoursVerticauxPlanning()
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    // Days are vertical by default when there are no settings, while the date hint below is off by
    // default.
    return !p || p->AfficherLesJoursVerticalementPlanning();
}

bool TMondeGrilleDisponibilitesProgramme::BulleDatePlanning()
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    return p && p->AffichageHintDatePlanningHebdommadaire();
}

bool TMondeGrilleDisponibilitesProgramme::EstJourFerie(const TDateTime& ADate)
{
    TBaseXiOV* base = Base();
    // The orv:: prefix is required: inside the class the bare name finds this one-argument member,
    // which hides the namespace function, and the call would not compile.
    return base && orv::EstJourFerie(*base, ADate);
}

QString TMondeGrilleDisponibilitesProgramme::TexteSemaine(uint32_t ASemaine)
{
    TBaseXiOV* base = Base();
    return base ? TexteSemaineAvecDates(*base, ASemaine) : QString();
}

bool TMondeGrilleDisponibilitesProgramme::ConfigurerAffichage(bool APlanning)
{
    TBaseXiOV* base = Base();
    TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(base);
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
    TXiInfoAfficheePlanning* infos = net ? InfosAfficheesPlanning(*net) : nullptr;
    // Both the user's settings and the table of information lines are needed; without either the
    // dialog is not opened and false is answered, as for a display left unchanged.
    if (!p || !infos)
        return false;
    // The adapter works on the user's settings themselves and is given the display refresh, which
    // may be empty when the program supplied none.
    TParametresAffichagePlanningUtilisateur parametres(*p, FContexte.ActualiserAffichage);
    TypeParametrageFicheConfigurationGrille c;
    c.FAvecOngletGrille = true;
    c.FAvecOngletCours = false;
    c.FGenreOngletCours = GenreRessourceExDeLaListe(GenreListeCourant());
    // The vertical-days choice is kept separately for planning and grid, so APlanning decides
    // which of the two settings the dialog edits.
    c.FAfficherLesCoursVertical =
        APlanning ? TypeParametreUtilisateurVertical::puv_Planning : TypeParametreUtilisateurVertical::puv_Ozm;
    c.FTexteTranche = TxtOuDefaut(u"SupConstHeures", QStringLiteral("heures"));
    c.FTexteHoraire = TxtOuDefaut(u"SupConstSemaine", QStringLiteral("Semaine"));
    return TFicheConfigurationPlanning::Configurer(parametres, *infos, c);
}

} // namespace orv
