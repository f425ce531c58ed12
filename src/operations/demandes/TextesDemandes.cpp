/*
 * Turns a booking request into what its lists display: short texts, a requester colour and a
 * status picture number. No state is kept here; the tables, the queries and the name lookups come
 * in through the context, and a source that is not set gives an empty text, no colour or no
 * picture. The main computation is ImageEtatDemande: it gathers the rooms given, counts them week
 * by week, then crosses two independent answers, coverage and conformity, into one picture.
 * TexteImageEtatDemande turns that number into its hint.
 */
#include "operations/demandes/TextesDemandes.h"

#include "business/ressources/Salle.h"
#include "domain/matieres/Famille.h"
#include "domain/reservations/DemandeReservation.h"
#include "operations/demandes/ContexteDemandes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/SousFamille.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QStringList>

#include <algorithm>

namespace orv {

namespace {

QString TexteCle(const char* ACle, const QString& ADefaut)
{
    return TxtOuDefaut(QString::fromUtf8(ACle), ADefaut);
}

// The rooms given to a request with their weeks: those of its course while it waits, those of
// its history once validated.
TypeRessourceExDomaineDynArray SallesDonnees(const TContexteDemandes& AContexte, uint32_t ANumero,
                                             const TypeDemandeReservation& ADemande)
{
    // Requetes is used without a test, so the caller checks it first, as ImageEtatDemande does.
    // That caller has also dealt with cancelled and refused requests by then, which leaves the
    // history branch to validated ones.
    if (ADemande.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAttente)
        return AContexte.Requetes->ListeSalleExAffecteesAvecDomaine(ANumero);
    return AContexte.Requetes->ListeHistoriqueRessourceExDomaine(ANumero, {TypeGenreRessource::Salle});
}

// Bit n of the mask stands for week n. With bits 1 and 4 set (18), week 4 gives 18 >> 4 = 1, so
// true, and week 2 gives 18 >> 2 = 4, whose low bit is 0, so false. The bound is tested first
// because a shift by the full width of the value or more is undefined.
bool SemaineDans(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return ASemaine < 64 && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

// Counts entries, not distinct rooms: two entries of one room that both hold the week count as
// two.
uint32_t NombreSurSemaine(const std::vector<const TypeRessourceExDomaine*>& ASalles, uint32_t ASemaine)
{
    return uint32_t(std::count_if(ASalles.begin(), ASalles.end(),
                                  [ASemaine](const TypeRessourceExDomaine* s) { return SemaineDans(s->Domaine, ASemaine); }));
}

} // namespace

QString TexteEtatDemande(TypeEtatDemandeReservation AEtat)
{
    switch (AEtat) {
    case TypeEtatDemandeReservation::tdrDemandeAttente:
        return TexteCle("SupDemandeReservationEnAttente", QStringLiteral("En attente"));
    case TypeEtatDemandeReservation::tdrDemandeAnnulee:
        return TexteCle("SupDemandeReservationAnnulee", QStringLiteral("Annulée"));
    case TypeEtatDemandeReservation::tdrDemandeValidee:
        return TexteCle("SupDemandeReservationValidee", QStringLiteral("Validée"));
    case TypeEtatDemandeReservation::tdrDemandeRefusee:
        return TexteCle("SupDemandeReservationRefusee", QStringLiteral("Refusée"));
    }
    // Reached by a value outside the four states. As the switch has no default label, a compiler
    // that checks enumerations can report a state added later.
    return {};
}

QString TexteSousFamillesDemande(const TContexteDemandes& AContexte, uint32_t ANumeroDemande,
                                 const QString& ASeparateur)
{
    // Both tables are needed: the first gives the numbers of the criteria, the second their names.
    // The family table is optional and is tested further down.
    if (!AContexte.SousFamilles || !AContexte.TableSousFamilles)
        return {};
    QStringList textes;
    for (uint32_t n : AContexte.SousFamilles->NumerosSousFamillesDeDemandeReservationNumero(ANumeroDemande)) {
        TypeSousFamille sousFamille;
        // A criterion whose sub-family record is gone is left out, with no empty entry between two
        // separators.
        if (!AContexte.TableSousFamilles->TryGet(n, sousFamille))
            continue;
        TypeFamille famille;
        // Without the family the brackets stay, empty: sub-family Chimie of family Labo gives
        // "<Labo>Chimie", or "<>Chimie" when the family cannot be read.
        const QString nomFamille =
            AContexte.TableFamilles && AContexte.TableFamilles->TryGet(sousFamille.NumeroFamille, famille) ? famille.Nom
                                                                                                           : QString();
        textes << QStringLiteral("<") + nomFamille + QStringLiteral(">") + sousFamille.Nom;
    }
    return textes.join(ASeparateur);
}

QString TexteDemandeur(const TContexteDemandes& AContexte, const TypeDemandeReservation& ADemande)
{
    // A kind other than teacher is looked up among the users.
    if (ADemande.GenreDemandeur == TypeDemandeurDemandeReservation::ddrProfesseur)
        return AContexte.NomEnseignant ? AContexte.NomEnseignant(ADemande.NumeroDemandeur) : QString();
    return AContexte.NomUtilisateur ? AContexte.NomUtilisateur(ADemande.NumeroDemandeur) : QString();
}

int32_t CouleurDemandeur(const TContexteDemandes& AContexte, const TypeDemandeReservation& ADemande)
{
    // Only a user requester can be reported as gone. When the context has no UtilisateurExiste the
    // requester counts as present; that test stands before the call so that an unset function is
    // never called.
    const bool disparu = ADemande.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur
                         && AContexte.UtilisateurExiste && !AContexte.UtilisateurExiste(ADemande.NumeroDemandeur);
    return disparu ? CouleurDemandeurDisparu : 0;
}

QString TexteTraiteeParDemande(const TContexteDemandes& AContexte, const TypeDemandeReservation& ADemande)
{
    // The state decides before the record does: TraiteePar is not read for a cancelled request,
    // even when it is filled.
    if (ADemande.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAnnulee)
        return QStringLiteral("le demandeur");
    // 0 stands for nobody, so it gives an empty text without a lookup.
    return ADemande.TraiteePar != 0 && AContexte.NomUtilisateur ? AContexte.NomUtilisateur(ADemande.TraiteePar)
                                                                : QString();
}

QString TexteTransfereParDemande(const TContexteDemandes& AContexte, const TypeDemandeReservation& ADemande)
{
    return ADemande.TransfererPar != 0 && AContexte.NomUtilisateur ? AContexte.NomUtilisateur(ADemande.TransfererPar)
                                                                   : QString();
}

QString TexteImageEtatDemande(int32_t AImage)
{
    switch (AImage) {
    case ImageDemandeEgale:
        return TexteCle("SupAffDemandeReservationHintImageEgale", QStringLiteral("Les salles répondent à la demande"));
    case ImageDemandeDifferente:
        return TexteCle("SupAffDemandeReservationHintImageDifferent",
                        QStringLiteral("La période et les salles diffèrent de la demande"));
    case ImageDemandePbPeriode:
        return TexteCle("SupAffDemandeReservationHintImagePbPeriode",
                        QStringLiteral("La période diffère de la demande"));
    case ImageDemandePbSalle:
        return TexteCle("SupAffDemandeReservationHintImagePbSalle",
                        QStringLiteral("Les salles diffèrent de la demande"));
    // Takes picture 0 and also a number outside the enumeration; the default text is empty, so a
    // hint appears only if the dictionary has one for this key.
    default:
        return TexteCle("SupAffDemandeReservationHintImageVide", QString());
    }
}

bool DemandeEnAttente(const TypeDemandeReservation& ADemande)
{
    return ADemande.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAttente;
}

// Example with named rooms A and B, requested on weeks 3 and 4. A on both weeks and B on week 3
// alone: week 4 has one room out of two, coverage fails, no unfit room was given, so the answer is
// ImageDemandePbPeriode. Add an unfit room C on week 4: the count reaches two, but C sits on a
// week where the fitting rooms fall short, so the answer is ImageDemandePbSalle.
int32_t ImageEtatDemande(const TContexteDemandes& AContexte, uint32_t ANumeroDemande)
{
    TypeDemandeReservation demande;
    if (!AContexte.Demandes || !AContexte.Requetes || !AContexte.Demandes->TryGet(ANumeroDemande, demande))
        return ImageDemandeVide;
    if (demande.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAnnulee
        || demande.EtatDemande == TypeEtatDemandeReservation::tdrDemandeRefusee)
        return ImageDemandeVide;
    const TypeRessourceExDomaineDynArray salles = SallesDonnees(AContexte, ANumeroDemande, demande);
    // Only a waiting request stops here for want of rooms; a validated one goes on to both tests.
    if (DemandeEnAttente(demande) && salles.empty())
        return ImageDemandeVide;
    const std::vector<uint32_t> nommees = AContexte.Requetes->ListeSalleInitiale(ANumeroDemande);
    const std::vector<uint32_t> semaines = demande.DomaineDemande.EnTableau();

    // Pointers into salles, which is constant and lives to the end of the function, so they stay
    // valid without copying the entries.
    std::vector<const TypeRessourceExDomaine*> toutes;
    for (const TypeRessourceExDomaine& s : salles)
        toutes.push_back(&s);
    // Coverage: every requested week has as many rooms as were asked for.
    const bool couverture = std::all_of(semaines.begin(), semaines.end(), [&](uint32_t w) {
        return NombreSurSemaine(toutes, w) >= uint32_t(nommees.size());
    });

    // Conformity: the named rooms, or without any the rooms that fit the site, the sub-families
    // and the head-count.
    std::vector<uint32_t> sousFamilles;
    if (AContexte.SousFamilles)
        sousFamilles = AContexte.SousFamilles->NumerosSousFamillesDeDemandeReservationNumero(ANumeroDemande);
    std::vector<const TypeRessourceExDomaine*> conformes, autres;
    for (const TypeRessourceExDomaine& s : salles) {
        const uint32_t salle = s.RessourceEx.Numero;
        bool conforme;
        // The binary search needs the numbers from ListeSalleInitiale in ascending order; in an
        // unsorted list a named room could be missed and counted as unfit.
        if (!nommees.empty())
            conforme = std::binary_search(nommees.begin(), nommees.end(), salle);
        else if (AContexte.SalleConforme)
            conforme = AContexte.SalleConforme(salle, demande.NumeroSite, sousFamilles, demande.Effectif);
        else
            conforme = AContexte.Base
                       && TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(
                           *AContexte.Base, salle, demande.NumeroSite, sousFamilles, demande.Effectif);
        (conforme ? conformes : autres).push_back(&s);
    }
    // Without a named room, one fitting room a week is expected.
    const uint32_t attendu = nommees.empty() ? 1u : uint32_t(nommees.size());
    TypeDomaine incompletes;
    // The test is for a difference, not a shortage: a week with more fitting rooms than expected
    // is marked too. The mark has no effect by itself; it counts only if an unfit room was given
    // on that same week.
    for (uint32_t w : semaines)
        if (NombreSurSemaine(conformes, w) != attendu)
            incompletes.Ajouter(w);
    // An unfit room is accepted on weeks where the fitting ones are exactly as many as expected.
    // With week 4 alone marked, an unfit room on week 3 leaves the conformity true, while one on
    // weeks 3 and 4 makes it false.
    const bool conformite =
        incompletes.EstVide() || std::none_of(autres.begin(), autres.end(), [&](const TypeRessourceExDomaine* s) {
            return !(s->Domaine & incompletes).EstVide();
        });

    if (couverture && conformite)
        return ImageDemandeEgale;
    if (couverture)
        return ImageDemandePbSalle;
    if (conformite)
        return ImageDemandePbPeriode;
    return ImageDemandeDifferente;
}

QString TexteSalleDemande(const TContexteDemandes& AContexte, uint32_t ANumeroDemande)
{
    // Existence is enough here, as no field of the request is read: what follows goes through the
    // queries by number.
    if (!AContexte.Demandes || !AContexte.Requetes || !AContexte.Demandes->Existe(ANumeroDemande))
        return {};
    // Tested before the named rooms, so a request with no uncovered week gets this text whatever
    // rooms it names.
    if (AContexte.Requetes->DomaineNonCouverture(ANumeroDemande).EstVide())
        return QStringLiteral("Demande non encore validée");
    const std::vector<uint32_t> nommees = AContexte.Requetes->ListeSalleInitiale(ANumeroDemande);
    if (nommees.empty())
        return QStringLiteral("Salle non précisée");
    if (nommees.size() == 1)
        return AContexte.NomSalle ? AContexte.NomSalle(nommees.front()) : QString();
    return {};
}

QString TexteSurUneLigne(const QString& ATexte, int32_t AMaxCaracteres)
{
    QString t = ATexte;
    // The pair is replaced first so that it becomes a single blank; replacing the two characters
    // separately would leave two blanks for one line break.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The cut comes after the replacements, so the limit applies to the final text:
    // "ligne1\r\nligne2" with a limit of 8 gives "ligne1 l". A limit of 0 or less leaves the
    // length alone, and no ellipsis marks a cut.
    if (AMaxCaracteres > 0 && t.size() > AMaxCaracteres)
        t.truncate(AMaxCaracteres);
    return t;
}

QString TexteCommentaireDemande(const TypeDemandeReservation& ADemande, int32_t AMaxCaracteres)
{
    return TexteSurUneLigne(ADemande.CommentaireDemandeur, AMaxCaracteres);
}

QString TexteMotifTransfertDemande(const TypeDemandeReservation& ADemande, int32_t AMaxCaracteres)
{
    return TexteSurUneLigne(ADemande.MotifTransfert, AMaxCaracteres);
}

} // namespace orv
