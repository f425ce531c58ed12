#pragma once
// What the cells of both booking-request tables (the request list and the follow-up of one's
// own requests) read alike: whether the course of a request may be read, names joined for one
// cell (the recipients' among them), the first line of a comment, a typed head-count, and the
// order of two values.
//
//   CoursDeDemandeLisible(demande);               // answered, or pending with a course
//   JoindreNomsCellule({"A101", "B12"});           // "A101, B12"
//   bool tronque;  PremiereLigneCellule("Vu\nAvec Paul", tronque);   // "Vu", tronque
//
// Threads: any.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

struct TypeDemandeReservation;
class TListeNomEtCouleur;

// The course of the request may be read: answered, or pending with a course.
bool CoursDeDemandeLisible(const TypeDemandeReservation& ADemande);
QString JoindreNomsCellule(const QStringList& ANoms);
// The recipients' names joined for one cell.
QString JoindreNomsDestinataires(const TListeNomEtCouleur& ADestinataires);
// The first line of a text, and whether the text has more lines (line breaks at the very end
// cut nothing).
QString PremiereLigneCellule(const QString& ATexte, bool& ATronque);
// The head-count typed for the type-ahead (spaces around it allowed); false when it is no number.
bool EffectifTape(const QString& AChaine, uint32_t& AEffectif);
int32_t ComparerValeursCellules(double A, double B);

} // namespace orv
