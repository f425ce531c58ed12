/*
 * Decides what a grid of booking requests displays: one resource, or the text explaining why there
 * is none. The two deciding functions see the requests only through ILectureDemandesGrille, so
 * they run as well over a table in memory as over the open base, whose reader forwards each
 * question to the base's own queries. Both read the request first and go no further when it cannot
 * be read. They keep no state between calls.
 */
#include "screens/planning/emploidutemps/DemandesGrilleOZM.h"

#include "domain/enums/Enumerations.h"
#include "domain/reservations/DemandeReservation.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

namespace orv {

bool TLectureDemandesBase::LireDemande(uint32_t ANumero, TypeDemandeReservation& ADemande) const
{
    // Number 0 means no request and is turned down before the base is asked; a base without a
    // request index also answers false. The order of the tests keeps the null index from being
    // used.
    return ANumero != 0 && FBase.XiDemandeReservation() != nullptr && FBase.XiDemandeReservation()->TryGet(ANumero, ADemande);
}

std::vector<uint32_t> TLectureDemandesBase::ProfesseursDuCours(uint32_t ACours) const
{
    // The whole year is asked for, from week 1 to the last, so a teacher present in only some
    // weeks of the course is still found.
    TypeDomaine annee;
    annee.AjouterIntervalle(1, TypeDomaine::NombreSemainesAnnee);
    return FBase.RequetesCours()->ListeRessourcesDeCoursNumero(ACours, annee,
                                                               TypeListeGenreRessource{TypeGenreRessource::Professeur});
}

std::vector<uint32_t> TLectureDemandesBase::SallesAffectees(uint32_t ADemande) const
{
    return FBase.RequetesDemandeReservation()->ListeSallesAffectees(ADemande);
}

std::vector<TypeRessourceEx> TLectureDemandesBase::SallesInitiales(uint32_t ADemande) const
{
    return FBase.RequetesDemandeReservation()->ListeSalleExInitiale(ADemande);
}

bool EstListeDemandes(TypeGenreListe AGenreListe)
{
    return AGenreListe == TypeGenreListe::GL_DemandeReservation || AGenreListe == TypeGenreListe::GL_SuiviDeDemandes;
}

TypeRessourceEx RessourceDeDemande(const ILectureDemandesGrille& ADemandes, uint32_t ANumeroDemande)
{
    const TypeRessourceEx vide = RessourceVide();
    TypeDemandeReservation d;
    // The fields of d are looked at only once the read has succeeded, thanks to the left-to-right
    // evaluation.
    if (!ADemandes.LireDemande(ANumeroDemande, d) || d.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente
        || d.NumeroCours == 0)
        return vide;
    // A teacher's request stops here: with no teacher on the course the result is empty, without
    // falling back on the rooms.
    if (d.GenreDemandeur == TypeDemandeurDemandeReservation::ddrProfesseur) {
        const std::vector<uint32_t> profs = ADemandes.ProfesseursDuCours(d.NumeroCours);
        return profs.empty() ? vide : CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, profs.front());
    }
    // Assigned rooms win over those first asked: with 12 and 13 assigned and 14 asked, the result
    // is room 12.
    const std::vector<uint32_t> salles = ADemandes.SallesAffectees(ANumeroDemande);
    if (!salles.empty())
        return CreerRessourceEx(TypeGenreRessourceEx::SalleEx, salles.front());
    const std::vector<TypeRessourceEx> initiales = ADemandes.SallesInitiales(ANumeroDemande);
    return initiales.empty() ? vide : initiales.front();
}

QString MessageAucuneSelectionDemande(const ILectureDemandesGrille& ADemandes, TypeGenreListe AGenreListe,
                                      int32_t ANombreSelectionnees, uint32_t ACourante)
{
    if (!EstListeDemandes(AGenreListe))
        return {};
    // A negative count is treated like zero.
    if (ANombreSelectionnees <= 0)
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservation");
    if (ANombreSelectionnees > 1)
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservationMulti");
    // A current request that can no longer be read gets the same text as an empty selection.
    TypeDemandeReservation d;
    if (!ADemandes.LireDemande(ACourante, d))
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservation");
    // Tested before the state: a request that has a course gets the active-period text even when
    // it is validated or refused.
    if (d.NumeroCours != 0)
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDansPeriodeActive");
    // Reached only by requests without a course. There is no default case, so a state outside
    // these four falls through to the empty text.
    switch (d.EtatDemande) {
    case TypeEtatDemandeReservation::tdrDemandeAttente:
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnormal");
    case TypeEtatDemandeReservation::tdrDemandeAnnulee:
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnnuler");
    case TypeEtatDemandeReservation::tdrDemandeValidee:
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursValider");
    case TypeEtatDemandeReservation::tdrDemandeRefusee:
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursRefuser");
    }
    return {};
}

} // namespace orv
