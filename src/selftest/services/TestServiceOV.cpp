/*
 * Fills the test base with random but acceptable articles so that service tests have something to
 * work on. A creation method typically draws words, calls the data service through
 * Base().ListeProxies(), checks in the in-memory table that the number received exists, and
 * returns it; the richer methods call the simpler ones for the articles they refer to. All this
 * works only between SetUp, which sets FBaseXiOV, and TearDown, which clears it. The modifying
 * user and groups live in the separate users base, so their numbers are recorded and TearDown
 * deletes them there. The position and interval methods supply random places in a 52-week year.
 */
#include "selftest/services/TestServiceOV.h"

#include "business/documents/ServicesDocuments.h"
#include "business/programmes/ServicesProgrammes.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "data/acces/ServicesAbsences.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesEleves.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesOV.h"
#include "data/acces/ServicesReferentiels.h"
#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "core/objet/InformationApplication.h"
#include "core/objet/TypeVersion.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/Resultat.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Random.h"
#include "selftest/cadre/RandomMot.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "services/messages/ServiceMailTypeOV.h"
#include "services/ressources/ServicesVoisins.h"
#include "storage/cursus/ServiceMatiere.h"
#include "storage/messages/ServicesMessages.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/tables/RelationFamille.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "values/numerique/LoginCrypte.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Domaine.h"
#include "timetable/tables/SousFamille.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QUuid>

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <utility>

namespace orv {

namespace {

// Weeks are numbered from 1 to this value, so a year holds SemainesAnnee * places per week
// positions, with ranks starting at 0.
constexpr uint32_t SemainesAnnee = 52;

// Callers pass the size of the field to fill where its type shows one: Mot(5) goes into a
// TypeChaineCourte<5>, Mot(25) into a TypeChaineCourte<25>. Nothing here makes a word unique; the
// callers that need that draw again in a loop.
QString Mot(int32_t ALongueurMax)
{
    return TRandomMot::GetMot(ALongueurMax, 0);
}

// A number in [ADebut, AFin).
uint32_t Entre(uint32_t ADebut, uint32_t AFin)
{
    // AFin must be above ADebut, because the subtraction is unsigned and would wrap to a huge
    // range otherwise. Entre(25, 200) gives 25 to 199.
    return ADebut + Random(AFin - ADebut);
}

// The zero-based rank of a position in the year. Weeks count from 1 and places from 0, hence the
// single - 1: with 100 places a week, week 3 place 7 has rank 2 * 100 + 7 = 207.
uint32_t Rang(const TypeSemaineEtPlace& APosition, uint32_t APlacesParSemaine)
{
    return (uint32_t(APosition.Semaine) - 1) * APlacesParSemaine + APosition.Place;
}

} // namespace

void TTestServiceOV::SetUp()
{
    // The inherited SetUp comes first because BaseXi() answers a base only once it has run.
    TTestService::SetUp();
    // The cast gives access to the timetable tables. A base of another kind yields null, and the
    // test fails here rather than at its first creation.
    FBaseXiOV = dynamic_cast<TBaseXiOV*>(BaseXi());
    if (!FBaseXiOV)
        Fail(QStringLiteral("La base de test n'est pas une base d'emplois du temps"));
}

// Both halves of the cleaning are attempted whatever happens in the first one. The exception kept
// for the end is the first raised, so a trouble while deleting users does not hide a failure found
// by the inherited checks.
void TTestServiceOV::TearDown()
{
    std::exception_ptr echec;
    try {
        TTestService::TearDown();
    } catch (...) {
        // Held back, not swallowed: the exception is raised again on the last lines, once the
        // users have been dealt with.
        echec = std::current_exception();
    }
    // The base may be closed or replaced before the next test; with the pointer cleared, Base()
    // throws instead of handing out an old one.
    FBaseXiOV = nullptr;
    // Also after a failed test or check: the users file is the program's, not the test's.
    try {
        RetirerUtilisateursCrees();
    } catch (...) {
        // Kept only when the inherited TearDown succeeded, since a single exception can leave the
        // method.
        if (!echec)
            echec = std::current_exception();
    }
    if (echec)
        std::rethrow_exception(echec);
}

// Deletes from the users base only what this test added. Users and groups that were found already
// present were never recorded, so they stay.
void TTestServiceOV::RetirerUtilisateursCrees()
{
    // The lists are emptied before any deletion. If one deletion throws, the next TearDown starts
    // from empty lists and does not try the same numbers again.
    const std::vector<uint32_t> utilisateurs = std::exchange(FUtilisateursCrees, {});
    const std::vector<uint32_t> groupes = std::exchange(FGroupesCrees, {});
    TBaseXiUtilisateursOV* base = DonnerBaseUtilisateurs();
    if (!base || (utilisateurs.empty() && groupes.empty()))
        return;
    // A user goes with his assignments; then the groups, which no assignment holds any more.
    for (uint32_t n : utilisateurs)
        if (DonnerTableUtilisateurs()->Existe(n))
            DonnerServiceUtilisateur(base->ListeProxies())->Supprimer(n);
    // The existence test covers an article that the test itself has deleted in the meantime, as
    // for the users above.
    for (uint32_t n : groupes)
        if (DonnerTableGroupesUtilisateurs()->Existe(n))
            DonnerServiceGroupeUtilisateurs(base->ListeProxies())->Supprimer(n);
}

// The access used by the creation methods. It throws when called before SetUp or after TearDown,
// which turns a misplaced call into a clear message instead of a null dereference.
TBaseXiOV& TTestServiceOV::Base() const
{
    if (!FBaseXiOV)
        throw EInvalidOperation(QStringLiteral("Pas de base de test hors d'un test"));
    return *FBaseXiOV;
}

uint32_t TTestServiceOV::PlacesParSemaine() const
{
    // The number of places is not a constant: it belongs to the grid of the base, and is read from
    // the context of a position that the base's own factory makes.
    return Base().FactoryTypeSemaineEtPlace()->GetSemaineEtPlace().Contexte().PlacesParSemaine();
}

// ---- positions and intervals

int32_t TTestServiceOV::Longueur(const TypeIntervalSemaineEtPlace& AIntervalle)
{
    // Signed arithmetic is needed here: the place of the end is often smaller than the place of
    // the start, as 10 - 90 in an interval that crosses into the next week, and unsigned values
    // would wrap.
    const int32_t places = int32_t(AIntervalle.Du.Contexte().PlacesParSemaine());
    return places * (int32_t(AIntervalle.Au.Semaine) - int32_t(AIntervalle.Du.Semaine)) + int32_t(AIntervalle.Au.Place)
           - int32_t(AIntervalle.Du.Place);
}

// How many steps forward remain before the last place of week 52. With 100 places a week, week 3
// place 7 leaves 5200 - 207 - 1 = 4992, and week 52 place 99 leaves 0.
uint32_t TTestServiceOV::NombrePlacesJusquaFin(const TypeSemaineEtPlace& APosition) const
{
    const uint32_t places = APosition.Contexte().PlacesParSemaine();
    return SemainesAnnee * places - Rang(APosition, places) - 1;
}

// Keeps away from the edges so that the interval methods have room on both sides. With 100 places
// a week the week is 1 to 51 and the place 1 to 98: never the first or last place of a week, and
// never the last week. The grid must have more than two places a week.
TypeSemaineEtPlace TTestServiceOV::PositionAleatoire() const
{
    const uint32_t places = PlacesParSemaine();
    const auto semaine = TypeIntervalleDomaineHebdomadaire(1 + Random(SemainesAnnee - 1));
    const uint32_t place = 1 + Random(places - 2);
    return Base().FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(semaine, place);
}

// The result may be APosition itself, since the draw can be 0. The draw stays below the number of
// remaining places, so the last place of the year is not reached: with 10 places left, the move is
// 0 to 9.
TypeSemaineEtPlace TTestServiceOV::PositionAleatoireApres(const TypeSemaineEtPlace& APosition) const
{
    TypeSemaineEtPlace p = APosition;
    p.Avancer(Random(NombrePlacesJusquaFin(APosition)));
    return p;
}

TypeSemaineEtPlace TTestServiceOV::PositionAleatoireStrictementApres(const TypeSemaineEtPlace& APosition) const
{
    // No later position exists from the last place of the year, so the request is refused before
    // anything moves.
    if (NombrePlacesJusquaFin(APosition) == 0)
        throw Exception(QStringLiteral("ARef Place = Derniere place"));
    TypeSemaineEtPlace p = APosition;
    // One compulsory step makes the result strictly later. The room left is then counted again
    // from p, as one place has been used: with 10 places left at first, the second move is 0 to 8
    // and the total 1 to 9.
    p.Avancer(1);
    p.Avancer(Random(NombrePlacesJusquaFin(p)));
    return p;
}

TypeSemaineEtPlace TTestServiceOV::PositionAleatoireAvant(const TypeSemaineEtPlace& APosition) const
{
    TypeSemaineEtPlace p = APosition;
    // The draw is below the rank, so the move cannot go past the start of the year, nor reach rank
    // 0. From rank 207 the move is 0 to 206, which leaves a rank between 1 and 207; the result can
    // thus be APosition itself.
    p.Reculer(Random(Rang(APosition, APosition.Contexte().PlacesParSemaine())));
    return p;
}

// Au is drawn from Du onwards, so the ends are in order but can be equal, which gives a single
// place. Du comes from PositionAleatoire and Au stops short of the last place, so both ends can
// still be moved outwards by one place.
TypeIntervalSemaineEtPlace TTestServiceOV::IntervalleAleatoire() const
{
    TypeIntervalSemaineEtPlace i = Base().FactoryTypeSemaineEtPlace()->GetIntervalSemaineEtPlace();
    i.Du = PositionAleatoire();
    i.Au = PositionAleatoireApres(i.Du);
    return i;
}

// An interval that starts inside AIntervalle and ends after it. For a length of 10, Du moves
// forward by 1 to 8 places and so remains before the old end, while Au moves forward by at least
// 1.
TypeIntervalSemaineEtPlace TTestServiceOV::IntervalleChevauchantADroite(const TypeIntervalSemaineEtPlace& AIntervalle) const
{
    TypeIntervalSemaineEtPlace i = AIntervalle;
    const int32_t longueur = Longueur(AIntervalle);
    // The inner max stops a negative length from becoming a huge unsigned range; the outer one
    // turns a draw of 0 into 1, so that the start really moves.
    i.Du.Avancer(std::max<uint32_t>(1, Random(uint32_t(std::max(longueur - 1, 0)))));
    // This step needs a place after the end. Intervals from IntervalleAleatoire leave one, as they
    // never finish on the last place of the year.
    i.Au.Avancer(1);
    i.Au.Avancer(Random(NombrePlacesJusquaFin(i.Au)));
    return i;
}

// The mirror of IntervalleChevauchantADroite: the end comes back inside AIntervalle and the start
// goes before it. For a length of 10, Au moves back by 1 to 8 places.
TypeIntervalSemaineEtPlace TTestServiceOV::IntervalleChevauchantAGauche(const TypeIntervalSemaineEtPlace& AIntervalle) const
{
    TypeIntervalSemaineEtPlace i = AIntervalle;
    const int32_t longueur = Longueur(AIntervalle);
    i.Au.Reculer(std::max<uint32_t>(1, Random(uint32_t(std::max(longueur - 1, 0)))));
    // The rank is taken from the original start, and limits how far back it can go. From rank 50
    // the compulsory step and a draw of 0 to 48 make 1 to 49 places, so the new start has a rank
    // between 1 and 49.
    const uint32_t rang = Rang(AIntervalle.Du, AIntervalle.Du.Contexte().PlacesParSemaine());
    i.Du.Reculer(1);
    i.Du.Reculer(Random(rang > 0 ? rang - 1 : 0));
    return i;
}

// An interval strictly within AIntervalle, both ends moved inwards by at least one place. For a
// length of 10, Du moves forward by 1 to 8, which leaves 9 to 2 places up to the old end.
TypeIntervalSemaineEtPlace TTestServiceOV::IntervalleInterieur(const TypeIntervalSemaineEtPlace& AIntervalle) const
{
    TypeIntervalSemaineEtPlace i = AIntervalle;
    i.Du.Avancer(1 + Random(uint32_t(std::max(Longueur(AIntervalle) - 2, 0))));
    // The length is measured on i, whose start has already moved, and not on AIntervalle; this
    // order keeps the end from passing the new start. If Du moved by 8, two places remain and Au
    // moves back by 1 or 2, at worst onto Du.
    i.Au.Reculer(1 + Random(uint32_t(std::max(Longueur(i), 0))));
    return i;
}

// ---- creations

uint32_t TTestServiceOV::CreerCalendrier()
{
    TXiCalendrier* table = Base().XiCalendrier();
    TypeCalendrier calendrier;
    table->InitialiserArticle(calendrier);
    // The loop used by many creations below: the table is asked to simulate the creation, and an
    // empty answer means that it would accept the record. New words are drawn until then, so the
    // service is not refused because of an unlucky draw.
    do
        calendrier.Libelle = Mot(30);
    while (!table->SimulationCreation(calendrier).empty());
    // The service writes the number of the new article here, and the check that follows looks it
    // up in the table.
    uint32_t numero = 0;
    DonnerServiceCalendrier(Base().ListeProxies())->Creer(calendrier.Libelle, 0, false, numero);
    Check(table->Existe(numero), QStringLiteral("Problème sur création Calendrier"));
    return numero;
}

uint32_t TTestServiceOV::CreerCivilite()
{
    TXiCivilite* table = Base().XiCivilite();
    TypeCivilite civilite;
    table->InitialiserArticle(civilite);
    // The word is kept as a QString beside the record: the table simulates with the short string
    // of 5, while the service is given the QString.
    QString nom;
    do {
        nom = Mot(5);
        civilite.Nom = TypeChaineCourte<5>(nom);
    } while (!table->SimulationCreation(civilite).empty());
    uint32_t numero = 0;
    DonnerServiceCivilite(Base().ListeProxies())->Creer(nom, numero);
    Check(table->Existe(numero), QStringLiteral("Problème sur création Civilite"));
    return numero;
}

uint32_t TTestServiceOV::CreerClasse()
{
    const QString code = Mot(16);
    const QString nom = Mot(30);
    uint32_t numero = 0;
    // The third value is drawn from 25 to 199. Code and name are drawn once, without simulating
    // the creation first.
    DonnerServiceClasse(Base().ListeProxies())->Creer(code, nom, Entre(25, 200), numero);
    Check(Base().XiRessource()->Existe(numero), QStringLiteral("Problème sur création Classe"));
    return numero;
}

uint32_t TTestServiceOV::CreerSalle()
{
    const QString code = Mot(16);
    const QString nom = Mot(30);
    uint32_t numero = 0;
    // The 0 stands where CreerSalleEffectif passes its AEffectif; tests that depend on that value
    // call the other method.
    DonnerServiceSalle(Base().ListeProxies())->Creer(code, nom, 0, numero);
    Check(Base().XiRessource()->Existe(numero), QStringLiteral("Problème sur création Salle"));
    return numero;
}

uint32_t TTestServiceOV::CreerSalleEffectif(uint32_t AEffectif)
{
    const QString code = Mot(16);
    const QString nom = Mot(30);
    uint32_t numero = 0;
    DonnerServiceSalle(Base().ListeProxies())->Creer(code, nom, AEffectif, numero);
    Check(Base().XiRessource()->Existe(numero));
    return numero;
}

uint32_t TTestServiceOV::CreerProfesseur()
{
    const QString code = Mot(16);
    const QString nom = Mot(30);
    const QString prenom = Mot(30);
    uint32_t numero = 0;
    DonnerServiceProfesseur(Base().ListeProxies())->Creer(code, nom, prenom, 0, numero);
    Check(Base().XiRessource()->Existe(numero), QStringLiteral("Problème sur création Professeur"));
    return numero;
}

uint32_t TTestServiceOV::CreerTypologieCours()
{
    uint32_t numero = 0;
    DonnerServiceTypologieCours(Base().ListeProxies())->Creer(Mot(13), numero);
    Check(Base().XiTypologieCours()->Existe(numero), QStringLiteral("Problème sur création TypologieCours"));
    return numero;
}

uint32_t TTestServiceOV::CreerEleve()
{
    const QString nom = Mot(30);
    const QString prenom = Mot(25);
    uint32_t numero = 0;
    // Today's date is passed, so the pupil made differs from one day's run to the next in that
    // value as well as in the words.
    DonnerServiceEleve(Base().ListeProxies())->Creer(nom, prenom, Now().PartieDate(), false, numero);
    Check(Base().XiEleve()->Existe(numero), QStringLiteral("Problème sur création Eleve"));
    return numero;
}

uint32_t TTestServiceOV::CreerMatiere()
{
    TXiMatiere* table = Base().XiMatiere();
    TypeMatiere matiere;
    table->InitialiserArticle(matiere);
    // Code and label are redrawn together, whichever of them the table refused.
    do {
        matiere.CodeMatiere = Mot(16);
        matiere.Libelle = Mot(30);
    } while (!table->SimulationCreation(matiere).empty());
    // This service returns the number as its result instead of filling a variable. It takes the
    // label before the code, the reverse of the order in which the record is filled above.
    const uint32_t numero = DonnerServiceMatiere(Base().ListeProxies())->Creer(matiere.Libelle, matiere.CodeMatiere);
    Check(table->Existe(numero), QStringLiteral("Problème sur création Matiere"));
    return numero;
}

uint32_t TTestServiceOV::CreerPays()
{
    TXiPays* table = Base().XiPays();
    TypePays pays;
    table->InitialiserArticle(pays);
    do {
        pays.Code = Mot(3);
        pays.Nom = Mot(30);
        pays.Nationalite = Mot(30);
    } while (!table->SimulationCreation(pays).empty());
    uint32_t numero = 0;
    // The order of the arguments is name, nationality, code, while the record is filled code
    // first; all three are texts, so an exchange is easy to miss.
    DonnerServicePays(Base().ListeProxies())->Creer(pays.Nom, pays.Nationalite, pays.Code, numero);
    Check(table->Existe(numero), QStringLiteral("Problème sur création Pays"));
    return numero;
}

uint32_t TTestServiceOV::CreerLieu()
{
    TXiLieu* table = Base().XiLieu();
    TypeLieu lieu;
    table->InitialiserArticle(lieu);
    // A place needs a country that exists, so the country is created before the simulation sees
    // the record. It stays outside the loop: a refused label does not create another country.
    lieu.NumeroPays = CreerPays();
    do
        lieu.Libelle = Mot(30);
    while (!table->SimulationCreation(lieu).empty());
    uint32_t numero = 0;
    DonnerServiceLieu(Base().ListeProxies())->Creer(lieu.Libelle, lieu.NumeroPays, numero);
    Check(table->Existe(numero), QStringLiteral("Problème sur création Lieu"));
    return numero;
}

uint32_t TTestServiceOV::CreerModaliteAdmission()
{
    uint32_t numero = 0;
    DonnerServiceModaliteAdmission(Base().ListeProxies())->Creer(Mot(60), numero);
    Check(Base().XiModaliteAdmission()->Existe(numero), QStringLiteral("Problème sur création ModaliteAdmission"));
    return numero;
}

uint32_t TTestServiceOV::CreerProvince()
{
    uint32_t numero = 0;
    DonnerServiceProvince(Base().ListeProxies())->Creer(Mot(2), numero);
    Check(Base().XiProvince()->Existe(numero), QStringLiteral("Problème sur création Province"));
    return numero;
}

uint32_t TTestServiceOV::CreerRegroupementCours()
{
    uint32_t numero = 0;
    DonnerServiceRegroupementCours(Base().ListeProxies())->Creer(Mot(8), numero);
    Check(Base().XiRegroupementCours()->Existe(numero), QStringLiteral("Problème sur création RegroupementCours"));
    return numero;
}

// The service called here gives back no number, so the new absence is found by comparing the
// numbers in the table before and after the call. Its fields are then read back and compared with
// the values sent.
uint32_t TTestServiceOV::CreerAbsenceEleve(uint32_t ANumeroEleve)
{
    TXiAbsenceEleve* table = Base().XiAbsenceEleve();
    // Random() without argument gives a real number from 0 up to 1, so about half of the absences
    // are settled.
    const bool reglee = Random() <= 0.5;
    const TypeIntervalSemaineEtPlace intervalle = IntervalleAleatoire();
    // This copy of the numbers must be taken before the service is called, otherwise the new
    // absence would be among them and could not be recognised.
    std::set<uint32_t> avant;
    for (auto it = table->Numeros(); it.Suivant();)
        avant.insert(it.Courant());
    DonnerServiceAbsenceEleve(Base().ListeProxies())
        ->AjouterPeriode(ANumeroEleve, intervalle.Du.Semaine, intervalle.Du.Place, intervalle.Au.Semaine,
                         intervalle.Au.Place, reglee);
    // The absence made by this call: the one number the table did not hold before.
    uint32_t numero = 0;
    for (auto it = table->Numeros(); it.Suivant();)
        if (!avant.contains(it.Courant()))
            numero = std::max(numero, it.Courant());
    TypeAbsenceEleve absence;
    // Confirms that an absence was found and loads it for the comparisons; numero is still 0 when
    // the table gained nothing.
    Check(table->TryGet(numero, absence));
    CheckEquals(uint32_t(intervalle.Du.Semaine), absence.SemaineDebut);
    CheckEquals(intervalle.Du.Place, absence.PlaceDebut);
    CheckEquals(uint32_t(intervalle.Au.Semaine), absence.SemaineFin);
    CheckEquals(intervalle.Au.Place, absence.PlaceFin);
    CheckEquals(reglee, absence.Reglee);
    Check(Base().XiEleve()->Existe(absence.NumeroEleve), QStringLiteral("Problème référencement NumeroEleve"));
    return numero;
}

// ---- cursus

uint32_t TTestServiceOV::CreerCursus()
{
    const QString libelle = Mot(50);
    const QString code = Mot(20);
    uint32_t numero = 0;
    DonnerServiceCursus(Base().ListeProxies())->Creer(libelle, code, numero);
    Check(Base().XiCursus()->Existe(numero), QStringLiteral("Problème sur création Cursus"));
    return numero;
}

uint32_t TTestServiceOV::CreerModule()
{
    TXiModule* table = Base().XiModule();
    TypeModule module;
    table->InitialiserArticle(module);
    do
        module.Libelle = Mot(50);
    while (!table->SimulationCreation(module).empty());
    uint32_t numero = 0;
    DonnerServiceModule(Base().ListeProxies())->Creer(module.Libelle, numero);
    Check(table->Existe(numero), QStringLiteral("Problème sur création Module"));
    return numero;
}

// A number of 0 asks for a new article, as in the other creations with optional numbers.
// CreerRelationCursusModule(5, 0) links the existing cursus 5 to a module made for the occasion.
uint32_t TTestServiceOV::CreerRelationCursusModule(uint32_t ANumeroCursus, uint32_t ANumeroModule)
{
    const uint32_t cursus = ANumeroCursus != 0 ? ANumeroCursus : CreerCursus();
    const uint32_t module = ANumeroModule != 0 ? ANumeroModule : CreerModule();
    uint32_t numero = 0;
    DonnerServiceCursus(Base().ListeProxies())->AjouterModule(cursus, module, numero);
    Check(Base().XiRelationCursusModule()->Existe(numero), QStringLiteral("Problème sur création RelationCursusModule"));
    return numero;
}

// ANumeroElement is a module or a cursus number depending on AGenre, and nothing here checks that
// they agree: the caller must pass a module number with ApportModule.
uint32_t TTestServiceOV::CreerMatiereCursus(TypeGenreApport AGenre, uint32_t ANumeroElement, uint32_t ANumeroMatiere)
{
    const uint32_t matiere = ANumeroMatiere != 0 ? ANumeroMatiere : CreerMatiere();
    uint32_t element = ANumeroElement;
    // Without an element, ApportModule gets a new module and every other value of AGenre a new
    // cursus.
    if (element == 0)
        element = AGenre == TypeGenreApport::ApportModule ? CreerModule() : CreerCursus();
    uint32_t numero = 0;
    DonnerServiceMatiereCursus(Base().ListeProxies())
        ->CreerPourLElementDuGenre(matiere, AGenre, element, TypeNatureApport::NA_Obligatoire, 0, 0, numero);
    Check(Base().XiMatiereCursus()->Existe(numero), QStringLiteral("Problème sur création Module"));
    return numero;
}

// With two zeros this builds the whole chain: a cursus, a subject, the subject within that cursus,
// and a typology.
uint32_t TTestServiceOV::CreerApportCursus(uint32_t ANumeroTypologie, uint32_t ANumeroMatiereCursus)
{
    const uint32_t matiereCursus =
        ANumeroMatiereCursus != 0 ? ANumeroMatiereCursus : CreerMatiereCursus(TypeGenreApport::ApportCursus, CreerCursus(), CreerMatiere());
    const uint32_t typologie = ANumeroTypologie != 0 ? ANumeroTypologie : CreerTypologieCours();
    uint32_t numero = 0;
    // There is no separate creation call for a contribution. Setting a quota of 1 for the pair of
    // subject and typology makes it, and its number comes back in numero, as the check on
    // XiApportCursus confirms.
    DonnerServiceMatiereCursus(Base().ListeProxies())->ModifierQuotite(matiereCursus, typologie, 1, numero);
    Check(Base().XiApportCursus()->Existe(numero), QStringLiteral("Problème référencement LNumeroApport"));
    return numero;
}

// The number is returned as the service gave it, with no look-up in a table, so a test that relies
// on the label has to check it itself.
uint32_t TTestServiceOV::CreerLibelleMatiereCursus()
{
    uint32_t numero = 0;
    DonnerServiceMatiereCursus(Base().ListeProxies())->CreerLibelle(Mot(255), 0, numero);
    return numero;
}

uint32_t TTestServiceOV::CreerRessourceCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus)
{
    // The default resource is a class. Any other resource with a calendar can be passed by its
    // number.
    const uint32_t ressource = ANumeroRessource != 0 ? ANumeroRessource : CreerClasse();
    const uint32_t cursus = ANumeroCursus != 0 ? ANumeroCursus : CreerCursus();
    // The service accepts only the resource's own calendar, and giving the resource another one
    // would take its cursus away: the cursus is followed in the calendar the resource has.
    const uint32_t calendrier = Base().XiRessource()->Get(ressource).NumeroCalendrier;
    uint32_t numero = 0;
    DonnerServiceRessourceCursus(Base().ListeProxies())->AffecterUnCursusALaRessource(ressource, cursus, calendrier, 0, numero);
    Check(Base().XiRessourceCursus()->Existe(numero), QStringLiteral("Problème sur création Ressource"));
    return numero;
}

// ---- families

uint32_t TTestServiceOV::CreerFamille(TypeGenreFamilles AGenre)
{
    TXiFamille* table = Base().XiFamille();
    TypeFamille famille;
    table->InitialiserArticle(famille);
    famille.Genres = TypeGenresFamilles{AGenre};
    do
        famille.Nom = Mot(30);
    while (!table->SimulationCreation(famille).empty());
    uint32_t numero = 0;
    DonnerServiceFamille(Base().ListeProxies())->Creer(famille.Genres, famille.Nom, numero);
    Check(Base().XiFamille()->Existe(numero), QStringLiteral("Problème sur création Famille"));
    return numero;
}

// AGenre counts only when ANumeroFamille is 0, for the family then created; with an existing
// family it is ignored.
uint32_t TTestServiceOV::CreerSousFamille(uint32_t ANumeroFamille, TypeGenreFamilles AGenre)
{
    const QString nom = Mot(30);
    const uint32_t famille = ANumeroFamille != 0 ? ANumeroFamille : CreerFamille(AGenre);
    uint32_t numero = 0;
    DonnerServiceSousFamille(Base().ListeProxies())->Creer(nom, famille, numero);
    Check(Base().XiSousFamille()->Existe(numero), QStringLiteral("Problème sur création SousFamille"));
    return numero;
}

// Attaches an existing article to a new sub-family of a new family. AGenre serves twice, as the
// genre of the family and as the kind of the article, so it must match what ANumeroArticle
// designates. The number is returned without a look-up in the table.
uint32_t TTestServiceOV::CreerRelationFamille(uint32_t ANumeroArticle, TypeGenreFamilles AGenre)
{
    const uint32_t sousFamille = CreerSousFamille(0, AGenre);
    uint32_t numero = 0;
    DonnerServiceFamille(Base().ListeProxies())->AjouterSousFamilleAElement(sousFamille, AGenre, ANumeroArticle, numero);
    return numero;
}

// ---- sites, weightings, schools

uint32_t TTestServiceOV::CreerSite()
{
    // The colour value with only the highest of its 32 bits set.
    constexpr int32_t CouleurBitFort = std::numeric_limits<int32_t>::min();
    uint32_t numero = 0;
    DonnerServiceSite(Base().ListeProxies())->Creer(Mot(30), CouleurBitFort, false, numero);
    Check(Base().XiSite()->Existe(numero), QStringLiteral("Problème sur création Site"));
    return numero;
}

uint32_t TTestServiceOV::CreerPonderation()
{
    TXiPonderation* table = Base().XiPonderation();
    TypePonderation ponderation;
    table->InitialiserArticle(ponderation);
    // Values run from 36001 to 84999, and the draw is repeated until the table accepts one.
    do
        ponderation.Valeur = Entre(36001, 85000);
    while (!table->SimulationCreation(ponderation).empty());
    uint32_t numero = 0;
    DonnerServicePonderation(Base().ListeProxies())->Creer(ponderation.Valeur, numero);
    Check(table->Existe(numero), QStringLiteral("Problème sur création Ponderation"));
    return numero;
}

uint32_t TTestServiceOV::CreerGenreEtablissement()
{
    TXiGenreEtablissement* table = Base().XiGenreEtablissement();
    TypeGenreEtablissement genre;
    table->InitialiserArticle(genre);
    QString libelle;
    do {
        libelle = Mot(25);
        genre.Libelle = TypeChaineCourte<25>(libelle);
    } while (!table->SimulationCreation(genre).empty());
    uint32_t numero = 0;
    DonnerServiceGenreEtablissement(Base().ListeProxies())->Creer(libelle, numero);
    Check(Base().XiGenreEtablissement()->Existe(numero), QStringLiteral("Problème sur création Genre Etablissement"));
    return numero;
}

uint32_t TTestServiceOV::CreerEtablissement()
{
    // A national number no establishment has: the table keeps it unique.
    QString rne;
    // The search answers 0 when no establishment has the number, which ends the loop. The table is
    // queried directly here, with no simulated creation.
    do
        rne = Mot(8);
    while (Base().XiEtablissement()->NumeroArticleDeRNENumero(rne) != 0);
    uint32_t numero = 0;
    DonnerServiceEtablissement(Base().ListeProxies())->CreerAvecRangEtRNE(1, rne, numero);
    Check(Base().XiEtablissement()->Existe(numero), QStringLiteral("Problème sur création Etablissement"));
    return numero;
}

// ---- resources and programmes

uint32_t TTestServiceOV::CreerRessource()
{
    const QString code = Mot(16);
    const QString nom = Mot(30);
    const QString prenom = Mot(30);
    uint32_t numero = 0;
    DonnerServiceRessource(Base().ListeProxies())
        ->CreerRessource(uint8_t(TypeGenreRessource::Professeur), code, nom, prenom, 0, false, 0, false, 0, numero);
    Check(Base().XiRessource()->Existe(numero), QStringLiteral("Problème sur création Ressource"));
    return numero;
}

uint32_t TTestServiceOV::CreerProgramme()
{
    TXiProgramme* table = Base().XiProgramme();
    TypeProgramme programme;
    table->InitialiserArticle(programme);
    // The owner of the programme is created once, before the loop; only the name changes between
    // attempts.
    programme.NoRessource = CreerRessource();
    do
        programme.Nom = Mot(40);
    while (!table->SimulationCreation(programme).empty());
    uint32_t numero = 0;
    DonnerServiceProgramme(Base().ListeProxies())->Creer(programme.NoRessource, programme.Nom, numero);
    Check(table->Existe(numero), QStringLiteral("Problème sur création Programme"));
    return numero;
}

uint32_t TTestServiceOV::CreerProgrammeContenu(uint32_t ANumeroProgramme)
{
    const uint32_t programme = ANumeroProgramme != 0 ? ANumeroProgramme : CreerProgramme();
    uint32_t numero = 0;
    DonnerServiceProgrammeContenu(Base().ListeProxies())->Creer(programme, Mot(20), numero);
    Check(Base().XiProgrammeContenu()->Existe(numero), QStringLiteral("Problème sur création ProgrammeContenu"));
    return numero;
}

// ---- mail and SMS

uint32_t TTestServiceOV::CreerMailType()
{
    const QString libelle = Mot(50);
    const QString objet = Mot(100);
    const QString texte = Mot(255);
    uint32_t numero = 0;
    DonnerServiceOV<IServiceMailTypeOV>(Base().ListeProxies())
        ->Creer(TypeOrigineCreationMailType::OCMT_Utilisateur, TypeCategorieModeleMail::CMM_FicheCours, libelle, objet, texte,
                TypeOptionsVisibiliteMessage{}, numero);
    Check(Base().XiMailType()->Existe(numero), QStringLiteral("Problème sur création Mail type"));
    return numero;
}

uint32_t TTestServiceOV::CreerSMSType()
{
    const QString libelle = Mot(20);
    const QString texte = Mot(160);
    uint32_t numero = 0;
    DonnerServiceSMSTypeOV(Base().ListeProxies())
        ->Creer(TypeOrigineCreationSMSType::OCSMST_Utilisateur, TypeGenreIndividuMessage::GIM_Enseignant,
                TypeCategorieMessage::CM_MotDePasse, libelle, texte, TypeOptionsVisibiliteMessage{}, numero);
    Check(Base().XiSMSType()->Existe(numero), QStringLiteral("Problème sur création SMS type"));
    return numero;
}

// Builds what the message refers to before sending it to the service: two different teachers, one
// as the target and one as the recipient, and an SMS template. Both are declared GIM_Enseignant,
// which agrees with CreerProfesseur.
uint32_t TTestServiceOV::CreerSMSEnvoye()
{
    const QString identifiantPasserelle = Mot(15);
    const QString nomCible = Mot(30);
    const QString classeCible = Mot(30);
    const uint32_t cible = CreerProfesseur();
    const QString nomDestinataire = Mot(30);
    const QString telephone = Mot(20);
    const uint32_t destinataire = CreerProfesseur();
    // A random text, independent of the label that the template created on the next line receives.
    const QString libelleModele = Mot(40);
    const uint32_t modele = CreerSMSType();
    const QString texte = Mot(160);
    uint32_t numero = 0;
    DonnerServiceOV<IServiceSMSEnvoyeOV>(Base().ListeProxies())
        ->Creer(identifiantPasserelle, Now().PartieDate(), TypeGenreIndividuMessage::GIM_Enseignant, nomCible, classeCible,
                cible, TypeGenreIndividuMessage::GIM_Enseignant, nomDestinataire, telephone, destinataire, libelleModele,
                modele, texte, numero);
    Check(Base().XiSMSEnvoye()->Existe(numero), QStringLiteral("Problème sur création SMS envoyé"));
    return numero;
}

// ---- letters and documents

QByteArray TTestServiceOV::ImageAleatoire()
{
    const int largeur = int(Entre(150, 500));
    const int hauteur = int(Entre(150, 500));
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // The pixels of a new QImage are not initialised; without this fill the background would be
    // whatever the memory held.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read for saving, and well before it
        // is destroyed.
        QPainter peintre(&image);
        peintre.drawText(10, 10, Mot(20));
    }
    QByteArray octets;
    // The buffer writes straight into octets, which is declared first and therefore outlives it.
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets;
}

namespace {

// A new identifier at each call, so file names do not collide between letters or between runs.
// QUuid writes it with braces around it, and no extension is added.
QString NomFichierNouveau()
{
    return QUuid::createUuid().toString();
}

} // namespace

uint32_t TTestServiceOV::CreerLettreType()
{
    TXiLettreType* table = Base().XiLettreType();
    const QString nomFichier = NomFichierNouveau();
    // The stream is a local object passed by address: it stays the property of this method and
    // lives until the service has returned.
    TFluxSerialisable flux;
    flux.SetDonnees(ImageAleatoire());
    QString libelle;
    // Uniqueness is tested on the label alone, by asking the table for the articles that already
    // bear it.
    do
        libelle = Mot(40);
    while (!table->NumerosArticlesDeLibelle(libelle).empty());
    uint32_t numero = 0;
    DonnerServiceLettreTypeOV(Base().ListeProxies())
        ->Creer(nomFichier, &flux, TypeOrigineCreationLettreType::OCLT_Utilisateur, libelle, TypeCategorieMessage::CM_MotDePasse,
                Now().PartieDate(), TypeGenreIndividuMessage::GIM_Enseignant, TypeGenreIndividuMessage::GIM_Enseignant,
                TypeOptionsVisibiliteMessage{}, numero);
    Check(table->Existe(numero), QStringLiteral("Problème sur création LettreType"));
    return numero;
}

// Like CreerSMSEnvoye, prepares two teachers and a template, here a letter template with its own
// file. The letter sent has a separate file name and a separate image, so it shares no content
// with its template.
uint32_t TTestServiceOV::CreerLettreEnvoyee()
{
    const QString nomFichier = NomFichierNouveau();
    TFluxSerialisable flux;
    flux.SetDonnees(ImageAleatoire());
    const QString nomDestinataire = Mot(30);
    const uint32_t destinataire = CreerProfesseur();
    const QString nomCible = Mot(30);
    const QString classeCible = Mot(30);
    const uint32_t cible = CreerProfesseur();
    const QString libelleModele = Mot(40);
    const uint32_t modele = CreerLettreType();
    uint32_t numero = 0;
    DonnerServiceOV<IServiceLettreEnvoyeeOV>(Base().ListeProxies())
        ->Creer(nomFichier, &flux, TypeGenreIndividuMessage::GIM_Enseignant, nomDestinataire, destinataire,
                TypeGenreIndividuMessage::GIM_Enseignant, nomCible, classeCible, cible, TypeCategorieMessage::CM_Divers,
                Now().PartieDate(), libelleModele, modele, numero);
    Check(Base().XiLettreEnvoyee()->Existe(numero), QStringLiteral("Problème sur création LettreEnvoyee"));
    return numero;
}

uint32_t TTestServiceOV::CreerDocumentJoint()
{
    const uint32_t professeur = CreerProfesseur();
    const QString nom = Mot(20);
    const QString chemin = Mot(255);
    TFluxSerialisable flux;
    flux.SetDonnees(ImageAleatoire());
    uint32_t numero = 0;
    // This service reports a refusal in a result object, which can also be null. Both that and the
    // number have to be looked at, unlike the services above where only the number comes back.
    const IPtr<IResultat> resultat =
        DonnerServiceDocumentJoint(Base().ListeProxies())->Creer(professeur, nom, chemin, &flux, 0, numero);
    // A refusal answered rather than raised passes to the test as the services raise theirs.
    if (resultat && resultat->GetEstUneErreur())
        resultat->DeclencherException();
    Check(Base().XiDocumentJoint()->Existe(numero), QStringLiteral("Problème sur création DocumentJoint"));
    return numero;
}

// ---- courses

uint32_t TTestServiceOV::CreerCours(const TypeDomaine& ADomaine)
{
    const uint32_t matiere = CreerMatiere();
    // The braces guarantee left to right evaluation, so the teacher is created before the class.
    const TTableauNumeros ressources{CreerProfesseur(), CreerClasse()};
    // One domain per resource, in the same order as ressources; both arrays must keep the same
    // size. Here it is two copies of ADomaine. The parentheses matter: they ask for a count and a
    // value to repeat.
    const TDomaineDynArray semaines(ressources.size(), ADomaine);
    uint32_t numero = 0;
    DonnerServiceCours(Base().ListeProxies())
        ->Creer(matiere, 2, ressources, semaines, false, ADomaine, ADomaine, int32_t(ADomaine.NombreSemaines()), false,
                false, TypeOptionsOrdreCours{}, numero);
    Check(Base().XiCours()->Existe(numero), QStringLiteral("Problème sur création Cours"));
    return numero;
}

uint32_t TTestServiceOV::CreerCoursParAssociation(const TypeDomaine& ADomaine)
{
    return CreerCoursParAssociation(ADomaine, false);
}

uint32_t TTestServiceOV::CreerCoursVariableParAssociation(const TypeDomaine& ADomaine)
{
    return CreerCoursParAssociation(ADomaine, true);
}

// Shared by the two public variants, which differ only in AEstVariable. Each resource is tied to
// its weeks in one association, instead of the two parallel arrays of CreerCours.
uint32_t TTestServiceOV::CreerCoursParAssociation(const TypeDomaine& ADomaine, bool AEstVariable)
{
    const uint32_t matiere = CreerMatiere();
    TAssociationCardinalDomaine ressources;
    ressources.AjouterDomaine(CreerProfesseur(), ADomaine);
    ressources.AjouterDomaine(CreerClasse(), ADomaine);
    // The upper bound is excluded: for a domain of 10 weeks the course takes 1 to 9 of them, never
    // all ten.
    const auto nombreSemaines = int32_t(Entre(1, ADomaine.NombreSemaines()));
    const TStatutOu<uint32_t> cree =
        CreerCoursNonPlaceViaService(Base(), matiere, 2, ressources, AEstVariable, ADomaine, nombreSemaines,
                                     AEstVariable);
    // The call answers either a number or a failed status. The status is checked first, so that
    // ValeurOu(0) below is read for a course that was made.
    Check(bool(cree), QStringLiteral("Problème sur création Cours"));
    const uint32_t numero = cree.ValeurOu(0);
    Check(Base().XiCours()->Existe(numero), QStringLiteral("Problème sur création Cours"));
    return numero;
}

// ---- the modifying user and group

namespace {

// Fixed names, unlike the random words elsewhere: they are the key by which a later call finds the
// user and groups again instead of adding others.
const QString NomUtilisateurModifiant = QStringLiteral("Modifiant (tests unitaires)");
const QString NomGroupeModifiant1 = QStringLiteral("Groupe modifiant 1 (tests unitaires)");
const QString NomGroupeModifiant2 = QStringLiteral("Groupe modifiant 2 (tests unitaires)");

// For the creations, which cannot go on without a users base and therefore throw.
// RetirerUtilisateursCrees asks for the base itself, because there a missing base simply means
// nothing to delete.
TBaseXiUtilisateursOV& BaseUtilisateursOuverte()
{
    TBaseXiUtilisateursOV* base = DonnerBaseUtilisateurs();
    if (!base)
        throw EInvalidOperation(QStringLiteral("Aucune base des utilisateurs ouverte"));
    return *base;
}

} // namespace

// Finds the group by its name or creates it with the default rights of GA_Modif. ACree tells the
// caller whether the name was missing, so that it can complete a new group.
uint32_t TTestServiceOV::GroupeModifiant(const QString& ANom, bool& ACree)
{
    TBaseXiUtilisateursOV& utilisateurs = BaseUtilisateursOuverte();
    uint32_t groupe = DonnerTableGroupesUtilisateurs()->NumeroDeNom(ANom);
    ACree = groupe == 0;
    if (ACree) {
        DonnerServiceGroupeUtilisateurs(utilisateurs.ListeProxies())
            ->Creer(ANom, TypeGenreAutorisation::GA_Modif,
                    EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif)), groupe);
        // Only a group created here is recorded, and only with a real number; TearDown deletes
        // what is in this list, so a group that was already present must not enter it.
        if (groupe != 0)
            FGroupesCrees.push_back(groupe);
    }
    return groupe;
}

// Users and groups are created in the users base, while the timetable base holds copies of them.
// This call brings the copies up to date and must come after the creations and before a copy is
// looked up by name.
void TTestServiceOV::SynchroniserCopiesUtilisateurs()
{
    const IPtr<IInformationApplication> information = DonnerInformationApplication();
    // Without application information a default version is passed, so the synchronisation still
    // takes place.
    TypeVersion version = information ? information->GetVersion() : TypeVersion();
    DonnerServiceAdministreUtilisateur(Base().ListeProxies())->Synchroniser(version);
}

// Returns the number of the user's copy in the test base, not his number in the users base. A
// second call in the same test finds the user and the group by name and creates nothing more.
uint32_t TTestServiceOV::CreerUtilisateurModifiant()
{
    TBaseXiUtilisateursOV& utilisateurs = BaseUtilisateursOuverte();
    uint32_t utilisateur = DonnerTableUtilisateurs()->NumeroDeNom(NomUtilisateurModifiant);
    if (utilisateur == 0) {
        TypeLoginCrypte login;
        login.Affecter(NomUtilisateurModifiant);
        DonnerServiceUtilisateur(utilisateurs.ListeProxies())
            ->Creer(NomUtilisateurModifiant, login, TypeGenreUtilisateur::GU_Standard, utilisateur);
        // Recorded at once, before the group and the assignment, so that TearDown removes the user
        // even if a later step throws.
        if (utilisateur != 0)
            FUtilisateursCrees.push_back(utilisateur);
    }
    bool groupeCree = false;
    const uint32_t groupe = GroupeModifiant(NomGroupeModifiant1, groupeCree);
    // The assignment goes with the creation of the group, so a repeated call does not add a second
    // one. It ties user and group together for the current server profile.
    if (groupeCree) {
        uint32_t affectation = 0;
        DonnerServiceAffectationUtilisateur(utilisateurs.ListeProxies())
            ->Creer(DonnerNumeroProfilServeurCourant(), utilisateur, groupe, affectation);
    }
    SynchroniserCopiesUtilisateurs();
    return Base().XiCopieUtilisateur()->GetCopieUtilisateurDeNom(NomUtilisateurModifiant);
}

// Uses the second group name, so it is independent of the group that CreerUtilisateurModifiant
// makes, and assigns nobody to it. As there, the number returned is that of the copy in the test
// base.
uint32_t TTestServiceOV::CreerGroupeUtilisateursModifiant()
{
    bool cree = false;
    (void)GroupeModifiant(NomGroupeModifiant2, cree);
    SynchroniserCopiesUtilisateurs();
    return Base().XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNom(NomGroupeModifiant2);
}

} // namespace orv
