#pragma once
// The e-mail options of the program's mail targets: on top of the attached documents and their
// format, the kinds of recipients the printout offers and those chosen (the students, teachers,
// people responsible for a room, parents of a student, other addresses), whether paper copies are
// printed for those without an address or for everybody, whether a paper copy names its
// recipient, the subject, text and document name of the mails of each kind, the other addresses
// as direct, copy and hidden-copy recipients, and for each printed resource the students and the
// chosen teachers it concerns. RessourceATraiter tells which printed resources are mailed and
// which are printed. Saved under "OptionsEMail." beside the base options.
//
//   TOptionsEmailOV options(imprimantes);
//   options.Mode = TypeModeEmail::impMailSinonImprimer;
//   options.SetDestinataires(BitDestinataire(impDestProfesseur));
//   options.SetTextesDeDestinataire(impDestProfesseur, "Emploi du temps de <<Enseignant>>", texte, nom);
//   options.RessourceATraiter(base, durand, TypeGenreRessourceGrilleImp::ProfesseurImp, TypeCibleEmail::impCiblePourEmail);
//
// Threads: the user-interface thread only.

#include "printing/aides/BalisesImpression.h"
#include "printing/options/OptionsCible.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;

// Mails only; mails, and paper copies for the recipients without an address; mails and paper
// copies for everybody.
enum class TypeModeEmail : uint8_t { impMail, impMailSinonImprimer, impImprimerDoubleMail };

// The kinds of recipients, in the order the mails of a resource are built in.
enum TypeEmailDestinataireImp : uint8_t {
    impDestEleve,
    impDestProfesseur,
    impDestResponsableSalle,
    impDestResponsableEtudiant,
    impDestAutre
};
inline constexpr int32_t NombreTypesDestinataire = 5;
using TypeEmailDestinatairesImp = uint8_t;
constexpr TypeEmailDestinatairesImp BitDestinataire(TypeEmailDestinataireImp A)
{
    return TypeEmailDestinatairesImp(1u << A);
}
inline constexpr TypeEmailDestinatairesImp TousLesDestinataires = 0x1F;

// How an other address receives the mails.
enum class TypeDestinataireEmailImp : uint8_t { Direct, EnCopie, EnCopieCachee };

// What a resource is kept for: a mail, a paper copy of a mailing, a plain print.
enum class TypeCibleEmail : uint8_t { impCiblePourEmail, impCiblePourImpressionMail, impCiblePourImpression };

class TOptionsEmailOV : public TOptionsCibleEmail
{
public:
    // The subject, the text and the base name of the attached documents of the mails of one kind
    // of recipient; each may hold print tags.
    struct TypeTextesMail
    {
        QString Objet;
        QString Contenu;
        QString NomImprimable;
    };

    explicit TOptionsEmailOV(const IImprimantes& AImprimantes);

    // The kinds the printout offers (set by each print dialog) and those chosen, always within
    // the offered ones when set through SetDestinataires or read back.
    TypeEmailDestinatairesImp DestinatairesDisponibles = TousLesDestinataires;
    TypeEmailDestinatairesImp Destinataires = 0;
    TypeModeEmail Mode = TypeModeEmail::impMail;
    // A paper copy carries "A l'attention de" and its recipient's name.
    bool TexteImpression = false;
    // For each printed resource: its students (filled by the printout before mailing), the
    // teachers chosen (for classes, half-groups and options).
    std::map<uint32_t, std::vector<uint32_t>> TableRessourceEleves;
    std::map<uint32_t, std::vector<uint32_t>> TableRessourceProfsSelectionnes;

    void SetDestinataires(TypeEmailDestinatairesImp AValeur) { Destinataires = AValeur & DestinatairesDisponibles; }
    bool AvecDestinataire(TypeEmailDestinataireImp A) const { return (Destinataires & BitDestinataire(A)) != 0; }
    bool DestinataireDisponible(TypeEmailDestinataireImp A) const
    {
        return (DestinatairesDisponibles & BitDestinataire(A)) != 0;
    }
    int32_t NombreDestinatairesDisponibles() const;

    void SetTextesDeDestinataire(TypeEmailDestinataireImp ADest, const QString& AObjet, const QString& AContenu,
                                 const QString& ANomImprimable);
    const TypeTextesMail& TextesDeDestinataire(TypeEmailDestinataireImp ADest) const { return FEmailContenu[ADest]; }
    // The same subject and text for every kind (the print dialogs' single mail frame edits them
    // so); the document names are kept.
    void SetObjetTousDestinataires(const QString& AObjet);
    void SetContenuTousDestinataires(const QString& AContenu);
    // The texts the single mail frame shows: those of the first chosen kind, else of the first
    // offered one.
    const TypeTextesMail& TextesAffiches() const;

    // The other addresses of one type, separated by ";".
    const QString& AdressesParType(TypeDestinataireEmailImp AType) const { return FTabDestinatairesParTypeDest[size_t(AType)]; }
    void SetAdressesParType(TypeDestinataireEmailImp AType, const QString& AAdresses)
    {
        FTabDestinatairesParTypeDest[size_t(AType)] = AAdresses;
    }
    bool AvecAutresAdresses() const;

    // The tags the editing frames offer for a kind.
    TImpBaliseListe& Balises(TypeEmailDestinataireImp ADest) { return FBalises[ADest]; }

    // Whether the resource (a number; a student's number for the students' timetables) is to be
    // handled for that purpose under the mode and the chosen kinds: the other addresses receive
    // every resource; otherwise a resource is mailed when one of its recipients of the chosen
    // kinds has an address, and printed with a mailing when none has (every resource in the
    // double mode, none in the mail-only mode or with only other addresses).
    bool RessourceATraiter(const TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeGenreRessourceGrilleImp AGenreRessource,
                           TypeCibleEmail ACibleEmail) const;
    // ATexte with the tags of each (resource, kind) of the table replaced, in its order.
    static QString RemplacerBalises(const TBaseXiOV& ABase, const QString& ATexte,
                                    const std::vector<std::pair<uint32_t, TypeGenreRessourceGrilleImp>>& ATabRessSubstitut);

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;

private:
    std::array<TypeTextesMail, NombreTypesDestinataire> FEmailContenu;
    std::array<QString, 3> FTabDestinatairesParTypeDest;
    std::array<TImpBaliseListe, NombreTypesDestinataire> FBalises;
};

// The address test of a purpose: for a mail the trimmed address must not be empty, for a paper
// copy of a mailing it must be (the resource is printed because it cannot be mailed); never for
// a plain print.
bool AdresseConvient(const QString& AAdresse, TypeCibleEmail ACibleEmail);

// The address of a teacher, of a student, or the addresses text of a room ("; "-separated),
// trimmed; empty when the resource has none or does not exist.
QString AdresseEmailProfesseur(const TBaseXiOV& ABase, uint32_t AProfesseur);
QString AdresseEmailEleve(const TBaseXiOV& ABase, uint32_t AEleve);
QString AdressesEmailSalle(const TBaseXiOV& ABase, uint32_t ASalle);
// The parents of the student who receive the information sent about him and have an address:
// (first names, name, address).
struct TypeParentDestinataire
{
    QString Prenoms;
    QString Nom;
    QString Email;
};
std::vector<TypeParentDestinataire> ParentsDestinataires(const TBaseXiOV& ABase, uint32_t AEleve);
// The number of the student's parents marked as recipients of the information, with an address
// or not.
int32_t NombreParentsDestinataires(const TBaseXiOV& ABase, uint32_t AEleve);

} // namespace orv
