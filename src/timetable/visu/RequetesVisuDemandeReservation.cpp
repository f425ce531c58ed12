/*
 * Turns booking requests into display texts: recipients with a colour, classes and groups, rooms,
 * time slot, requester and period. Each method takes a request number, a slot or a request record,
 * gets the raw data from the tables and request queries, and leaves the naming of rooms, groups,
 * classes and teachers to their own display queries. The slot and period texts share one
 * conversion from a day of the week to an offset from the first date of the timetable. Nothing is
 * cached between calls, so each text follows the current state of the tables.
 */
#include "timetable/visu/RequetesVisuDemandeReservation.h"

#include "runtime/traduction/Dictionnaire.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"
#include "values/temps/MethodesDomaine.h"

namespace orv {

// Stores the pointers as they are and does not own them: the objects must outlive this one.
TRequetesVisuDemandeReservation::TRequetesVisuDemandeReservation(
    TXiDemandeReservation* AXiDemandeReservation,
    TXiRelationDemandeReservationDestinataire* AXiDemandeReservationDestinataire,
    TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur, TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiRelationCours* AXiRelationCours, TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
    TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
    TXiCalendrier* AXiCalendrier, TParametresTemps* AParametresTemps, TParametresLibelleHeure* ALibelleHeure,
    TRequetesParametresTemps* ARequetesParametresTemps, TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
    TRequetesCours* ARequetesCours, TRequetesDemandeReservation* ARequetesDemandeReservation,
    TRequetesVisuGroupe* ARequetesVisuGroupe, TRequetesVisuClasse* ARequetesVisuClasse,
    TRequetesVisuSalle* ARequetesVisuSalle, TRequetesVisuProfesseur* ARequetesVisuProfessseur)
    : FXiDemandeReservation(AXiDemandeReservation), FXiDemandeReservationDestinataire(AXiDemandeReservationDestinataire),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiRelationCours(AXiRelationCours), FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
      FXiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
      FXiCalendrier(AXiCalendrier), FParametresTemps(AParametresTemps), FLibelleHeure(ALibelleHeure),
      FRequetesParametresTemps(ARequetesParametresTemps), FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
      FRequetesCours(ARequetesCours), FRequetesDemandeReservation(ARequetesDemandeReservation),
      FRequetesVisuGroupe(ARequetesVisuGroupe), FRequetesVisuClasse(ARequetesVisuClasse),
      FRequetesVisuSalle(ARequetesVisuSalle), FRequetesVisuProfessseur(ARequetesVisuProfessseur)
{
}

// The name comes from IRequetesAdministreUtilisateur when the query object implements that
// interface. Otherwise it is read from the local copies, where User selects the table of users and
// any other kind the table of groups.
QString TRequetesVisuDemandeReservation::NomAdministre(const TypeAdministre& AAdministre) const
{
    if (auto* u = dynamic_cast<IRequetesAdministreUtilisateur*>(FRequetesAdministreUtilisateur))
        return u->NomAdministre(AAdministre);
    return AAdministre.Genre == TypeGenreAdministre::User ? FXiCopieUtilisateur->Get(AAdministre.NumeroAdministre).Nom
                                                          : FXiCopieGroupeUtilisateur->Get(AAdministre.NumeroAdministre).Nom;
}

// Without the interface nothing can tell that a recipient is gone, so each one counts as existing
// and is shown in CouleurDestinataireExistant.
bool TRequetesVisuDemandeReservation::AdministreExiste(const TypeAdministre& AAdministre) const
{
    auto* u = dynamic_cast<IRequetesAdministreUtilisateur*>(FRequetesAdministreUtilisateur);
    return !u || u->AdministreExisteDansTableUtilisateur(AAdministre);
}

// Days between the first date and day AJour of week 1. A day that falls three days after the first
// date gives 3. The date texts below take this offset together with the same first date, so both
// must come from FParametresTemps.
int32_t TRequetesVisuDemandeReservation::DecalageDuJour(uint8_t AJour) const
{
    const TDateTime premiere = FParametresTemps->PremiereDate();
    return int32_t(TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, 1, premiere).Valeur() - premiere.Valeur());
}

TListeNomEtCouleur TRequetesVisuDemandeReservation::StrListeChaineCouleurDestinataire(uint32_t ANumeroDemandeReservation) const
{
    TListeNomEtCouleur r;
    // Groups and users are asked for together and each gives one entry. A recipient that is gone
    // keeps its name and changes only its colour.
    for (const TypeAdministre& d : FXiDemandeReservationDestinataire->ListeDestinataire(
             ANumeroDemandeReservation, TypeEnsembleGenreAdministre{TypeGenreAdministre::Grp, TypeGenreAdministre::User}))
        r.Ajouter(TypeNomEtCouleur{NomAdministre(d),
                                   AdministreExiste(d) ? CouleurDestinataireExistant : CouleurDestinataireDisparu});
    return r;
}

QStringList TRequetesVisuDemandeReservation::StrListeDiplome(uint32_t ANumeroDemandeReservation,
                                                             const TypeParametresAffichage& AParamAffichageGroupe,
                                                             const TypeParametresAffichage& AParamAffichageClasse) const
{
    QStringList r;
    const QString separateur = QStringLiteral(" - ");
    // The query is given four kinds, but the naming has two branches: GroupeEx goes to the group
    // queries and the rest, classes and their parts, to the class queries. Each branch has its own
    // display parameters.
    for (const TypeRessourceEx& ressource : FRequetesDemandeReservation->ListeRessources(
             ANumeroDemandeReservation, TypeListeGenreRessource{TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                                                TypeGenreRessource::TD, TypeGenreRessource::Option}))
        r.append(ressource.Genre == TypeGenreRessourceEx::GroupeEx
                     ? FRequetesVisuGroupe->GetNomRegroupementSelonParametres(ressource.Numero, AParamAffichageGroupe,
                                                                              separateur)
                     : FRequetesVisuClasse->GetNomDiplomeTdOptSelonParams(ressource.Numero, AParamAffichageClasse,
                                                                          separateur));
    return r;
}

void TRequetesVisuDemandeReservation::StrListeSallesDemandees(uint32_t ANumeroDemandeReservation,
                                                              const TypeParametresAffichage& AParamAffichageSalle,
                                                              QStringList& AListeSalle,
                                                              std::vector<TypeEtatRessourceDemande>& AListeEtatRessource) const
{
    // The names are appended below, so what the caller left in the list must go first.
    AListeSalle.clear();
    TypeRessourceExDynArray salles;
    // Fills the rooms and their states in one call. The loop then adds one name per room, in the
    // same order and without skipping any, so that AListeSalle[i] goes with
    // AListeEtatRessource[i].
    FRequetesDemandeReservation->ListeSalleInitialExAvecEtat(ANumeroDemandeReservation, salles, AListeEtatRessource);
    for (const TypeRessourceEx& salle : salles)
        AListeSalle.append(
            FRequetesVisuSalle->GetNomSalleSelonParametres(salle.Numero, AParamAffichageSalle, QStringLiteral(" - ")));
}

QString TRequetesVisuDemandeReservation::StrSallesAffectees(uint32_t ANumeroDemandeReservation,
                                                            const TypeParametresAffichage& AParametres) const
{
    QString r;
    for (uint32_t salle : FRequetesDemandeReservation->ListeSallesAffectees(ANumeroDemandeReservation)) {
        // The comma depends on the text so far, not on the position: an empty name in front leaves
        // no leading comma, so "" then "A01" gives "A01".
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        r += FRequetesVisuSalle->GetNomSalleSelonParametres(salle, AParametres, QStringLiteral(" - "));
    }
    return r;
}

QString TRequetesVisuDemandeReservation::StrCreneauDemandeReservation(uint32_t ANumeroDemandeReservation) const
{
    const TPlaceEtDureeDynArray creneaux = FRequetesDemandeReservation->GetPlaceEtDuree(ANumeroDemandeReservation);
    // No slot and several slots both give an empty text, as one text could not stand for several;
    // front() is reached only with exactly one element.
    return creneaux.size() == 1 ? StrCreneauDemandeReservation(creneaux.front()) : QString();
}

QString TRequetesVisuDemandeReservation::StrCreneauDemandeReservation(const TypePlaceEtDuree& APlaceEtDuree) const
{
    // The two special places are tested before any arithmetic: they are markers, not positions in
    // the grid, and the day and hour computed from them below would mean nothing.
    if (APlaceEtDuree.Place == TXiDemandeReservationHistoriqueCours::ValeurCreneauInvalide())
        return Txt_(u"SupAffDemandeReservationHorsGrille");
    if (APlaceEtDuree.Place == FParametresTemps->NONPLACE())
        return Txt_(u"SupConstNon_placé3");
    const uint8_t jour = FRequetesParametresTemps->PlaceDansLaGrilleEnJourOV(APlaceEtDuree.Place);
    // Position within the day, which is what the hour labels expect. With 20 places per day, place
    // 45 gives p = 5.
    const uint32_t p = APlaceEtDuree.Place % FParametresTemps->PlacesParJour();
    QString texteJour;
    // A slot in a single week has one real date, which is shown. Over several weeks the date
    // changes from week to week, so only the name of the day is given.
    if (APlaceEtDuree.Domaine.NombreSemaines() == 1) {
        const int32_t decalage = DecalageDuJour(jour);
        // The same offset is passed twice, where StrCalendrierPeriode passes those of the first
        // and the last worked day: the range is reduced to one day.
        texteJour = TMethodesDomaineOV::ToStrDateOV(APlaceEtDuree.Domaine, decalage, decalage,
                                                    FParametresTemps->PremiereDate(), QStringLiteral("au jjj dd mmm"));
    } else {
        texteJour = TJourOV::JourToStr(jour, false, false, false);
    }
    const QChar blanc(QLatin1Char(' '));
    // The end hour is that of the last place occupied, hence the - 1. With p = 0, a Duree of 2 and
    // half-hour places from 08h00, the text runs from the start of place 0 to the end of place 1:
    // 08h00 to 09h00. Duree must be at least 1.
    return texteJour + blanc + Txt_(u"SupConstDe") + blanc +
           FLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, p) + blanc + Txt_(u"SupConstà1") + blanc +
           FLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Fin, p + APlaceEtDuree.Duree - 1);
}

QString TRequetesVisuDemandeReservation::StrNomDemandeurDemandeReservation(
    const TypeDemandeReservation& ADemandeReservation, const TypeParametresAffichage& AParametresProfesseur) const
{
    // GenreDemandeur decides which table NumeroDemandeur refers to, so the number must not be read
    // without it. AParametresProfesseur has an effect only for a teacher; a user is shown by the
    // plain name of the copy.
    if (ADemandeReservation.GenreDemandeur == TypeDemandeurDemandeReservation::ddrProfesseur)
        return FRequetesVisuProfessseur->GetNomEnseignantSelonParametres(ADemandeReservation.NumeroDemandeur,
                                                                          AParametresProfesseur, QStringLiteral(" - "));
    return FXiCopieUtilisateur->Get(ADemandeReservation.NumeroDemandeur).Nom;
}

QString TRequetesVisuDemandeReservation::StrCalendrierPeriode(uint32_t ANumeroDemandeReservation) const
{
    // Get throws when the request does not exist, so there is no empty text for an unknown number.
    const TypeDemandeReservation d = FXiDemandeReservation->Get(ANumeroDemandeReservation);
    // A calendar takes precedence: the weeks in DomaineDemande are not looked at when one is set.
    if (d.NumeroCalendrier != 0)
        return FXiCalendrier->StrLibelleCalendrier(d.NumeroCalendrier, d.PeriodeCalendrier);
    const TJoursOuvres& jours = FParametresTemps->JoursOuvres();
    // Dates run from the first to the last worked day of the weeks asked for. Separate runs are
    // joined with a comma, while weeks that follow each other, such as 1 to 3, make one run.
    return TMethodesDomaineOV::ToStrDatesOV(d.DomaineDemande, DecalageDuJour(jours.RecupererLePremierJourOuvre()),
                                            DecalageDuJour(jours.RecupererLeDernierJourOuvre()),
                                            FParametresTemps->PremiereDate(), QStringLiteral("au dd mmm"),
                                            QStringLiteral(", "));
}

} // namespace orv
