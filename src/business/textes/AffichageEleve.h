#pragma once
// The texts shown about a student (lists, printouts, exports, mail merges, SMS screens), the
// lists and counts of students the student lists use, the look-ups of a student by identifier
// and the change of a student's extraction flag.
//
// Each text exists on the current student (the student cursor's article) and for a student
// given by number; a number that is not a student gives the empty text, and the cursor stays
// where it stood.
// Threads: the user-interface thread only.
//
//   QString t;
//   NomPrenomEleve(numero, t);   // "Durand Léa", or "Durand" without a first name

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TDateTime;

void NomPrenomEleveCourant(QString& ATexte);
void NomPrenomEleve(uint32_t ANumeroEleve, QString& ATexte);
void NomEleveCourant(QString& ATexte);
void NomEleve(uint32_t ANumeroEleve, QString& ATexte);
void PrenomEleveCourant(QString& ATexte);
void PrenomEleve(uint32_t ANumeroEleve, QString& ATexte);
void IdentifiantEleveCourant(QString& ATexte);
void IdentifiantEleve(uint32_t ANumeroEleve, QString& ATexte);
void CiviliteEleveCourant(QString& ATexte);
void CiviliteEleve(uint32_t ANumeroEleve, QString& ATexte);
void NumeroNationalEleveCourant(QString& ATexte);
void NumeroNationalEleve(uint32_t ANumeroEleve, QString& ATexte);
// The short date; empty when the date is 0 or less.
void DateNaissanceEleveCourant(QString& ATexte);
void TexteDateEleve(uint32_t ANumeroEleve, QString& ATexte);
void LieuNaissanceEleveCourant(QString& ATexte);
void LieuNaissanceEleve(uint32_t ANumeroEleve, QString& ATexte);
void NationaliteEleveCourant(QString& ATexte);
void NationaliteEleve(uint32_t ANumeroEleve, QString& ATexte);
void ModaliteAdmissionEleveCourant(QString& ATexte);
void ModaliteAdmissionEleve(uint32_t ANumeroEleve, QString& ATexte);
void VilleEleveCourant(QString& ATexte);
void VilleEleve(uint32_t ANumeroEleve, QString& ATexte);
void PaysAdresseEleveCourant(QString& ATexte);
void PaysAdresseEleve(uint32_t ANumeroEleve, QString& ATexte);
void TelephoneFixeEleveCourant(QString& ATexte);
void TelephoneFixeEleve(uint32_t ANumeroEleve, QString& ATexte);
void NumeroPortableEleveCourant(QString& ATexte);
void NumeroPortableEleve(uint32_t ANumeroEleve, QString& ATexte);
void IndicatifPortableEleveCourant(QString& ATexte);
void IndicatifPortableEleve(uint32_t ANumeroEleve, QString& ATexte);
void EmailEleveCourant(QString& ATexte);
void EmailEleve(uint32_t ANumeroEleve, QString& ATexte);
// The long form ("SupAffEleveFeminin" / "SupAffEleveMasculin") only on the current student; the
// given-number form gives the short one ("SupAffEleveF" / "SupAffEleveM").
void SexeEleveCourant(bool ALong, QString& ATexte);
void SexeEleve(uint32_t ANumeroEleve, QString& ATexte);

// "SupAffEleveMajeur" when the student was born more than 6575 days before today; the form
// with a date counts from that day.
void TexteMajoriteEleve(uint32_t ANumeroEleve, QString& ATexte);
void TexteMajoriteEleveAu(uint32_t ANumeroEleve, const TDateTime& AAujourdhui, QString& ATexte);
void DiplomesEleve(uint32_t ANumeroEleve, bool AAvecET, QString& ATexte);

// Every student, by number.
std::vector<uint32_t> ListeTousLesEleves();
std::vector<uint32_t> NumerosTousLesEleves();
// The visible students whose extraction flag is AEstExtrait, by name then first name.
std::vector<uint32_t> NumerosElevesVisualisables(bool AEstExtrait);
// 0: every student; 1: the visible ones; 2: the visible extracted ones; other modes 0.
uint32_t NombreEleves(int32_t AMode);

// The student whose field is exactly the text (case counts), the first in that field's order;
// 0 when none.
uint32_t EleveParIdentifiant(const QString& AIdentifiant);
uint32_t EleveParIdentifiantCAS(const QString& AIdentifiantCAS);
uint32_t EleveParIdentifiantConnexion(const QString& AIdentifiantConnexion);
// Every student asked for may be deleted.
bool EleveExcluDeLaSuppression();

// The extraction flag stored in the student table; the store's answer (false for a number that
// is not a student).
bool ModifierEstExtraitEleveCourant(bool AValeur);
bool ModifierExtractionEleve(uint32_t ANumeroEleve, bool AValeur);

} // namespace orv
