#pragma once
// TTestServiceOV: the base of the per-entity service tests. Between SetUp and TearDown it gives
// the test base as the timetable base (BaseXiOV) and a library that creates, through the
// services of the base's own service list, one valid article of a kind and checks that the
// table holds it (a failed check fails the test with the fixed message of the kind). Labels are
// random words (TRandomMot), drawn again until the table would accept the article for the kinds
// whose label is unique. Random numbers come from the run time's one generator, whose seed the
// test-case base replays.
//
//   void TesterSupprimer()
//   {
//       const uint32_t calendrier = CreerCalendrier();
//       ...
//   }
//
// Positions and intervals of the year (PositionAleatoire, IntervalleAleatoire…) stay within the
// 52 weeks of the grid; PositionAleatoireStrictementApres of the last place of week 52 raises.
//
// Threads: the user-interface thread only.

#include "domain/temps/SemaineEtPlace.h"
#include "selftest/services/TestService.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeDomaine;
enum class TypeGenreApport : uint8_t;
enum class TypeGenreFamilles : uint8_t;

class TTestServiceOV : public TTestService
{
public:
    // Positions and intervals (no service call).
    uint32_t NombrePlacesJusquaFin(const TypeSemaineEtPlace& APosition) const;
    TypeSemaineEtPlace PositionAleatoire() const;
    TypeSemaineEtPlace PositionAleatoireApres(const TypeSemaineEtPlace& APosition) const;
    // Raises "ARef Place = Derniere place" for the last place of week 52.
    TypeSemaineEtPlace PositionAleatoireStrictementApres(const TypeSemaineEtPlace& APosition) const;
    TypeSemaineEtPlace PositionAleatoireAvant(const TypeSemaineEtPlace& APosition) const;
    TypeIntervalSemaineEtPlace IntervalleAleatoire() const;
    TypeIntervalSemaineEtPlace IntervalleChevauchantADroite(const TypeIntervalSemaineEtPlace& AIntervalle) const;
    TypeIntervalSemaineEtPlace IntervalleChevauchantAGauche(const TypeIntervalSemaineEtPlace& AIntervalle) const;
    TypeIntervalSemaineEtPlace IntervalleInterieur(const TypeIntervalSemaineEtPlace& AIntervalle) const;
    // Places per week × weeks between the ends + places between them.
    static int32_t Longueur(const TypeIntervalSemaineEtPlace& AIntervalle);

    // Creations: the number of the article made.
    uint32_t CreerCalendrier();
    uint32_t CreerCivilite();
    uint32_t CreerClasse();
    uint32_t CreerSalle();
    uint32_t CreerSalleEffectif(uint32_t AEffectif);
    uint32_t CreerProfesseur();
    uint32_t CreerTypologieCours();
    uint32_t CreerEleve();
    uint32_t CreerMatiere();
    uint32_t CreerPays();
    // In a new country.
    uint32_t CreerLieu();
    uint32_t CreerModaliteAdmission();
    uint32_t CreerProvince();
    uint32_t CreerRegroupementCours();
    // An absence of that student over a random interval, settled or not; its fields read back.
    // Its data comes from the shared generator like every other creation, so that a failed test
    // replays it.
    uint32_t CreerAbsenceEleve(uint32_t ANumeroEleve);

    // Cursus, modules and what links them; a number 0 creates that dependency on the way.
    uint32_t CreerCursus();
    uint32_t CreerModule();
    uint32_t CreerRelationCursusModule(uint32_t ANumeroCursus, uint32_t ANumeroModule);
    // A compulsory subject of a cursus (ApportCursus) or of a module (ApportModule).
    uint32_t CreerMatiereCursus(TypeGenreApport AGenre, uint32_t ANumeroElement, uint32_t ANumeroMatiere);
    // The quota of one place of that course type for a subject of a cursus.
    uint32_t CreerApportCursus(uint32_t ANumeroTypologie, uint32_t ANumeroMatiereCursus);
    uint32_t CreerLibelleMatiereCursus();
    // The cursus followed by that resource over the whole year of its own calendar.
    uint32_t CreerRessourceCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus);

    // Families of one kind (a name no family has), their sub-families, and a new sub-family given
    // to an article.
    uint32_t CreerFamille(TypeGenreFamilles AGenre);
    uint32_t CreerSousFamille(uint32_t ANumeroFamille, TypeGenreFamilles AGenre);
    uint32_t CreerRelationFamille(uint32_t ANumeroArticle, TypeGenreFamilles AGenre);

    // A site whose colour has only its highest bit set.
    uint32_t CreerSite();
    // A weighting of a value no weighting of the table has.
    uint32_t CreerPonderation();
    // A kind of establishment of a label no kind has.
    uint32_t CreerGenreEtablissement();
    // The first-ranked school of a random national number that no school has.
    uint32_t CreerEtablissement();

    // A teacher made through the generic resource creation.
    uint32_t CreerRessource();
    // A programme of a new resource, under a name no programme has.
    uint32_t CreerProgramme();
    uint32_t CreerProgrammeContenu(uint32_t ANumeroProgramme);

    // Mail and SMS templates of the user, and an SMS sent from one teacher to another.
    uint32_t CreerMailType();
    uint32_t CreerSMSType();
    uint32_t CreerSMSEnvoye();

    // Letter templates (a label no template has), letters sent from one teacher to another and
    // documents of a teacher; each carries a random picture as its document.
    uint32_t CreerLettreType();
    uint32_t CreerLettreEnvoyee();
    uint32_t CreerDocumentJoint();

    // Courses of a new subject, duration 2, with a new teacher and a new class. CreerCours: fixed,
    // on ADomaine. The two others through the client side's creation from resources and their
    // weeks: mobile, no course weeks yet, potential weeks ADomaine, the new course made current;
    // the variable one is also cumulable.
    uint32_t CreerCours(const TypeDomaine& ADomaine);
    uint32_t CreerCoursParAssociation(const TypeDomaine& ADomaine);
    uint32_t CreerCoursVariableParAssociation(const TypeDomaine& ADomaine);

    // The user "Modifiant (tests unitaires)" of the open users base, in a group allowed to modify
    // under the current server profile, both made the first time only; then the test base's copies
    // are brought in line with the users base. The number of the base's copy of that user. What
    // the test made in the users base is deleted again by TearDown, also after a failure: the
    // users file and the bases opened later keep none of it.
    uint32_t CreerUtilisateurModifiant();
    // The same for the group "Groupe modifiant 2 (tests unitaires)" alone: its copy's number.
    uint32_t CreerGroupeUtilisateursModifiant();

    TBaseXiOV* BaseXiOV() const { return FBaseXiOV; }

protected:
    // TTestService's, then the test base seen as the timetable base (the test fails when it is
    // of another class).
    void SetUp() override;
    void TearDown() override;

    TBaseXiOV* FBaseXiOV = nullptr;

private:
    uint32_t PlacesParSemaine() const;
    // A bitmap of random size with a random word written at (10, 10), in the bitmap file format.
    static QByteArray ImageAleatoire();
    uint32_t CreerCoursParAssociation(const TypeDomaine& ADomaine, bool AEstVariable);
    // The users-base group of that name allowed to modify, made (and remembered) when absent.
    uint32_t GroupeModifiant(const QString& ANom, bool& ACree);
    void SynchroniserCopiesUtilisateurs();
    // Deletes the users, then the groups, this test made in the users base.
    void RetirerUtilisateursCrees();
    TBaseXiOV& Base() const;

    // Numbers in the users base of what this test made there.
    std::vector<uint32_t> FUtilisateursCrees;
    std::vector<uint32_t> FGroupesCrees;
};

} // namespace orv
