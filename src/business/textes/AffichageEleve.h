#pragma once
// The texts shown about a student (lists, printouts, exports, mail merges, SMS screens), the
// lists and counts of students the student lists use, the look-ups of a student by identifier
// and the change of a student's extraction flag.
//
// Each text exists on the current student (the student cursor's article) and for a student
// given by number, in the base handed in; a number that is not a student gives the empty text,
// and the cursor stays where it stood.
// Threads: the user-interface thread only.
//
//   QString t;
//   NomPrenomEleve(base, numero, t);   // "Durand Léa", or "Durand" without a first name

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TDateTime;

void NomPrenomEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void NomPrenomEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void NomEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void NomEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void PrenomEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void PrenomEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void IdentifiantEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void IdentifiantEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void CiviliteEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void CiviliteEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void NumeroNationalEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void NumeroNationalEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
// The short date; empty when the date is 0 or less.
void DateNaissanceEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void TexteDateEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void LieuNaissanceEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void LieuNaissanceEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void NationaliteEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void NationaliteEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void ModaliteAdmissionEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void ModaliteAdmissionEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void VilleEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void VilleEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void PaysAdresseEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void PaysAdresseEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void TelephoneFixeEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void TelephoneFixeEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void NumeroPortableEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void NumeroPortableEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void IndicatifPortableEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void IndicatifPortableEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void EmailEleveCourant(TBaseXiOV& ABase, QString& ATexte);
void EmailEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
// The long form ("SupAffEleveFeminin" / "SupAffEleveMasculin") only on the current student; the
// given-number form gives the short one ("SupAffEleveF" / "SupAffEleveM").
void SexeEleveCourant(TBaseXiOV& ABase, bool ALong, QString& ATexte);
void SexeEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);

// "SupAffEleveMajeur" when the student was born more than 6575 days before today; the form
// with a date counts from that day.
void TexteMajoriteEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte);
void TexteMajoriteEleveAu(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TDateTime& AAujourdhui, QString& ATexte);
void DiplomesEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, bool AAvecET, QString& ATexte);

// Every student, by number.
std::vector<uint32_t> ListeTousLesEleves(TBaseXiOV& ABase);
std::vector<uint32_t> NumerosTousLesEleves(TBaseXiOV& ABase);
// The visible students whose extraction flag is AEstExtrait, by name then first name.
std::vector<uint32_t> NumerosElevesVisualisables(TBaseXiOV& ABase, bool AEstExtrait);
// 0: every student; 1: the visible ones; 2: the visible extracted ones; other modes 0.
uint32_t NombreEleves(TBaseXiOV& ABase, int32_t AMode);

// The student whose field is exactly the text (case counts), the first in that field's order;
// 0 when none.
uint32_t EleveParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant);
uint32_t EleveParIdentifiantCAS(TBaseXiOV& ABase, const QString& AIdentifiantCAS);
uint32_t EleveParIdentifiantConnexion(TBaseXiOV& ABase, const QString& AIdentifiantConnexion);
// Every student asked for may be deleted.
bool EleveExcluDeLaSuppression();

// The extraction flag stored in the student table; the store's answer (false for a number that
// is not a student).
bool ModifierEstExtraitEleveCourant(TBaseXiOV& ABase, bool AValeur);
bool ModifierExtractionEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, bool AValeur);

} // namespace orv
