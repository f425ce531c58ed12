/*
 * Holds the table that gives the resource behind each row key, and converts places and days into
 * planning positions and titles. The sign of a key separates students from the other resources, so
 * entering and erasing a row must both form it in the same way. The constructor subscribes to
 * deletions in the resource and student tables, the two handlers erase the row concerned, and the
 * destructor withdraws both subscriptions.
 */
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"

#include "data/basexi/PublisherBaseXi.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

TInfoCommuneGrilleCoursPlanning::TInfoCommuneGrilleCoursPlanning(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes,
                                                                 IPreferencesGrilleCours* APreferences,
                                                                 INomsRessourcesGrille* ANoms,
                                                                 TFabriqueDiagnosticGrille AClasseDiagnostic)
    : TInfoCommuneGrilleCours(AXiB, AAbonnes, APreferences, std::move(AClasseDiagnostic)), FNoms(ANoms)
{
    FNbPlagesMaster = FNbJoursMaster;
    // Without a publisher there is nothing to follow, and rows then stay in the table.
    if (TPublisherBaseXi* p = FXiB->Publisher()) {
        p->AbonnerXiCS(TypeCallbackNotification::De<&TInfoCommuneGrilleCoursPlanning::SurSuppressionRessource>(this),
                       FXiB->XiRessource(), TypeOperation::cNotifAvantSuppression, 0);
        p->AbonnerXiCS(TypeCallbackNotification::De<&TInfoCommuneGrilleCoursPlanning::SurSuppressionEleve>(this),
                       FXiB->XiEleve(), TypeOperation::cNotifAvantSuppression, 0);
    }
}

TInfoCommuneGrilleCoursPlanning::~TInfoCommuneGrilleCoursPlanning()
{
    // The arguments repeat those of the constructor. A subscription left behind would call a
    // handler on a destroyed object.
    if (TPublisherBaseXi* p = FXiB->Publisher()) {
        p->DesabonnerXiCS(TypeCallbackNotification::De<&TInfoCommuneGrilleCoursPlanning::SurSuppressionRessource>(this),
                          FXiB->XiRessource(), TypeOperation::cNotifAvantSuppression, 0);
        p->DesabonnerXiCS(TypeCallbackNotification::De<&TInfoCommuneGrilleCoursPlanning::SurSuppressionEleve>(this),
                          FXiB->XiEleve(), TypeOperation::cNotifAvantSuppression, 0);
    }
}

void TInfoCommuneGrilleCoursPlanning::SurSuppressionRessource(TPublisher*, const QStringList& AEvenement, void*)
{
    // Erasing a key that is not in the table does nothing, so resources that have no row need no
    // test.
    FCacheRessources.erase(int32_t(TPublisherStd::Article(AEvenement)));
}

void TInfoCommuneGrilleCoursPlanning::SurSuppressionEleve(TPublisher*, const QStringList& AEvenement, void*)
{
    // Student 4 is stored under -4; without the minus sign this would drop the resource numbered 4
    // and keep the student.
    FCacheRessources.erase(-int32_t(TPublisherStd::Article(AEvenement)));
}

int32_t TInfoCommuneGrilleCoursPlanning::CleTranche(const TypeRessourceEx& ARessource)
{
    // Professor 4 gives 4, student 4 gives -4. All the kinds other than students share the
    // positive side, so two of them with the same number would share one entry.
    return ARessource.Genre == TypeGenreRessourceEx::EleveEx ? -int32_t(ARessource.Numero) : int32_t(ARessource.Numero);
}

TypeRessourceEx TInfoCommuneGrilleCoursPlanning::RessourceDeTranche(int32_t ATranche) const
{
    // Looked up with find, since operator[] would add an empty entry for an unknown key.
    const auto it = FCacheRessources.find(ATranche);
    return it == FCacheRessources.end() ? CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0) : it->second;
}

int32_t TInfoCommuneGrilleCoursPlanning::EnregistrerRessource(const TypeRessourceEx& ARessource)
{
    const int32_t cle = CleTranche(ARessource);
    // Entering a key again replaces its resource.
    FCacheRessources[cle] = ARessource;
    return cle;
}

bool TInfoCommuneGrilleCoursPlanning::SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine&,
                                                                    TypePosition& APosition) const
{
    int32_t colonne = 0, horaire = 0;
    // On a place that cannot be converted, the position is left untouched.
    if (!PlaceEnJourHoraire(int32_t(APlace), colonne, horaire))
        return false;
    // The conversion yields a grid column, which must become a day number because a day-range is
    // named by its day.
    APosition.Plage = JourGrilleEnJourOV(colonne);
    APosition.HoraireDebut = horaire;
    return true;
}

TypeJourOV TInfoCommuneGrilleCoursPlanning::GetJourOV(TypePlage APlage, int32_t) const
{
    return TypeJourOV(APlage);
}

TypeInfoTranche TInfoCommuneGrilleCoursPlanning::GetInfoTranche(int32_t ATranche) const
{
    // The base class fills the whole record first; only the two texts are then replaced.
    TypeInfoTranche info = TInfoCommuneGrilleCours::GetInfoTranche(ATranche);
    const TypeRessourceEx r = RessourceDeTranche(ATranche);
    // With no name provider, or for a row whose resource has been deleted, both texts end up
    // empty.
    const QString nom = FNoms && !r.EstInvalide() ? FNoms->NomRessource(r) : QString();
    info.TexteLong = nom;
    info.TexteCourt = nom;
    return info;
}

QString TInfoCommuneGrilleCoursPlanning::GetInfoPlage(TypePlage APlage) const
{
    QString court, long_;
    // One call fills both labels; the short one is not used here.
    RemplirLibellesJour(*FXiB->ParametresTemps(), TypeJourOV(APlage), DomaineVide, court, long_);
    return long_;
}

} // namespace orv
