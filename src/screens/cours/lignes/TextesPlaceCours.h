#pragma once
// The texts that the detail of a course's occurrences shows for one course in one week: the
// titles of its columns, the day and hour of the course's place, its duration in that week,
// its subject, teachers, classes and rooms in that week, and its memo.
//
//   TTextesPlaceCours textes(base, parametres);
//   bool arrondie = false;
//   QString duree = textes.TexteDureeCours(cours, 12, arrondie);
//
// A course that does not exist gives empty texts. Every cursor moved is put back.
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct TypeCours;
struct IParametresUtilisateurClient;

class TTextesPlaceCours
{
public:
    TTextesPlaceCours(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres);

    // The title of a column of the occurrence list by its name; empty for an unknown name.
    static QString TitreColonneDetailPlaceCours(const QString& ANomColonne);

    // The week-day of the place followed by a blank, for an imposed or placed course.
    QString TexteJourCours(uint32_t ACours) const;
    // " à " and the start label of the place's slot; empty without a place.
    QString TexteHeureCours(uint32_t ACours) const;
    // The course's duration; for a mobile course not placed, the time it takes in that week,
    // AArrondie telling that this differs from its duration.
    QString TexteDureeCours(uint32_t ACours, uint32_t ASemaine, bool& AArrondie) const;
    QString TexteMatiereCours(uint32_t ACours) const;
    QString TexteProfesseursCours(uint32_t ACours, uint32_t ASemaine) const;
    QString TexteClassesCours(uint32_t ACours, uint32_t ASemaine) const;
    QString TexteSallesCours(uint32_t ACours, uint32_t ASemaine) const;
    // The first line with AUneLigne, else the whole memo.
    QString TexteMemoCours(uint32_t ACours, bool AUneLigne) const;

private:
    bool LireCours(uint32_t ACours, TypeCours& ACoursLu) const;

    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
};

} // namespace orv
