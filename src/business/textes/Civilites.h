#pragma once
// The texts of the small reference tables persons point to — civilities, countries, admission
// modalities — and the name of a partition, with the tests that tell whether a reference is in
// use (so that its deletion can be refused) and the walk of the teachers of a civility.
//
// Each text exists on the current article of its table and for an article given by number, in
// the base handed in; a number that is not in its table gives the empty text. Cursors moved are
// put back.
// Threads: the user-interface thread only.
//
//   QString nom;
//   NomCivilite(base, numero, nom);

#include "business/parcours/DelegueParcours.h"
#include "values/numerique/ChaineCourte.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// Partitions: the name, or the translation of "SupConstPartitions1" for the options partition
// (empty name).
void NomPartitionCourante(TBaseXiOV& ABase, QString& ATexte);
void NomPartition(TBaseXiOV& ABase, uint32_t ANumeroPartition, QString& ATexte);

// Civilities.
void NomCiviliteCourante(TBaseXiOV& ABase, QString& ATexte);
void NomCivilite(TBaseXiOV& ABase, uint32_t ANumeroCivilite, QString& ATexte);
// A teacher's civility; the empty text for any other genre, whatever number it holds.
void CiviliteRessourceCourante(TBaseXiOV& ABase, QString& ATexte);
void CiviliteRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, QString& ATexte);
// Calls AMethode on every teacher (by name, then code; the blank teacher skipped) whose civility
// is the current civility, the resource cursor on it, until it answers true.
bool ParcourirProfesseursDeCiviliteCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// Refused for deletion by its table, or held by a teacher or a student.
bool CiviliteCouranteUtilisee(TBaseXiOV& ABase);
bool CiviliteUtilisee(TBaseXiOV& ABase, uint32_t ANumeroCivilite);

// Countries.
void NomPaysCourant(TBaseXiOV& ABase, QString& ATexte);
void NationalitePaysCourant(TBaseXiOV& ABase, QString& ATexte);
void CodePaysCourant(TBaseXiOV& ABase, QString& ATexte);
void LibellePays(TBaseXiOV& ABase, uint32_t ANumeroPays, QString& ATexte);
void NationalitePays(TBaseXiOV& ABase, uint32_t ANumeroPays, QString& ATexte);
void CodePays(TBaseXiOV& ABase, uint32_t ANumeroPays, QString& ATexte);
bool PaysCourantUtilise(TBaseXiOV& ABase);

// Admission modalities.
// The cursor on the modality of exactly that label (case counts); put back when there is none.
bool AccederModaliteAdmissionParLibelle(TBaseXiOV& ABase, const TypeChaineCourte<60>& ALibelle);
bool ModaliteAdmissionCouranteReferencee(TBaseXiOV& ABase);
void LibelleModaliteAdmissionCourante(TBaseXiOV& ABase, QString& ATexte);
void LibelleModaliteAdmission(TBaseXiOV& ABase, uint32_t ANumero, QString& ATexte);

} // namespace orv
