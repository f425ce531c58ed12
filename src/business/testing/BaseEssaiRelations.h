#pragma once
// Test bases of the business rules, for the tests and benches of the layers above the
// timetable base. Each object resets the process-wide state first (TGlobalesBaseOVEssai), then
// makes a timetable base of rank 0, the open base of DonnerBaseXiOVCourante, with the initial
// articles a base has (blank subject, default weighting, no-type course type, one empty
// resource per genre) and numbered idents; the state is reset again when it is destroyed.
//
// TBaseEssaiRelations, a small hand-built base (the numbers of its articles are public fields):
//   - grid: 6 days (Monday to Saturday) x 20 places, 52 weeks from Monday 31 August 2026;
//   - classes 6A and 6B, each with two TD parts (partition "Groupes") and one option
//     (partition with an empty name); one part link, stored as (Allemand 6B, Latin 6A);
//   - a group "Langues" whose members are 6A G1 and 6B G1;
//   - teachers Durand, Martin, Petit;
//   - a room group "Labo" of three rooms (Labo 1, 2, 3) and two single rooms, 101 and 102;
//   - twelve courses (see the fields), among them a parent with two children, a mobile and an
//     imposed course, and a course that books the room group three times;
//   - one holiday, 19 to 30 October 2026 (weeks 8 and 9).
//
//   test::TBaseEssaiRelations f;
//   TBaseXiOV& b = *f.Base;
//   ListerCoursDeRessourceSurDomaine(b, f.Durand, false, false, false, 0, false, DomainePlein);
//
// Tests may add articles through the helpers below.
// Threads: one thread, the test's.

#include "core/objet/IPtr.h"
#include "domain/enums/Enumerations.h"
#include "timetable/testing/GlobalesEssai.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TBaseXiOV;
class TDateTime;
enum class TypeGenreApport : uint8_t;

namespace test {

class TInstanciateurBaseOVEssai;
class TUtilisateurConnecteFactice;

// The helpers that fill a timetable base handed in (not owned): resources, relations, courses,
// students and subjects, each created through its in-memory table.
class TRemplissageBaseEssai
{
public:
    explicit TRemplissageBaseEssai(TBaseXiOV* ABase = nullptr) : Base(ABase) {}

    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin);
    static TypeDomaine SemainesDe(std::initializer_list<uint32_t> ASemaines);
    // Weeks ADebut, ADebut + 2, … up to AFin.
    static TypeDomaine UneSemaineSurDeux(uint32_t ADebut, uint32_t AFin);

    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom);
    // A teacher of that name and first name, with its own row of the resource relations (as the
    // teacher lists read it).
    uint32_t Professeur(const QString& ANom, const QString& APrenom);
    uint32_t Salle(const QString& ANom, uint32_t ANombreSalles = 1);
    // A resource relation AConteneur → AComposante; the row of a resource is Ressource → itself.
    uint32_t Relier(uint32_t AConteneur, uint32_t AComposante, bool AEstExtrait = true, bool AEstVisualisable = true);
    // A partition of the class holding the parts.
    uint32_t Partition(uint32_t AClasse, const QString& ANom, std::initializer_list<uint32_t> AParties);
    uint32_t LienPartie(uint32_t APartie1, uint32_t APartie2, bool AObligatoire = false);
    // A course of the kinship and state, at APlace (no place when the state is unplaced) for
    // ADuree places; its weeks and potential weeks are ASemaines.
    uint32_t Cours(TypeParenteCours AParente, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                   const TypeDomaine& ASemaines);
    uint32_t RelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines);
    uint32_t Parente(uint32_t APere, uint32_t AFils);
    uint32_t Ferie(const TDateTime& ADebut, const TDateTime& AFin);
    // A student (a new one's defaults) and its membership of a class, part or other resource,
    // without dates.
    uint32_t Eleve(const QString& ANom);
    uint32_t Inscrire(uint32_t AEleve, uint32_t ARessource);
    // A subject, and the link of a resource to a subject with its personal subject (0: none).
    uint32_t Matiere(const QString& ALibelle);
    // A cursus of that label and code, the table's defaults otherwise.
    uint32_t Cursus(const QString& ALibelle, const QString& ACode);
    // The curriculum records, the tables' defaults otherwise: a module of that label and code; a
    // module in a cursus; a resource following a cursus (in a period of a calendar); a subject
    // entry of a cursus or module (optional under its choice label when ALibelle is one); a
    // choice label; the hours (centi-hours) of a course type of an entry.
    uint32_t Module(const QString& ALibelle, const QString& ACode);
    uint32_t LierCursusModule(uint32_t ACursus, uint32_t AModule);
    uint32_t SuivreCursus(uint32_t ARessource, uint32_t ACursus, uint32_t ACalendrier = 0, uint32_t APeriode = 0);
    uint32_t EntreeMatiere(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, uint32_t ALibelle = 0,
                           double AECTS = 0);
    uint32_t LibelleAuChoix(const QString& ATexte, double AECTS = 0);
    uint32_t HeuresEntree(uint32_t AEntree, uint32_t ATypologie, int32_t ACentiHeures);
    uint32_t RelationMatiere(uint32_t ARessource, uint32_t AMatiere, uint32_t AMatierePerso);

    TBaseXiOV* Base = nullptr;
};

// The open base of rank 0, empty but for its initial articles, with helpers to fill it.
class TBaseEssaiVide : public TRemplissageBaseEssai
{
public:
    TBaseEssaiVide();
    ~TBaseEssaiVide();
    TBaseEssaiVide(const TBaseEssaiVide&) = delete;
    TBaseEssaiVide& operator=(const TBaseEssaiVide&) = delete;

    // Reset of the process-wide state, made first, undone last.
    TGlobalesBaseOVEssai Globales;
    IPtr<TInstanciateurBaseOVEssai> Instanciateur;
    IPtr<TUtilisateurConnecteFactice> Connecte;
};

// A second base, of rank 1, beside the open one (ACourante, which stays the current base), with
// the same initial articles and the same helpers, and its own connected user (Connecte, first
// the current base's ident and number); freed with the object, before ACourante.
//
//   test::TBaseEssaiVide courante;
//   test::TBaseEssaiSeconde seconde(courante);
//   EXPECT_EQ(NomTypologieCours(*seconde.Base, t, false), QStringLiteral("TP"));
class TBaseEssaiSeconde : public TRemplissageBaseEssai
{
public:
    static constexpr uint32_t RangSeconde = 1;
    explicit TBaseEssaiSeconde(TBaseEssaiVide& ACourante);
    ~TBaseEssaiSeconde();
    TBaseEssaiSeconde(const TBaseEssaiSeconde&) = delete;
    TBaseEssaiSeconde& operator=(const TBaseEssaiSeconde&) = delete;

    IPtr<TUtilisateurConnecteFactice> Connecte;

private:
    TBaseEssaiVide& FCourante;
};

class TBaseEssaiRelations : public TBaseEssaiVide
{
public:
    TBaseEssaiRelations();

    uint32_t Classe6A = 0, Classe6B = 0;
    uint32_t TD6AG1 = 0, TD6AG2 = 0, Latin6A = 0, TD6BG1 = 0, TD6BG2 = 0, Allemand6B = 0;
    uint32_t PartitionGroupes6A = 0, PartitionOptions6A = 0, PartitionGroupes6B = 0, PartitionOptions6B = 0;
    uint32_t LienLatinAllemand = 0;
    uint32_t Langues = 0;
    uint32_t Durand = 0, Martin = 0, Petit = 0;
    uint32_t Labo = 0, Labo1 = 0, Labo2 = 0, Labo3 = 0, Salle101 = 0, Salle102 = 0;

    uint32_t MathsA = 0;      // Durand, 6A, room 101; Monday 8h, the whole year
    uint32_t FrancaisB = 0;   // Martin, 6B, room 102; Tuesday, the whole year
    uint32_t TPLabo = 0;      // Petit, 6A G1, the room group booked three times; Wednesday
    uint32_t LatinCours = 0;  // Martin, Latin 6A, room 101; Thursday, weeks 1 to 26
    uint32_t AllemandCours = 0; // Petit, Allemand 6B, room 102; Thursday, weeks 27 to 52
    uint32_t LanguesCours = 0; // Durand, the group Langues, room 102; Friday
    uint32_t EPSPere = 0;     // parent: Petit, 6A; placed through its children
    uint32_t EPSFils1 = 0;    // child on weeks 1 to 26, placed
    uint32_t EPSFils2 = 0;    // child on weeks 27 to 52, placed
    uint32_t Mobile = 0;      // Martin, 6B G2, mobile, to place, one week in two
    uint32_t Impose = 0;      // Durand, 6B, room 101, imposed on Saturday
    uint32_t NonPlace = 0;    // Durand, 6A G2, to place, no place
    uint32_t Toussaint = 0;   // the holiday
};

} // namespace test

} // namespace orv
