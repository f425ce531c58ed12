#pragma once
// The display texts of a student as the student lists, the record screens and the prints show
// them: his name after the user's labels, his classes, his TDs and his options (one name a line).
// The user's labels and sort fields are handed in (the connected user's: ClientParametresUtilisateur).
//
//   const QString tds = DonnerNomsTDsEleve(base, parametres, eleve);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

struct IParametresUtilisateurClient;

// Civility, name and first name as the user's labels of students in lists ask.
QString DonnerNomEleveSelonParametres(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t AEleve);
// The student's classes, ascending, after the user's labels and sort fields of diplomas.
QString DonnerNomsClassesEleve(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t AEleve);
// The student's TDs (options), in the user's sort of diplomas, one name a line without a final
// line break; empty when he has none.
QString DonnerNomsTDsEleve(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t AEleve);
QString DonnerNomsOptionsEleve(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t AEleve);
// The class's or group's name after the user's labels of diplomas, appended on a line of its own
// (the text becomes the name when empty).
void AjouterNomClasseOuGroupe(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t ARessource,
                              QString& ATexte);

} // namespace orv
