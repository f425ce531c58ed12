#pragma once
// The base of school size that the program tests and the screen tour open besides the small
// reference base: about 60 teachers, 30 classes with two TD parts each and 15 groups of parts,
// 800 students each with one or two parents, 60 rooms among which room groups, 40 subjects,
// 1,200 courses placed by the generator (GenerateurBaseEssai.h) with their subjects, cursus and
// modules, calls and absences over the first two weeks, booking requests and two calendars.
// The same program gives the same bytes: every figure comes from a fixed seed and no date of
// the run is stored.
//
// The build writes it (orv_base_ecole, apps/baseecole) into its own folder and names it to the
// tests in the environment variable ORV_BASE_ECOLE:
//   const QString base = test::CheminBaseEcole();   // empty when the variable is not set
//   QFile::copy(base, copie);                       // tests work on a copy
//
// Threads: one thread; the writing resets the process-wide state of the timetable base around
// it (test::TGlobalesBaseOVEssai).

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv::test {

// What the base holds, as the writing counted it.
struct TContenuBaseEcole
{
    uint32_t Professeurs = 0;
    uint32_t Classes = 0;
    uint32_t TDs = 0;
    uint32_t Groupes = 0;
    // Single rooms and rooms of a group, room groups apart.
    uint32_t Salles = 0;
    uint32_t GroupesSalles = 0;
    uint32_t Matieres = 0;
    uint32_t Cours = 0;
    uint32_t CoursAppelObligatoire = 0;
    uint32_t Eleves = 0;
    uint32_t Responsables = 0;
    uint32_t Cursus = 0;
    uint32_t Modules = 0;
    uint32_t Appels = 0;
    uint32_t Absences = 0;
    uint32_t DemandesReservation = 0;
    uint32_t Calendriers = 0;
};

// The image of the base file (what the file holds), and what it holds in AContenu when given;
// an empty array when the base could not be made or written, with the reason in AErreur.
QByteArray ImageBaseEcole(TContenuBaseEcole* AContenu, QString& AErreur);

// Writes the image into AChemin (replaced); the failure's message, empty on success.
QString EcrireBaseEcole(const QString& AChemin);

// The file the build wrote, from ORV_BASE_ECOLE; empty when the variable is not set.
QString CheminBaseEcole();

} // namespace orv::test
