/*
 * Supplies the week-specific behaviour that weekly grids share through one object: header texts,
 * the weeks a selection covers and the weeks a moved course can take. Slices are handled as plain
 * week numbers and turned into TypeDomaine sets where weeks must be compared. The move logic
 * starts from the marker given by MarqueurDeplacement and reads the place values of the current
 * diagnosis; without a diagnosis nothing is recommended and the course's week of origin is not
 * refused. Locked weeks are read from the time settings of FXiB at each call, so no copy of them
 * is kept here.
 */
#include "screens/planning/hebdo/InfoCommuneGrilleCoursHebdo.h"

#include "screens/planning/hebdo/SemainesGrilleHebdo.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/DiagnosticGrilleCours.h"
#include "grid/cours/InfoCoursOzm.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/traduction/Dictionnaire.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/temps/MethodesCalendrier.h"

#include <set>
#include <utility>

namespace orv {

namespace {

// The highest slice a weekly grid knows.
constexpr int32_t cDerniereSemaineGrilleHebdo = 55;

QString DateCourteSemaine(const TParametresTemps& ATemps, TypeJourOV AJour, int32_t ASemaine)
{
    return DateToStr(TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, ASemaine, ATemps.PremiereDate()),
                     FormatSettingsFrancais());
}

} // namespace

TInfoCommuneGrilleCoursHebdo::TInfoCommuneGrilleCoursHebdo(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes,
                                                           IPreferencesGrilleCours* APreferences,
                                                           TParametresUtilisateur* AParametres,
                                                           TFabriqueDiagnosticGrille AClasseDiagnostic)
    : TInfoCommuneGrilleCours(AXiB, AAbonnes, APreferences, std::move(AClasseDiagnostic)), FParametres(AParametres)
{
    // One day-range per day: the weekly grid's constructor loops up to FNbPlagesMaster, so this
    // must be set before a grid is built on this object.
    FNbPlagesMaster = FNbJoursMaster;
}

TInfoCommuneGrilleCoursHebdo::~TInfoCommuneGrilleCoursHebdo() = default;

QString TInfoCommuneGrilleCoursHebdo::NumeroSemaine(int32_t ASemaine) const
{
    const bool calendaire = FParametres != nullptr && FParametres->AfficherSemainesCalendaires();
    // The week is clamped to 0 before the unsigned cast, since -1 would otherwise become
    // 4294967295.
    return TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(std::max(ASemaine, 0)),
                                                      FXiB->ParametresTemps()->PremiereDate(), calendaire);
}

TypeInfoTranche TInfoCommuneGrilleCoursHebdo::GetInfoTranche(int32_t ATranche) const
{
    // The base fills the whole structure first; only the texts, the alignment and, for a locked
    // week, the picture are replaced below.
    TypeInfoTranche info = TInfoCommuneGrilleCours::GetInfoTranche(ATranche);
    const TParametresTemps& temps = *FXiB->ParametresTemps();
    const QString numero = NumeroSemaine(ATranche);
    info.TexteCourt = numero;
    const TJoursOuvres& jours = temps.JoursOuvres();
    // Both dates fall in the same week ATranche: only the day changes between the two calls, from
    // the first working day to the last.
    info.TexteLong = Txt_(u"SupConstSemaine1") + QLatin1Char(' ') + numero + QStringLiteral(" (") + Txt_(u"SupConstDuDate")
                     + QLatin1Char(' ') + DateCourteSemaine(temps, jours.RecupererLePremierJourOuvre(), ATranche)
                     + QLatin1Char(' ') + Txt_(u"SupConstAuDate") + QLatin1Char(' ')
                     + DateCourteSemaine(temps, jours.RecupererLeDernierJourOuvre(), ATranche) + QLatin1Char(')');
    info.AlignementSiHorizontal = Qt::AlignRight;
    if (SemaineDansDomaine(temps.DomaineVerrouillage(), ATranche))
        info.NomIcone = QString::fromLatin1(cIconeSemaineVerrouillee);
    return info;
}

QString TInfoCommuneGrilleCoursHebdo::GetInfoPlage(TypePlage APlage) const
{
    QString court, long_;
    RemplirLibellesJour(*FXiB->ParametresTemps(), GetJourOV(APlage, -1), DomainePlein, court, long_);
    return long_;
}

void TInfoCommuneGrilleCoursHebdo::DoRecalculerSelection()
{
    TMarqueur* m = MarqueurDeplacement();
    if (m == nullptr)
        return;
    // Emptied before the diagnosis is looked at, so that recommendations from an earlier place
    // cannot survive when there is no diagnosis or the place is out of range.
    m->TranchesRecommandees.Vider();
    const auto* diag = dynamic_cast<const TDiagnosticGrilleCours*>(Diagnostic());
    const TValPlaces* valeurs = diag != nullptr ? diag->GetValPlaces() : nullptr;
    const uint32_t place = PositionEnPlace(m->PositionFixe);
    if (valeurs != nullptr && place < FXiB->ParametresTemps()->PlacesParSemaine()) {
        const TypeDomaine meilleur = valeurs->MeilleurDomaine(place);
        // Keeps the weeks found in both sets: best weeks 3, 4, 9 with fixed weeks 4, 9, 12
        // recommend 4 and 9.
        for (int32_t s = 1; s <= cDerniereSemaineGrilleHebdo; ++s)
            if (SemaineDansDomaine(meilleur, s) && m->PositionFixe.Tranches.Contient(s))
                m->TranchesRecommandees.Ajouter(s);
    }
    // The copy is made even when nothing was recommended, in which case the selection ends up
    // empty too.
    if (SynchroniserSelectionSurRecommandation())
        m->TranchesSelectionnees.Affecter(m->TranchesRecommandees);
}

bool TInfoCommuneGrilleCoursHebdo::SynchroniserSelectionSurRecommandation() const
{
    if (OptionsDebug().GrillesHebdoSelectionnentGabaritsCustom)
        return false;
    return TInfoCommuneGrilleCours::SynchroniserSelectionSurRecommandation();
}

// Both output lists are replaced, never appended to. The course is read from the TInfoCoursOzm
// behind AInfoCours; when it cannot be read, nothing is added and only the locked weeks are
// removed.
void TInfoCommuneGrilleCoursHebdo::ImposerTranchesSuppDiagnostic(const TInfoCours* AInfoCours,
                                                                 std::vector<int32_t>& ATranchesSupp,
                                                                 std::vector<int32_t>& ATranchesMoins)
{
    ATranchesSupp.clear();
    ATranchesMoins.clear();
    const auto* ozm = dynamic_cast<const TInfoCoursOzm*>(AInfoCours);
    TypeCours c;
    const bool lu = ozm != nullptr && ozm->Contenu(c);
    // A parent course is offered all its potential weeks, including those in its own DomaineCours;
    // other courses are offered only the potential weeks they do not hold yet.
    if (lu && c.CoursMobile)
        ATranchesSupp = SemainesDuDomaine(c.ParenteCours == TypeParenteCours::CoursPere
                                              ? c.DomainePotentiel
                                              : SemainesSauf(c.DomainePotentiel, c.DomaineCours));
    // A set, because a surplus week may also be locked: it must come out once, and the list comes
    // out in increasing order.
    std::set<int32_t> moins;
    if (lu && c.CoursMobile
        && (c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::APoser || c.Etat == TypeEtatCours::NonPlacable)) {
        const std::vector<int32_t> semaines = AInfoCours->Position.Tranches.CopierVersTableau();
        // The first NombreSemaines entries stay and the rest are surplus: with 2 weeks to place
        // and slices 5, 6, 7, 8, weeks 7 and 8 are removed. With no more slices than weeks to
        // place, the loop does not run.
        for (size_t i = c.NombreSemaines; i < semaines.size(); ++i)
            moins.insert(semaines[i]);
    }
    for (int32_t s : SemainesDuDomaine(FXiB->ParametresTemps()->DomaineVerrouillage()))
        moins.insert(s);
    ATranchesMoins.assign(moins.begin(), moins.end());
}

bool TInfoCommuneGrilleCoursHebdo::SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine,
                                                                 TypePosition& APosition) const
{
    // The slices are replaced before the place is checked, so a false result still leaves the new
    // weeks in APosition, with its day-range and start row untouched.
    APosition.Tranches.Vider();
    for (int32_t s : SemainesDuDomaine(ADomaine))
        APosition.Tranches.Ajouter(s);
    int32_t jour = 0, horaire = 0;
    if (!PlaceEnJourHoraire(int32_t(APlace), jour, horaire))
        return false;
    APosition.Plage = TypePlage(JourGrilleEnJourOV(jour) & 0x7F);
    APosition.HoraireDebut = horaire;
    return true;
}

// Decides by the number of distinct courses among the selected blocks: several give the default,
// none falls back on the unplaced course, and exactly one compares the selected weeks with the
// weeks the course occupies.
TypeDomaine TInfoCommuneGrilleCoursHebdo::GetDomaineSelection(const TypeDomaine& ADomaineParDefaut) const
{
    const TypeInfosBlocs blocs = GetBlocsMarques({TypeMarqueBloc::cBlocSelectionne});
    // Collects course pointers, so several selected blocks of one course count as one course.
    std::set<const TInfoCours*> cours;
    for (const TInfoBloc* b : blocs)
        if (b->InfoCours != nullptr)
            cours.insert(b->InfoCours);
    if (cours.size() > 1)
        return ADomaineParDefaut;
    if (cours.empty()) {
        const TInfoCours* nonPlace = CoursNonPlace();
        if (nonPlace != nullptr && nonPlace->Position.Tranches.Count() == 1)
            return DomaineDesSemaines(nonPlace->Position.Tranches.CopierVersTableau());
        return ADomaineParDefaut;
    }
    std::vector<int32_t> semainesBlocs;
    for (const TInfoBloc* b : blocs)
        if (b->InfoCours != nullptr)
            semainesBlocs.push_back(b->Tranche);
    const TypeDomaine w = DomaineDesSemaines(semainesBlocs);
    const TInfoCours& leCours = **cours.begin();
    // A course held in a single week has no unselected week for the loop below to find, and would
    // get the default; its own week is returned here instead.
    if (leCours.Position.Tranches.Count() == 1)
        return w;
    // One unselected week is enough to make the selection partial: for a course in weeks 3, 4, 5,
    // selecting 3 and 4 returns those two, while selecting all three returns the default. Weeks
    // above NombreSemainesAnnee are passed over, as they would otherwise count as unselected.
    for (int32_t s : leCours.Position.Tranches)
        if (!SemaineDansDomaine(w, s) && s >= 1 && s <= int32_t(TypeDomaine::NombreSemainesAnnee))
            return w;
    return ADomaineParDefaut;
}

// The slice plays no part, which is why callers without a week at hand pass -1.
TypeJourOV TInfoCommuneGrilleCoursHebdo::GetJourOV(TypePlage APlage, int32_t) const
{
    return TypeJourOV(APlage);
}

bool TInfoCommuneGrilleCoursHebdo::EstSemaineNonPlacable(int32_t ASemaine, int32_t AOrigine) const
{
    const TMarqueur* m = MarqueurDeplacement();
    if (m == nullptr || m->InfoCours == nullptr)
        return false;
    // Going to another week is judged on the course's stored weeks, with no need for a diagnosis.
    // A course that cannot be read is not refused.
    if (ASemaine != AOrigine) {
        TypeCours c;
        if (!FXiB->XiCours()->TryGet(m->InfoCours->NumeroRef, c))
            return false;
        if (SemaineDansDomaine(c.DomaineCours, ASemaine))
            return true;
        // The siblings' weeks are asked for only when the course is a child.
        return c.ParenteCours == TypeParenteCours::CoursFils
               && SemaineDansDomaine(FXiB->XiRelationParenteCours()->DomaineCoursDesFreres(m->InfoCours->NumeroRef), ASemaine);
    }
    const auto* diag = dynamic_cast<const TDiagnosticGrilleCours*>(Diagnostic());
    const TValPlaces* valeurs = diag != nullptr ? diag->GetValPlaces() : nullptr;
    const uint32_t place = PositionEnPlace(m->PositionFixe);
    if (valeurs == nullptr || place >= FXiB->ParametresTemps()->PlacesParSemaine())
        return false;
    // Restricts the diagnosis to the one week asked about, so that a lock or a saturated group in
    // another week does not refuse this one.
    TypeDomaine une;
    une.Ajouter(uint32_t(std::max(ASemaine, 0)));
    const TypeDiagnostics d = valeurs->DiagnosticsALaPlace(place, une);
    return d.Contient(TypeDiagnostic::DOccupeVerrouille) || d.Contient(TypeDiagnostic::DOccupeProtege)
           || d.Contient(TypeDiagnostic::DGroupeSature);
}

} // namespace orv
