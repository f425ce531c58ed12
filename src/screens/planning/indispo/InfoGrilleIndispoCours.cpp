/*
 * Shows, for a set of courses, what the courses themselves cannot or would like to take, and turns
 * a painting gesture into a write through the session's service. RecalculerCaches builds three
 * tables: FIndispos is what the cells display, FIndisposRef an untouched copy of it, and
 * FIndisposRessource the unavailability of a single course's resources. GetIndispo merges the
 * first and the last into one cell code, which ModeZone later takes apart. While a gesture is
 * under way ModifierZone repaints FIndispos from FIndisposRef; at its end it stores the rectangle
 * and rereads the base. SetCoursGrille must supply the courses and weeks before these tables hold
 * anything useful.
 */
#include "screens/planning/indispo/InfoGrilleIndispoCours.h"

#include "grid/cours/LignesDemiPension.h"
#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"

#include "controls/grillemodele/InfoCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <algorithm>

namespace orv {

namespace {

// Starts at 1 because week 0 is unused, as in TVecteurSemaines.
TypeDomaine AnneeEntiere()
{
    TypeDomaine d;
    d.AjouterIntervalle(1, TypeDomaine::NombreSemainesAnnee);
    return d;
}

// The resources of a course, of every kind, whose relation meets the weeks.
std::vector<TypeRessourceEx> RessourcesDuCours(TBaseXiOV& AXiB, uint32_t ACours, const TypeDomaine& ADomaine)
{
    // The kinds run from 0 up to and including Salle. A relation counts only if it shares a week
    // with ADomaine: one on weeks 1 to 10 is dropped for a grid showing weeks 11 to 20. A resource
    // tied to the course by several relations is kept once, recognised by its number alone, at the
    // rank where it was first met.
    std::vector<TypeRessourceEx> ressources;
    TXiRelationCours& relations = *AXiB.XiRelationCours();
    for (uint8_t g = 0; g <= uint8_t(TypeGenreRessource::Salle); ++g)
        for (uint32_t n : relations.NumerosArticlesDeCoursEtGenre(ACours, TypeGenreRessource(g))) {
            TypeRelationCours rel;
            if (!relations.TryGet(n, rel) || (rel.DomaineRelation & ADomaine).EstVide())
                continue;
            const TypeRessourceEx r = AXiB.XiRessource()->GetRessourceEx(rel.NumeroRessource);
            if (!r.EstInvalide()
                && std::none_of(ressources.begin(), ressources.end(),
                                [&](const TypeRessourceEx& x) { return x.Numero == r.Numero; }))
                ressources.push_back(r);
        }
    return ressources;
}

} // namespace

// AInfoCommune must not be null: the base and the environment given to the companion are read from
// it here, and the companion owns neither.
TInfoGrilleIndispoCours::TInfoGrilleIndispoCours(TInfoCommuneGrilleCoursIndispoJour* AInfoCommune)
    : TInfoGrilleCours(AInfoCommune),
      FInfoGrilleImplementIndispo(
          FairePossede<TInfoGrilleImplementIndispo>(AInfoCommune->XiB(), AInfoCommune->Environnement()))
{
    // There is one lane, number 0; DeterminerPosition places the course in that same lane.
    SetCouloirs({0});
}

// Defined here because the header only forward-declares TVoeuxEtIndispoCouleur, whereas destroying
// the owned tables needs the complete type.
TInfoGrilleIndispoCours::~TInfoGrilleIndispoCours() = default;

TInfoCommuneGrilleCoursIndispoJour* TInfoGrilleIndispoCours::InfoCommuneGrilleCours() const
{
    // The downcast relies on the constructor, which accepts no other type of common information.
    return static_cast<TInfoCommuneGrilleCoursIndispoJour*>(InfoCommuneCours());
}

void TInfoGrilleIndispoCours::SetCoursGrille(const std::vector<uint32_t>& ANumerosCours, const TypeDomaine& ADomaine)
{
    // Both fields are set before the refresh because RecalculerCaches reads them. The reason
    // passed is one of the three for which it rebuilds the tables; an empty list of courses asks
    // for no refresh.
    FNumerosCours = ANumerosCours;
    FDomaine = ADomaine;
    if (!EstVide())
        ActualiserCaches(cCachesRessourcesChangees);
}

// The base class recalculates first, whatever the reason. The tables are reread from the base only
// when the courses changed or the caches were released or resized; for another reason they stay,
// including a preview being painted.
void TInfoGrilleIndispoCours::RecalculerCaches(int32_t ARaison)
{
    TInfoGrilleCours::RecalculerCaches(ARaison);
    if (ARaison != cCachesRessourcesChangees && ARaison != cCachesLiberes && ARaison != cCachesDimensionnes)
        return;
    FIndispos.reset();
    FIndisposRef.reset();
    FIndisposRessource.reset();
    TBaseXiOV& b = *XiB();
    // FIndisposRessource stays null unless exactly one course is shown, and GetIndispo takes that
    // null as "add no offset". With one course but no resource found, the table exists and is left
    // unfilled.
    if (FNumerosCours.size() == 1) {
        const std::vector<TypeRessourceEx> ressources = RessourcesDuCours(b, FNumerosCours.front(), FDomaine);
        FIndisposRessource = FairePossede<TVoeuxEtIndispoCouleur>(b);
        if (!ressources.empty())
            FIndisposRessource->RemplirVoeuxIndispoRessources(ressources, int32_t(ressources.size()) - 1, FDomaine);
    }
    // The records of courses carry no weeks: the table stands for the whole year.
    FIndispos = FairePossede<TVoeuxEtIndispoCouleur>(b);
    if (!FNumerosCours.empty())
        FIndispos->RemplirVoeuxIndispoCours(FNumerosCours, int32_t(FNumerosCours.size()) - 1, FDomaine);
    // The copy is taken straight after the reading, so it holds the stored state that ModifierZone
    // goes back to at each step of a gesture.
    FIndisposRef = CopierIndispos(b, FIndispos.get());
}

bool TInfoGrilleIndispoCours::EstVide() const
{
    return FNumerosCours.empty();
}

// Answers -1 until the tables have been built. Otherwise the course's own code is raised by 10
// where its resources are unavailable for all or part of the weeks: a course code of 2 becomes 12.
// A wish of the resources adds nothing.
int32_t TInfoGrilleIndispoCours::GetIndispo(const TypeCelluleMaster& ACellule) const
{
    if (!FIndispos)
        return -1;
    const TypeJourOV jour = InfoCommuneCours()->GetJourOV(ACellule.Plage, ACellule.Tranche);
    int32_t code = FIndispos->GetCouleurIndispo(jour, ACellule.Horaire);
    if (FIndisposRessource) {
        const int32_t codeRessources = FIndisposRessource->GetCouleurIndispo(jour, ACellule.Horaire);
        if (codeRessources == cIndispoPeriodeTotale || codeRessources == cIndispoPeriodePartielle)
            code += cDecalageIndispoRessourcesCours;
    }
    return code;
}

void TInfoGrilleIndispoCours::DeclarerBlocs()
{
    if (FNumerosCours.size() != 1)
        return;
    // The counting routine looks at no relation: the course shown is the subject of the grid, so
    // it counts as present in all the weeks it is handed, with or without resources.
    DeclarerBlocsPresence(
        *this,
        [](const TInfoGrilleImplementIndispo&, const TInfoGrilleCours&, uint32_t, TVecteurSemaines& AVecteur,
           const TypeDomaine& ASemaines) { AVecteur.Incrementer(ASemaines); },
        *FInfoGrilleImplementIndispo);
}

Possede<TInfoCours> TInfoGrilleIndispoCours::CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition)
{
    return FInfoGrilleImplementIndispo->CreerInfoCours(ANumeroRef, APosition);
}

void TInfoGrilleIndispoCours::GetLignesDJ(std::vector<int32_t>& ATranchesDP, std::vector<TypeHoraire>& AHorairesDP,
                                          std::vector<TypeHoraire>& AHorairesDJ) const
{
    // The lunch line on every slice.
    if (LignesDemiPension(XiB()->DemiPension(), ATranchesDP, AHorairesDP, AHorairesDJ))
        ATranchesDP = {-1};
}

Possede<TRessourceGrilleStd> TInfoGrilleIndispoCours::CreerRessourceGrille(const std::vector<TypeRessourceEx>&,
                                                                                 const TypeDomaine&)
{
    return nullptr;
}

TypeDomaine TInfoGrilleIndispoCours::GetDomaineTrancheCours(int32_t) const
{
    return FDomaine;
}

void TInfoGrilleIndispoCours::DeterminerCours(const TypeDomaine&, const TInfoCours*,
                                              TypeNumerosEtDomaines& ANumerosEtDomaines) const
{
    // Appends to the caller's list without clearing it; with no course or several, the list is
    // left as it was.
    if (FNumerosCours.size() == 1)
        ANumerosEtDomaines.push_back({FNumerosCours.front(), FDomaine, 1});
}

bool TInfoGrilleIndispoCours::DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const
{
    TypeCours c;
    if (!XiB()->XiCours()->TryGet(ANumero, c))
        return false;
    APosition.Duree = TypeHoraire(c.Duree);
    APosition.Couloirs = Couloir(0);
    // Only weeks that are asked for, shown by the grid and possible for the course remain: weeks 1
    // to 20, 5 to 30 and 1 to 10 leave 5 to 10. The duration and lane are already written even if
    // this call answers false.
    return InfoCommuneCours()->SetPlaceEtDomaineDansPosition(c.Place, ADomaine & FDomaine & c.DomainePotentiel, APosition);
}

TypeDomaine TInfoGrilleIndispoCours::GetDomaineGrille() const
{
    return FDomaine;
}

TypeDomaine TInfoGrilleIndispoCours::GetDomaineTranche(int32_t ATranche) const
{
    // Goes through the virtual GetDomaineTrancheCours, so a derived class that overrides it
    // changes this answer too.
    return GetDomaineTrancheCours(ATranche);
}

int32_t TInfoGrilleIndispoCours::GetCodeZone(const TypeCelluleMaster& ACellule) const
{
    // The zone code keeps the offset of 10, which is why ModeZone has to strip it before
    // comparing.
    return GetIndispo(ACellule);
}

TypeBasculeZone TInfoGrilleIndispoCours::PeutCommencerZone(const TypeCelluleMaster&, int32_t, TInfoBloc*,
                                                          TypeCurseur& ACurseur) const
{
    const IMondeGrilleIndispo& e = FInfoGrilleImplementIndispo->Environnement();
    // Rights, connection and selection are checked before the weeks, so a user who may not edit
    // gets the forbidden cursor even over a closed period.
    if (!e.Droits().ModificationDeCours || !e.ModificationAutorisee() || FNumerosCours.empty()) {
        ACurseur = cCurseurSensInterdit;
        return TypeBasculeZone::cBasculeNone;
    }
    TypeDomaine potentiels;
    for (uint32_t n : FNumerosCours) {
        TypeCours c;
        if (XiB()->XiCours()->TryGet(n, c))
            potentiels = UnionDomaines(potentiels, c.DomainePotentiel);
    }
    // One unlocked week in the union is enough: courses possible in weeks 1 to 10 with 1 to 9
    // locked may still be painted, thanks to week 10. Courses that cannot be read add no week, so
    // if none can be read the closed-period cursor is answered.
    if ((potentiels.Masquee() & ~XiB()->ParametresTemps()->DomaineVerrouillage().Masquee()) != 0)
        return TypeBasculeZone::cBasculeStart;
    ACurseur = cCurseurPeriodeCloturee;
    return TypeBasculeZone::cBasculeNone;
}

TypeModeModifZone TInfoGrilleIndispoCours::ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const
{
    // Codes from 9 up carry the offset, 9 being -1 + 10. Clearing the lowest bit then groups codes
    // in pairs: cell 12 gives 2, active code 3 gives 2, so the gesture erases; cell 10 gives 0
    // against 2, so it replaces.
    if (ACodeCellule >= 9)
        ACodeCellule -= cDecalageIndispoRessourcesCours;
    if (ACodeActif >= 9)
        ACodeActif -= cDecalageIndispoRessourcesCours;
    return (ACodeCellule & ~1) == (ACodeActif & ~1) ? TypeModeModifZone::cZoneEffacer : TypeModeModifZone::cZoneRemplacer;
}

// Called repeatedly during a gesture with AFinal false, which touches only the displayed table,
// then with AFinal true, which also writes through the service.
void TInfoGrilleIndispoCours::ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere,
                                           bool AFinal, bool AEffacer, int32_t ACodeActif)
{
    // Each step starts again from the stored state; otherwise, when the rectangle shrinks, the
    // cells it has left would stay painted.
    if (!AFinal)
        FIndispos = CopierIndispos(*XiB(), FIndisposRef.get());
    const TypeRectangleZone z = RectangleZone(APremiere, ADerniere);
    TInfoCommuneGrilleCours& commune = *InfoCommuneCours();
    const uint32_t place1 = commune.PositionEnPlace(z.Debut), place2 = commune.PositionEnPlace(z.Fin);
    // A corner that matches no place ends the call before anything is painted or stored.
    if (place1 == commune.NonPlace() || place2 == commune.NonPlace())
        return;
    const TParametresTemps& temps = *XiB()->ParametresTemps();
    const uint32_t ppj = temps.PlacesParJour();
    const TypeGenreDisponibilite genre =
        ACodeActif == 0 ? TypeGenreDisponibilite::GRDisponibilite : TypeGenreDisponibilite::GRVoeu;
    // A course's availability holds for the whole year, whatever weeks the grid shows.
    const TypeDomaine annee = AnneeEntiere();
    if (FIndispos)
        for (uint32_t p : PlacesDuRectangle(place1, place2, ppj))
            FIndispos->SetVoeuxIndispo(p, annee, !AEffacer, genre);
    if (!AFinal)
        return;
    TypeRectangleDispo r;
    const TJoursOuvres& jours = temps.JoursOuvres();
    r.Numeros = FNumerosCours;
    r.Genre = genre;
    r.Domaine = annee;
    // The index is clamped to 0 before the conversion, since a negative value would become a huge
    // unsigned day.
    r.PremierJour = uint32_t(std::max(0, jours.IJourOVEnIJourDansLaGrille(commune.GetJourOV(-1, z.HautGauche.Tranche), JourLundi)));
    r.DernierJour = uint32_t(std::max(0, jours.IJourOVEnIJourDansLaGrille(commune.GetJourOV(-1, z.BasDroite.Tranche), JourLundi)));
    // The remainder turns a place of the week into a place of the day: with 20 places a day, place
    // 43 gives 3.
    r.PlaceJourDebut = place1 % ppj;
    r.PlaceJourFin = place2 % ppj;
    IMondeGrilleIndispo& environnement = FInfoGrilleImplementIndispo->Environnement();
    const TypeEcritureDispo ecriture = environnement.EcrireDispoCours(r, AEffacer);
    // Done whether the write succeeded or failed: the painted preview gives way to what the base
    // holds, and FIndisposRef is renewed for the next gesture. It comes before the message, so the
    // grid's tables are already up to date when the box opens.
    RecalculerCaches(cCachesLiberes);
    QString message;
    // A failed call is reported ahead of any count. One protected course has its own text; three
    // give the first text, "3" and the second text; none leaves the message empty and opens no
    // box.
    if (ecriture.Echec)
        message = MessageEchecEcritureDispo(ecriture);
    else if (ecriture.Reponse.NbArticlesProteges == 1)
        message = environnement.Traduire(u"EcrAffDonneeGrilleOzMAlerteCoursProtege");
    else if (ecriture.Reponse.NbArticlesProteges > 1)
        message = environnement.Traduire(u"SupConstVous_navez_pas_de_droit_daccés_sur8") + QLatin1Char(' ')
                  + QString::number(ecriture.Reponse.NbArticlesProteges) + QLatin1Char(' ')
                  + environnement.Traduire(u"EcrAffDonneeGrilleOzMAlerteDesCoursProteges");
    if (!message.isEmpty())
        environnement.Informer(message);
    environnement.ActualiserListeCourante();
}

void TInfoGrilleIndispoCours::NotifierCommit()
{
    InfoCommuneGrilleCours()->NotifierCommitIndispo();
}

} // namespace orv
