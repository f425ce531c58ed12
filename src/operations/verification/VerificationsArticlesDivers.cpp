/*
 * Checks booking requests and their histories, sent letters and SMS, relations between students
 * and parents, and teacher quotas. The article is read from FXiObj by its number, and where it
 * cites another article, the table concerned is asked through FBaseXiOV whether that one exists.
 * An empty pointer means the article is correct. Only the place of a request history is mended
 * here; for the other rules the base class decides between deletion and a mere report.
 */
#include "operations/verification/VerificationsArticlesOV.h"

#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/verification/Messages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

namespace orv {

namespace {

// The caller must name the record type that ATable really holds, since the read goes through an
// untyped pointer.
template <class T>
T LireArticleDivers(TXiClientServeur_* ATable, uint32_t ANumero)
{
    T article{};
    ATable->TryGet_Untyped(ANumero, &article);
    return article;
}

IPtr<IErreur> ErreurSimple(const QString& ATexte)
{
    return IPtr<IErreur>(CreerPartage<TErreur>(ATexte));
}

} // namespace

IPtr<IErreur> TVerificateurDemandeReservationNumeroHistorique::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    using E = TypeEtatDemandeReservation;
    const TypeDemandeReservation d = LireArticleDivers<TypeDemandeReservation>(FXiObj, ANumero);
    // The two cases ask for opposite things. A waiting request with history 8 is reported, whereas
    // a request in another state passes with 8 only if history 8 exists.
    if (d.EtatDemande == E::tdrDemandeAttente)
        return d.HistoriqueCours != 0 ? ErreurSimple(verificationov::MsgDemandeAttenteAvecHistorique()) : IPtr<IErreur>();
    if (!FBaseXiOV->XiDemandeReservationHistoriqueCours()->Existe(d.HistoriqueCours))
        return ErreurSimple(verificationov::MsgDemandeSansHistorique());
    return {};
}

IPtr<IErreur> TVerificateurDemandeReservationHistoriqueCoursPlace::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    // NONPLACE itself is a valid value, hence the inclusive comparison. If it were 240, place 240
    // would pass and 241 would be reported.
    if (LireArticleDivers<TypeDemandeReservationHistoriqueCours>(FXiObj, ANumero).Place <=
        FBaseXiOV->ParametresTemps()->NONPLACE())
        return {};
    return ErreurSimple(verificationov::MsgPlaceApresNonPlace());
}

void TVerificateurDemandeReservationHistoriqueCoursPlace::CorrigerArticle(void* AContenu)
{
    // This is the highest value Tester accepts, so the mended copy passes its new test and is not
    // deleted at the second round.
    static_cast<TypeDemandeReservationHistoriqueCours*>(AContenu)->Place = FBaseXiOV->ParametresTemps()->NONPLACE();
}

IPtr<IErreur> TVerificateurIndividuDeMessage::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    int32_t genre = 0;
    uint32_t numero = 0;
    // FTable selects the record type of the untyped read and must match the table behind FXiObj.
    // FChamp then takes the kind and the number from the same pair of fields, as a number means
    // nothing without its kind.
    if (FTable == TypeTable::Lettre) {
        const TypeLettreEnvoyee l = LireArticleDivers<TypeLettreEnvoyee>(FXiObj, ANumero);
        genre = FChamp == TypeChamp::Destinataire ? l._GenreDestinataire : l._GenreCible;
        numero = FChamp == TypeChamp::Destinataire ? l.NumeroDestinataire : l.NumeroCible;
    } else {
        const TypeSMSEnvoye s = LireArticleDivers<TypeSMSEnvoye>(FXiObj, ANumero);
        genre = FChamp == TypeChamp::Destinataire ? s._GenreDestinataire : s._GenreCible;
        numero = FChamp == TypeChamp::Destinataire ? s.NumeroDestinataire : s.NumeroCible;
    }
    // A message without a recipient or target is allowed and is not looked up.
    if (numero == 0)
        return {};
    // Starts at true so that a kind outside the switch passes. This rule deletes, and a message of
    // kind 5, for which no table is searched, has to be kept.
    bool existe = true;
    switch (genre) {
    case 0: existe = FBaseXiOV->XiRessource()->Existe(numero); break;
    case 1: existe = FBaseXiOV->XiEleve()->Existe(numero); break;
    case 2: existe = FBaseXiOV->XiResponsable()->Existe(numero); break;
    default: break;
    }
    if (existe)
        return {};
    return GenerationErreurStandard(FChamp == TypeChamp::Destinataire ? verificationov::MsgDestinataireIncorrect()
                                                                       : verificationov::MsgCibleIncorrecte(),
                                    ANumero);
}

IPtr<IErreur> TVerificateurNiveauDeRelationEleveResponsable::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const uint32_t niveau = LireArticleDivers<TypeRelationEleveResponsable>(FXiObj, ANumero).Niveau;
    // Levels 1 and 2 are accepted. The level is unsigned, so 0 would pass the upper bound and
    // needs its own test.
    if (niveau != 0 && niveau <= 2)
        return {};
    return GenerationErreurStandard(verificationov::MsgNiveauIncorrect(), ANumero);
}

IPtr<IErreur> TVerificateurQuotitesGenre::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const uint32_t prof = LireArticleDivers<TypeQuotitesProfesseur>(FXiObj, ANumero).NumeroProfesseur;
    // A missing teacher is the references' business.
    if (!FBaseXiOV->XiRessource()->Existe(prof) ||
        FBaseXiOV->XiRessource()->GenreRessourceNumero(prof) == TypeGenreRessource::Professeur)
        return {};
    // Reached only when the resource exists and is of another kind, so a quota is not deleted here
    // merely because its teacher is missing.
    return ErreurSimple(verificationov::MsgQuotiteHorsProfesseur());
}

} // namespace orv
