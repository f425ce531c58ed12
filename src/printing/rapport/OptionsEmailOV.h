#pragma once
// The e-mail options of the program's mail targets: on top of the attached documents and their
// format, whom the mails go to (the students or the teachers of each printed resource), whether
// paper copies are printed for those without an address or for everybody, whether a paper copy
// names its recipient, and for each printed resource the students and the chosen teachers it
// concerns. RessourceATraiter tells which printed resources are mailed and which are printed.
//
//   TOptionsEmailOV options(imprimantes);
//   options.Mode = TypeModeEmail::impMailSinonImprimer;
//   options.Destinataires = BitDestinataire(impDestProfesseur);
//   options.RessourceATraiter(base, durand, TypeGenreRessourceGrilleImp::ProfesseurImp, TypeCibleEmail::impCiblePourEmail);
//
// Threads: the user-interface thread only.

#include "printing/options/OptionsCible.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

class TBaseXiOV;

// Mails only; mails, and paper copies for the recipients without an address; mails and paper
// copies for everybody.
enum class TypeModeEmail : uint8_t { impMail, impMailSinonImprimer, impImprimerDoubleMail };

enum TypeEmailDestinataireImp : uint8_t { impDestEleve, impDestProfesseur };
using TypeEmailDestinatairesImp = uint8_t;
constexpr TypeEmailDestinatairesImp BitDestinataire(TypeEmailDestinataireImp A)
{
    return TypeEmailDestinatairesImp(1u << A);
}

// What a resource is kept for: a mail, a paper copy of a mailing, a plain print.
enum class TypeCibleEmail : uint8_t { impCiblePourEmail, impCiblePourImpressionMail, impCiblePourImpression };

class TOptionsEmailOV : public TOptionsCibleEmail
{
public:
    explicit TOptionsEmailOV(const IImprimantes& AImprimantes) : TOptionsCibleEmail(AImprimantes) {}

    TypeModeEmail Mode = TypeModeEmail::impMail;
    TypeEmailDestinatairesImp Destinataires = BitDestinataire(impDestProfesseur);
    // The kinds of recipients the printout offers (set by the print dialog, not saved).
    TypeEmailDestinatairesImp DestinatairesDisponibles = BitDestinataire(impDestProfesseur);
    // A paper copy carries "A l'attention de" and its recipient's name.
    bool TexteImpression = false;
    // The subject and the body's text of every mail ("Sujet", "Corps").
    QString Sujet = QStringLiteral("Emploi du temps");
    QString Corps;
    // For each printed resource: its students (built at launch), the teachers chosen.
    std::map<uint32_t, std::vector<uint32_t>> TableRessourceEleves;
    std::map<uint32_t, std::vector<uint32_t>> TableRessourceProfsSelectionnes;

    bool AvecDestinataire(TypeEmailDestinataireImp A) const { return (Destinataires & BitDestinataire(A)) != 0; }
    // Whether the resource (a number; a student's number for the students' timetables) is to be
    // mailed, or printed, under the mode and the recipients. A teacher or a student is mailed when
    // it has an address; its paper copy is printed in the double mode, or in the mode of copies
    // for those without an address when it has none. A promotion is handled whenever its students
    // or teachers are recipients (each recipient's address is looked at later). Groups, rooms and
    // parents are never handled.
    bool RessourceATraiter(const TBaseXiOV& ABase, uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre,
                           TypeCibleEmail ACible) const;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

// The address of a teacher or of a student, trimmed; empty when the resource has none or
// does not exist.
QString AdresseEmailProfesseur(const TBaseXiOV& ABase, uint32_t AProfesseur);
QString AdresseEmailEleve(const TBaseXiOV& ABase, uint32_t AEleve);

} // namespace orv
