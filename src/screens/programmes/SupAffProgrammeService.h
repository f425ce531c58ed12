#pragma once
// TXiAffichageProgrammeService: the teaching services of one teacher as the programmes screen
// shows them beside the programmes. A service is one subject taught to one public by one set of
// teachers; under its row come its lessons, one per week in which one of the teacher's courses
// of that service takes place, in date order, with the lesson's date and hour (or, for a course
// not placed, the week's text), rooms, duration, state, and the content of the service's
// programme that the lesson covers.
//
//   TXiAffichageProgrammeService t(base);
//   t.Remplir(durand, 4);            // level 4: services and lessons shown; 3: services only
//   t.Ligne(1)->NomContenu;          // the programme of the first service
//
// Two lessons of the same service, date, course and ordinal are one row; all lessons of one
// (teachers, subject, public) share one service row. Ranks are 1-based in the display order:
// shown rows first, then teachers' names, subject's sort value, public (case ignored), date,
// level, course, ordinal. Reads the open base.
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

inline constexpr int32_t NiveauLigneService = 2;
inline constexpr int32_t NiveauLigneSeance = 3;

struct TypeAffichageProgrammeService
{
    bool EstExtrait = false;
    int32_t Niveau = 0;
    uint32_t NumeroCours = 0;
    // The course, on lesson rows only.
    uint32_t NumeroCoursPourNonPlace = 0;
    // The teacher the screen shows; the course's teachers and public that week.
    uint32_t NumeroProfesseur = 0;
    std::vector<uint32_t> NoProfesseurs;
    std::vector<uint32_t> NoPublics;
    uint32_t NumeroMatiere = 0;
    int32_t RangTriMatiere = 0;
    QString NomMatiere;
    QString NomProfesseur;
    QString NomPublicATrier;
    QString NomPublicAAffic;
    QString NomSalle;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
    uint32_t NumeroSemaine = 0;
    double Date = 0;
    QString NomPlace;
    QString NomDuree;
    // The programme associated with the service; its content covering this lesson.
    uint32_t NumeroProgramme = 0;
    QString NomContenu;
    // The lesson's number within the programme; 0 for a course not placed.
    int32_t NSeance = 0;
    // The rank of the week among the course's weeks.
    int32_t NbSeancesCrees = 0;

    bool EstLigneService() const { return Niveau == NiveauLigneService; }
    bool EstLigneSeance() const { return Niveau == NiveauLigneSeance; }

    // Sort keys of the names (French collation, case ignored).
    QByteArray CleProfesseur;
    QByteArray ClePublic;
};

// How the rows name what they show; an empty hook takes the stored names (several names sorted
// and joined by ", ", a subject as "code - name").
struct TTextesProgrammeService
{
    std::function<QString(const std::vector<uint32_t>& ARessources)> NomsRessources;
    std::function<QString(uint32_t AMatiere)> NomMatiere;
    std::function<int32_t(uint32_t AMatiere)> RangTriMatiere;
    // "jeudi 03 sept. à 08h00" for a placed course; the week with its dates otherwise.
    std::function<QString(uint32_t ACours, uint32_t ASemaine)> NomPlace;
    std::function<QString(uint32_t ACours)> NomDuree;
};

class TXiAffichageProgrammeService
{
public:
    explicit TXiAffichageProgrammeService(TBaseXiOV& ABase, TTextesProgrammeService ATextes = {});

    // The services and lessons of every course of the teacher's resource, then their numbers.
    // Lesson rows are shown when their level (3) is below ANiveauAffichage.
    void Remplir(uint32_t ARessource, int32_t ANiveauAffichage);
    void Vider();
    // The lesson rows of one course for the teacher: a placed course on its weeks, one row per
    // week; another on its potential weeks, as many as its weeks to place (a superposable course
    // goes round its potential weeks again). A course with no week to walk gives none.
    void AjouterLignesDuCours(uint32_t ACours, uint32_t ARessource, int32_t ANiveauAffichage);
    // Numbers the lessons of placed courses service by service in date order, and names the
    // content of the service's programme that covers each.
    void NumeroterSeances();

    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    int32_t NombreLignesAffichees() const;
    const TypeAffichageProgrammeService* Ligne(int32_t ARang) const;
    // Shows the lessons of the service of the row at that rank, or hides them when shown.
    void BasculerSeancesDuService(int32_t ARang);
    // The ranks of the shown lesson rows of those courses, ascending.
    std::vector<int32_t> RangsDesSeancesDesCours(const std::set<uint32_t>& ACours) const;

private:
    void AjouterLigneService(int32_t ANiveauLigne, uint32_t ACours, uint32_t ASemaine, int32_t AOrdinal,
                             int32_t ANiveauAffichage, uint32_t AProfesseur);
    QString NomsRessources(const std::vector<uint32_t>& ARessources) const;
    void Trier();

    TBaseXiOV& FBase;
    TTextesProgrammeService FTextes;
    std::vector<TypeAffichageProgrammeService> FLignes;
    // The unique keys of the rows made (without visibility: a fill gives each level one).
    struct TCle
    {
        QByteArray Professeur;
        int32_t RangMatiere;
        QByteArray Public;
        double Date;
        int32_t Niveau;
        uint32_t Cours;
        int32_t Ordinal;
        bool operator<(const TCle& B) const;
    };
    std::set<TCle> FCles;
};

} // namespace orv
