#pragma once
// The apprenticeship-centre figures of a teacher of the base handed in: his record, his weekly-quota
// record (none: quotas 0), his status's theoretical T2, the statutory thresholds, his hours in
// the rubrics "T1", "T2", "T3", "A1" and "A2" of the course family "CFA" as the family
// cumulations hold them, and the realised weeks from the user's choice and today's date.
//
// TControleCFA keeps the figures of the last teacher computed; a computation refused (the
// mode is off, or the resource is not a teacher) leaves the previous ones in place. Every
// reader computes the teacher it shows, then reads.
//
//   TControleCFA cfa(parametres, [] { return Maintenant(); });
//   if (cfa.Calculer(professeur)) afficher(cfa.Figures().HSA);
//
// Threads: the user-interface thread only; the table positions it moves are put back.

#include "platform/rtl/DateTime.h"
#include "rules/ressources/ControleCFA.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

struct IParametresUtilisateurClient;

// Today's week of the school year that begins at APremiereDate: 0 before week 1, 53 after 52.
uint32_t SemaineDuJourCFA(TDateTime APremiereDate, TDateTime AAujourdhui);

// The inputs of that teacher; false (nothing filled) when the mode is off or the resource is
// not a teacher.
bool ChargerEntreesControleCFA(TBaseXiOV& ABase, uint32_t AProfesseur, const IParametresUtilisateurClient& AParametres,
                               TDateTime AAujourdhui, TEntreesControleCFA& AEntrees);

class TControleCFA
{
public:
    TControleCFA(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres,
                 std::function<TDateTime()> AAujourdhui);

    // False, the figures unchanged, when the mode is off or the resource is not a teacher.
    bool Calculer(uint32_t AProfesseur);
    const TFiguresControleCFA& Figures() const { return FFigures; }
    uint32_t Professeur() const { return FProfesseur; }

private:
    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
    std::function<TDateTime()> FAujourdhui;
    TFiguresControleCFA FFigures;
    uint32_t FProfesseur = 0;
};

} // namespace orv
