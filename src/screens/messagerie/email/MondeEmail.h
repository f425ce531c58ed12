#pragma once
// What the e-mail window, its frames and its sending ask of the program: the people mails go to
// (names and addresses by kind of recipient), the members of the sheet's courses, the requester
// of a booking request, the values of the course and request tags, the e-mail templates and
// their service routines, the user's settings the window reads and writes, the common e-mail
// options, the mail settings' hidden-copy choice and the settings request of a batch, and the
// dialogs it opens (message boxes, the confirmation with a check box, the file dialog). The
// program answers it over the open base (app/mondes/messagerie); the tests over a fake
// (testing/MondeEmailEssai.h).
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"
#include "mail/publipostage/ListeDestinataires.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class IDemandeParametresSmtp;
class TOptionsEmailCommun;
enum class TypeGenreBalise : uint8_t;
enum class TypeImpBalise : uint8_t;

// One person a mail may go to. A room stands for its manager: no name, the manager's address.
struct TPersonneEmail
{
    bool Existe = false;
    QString Nom;
    QString Prenom;
    QString Email;
};

// The people of one course over the whole year, by the kind a course-sheet mail sends to.
struct TMembresCoursEmail
{
    std::vector<uint32_t> Professeurs;
    std::vector<uint32_t> Salles;
    std::vector<uint32_t> Eleves;
};

// Who asked for a booking request: a user of the program or a teacher.
struct TDemandeurEmail
{
    bool EstUtilisateur = false;
    uint32_t Numero = 0;
};

struct TModeleEmail
{
    QString Libelle;
    QString Objet;
    QString Texte;
};

// The answer of a confirmation.
enum class TypeReponseEmail : uint8_t { Oui, Non, Annuler };

class IMondeEmail
{
public:
    IMondeEmail() = default;
    virtual ~IMondeEmail() = default;
    IMondeEmail(const IMondeEmail&) = delete;
    IMondeEmail& operator=(const IMondeEmail&) = delete;

    // People.
    virtual TPersonneEmail Personne(TGenreDestinataire AGenre, uint32_t ANumero) = 0;
    // The base's setting that students are managed one by one.
    virtual bool ElevesGeres() = 0;
    virtual std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) = 0;
    virtual TMembresCoursEmail MembresDuCours(uint32_t ACours) = 0;
    // nullopt for a number that is no booking request.
    virtual std::optional<TDemandeurEmail> Demandeur(uint32_t ADemande) = 0;
    // The value of a tag for a course (genres of courses) or a booking request (genres of
    // requests), lines separated by CR LF; empty when the number is none of them.
    virtual QString ValeurBalise(TypeGenreBalise AGenre, TypeImpBalise AType, uint32_t ANumero) = 0;

    // E-mail templates of a category, in table order, and their service routines.
    virtual std::vector<uint32_t> ModelesEmail(TypeCategorieModeleMail ACategorie) = 0;
    virtual std::optional<TModeleEmail> ModeleEmail(uint32_t ANumero) = 0;
    // The new template's number, or the service's reason.
    virtual TStatutOu<uint32_t> CreerModeleEmail(TypeCategorieModeleMail ACategorie, const QString& ALibelle) = 0;
    virtual TStatut SupprimerModeleEmail(uint32_t ANumero) = 0;
    virtual TStatut ModifierLibelleModeleEmail(uint32_t ANumero, const QString& ALibelle) = 0;
    virtual TStatut ModifierObjetModeleEmail(uint32_t ANumero, const QString& AObjet) = 0;
    virtual TStatut ModifierTexteModeleEmail(uint32_t ANumero, const QString& ATexte) = 0;

    // The user's settings.
    virtual bool AfficherTestMailObjetVide() = 0;
    virtual void SetAfficherTestMailObjetVide(bool AValeur) = 0;
    virtual bool FermerFenetreEnvoiAlerteParEMail() = 0;
    virtual void SetFermerFenetreEnvoiAlerteParEMail(bool AValeur) = 0;
    // The common e-mail options (kept with the print settings) and their saving; the PDF folder
    // of the common print options.
    virtual TOptionsEmailCommun& OptionsEmail() = 0;
    virtual void EnregistrerOptionsEmail() = 0;
    virtual QString RepertoirePDF() = 0;

    // Mail settings: whether several recipients go in hidden copy; what a batch asks for.
    virtual bool TousEnCopieCachee() = 0;
    virtual IDemandeParametresSmtp& DemandeParametresSmtp() = 0;

    // Dialogs.
    virtual void Informer(const QString& AMessage) = 0;
    virtual void Alerter(const QString& AMessage) = 0;
    // A yes/no question with a check box that starts as ACoche and is read back there.
    virtual TypeReponseEmail ConfirmerAvecCase(const QString& ATitre, const QString& AMessage,
                                               const QString& ALibelleCase, bool& ACoche) = 0;
    // The progress box shown while a batch is sent.
    virtual void AfficherProgression(const QString& ATitre) = 0;
    virtual void MasquerProgression() = 0;
    // The files the user chose (full names), none when he gave up.
    virtual QStringList ChoisirFichiers(const QString& ATitre, const QString& AFiltre, const QString& ABouton,
                                        const QString& ADossier) = 0;
};

} // namespace orv
