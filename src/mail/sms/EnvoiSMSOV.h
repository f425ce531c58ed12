#pragma once
// TEnvoiSMS_OV: the SMS job of the program. For each recipient of a mail merge it writes the SMS
// (the typed text, or the recipient's own template), replaces its merge tags with the recipient's
// data, records it in the base's sent-SMS table before it leaves, then posts the table to the
// gateway and writes every status back. When the sending fails, the records of the SMS the
// gateway did not take are removed; those it took keep their record and status, so no history
// of an SMS that left is lost. It also refreshes the statuses of the SMS not yet received and,
// over a period, of every SMS of the establishment.
//
//   TEnvoiSMS_OV job(contexte, texte);
//   for (TDestinataire* d : destinataires) job.PubliposterDestinataire(d, false);
//   if (job.EnvoyerLesSMS(categorie, libelle)) ... job.NombreSMSCorrectementEnvoyes() ...
//
// Everything the job needs of the program comes in its context: the base (its services, tables
// and merge fields), the installation's customer number, the connected user, the alerts, the
// waiting box and the clock.
//
// Threads: the user-interface thread; the posts block it until the gateway answers.

#include "domain/messages/EnumerationsMessages.h"
#include "mail/rubriques/RubriquesMessageOV.h"
#include "mail/sms/EnvoiSMS.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TDestinataire;

struct TContexteEnvoiSMS
{
    // The base the SMS are recorded in and the recipients read (outlives the job).
    TBaseXiOV* Base = nullptr;
    // The installation's customer number with the maker.
    QString NoClient;
    uint32_t IdentUtilConnecte = 0;
    // The name of the connected user's record in the users table; empty when none.
    QString NomUtilConnecte;
    // Whether the connected user administers the server profile (for the merge fields).
    std::function<bool()> EstAdministrateurDuProfil;
    // Every alert of the job and of the gateway (title, text); nothing shown when empty.
    TSignalementSMS Alerter;
    // Runs the work behind a waiting box with that caption (the work alone when empty).
    std::function<void(const QString& ALegende, const std::function<void()>& ATravail)> Patienter;
    // The current time (the system's when empty).
    std::function<QDateTime()> Maintenant;
    // The first address of the local host (the system's list when empty).
    std::function<QString()> IpLocale;
    // The gateway client's limits (posts of 100, requests of 50, the wait for a reply).
    TLimitesSMS Limites;
};

// The person an SMS is about.
struct TypeInfosCibleMessage
{
    uint32_t numero = 0;
    TypeGenreIndividuMessage genre = TypeGenreIndividuMessage::GIM_Enseignant;
    QString nom;
    QString nomClasse;
};

// A parent written to about an absence (an SMS with an absence context, or a letter whose template
// is of the absence category) is about the student of its student context; anyone else is about
// himself. Without recipient, or a parent without student: number 0, "inconnu".
TypeInfosCibleMessage DonnerInfosCibleMessage(const TBaseXiOV& ABase, const TDestinataire* ADestinataire,
                                              TypeMediaMessage AMedia, uint32_t ANumeroLettreType = 0);

class TEnvoiSMS_OV : public TEnvoiSMS
{
public:
    // The SMS product version the gateway is told.
    static constexpr uint32_t KVersion = 9, KSousVersion = 0, KRelease = 2;
    static constexpr int32_t KSousRelease = 8;

    TEnvoiSMS_OV(TContexteEnvoiSMS AContexte, QString ATexteSMSType);
    ~TEnvoiSMS_OV() override;

    // Merges the recipient's SMS (its own template's text when asked, else the typed text) and
    // records it; false for an empty SMS (nothing added) or a record the base refused.
    bool PubliposterDestinataire(TDestinataire* ADestinataire, bool AAvecTexteModeleMessageDuDestinataire);
    // Checks the lengths, posts the table and writes the statuses. On any failure (an SMS too
    // long, the gateway) the records of the SMS not handed over are removed and the answer is
    // false; the others keep their status.
    bool EnvoyerLesSMS(const QString& ACategorieSMS, const QString& ANomModeleSMS);

    // The request header of the job's context.
    TypeEnteteSMS EnteteSMS(const QString& ACategorieSMS, const QString& ANomModeleSMS) const;
    // Writes the statuses of SMS 1 to ANombreSMSEnvoyes into their records; an SMS the base does
    // not know gets a record for a student with the SMS's telephone, text and date. After the
    // first failed write no other status is written, and the answer is that failure (else the
    // first record refused, which stops nothing).
    TStatut MajSMSEnvoyesDuTableau(int32_t ANombreSMSEnvoyes, const TypeTabSMS& ATabSMS) const;
    // Asks the gateway the statuses of the SMS not yet received (behind the waiting box).
    bool MettreAJourEtatSMSEnvoye();
    // Asks the gateway every SMS of the establishment between the two dates.
    bool MettreAJourGlobaleEtatSMSEnvoye(const QDate& ADateDebut, const QDate& ADateFin);
    // Removes the records of SMS 1 to ANombre of the table whose status is not "handed over";
    // a refusal is the failure's reason.
    TStatut SupprimerSMSNonTransmisDuTableau(int32_t ANombre, const TypeTabSMS& ATabSMS) const;

    // A tag of the table is in the text, both compared in capitals; false without a table.
    static bool AuMoinsUneBaliseDansTexte(const QString& ATexte, const QStringList* ATableBalises);

    TRubriquesMessageOV& RubriquesCourrierOV() { return *FRubriquesCourrierOV; }

private:
    bool AjouterSMS(TDestinataire& ADestinataire);
    QDateTime Maintenant() const;
    void Alerter(const QString& ATitre, const QString& ATexte) const;

    TContexteEnvoiSMS FContexte;
    Possede<TRubriquesMessageOV> FRubriquesCourrierOV;
};

} // namespace orv
