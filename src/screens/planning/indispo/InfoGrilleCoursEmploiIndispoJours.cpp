/*
 * Turns a mouse drag over a by-day grid into a change of the availability table. Two tables carry
 * the state: FIndispos, which is painted on, and FIndisposRef, a copy taken in RecalculerCaches
 * once the inherited model has done its part. PeutCommencerZone and ModeZone decide whether a drag
 * may start and whether it erases; ModifierZone then converts the two cells into places of the
 * week and paints between them. The final step also sends the rectangle to the environment and
 * recalculates the caches before telling the user the outcome. Rights, presence counts and result
 * messages are left to the companion FInfoGrilleImplementIndispo.
 */
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"

#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"

#include "controls/grillemodele/InfoCours.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

TInfoCommuneGrilleCoursIndispoJour::TInfoCommuneGrilleCoursIndispoJour(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes,
                                                                       IPreferencesGrilleCours* APreferences,
                                                                       IMondeGrilleIndispo& AEnvironnement)
    : TInfoCommuneGrilleCoursEmploiJour(AXiB, AAbonnes, APreferences),
      FEnvironnement(&AEnvironnement)
{
}

void CoinsRectangle(const TypeCelluleMaster& A, const TypeCelluleMaster& B, TypeCelluleMaster& AHautGauche,
                    TypeCelluleMaster& ABasDroite)
{
    // Both corners start as copies of A, so Plage comes from A even when B differs. A drag from
    // hour 5, slice 3 to hour 2, slice 4 gives hour 2, slice 3 and hour 5, slice 4, whatever the
    // direction of the drag.
    AHautGauche = A;
    ABasDroite = A;
    AHautGauche.Horaire = std::min(A.Horaire, B.Horaire);
    AHautGauche.Tranche = std::min(A.Tranche, B.Tranche);
    ABasDroite.Horaire = std::max(A.Horaire, B.Horaire);
    ABasDroite.Tranche = std::max(A.Tranche, B.Tranche);
}

TypeRectangleZone RectangleZone(const TypeCelluleMaster& A, const TypeCelluleMaster& B)
{
    TypeRectangleZone z;
    CoinsRectangle(A, B, z.HautGauche, z.BasDroite);
    ConstruirePosition(z.Debut, {z.HautGauche.Tranche}, 1, z.HautGauche.Horaire, z.HautGauche.Plage, Couloir(0));
    // Fin is the position of the last cell itself, so the place computed from it still belongs to
    // the rectangle and PlacesDuRectangle can include both ends.
    ConstruirePosition(z.Fin, {z.BasDroite.Tranche}, 1, z.BasDroite.Horaire, z.BasDroite.Plage, Couloir(0));
    return z;
}

std::vector<uint32_t> PlacesDuRectangle(uint32_t AP1, uint32_t AP2, uint32_t APlacesParJour)
{
    std::vector<uint32_t> places;
    // A zero day length would make the modulo below undefined, and a reversed pair holds no place:
    // both give an empty list.
    if (APlacesParJour == 0 || AP2 < AP1)
        return places;
    const uint32_t h1 = AP1 % APlacesParJour, h2 = AP2 % APlacesParJour;
    // With 10 places a day, 12 to 35 keeps places of the day 2 to 5: 12 to 15, 22 to 25 and 32 to
    // 35. Places such as 16 to 21 lie between the ends but outside the band of hours.
    for (uint32_t p = AP1; p <= AP2; ++p) {
        const uint32_t h = p % APlacesParJour;
        if (h >= std::min(h1, h2) && h <= std::max(h1, h2))
            places.push_back(p);
    }
    return places;
}

Possede<TVoeuxEtIndispoCouleur> CopierIndispos(const TBaseXiOV& AXiB, const TVoeuxEtIndispoCouleur* ASource)
{
    if (ASource == nullptr)
        return nullptr;
    auto copie = FairePossede<TVoeuxEtIndispoCouleur>(AXiB);
    copie->Assign(*ASource);
    return copie;
}

QString MessageEchecEcritureDispo(const TypeEcritureDispo& AEcriture)
{
    return TexteAvecRaison(QStringLiteral("La modification n'a pas pu être enregistrée : la grille montre de nouveau "
                                          "ce que contient la base."),
                           AEcriture.MessageEchec);
}

TInfoGrilleCoursEmploiIndispoJours::TInfoGrilleCoursEmploiIndispoJours(TInfoCommuneGrilleCoursIndispoJour* AInfoCommune)
    : TInfoGrilleCoursEmploiJour(AInfoCommune),
      FInfoGrilleImplementIndispo(
          FairePossede<TInfoGrilleImplementIndispo>(AInfoCommune->XiB(), AInfoCommune->Environnement()))
{
    // The frame gives the days later.
    (void)Dimensionner({0}, {0}, {}, std::max(AInfoCommune->FNbHorairesMaster, 1), 0);
}

TInfoGrilleCoursEmploiIndispoJours::~TInfoGrilleCoursEmploiIndispoJours() = default;

TInfoCommuneGrilleCoursIndispoJour* TInfoGrilleCoursEmploiIndispoJours::InfoCommuneIndispo() const
{
    // The cast holds because the constructor accepts no other type of shared information.
    return static_cast<TInfoCommuneGrilleCoursIndispoJour*>(InfoCommuneCours());
}

void TInfoGrilleCoursEmploiIndispoJours::RecalculerCaches(int32_t ARaison)
{
    // The inherited step must come first: the reference is copied from what it leaves in
    // FIndispos. For the other reasons the reference stays as it was.
    TInfoGrilleCoursEmploiJour::RecalculerCaches(ARaison);
    if (ARaison == cCachesRessourcesChangees || ARaison == cCachesLiberes || ARaison == cCachesDimensionnes)
        FIndisposRef = CopierIndispos(*XiB(), FIndispos.get());
}

void TInfoGrilleCoursEmploiIndispoJours::DeclarerBlocs()
{
    TypeRessourceEx unique;
    // The resource received here is not read, only the answer counts; the companion asks the model
    // again for its resources when it counts presence.
    if (!GetRessourceUnique(unique))
        return;
    DeclarerBlocsPresence(*this, CompterPresenceCompagnon, *FInfoGrilleImplementIndispo);
}

Possede<TInfoCours> TInfoGrilleCoursEmploiIndispoJours::CreerInfoCours(uint32_t ANumeroRef,
                                                                              const TypePosition& APosition)
{
    // DeclarerBlocsPresence comes back here for each joined block, with a number made from the
    // block's rank and level instead of a course number.
    return FInfoGrilleImplementIndispo->CreerInfoCours(ANumeroRef, APosition);
}

TypeDomaine TInfoGrilleCoursEmploiIndispoJours::GetDomaineConcerne(const TypePosition&) const
{
    return GetDomaineGrille();
}

Possede<TRessourceGrilleStd>
TInfoGrilleCoursEmploiIndispoJours::CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                         const TypeDomaine& ADomaine)
{
    return FairePossede<TRessourcesGrilleMulti>(ARessources, ADomaine);
}

TypeEnsembleCoursAAfficherRessourceLiee TInfoGrilleCoursEmploiIndispoJours::GetCoursAAfficherRessourceLiee() const
{
    TypeEnsembleCoursAAfficherRessourceLiee e = TInfoGrilleCoursEmploiJour::GetCoursAAfficherRessourceLiee();
    e.Inclure(TypeCoursAAfficherRessourceLiee::carl_GroupeSalleAvecSalle);
    return e;
}

int32_t TInfoGrilleCoursEmploiIndispoJours::GetCodeZone(const TypeCelluleMaster& ACellule) const
{
    return GetIndispo(ACellule);
}

TypeBasculeZone TInfoGrilleCoursEmploiIndispoJours::PeutCommencerZone(const TypeCelluleMaster&, int32_t, TInfoBloc*,
                                                                     TypeCurseur& ACurseur) const
{
    // Cell, active code and starting block play no part, so the answer is the same all over the
    // grid. The cursor is changed only on a refusal.
    return FInfoGrilleImplementIndispo->GrilleIndispoActive(GetRessources(), GetDomaineGrille(), ACurseur,
                                                            *XiB()->ParametresTemps());
}

TypeModeModifZone TInfoGrilleCoursEmploiIndispoJours::ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const
{
    // With active code 0, a press on a cell coded 0 or 1 erases, while one on -1, 2 or 3 replaces.
    const bool memeFamille = ACodeCellule == ACodeActif || (ACodeCellule == 0 && ACodeActif == 1)
                             || (ACodeCellule == 1 && ACodeActif == 0) || (ACodeCellule == 2 && ACodeActif == 3)
                             || (ACodeCellule == 3 && ACodeActif == 2);
    return memeFamille ? TypeModeModifZone::cZoneEffacer : TypeModeModifZone::cZoneRemplacer;
}

void TInfoGrilleCoursEmploiIndispoJours::ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere,
                                                      bool AFinal, bool AEffacer, int32_t ACodeActif)
{
    // Restarting from the reference makes a shrinking rectangle give back the cells it no longer
    // covers; without it, each step would add to the previous one.
    if (!AFinal)
        FIndispos = CopierIndispos(*XiB(), FIndisposRef.get());
    const TypeRectangleZone z = RectangleZone(APremiere, ADerniere);
    uint32_t place1 = 0, place2 = 0;
    TypeDomaine d1, d2;
    PositionEnPlaceEtDomaine(z.Debut, place1, d1);
    PositionEnPlaceEtDomaine(z.Fin, place2, d2);
    const uint32_t nonPlace = InfoCommuneCours()->NonPlace();
    // A corner without a place ends the step before anything is painted or stored. On an
    // intermediate step the table has already been restored, so no rectangle remains on it.
    if (place1 == nonPlace || place2 == nonPlace)
        return;
    const TParametresTemps& temps = *XiB()->ParametresTemps();
    // Locked weeks are never changed, even when the grid shows them.
    const TypeDomaine semaines(GetDomaineGrille().Masquee() & ~temps.DomaineVerrouillage().Masquee());
    // Code 0 paints unavailability; any other active code is treated as a wish.
    const TypeGenreDisponibilite genre =
        ACodeActif == 0 ? TypeGenreDisponibilite::GRDisponibilite : TypeGenreDisponibilite::GRVoeu;
    const uint32_t ppj = temps.PlacesParJour();
    // This changes the local table only. Without a table the painting is skipped, but a final step
    // still goes on to store the rectangle.
    if (FIndispos)
        for (uint32_t p : PlacesDuRectangle(place1, place2, ppj))
            FIndispos->SetVoeuxIndispo(p, semaines, !AEffacer, genre);
    if (!AFinal)
        return;
    TypeRectangleDispo r;
    const TJoursOuvres& jours = temps.JoursOuvres();
    // The index is clamped at 0 before the conversion to unsigned, since -1 would otherwise become
    // 4294967295.
    r.PremierJour = uint32_t(std::max(0, jours.IJourOVEnIJourDansLaGrille(GetJourOV(z.Debut.Plage, z.HautGauche.Tranche), JourLundi)));
    r.DernierJour = uint32_t(std::max(0, jours.IJourOVEnIJourDansLaGrille(GetJourOV(z.Fin.Plage, z.BasDroite.Tranche), JourLundi)));
    // Days travel separately, so only the place within the day is sent: with 10 places a day,
    // place 23 becomes 3.
    r.PlaceJourDebut = place1 % ppj;
    r.PlaceJourFin = place2 % ppj;
    r.Genre = genre;
    r.Domaine = semaines;
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    for (const TypeRessourceEx& res : ressources)
        r.Numeros.push_back(res.Numero);
    IMondeGrilleIndispo& environnement = FInfoGrilleImplementIndispo->Environnement();
    // The result is kept across the recalculation that follows, because the message is built from
    // it afterwards.
    const TypeEcritureDispo ecriture = environnement.EcrireDispoRessources(r, AEffacer);
    // What the base holds is shown again, the painted codes too when the call failed.
    RecalculerCaches(cCachesLiberes);
    const QString message = ecriture.Echec
                                ? MessageEchecEcritureDispo(ecriture)
                                : FInfoGrilleImplementIndispo->GetMessageResultatModification(
                                      uint32_t(ressources.size()), ecriture.Reponse, AEffacer);
    // A stored change with no partly treated or protected resource gives an empty text, and the
    // user is not interrupted.
    if (!message.isEmpty())
        environnement.Informer(message);
}

void TInfoGrilleCoursEmploiIndispoJours::NotifierCommit()
{
    // The shared information does nothing by default; the call is virtual, so a derived one can
    // react to the commit.
    InfoCommuneIndispo()->NotifierCommitIndispo();
}

} // namespace orv
