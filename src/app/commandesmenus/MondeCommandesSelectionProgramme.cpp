/*
 * Carries out on the open base what the commands over a list's selection ask for: reading the
 * selection, asking the user for a value, changing the resources and refreshing the display. A
 * student list is a case apart: its numbers are those of students, so names and passwords go
 * through the student table and service. Modifier and ModifierMotDePasse do not stop at a refusal;
 * they return the resources refused with the first reason. After a change, Retrier must run before
 * ActualiserLignes, since it only raises the flag that this refresh consumes.
 */
#include "app/commandesmenus/MondeCommandesSelectionProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "business/relations/Protections.h"
#include "business/ressources/Salle.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/Messages.h"
#include "business/services/ServicesRessources.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/ServicesEleves.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "screens/selection/ChoixProprietesCours.h"
#include "runtime/patience/RoutinesPatience.h"
#include "screens/cours/dialogues/FenetreSaisie.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/listes/edition/MatieresRessources.h"
#include "screens/listes/edition/RetriCommandesSelection.h"
#include "screens/listes/eleves/ChoixCiviliteFicheSelection.h"
#include "screens/listes/eleves/CoherenceAffectation.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/ecrans/FicheChangerMotDePasse.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QRect>

#include <algorithm>
#include <utility>

namespace orv {

using C = TypeChampCommandeSelection;

namespace {

constexpr int32_t LargeurColonneChoixCommande = 140;

// A calendar deleted between the choice and the change.
QString MsgCalendrierSupprime() { return QStringLiteral("Le calendrier choisi n'existe plus."); }

// A resource refused by its change, and the first reason given.
void Noter(TRefusCommandeSelection& ARefus, uint32_t ARessource, const TStatut& AStatut)
{
    // A true status means success and leaves the record untouched. If resources 4, 9 and 15 are
    // changed and the last two refused, Ressources ends as 9, 15 and Raison holds the reason given
    // for 9.
    if (AStatut)
        return;
    ARefus.Ressources.push_back(ARessource);
    GarderPremierRefus(ARefus.Raison, AStatut);
}

} // namespace

// The context, the base and the selection dialog are kept by reference and must outlive this
// object. AOperationsCours may be null: the course sheet then counts no course and its refresh
// does nothing. ATriMatieres is kept as a pointer and handed on to the subjects dialog.
TMondeCommandesSelectionProgramme::TMondeCommandesSelectionProgramme(IContexteCommandesMenus& AContexte,
                                                                     TBaseXiOV& ABase, TFicheSelection& ADialogue,
                                                                     TContexteOperationsCoursProgramme* AOperationsCours,
                                                                     int32_t* ATriMatieres)
    : FContexte(AContexte), FBase(ABase), FDialogue(ADialogue), FOperationsCours(AOperationsCours), FTriMatieres(ATriMatieres)
{
}

TypeGenreListe TMondeCommandesSelectionProgramme::GenreListe()
{
    return FContexte.GenreListeCourante();
}

std::vector<uint32_t> TMondeCommandesSelectionProgramme::RessourcesSelectionnees()
{
    // The student list's selection holds the students themselves.
    if (GenreListe() == TypeGenreListe::GL_Eleve)
        return InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
    // Keeps the order of first appearance and drops duplicates and numbers that are not positive:
    // 12, 0, 12, 7 gives 12, 7. Without this, a resource listed twice would be changed twice, and
    // a negative number would turn into a huge unsigned one.
    std::vector<uint32_t> r;
    for (const TRessourceMenus& m : FContexte.RessourcesSelectionnees(GenreListe()))
        if (m.Numero > 0 && std::find(r.begin(), r.end(), uint32_t(m.Numero)) == r.end())
            r.push_back(uint32_t(m.Numero));
    return r;
}

bool TMondeCommandesSelectionProgramme::LireRessource(uint32_t ARessource, TypeRessource& ALu)
{
    if (!FBase.XiRessource()->Existe(ARessource))
        return false;
    ALu = FBase.XiRessource()->Get(ARessource);
    return true;
}

QString TMondeCommandesSelectionProgramme::NomRessource(uint32_t ARessource)
{
    // The same number can stand for a student in one table and a resource in the other, so the
    // current list decides which table is read. A number that no longer exists gives an empty
    // name.
    if (GenreListe() == TypeGenreListe::GL_Eleve)
        return FBase.XiEleve()->Existe(ARessource) ? FBase.XiEleve()->Get(ARessource).Nom : QString();
    return FBase.XiRessource()->Existe(ARessource) ? FBase.XiRessource()->Get(ARessource).Nom : QString();
}

TypeGenreRessource TMondeCommandesSelectionProgramme::GenreRessourceCourante()
{
    // The first selected resource speaks for the whole selection. An empty selection, or a first
    // resource that cannot be read, falls back on Salle.
    const std::vector<uint32_t> r = RessourcesSelectionnees();
    TypeRessource lu;
    return !r.empty() && LireRessource(r.front(), lu) ? lu.Genre : TypeGenreRessource::Salle;
}

bool TMondeCommandesSelectionProgramme::Droit(TypeDroitCommandeSelection ADroit)
{
    switch (ADroit) {
    case TypeDroitCommandeSelection::ModificationDeTD: return DroitUtilisateurModificationDeTD(FBase);
    case TypeDroitCommandeSelection::ModificationDeDiplome: return DroitUtilisateurModificationDeDiplome(FBase);
    case TypeDroitCommandeSelection::ModificationDeProf: return DroitUtilisateurModificationDeProf(FBase);
    }
    return false;
}

bool TMondeCommandesSelectionProgramme::Protegee(uint32_t ARessource)
{
    return RessourceProtegeePourUtilisateurConnecte(FBase, ARessource);
}

uint32_t TMondeCommandesSelectionProgramme::GroupeDeSalle(uint32_t ASalle)
{
    return FBase.RequetesSalles()->NumeroGroupeDeSalles(ASalle);
}

int32_t TMondeCommandesSelectionProgramme::VerifierNombreSalles(uint32_t ASalle, uint32_t ANombre)
{
    // The orv:: prefix is needed: inside the class the plain name finds this two-argument method,
    // which hides the free function taking the base as well.
    return orv::VerifierNombreSalles(FBase, ASalle, ANombre);
}

uint32_t TMondeCommandesSelectionProgramme::PlacesParJour()
{
    // Zero means that the base has no time parameters. The week and hour counts below follow the
    // same rule, so code that divides by one of them has to guard against it.
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PlacesParJour() : 0;
}

uint32_t TMondeCommandesSelectionProgramme::PlacesParSemaine()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PlacesParSemaine() : 0;
}

uint32_t TMondeCommandesSelectionProgramme::PlacesParHeure()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PlacesParHeure() : 0;
}

uint32_t TMondeCommandesSelectionProgramme::JoursOuvres()
{
    // The division drops any remainder: 240 places a week at 48 a day give 5 days, and 250 would
    // give 5 as well. Without time parameters the answer is 0 rather than a division by zero.
    const uint32_t parJour = PlacesParJour();
    return parJour ? PlacesParSemaine() / parJour : 0;
}

std::optional<int32_t> TMondeCommandesSelectionProgramme::Choisir(const QString& ATitre, const QStringList& ALignes)
{
    return ChoisirTexteDansFicheSelection(FDialogue, ATitre, ALignes, LargeurColonneChoixCommande, QRect());
}

std::optional<int32_t> TMondeCommandesSelectionProgramme::SaisirNombre(const QString& ATitre, const QString& ALibelle,
                                                                       int32_t AInitiale, int32_t AMin, int32_t AMax)
{
    // The window takes its starting value from valeur and leaves the entry in it. Any outcome but
    // OK returns nullopt, so 0 remains usable as an entered number.
    int32_t valeur = AInitiale;
    if (SaisirNombreDansFenetre(ATitre, ALibelle, valeur, false, false, AMin, AMax) != mrOk)
        return std::nullopt;
    return valeur;
}

std::optional<QString> TMondeCommandesSelectionProgramme::SaisirMotDePasse(const QString& ATitre,
                                                                           const QString& ALibelle, int32_t ALongueurMax)
{
    QString texte;
    if (!SaisirTexteDansFenetre(ATitre, ALongueurMax, ALibelle, true, texte))
        return std::nullopt;
    return texte;
}

std::optional<int32_t> TMondeCommandesSelectionProgramme::ChoisirLongueurMotDePasse(int32_t AInitiale)
{
    TFicheChangerMotDePasse fiche;
    fiche.SetLongueurMotDePasse(AInitiale);
    if (fiche.exec() != QDialog::Accepted)
        return std::nullopt;
    return fiche.LongueurMotDePasse();
}

std::optional<uint32_t> TMondeCommandesSelectionProgramme::ChoisirSite()
{
    uint32_t site = 0;
    if (!ChoisirSiteDansFicheSelection(FDialogue, false, site, CatalogueSites(FBase)))
        return std::nullopt;
    return site;
}

std::optional<uint32_t> TMondeCommandesSelectionProgramme::ChoisirCivilite()
{
    uint32_t civilite = 0;
    if (!ChoisirCiviliteDansFicheSelection(FBase, FDialogue, nullptr, civilite))
        return std::nullopt;
    return civilite;
}

QString TMondeCommandesSelectionProgramme::TexteDuree(uint32_t APlaces)
{
    // At least one place an hour is assumed, so a base without time parameters does not divide by
    // zero. With 4 places an hour, 5 places make 5 * 60 / 4 = 75 minutes, written 1h15, and 8
    // places give 2h00: minutes are padded to two digits and fractions of a minute dropped.
    const uint32_t parHeure = std::max<uint32_t>(PlacesParHeure(), 1);
    const uint32_t minutes = APlaces * 60 / parHeure;
    return QStringLiteral("%1h%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void TMondeCommandesSelectionProgramme::Informer(const QString& AMessage, const QString& ATitre)
{
    (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TMondeCommandesSelectionProgramme::ExecuterAvecAttente(const QString& ATexte, const std::function<void()>& AAction)
{
    ExecuterAvecPatience2(ATexte, AAction);
}

// One wrapper call a resource, so that each refusal is known; the first reason is kept.
TRefusCommandeSelection TMondeCommandesSelectionProgramme::Modifier(C AChamp, const std::vector<uint32_t>& ARessources,
                                                                    uint32_t AValeur)
{
    TRefusCommandeSelection refus;
    for (uint32_t r : ARessources) {
        TStatut fait;
        // Some of the limits below are passed as signed numbers, so the value is also kept as an
        // int32_t: 4294967295 reads as -1 there.
        const int32_t valeur = int32_t(AValeur);
        switch (AChamp) {
        case C::Effectif: fait = ModifierEffectifSaisiViaService(FBase, r, AValeur); break;
        case C::NombreSalles: fait = ModifierNombreSallesViaService(FBase, r, AValeur); break;
        case C::Site: fait = ModifierSiteViaService(FBase, r, AValeur); break;
        case C::MaxHeuresJour: fait = ModifierMaxHeuresJourViaService(FBase, r, AValeur); break;
        case C::MaxHeuresHebdo: fait = ModifierMaxHeuresHebdoViaService(FBase, r, AValeur); break;
        case C::JoursParAnMaximum: fait = ModifierJoursParAnMaximumViaService(FBase, r, valeur); break;
        case C::JoursParSemaineMaximum: fait = ModifierJoursParSemaineMaximumViaService(FBase, r, valeur); break;
        case C::DemiJoursParSemaineMaximum: fait = ModifierDemiJoursParSemaineMaximumViaService(FBase, r, valeur); break;
        case C::Calendrier:
            // A calendar deleted since the choice is refused rather than sent.
            fait = FBase.XiCalendrier()->Existe(AValeur) ? ModifierCalendrierDuTableauViaService(FBase, {r}, AValeur)
                                                         : TStatut::Echec(MsgCalendrierSupprime());
            break;
        case C::Civilite: fait = ModifierCiviliteDuTableauViaService(FBase, {r}, AValeur); break;
        case C::MotDePasse:
            // Passwords go through ModifierMotDePasse; a value here is refused, not sent.
            fait = TStatut::Echec(QStringLiteral("Le mot de passe ne se modifie pas par cette commande."));
            break;
        }
        // A refusal is recorded and the loop goes on: changes already made stay, and the resources
        // that follow are still tried.
        Noter(refus, r, fait);
    }
    return refus;
}

TRefusCommandeSelection TMondeCommandesSelectionProgramme::ModifierMotDePasse(const std::vector<uint32_t>& ARessources,
                                                                              const QString& AMotDePasse)
{
    TRefusCommandeSelection refus;
    if (GenreListe() == TypeGenreListe::GL_Eleve) {
        // Obtained once for all the students. A missing service is tested inside the call made for
        // each student, so each of them ends up among the refused instead of the method returning
        // an empty record, which would read as success.
        const IPtr<IServiceEleve> service = DonnerServiceEleve(FBase.ListeProxies());
        for (uint32_t e : ARessources)
            Noter(refus, e, StatutDeAppel(services::MsgEchecServiceSansRaison(), [&] {
                      if (!service)
                          return TStatut::Echec(services::MsgEchecServiceSansRaison());
                      service->ModifierMotDePasse(e, AMotDePasse);
                      return TStatut::Succes();
                  }));
        return refus;
    }
    for (uint32_t r : ARessources)
        Noter(refus, r, ModifierMotDePasseViaService(FBase, r, AMotDePasse));
    return refus;
}

uint32_t TMondeCommandesSelectionProgramme::GenererMotsDePasse(const std::vector<uint32_t>& ARessources,
                                                               int32_t ALongueur)
{
    const TTableauNumeros numeros(ARessources.begin(), ARessources.end());
    IPtr<IResultat> resultat;
    if (GenreListe() == TypeGenreListe::GL_Eleve) {
        const IPtr<IServiceEleve> eleves = DonnerServiceEleve(FBase.ListeProxies());
        if (!eleves)
            return 0;
        // A negative length is brought to 0, since the conversion to unsigned would otherwise make
        // it enormous. The service is asked to continue after an error, so the successes can be
        // fewer than the students sent.
        resultat = eleves->GenererAutomatiquementMotDePasseTableau(numeros, uint32_t(std::max(ALongueur, 0)),
                                                                   TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        const IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat.get());
        // The count comes from the result when it offers one, a negative count being read as 0;
        // otherwise all the numbers sent are counted. The teachers' branch below counts in the
        // same way.
        return tableau ? uint32_t(std::max(tableau->NombreSucces(), 0)) : uint32_t(ARessources.size());
    }
    const IPtr<IServiceProfesseur> service = DonnerServiceProfesseur(FBase.ListeProxies());
    if (!service)
        return 0;
    resultat = service->GenererAutomatiquementMotDePasseTableau(
        numeros, uint32_t(std::max(ALongueur, 0)),
        TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    const IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat.get());
    return tableau ? uint32_t(std::max(tableau->NombreSucces(), 0)) : uint32_t(ARessources.size());
}

std::vector<std::pair<uint32_t, QString>> TMondeCommandesSelectionProgramme::Calendriers()
{
    std::vector<std::pair<uint32_t, QString>> calendriers;
    TypeCalendrier c;
    // A calendar that can no longer be read is left out, rather than listed with the label that c
    // still holds from the previous one.
    for (uint32_t n : FBase.XiCalendrier()->NumerosArticles())
        if (FBase.XiCalendrier()->TryGet(n, c))
            calendriers.emplace_back(n, c.Libelle);
    return calendriers;
}

bool TMondeCommandesSelectionProgramme::ChoisirFamilles()
{
    return ChoisirFamillesListeCourante(FBase);
}

TRefusCommandeSelection TMondeCommandesSelectionProgramme::ModifierLiensSelonEleves(const std::vector<uint32_t>& AClasses,
                                                                                    bool AAvecEleves)
{
    // The returned status is not enough to tell a check turned down by the user from a refusal by
    // the service. The check sets this flag through its reference capture, and it is read once the
    // call is over.
    bool refuseeParVerification = false;
    const TConfirmationLiensClasses verification = [&](const TTableauNumeros& AVerifiees) {
        const TContexteElevesListes contexte;
        refuseeParVerification = !VerifierCoherenceAffectationDesClasses(
            FBase, contexte, std::vector<uint32_t>(AVerifiees.begin(), AVerifiees.end()), {});
        return !refuseeParVerification;
    };
    const TStatut s = ModifierLiensSelonElevesDuTableauViaService(
        FBase, TTableauNumeros(AClasses.begin(), AClasses.end()), AAvecEleves, verification);
    // The user turned the check down: nothing to report. Otherwise (a base not managed by
    // students, a refusal of the service) every class kept its links, for that reason.
    if (s || refuseeParVerification)
        return {};
    return {AClasses, s};
}

void TMondeCommandesSelectionProgramme::ModifierMatieres(const std::vector<uint32_t>& AProfesseurs)
{
    TContexteMatieresRessources contexte;
    contexte.TriMatieres = FTriMatieres;
    (void)ModifierMatieresRessources(FBase, AProfesseurs, contexte);
}

TStatut TMondeCommandesSelectionProgramme::AffecterMatieresEnseignees(const std::vector<uint32_t>& AProfesseurs)
{
    return AffecterMatieresEnseigneesPourTableauViaService(FBase, TTableauNumeros(AProfesseurs.begin(), AProfesseurs.end()));
}

// A list sorted on the changed column is made again, sorted, by the refresh that follows; the
// other lists only have their changed rows made again.
void TMondeCommandesSelectionProgramme::Retrier(C AChamp)
{
    // The flag is raised here and never lowered, so several changed columns before one refresh
    // lead to a single remaking of the list. Without user settings no sort is known, and the flag
    // stays as it was.
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
    if (parametres && ListeARetrierApresCommande(GenreListe(), AChamp, parametres->TriAffichage))
        FRetriAttendu = true;
}

void TMondeCommandesSelectionProgramme::ActualiserLignes()
{
    // Read and cleared in one step, before the test on the display, so a sort requested while no
    // list is shown does not linger until some later refresh.
    const bool retrier = std::exchange(FRetriAttendu, false);
    if (!FContexte.AffichageAvecListe())
        return;
    if (retrier)
        FContexte.ActualiserListe();
    else
        FContexte.MettreAJourLignes(GenreListe());
}

bool TMondeCommandesSelectionProgramme::AffichageAvecListe()
{
    return FContexte.AffichageAvecListe();
}

void TMondeCommandesSelectionProgramme::RafraichirAffichage()
{
    FContexte.ActualiserAffichageCourant();
}

int32_t TMondeCommandesSelectionProgramme::NombreCoursFicheCours()
{
    // The answer 0 covers three cases: no course context, no course sheet, and a sheet without
    // courses.
    const TypeFicheCours* fiche = FOperationsCours ? FOperationsCours->FicheCours() : nullptr;
    return fiche ? int32_t(fiche->Cours.size()) : 0;
}

void TMondeCommandesSelectionProgramme::ActualiserRubriquesFicheCours()
{
    TypeFicheCours* fiche = FOperationsCours ? FOperationsCours->FicheCours() : nullptr;
    if (!fiche)
        return;
    // The sheet's data is brought up to date first, so that the window redraws from current data.
    // The window may be absent, and then only the data is refreshed. FOperationsCours cannot be
    // null here, since fiche was obtained from it.
    fiche->Reactualiser();
    if (TGestionFicheCours* fenetre = FOperationsCours->Ecrans().FicheCours())
        fenetre->ActualiserFicheCours();
}

} // namespace orv
