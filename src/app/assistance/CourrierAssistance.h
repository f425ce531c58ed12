#pragma once
// TCourrierAssistance: a message to the maker's support service: the problem's description,
// the sender, his telephone and establishment, a contact at the support service, the recipient,
// and the base to attach. It checks the fields, tries the mail server, builds the HTML mail and
// sends it through the program's mail sending (IMessagerieAssistance).
//
//   TCourrierAssistanceOV courrier(contexte);
//   courrier.Init();
//   courrier.SetTelephone("01 23 45 67 89");      // kept as "0123456789"
//   if (courrier.VerificationConformiteInfos() == 0) courrier.EnvoyerMailAssistance();
//
// The zip sent with the mail is made in a private folder of the user, created empty with the
// object and deleted with it.
//
// Threads: the user-interface thread only.

#include "app/assistance/ContexteAssistance.h"
#include "core/objet/TypeVersion.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QTemporaryDir;

namespace orv {

struct TInformationClient
{
    QString NumeroClient;
};

class TCourrierAssistance
{
public:
    explicit TCourrierAssistance(const TContexteAssistance& AContexte);
    virtual ~TCourrierAssistance();
    TCourrierAssistance(const TCourrierAssistance&) = delete;
    TCourrierAssistance& operator=(const TCourrierAssistance&) = delete;

    virtual QString TexteVersionLogiciel() { return QString(); }
    virtual QString TexteVersionBase() { return QString(); }
    virtual QString TexteProduit() { return QString(); }
    virtual void Init();
    virtual void ActualiserVersionBase() {}

    // False for an empty name, else whether the file exists (links followed).
    static bool VerificationExistenceBase(const QString& ANomBase);
    // 0 when the mail may go; 1 a named base that does not exist; 2 no description, 3 no
    // sender, 4 no telephone, 5 no recipient.
    int32_t VerificationConformiteInfos() const;
    // Sends the mail (with the zip when one was made); true when the sending reported no error.
    bool EnvoyerMailAssistance();
    // Tries the mail server; the failure is shown.
    bool TestConnectionInternet();
    // The number padded with blanks to 12 characters, empty for blanks only (the telephone
    // field's text under its mask "!99 99 99 99 99 99;0;-").
    static QString FormatageTelephonePourAffichage(const QString& AStrTelephone);
    // Kept without blanks.
    void SetTelephone(const QString& AValeur);
    // The telephone trimmed, a blank after every second character: "01 23 45 67 89 ".
    QString TelephoneParPaires();

    // The mail's subject and HTML body as EnvoyerMailAssistance sends them.
    QString Sujet() const;
    QString CorpsHtml();

    // Fields.
    TInformationClient FInformationClient;
    bool FAvecVersionBase = false;
    TypeVersion FVersionBase;
    TypeVersion FVersionLogiciel;
    bool FAvecBase = true;
    QString FNomBase;
    QString FNomFichierZip;
    QStringList FDescription;
    QString FNomEtablissement;
    QString FNomExpediteur;
    QString FTelephone;
    bool FTelephoneDirect = true;
    QString FNomContact;
    QString FEMailContact;
    QString FExtensionBase;
    QString FEmplacementBaseParDefaut;
    QString FFiltreRecherche;
    IPtr<IProgression> FProgression;

    // The private folder of the zip (with its final separator); empty when it could not be made.
    QString RepertoireTemp() const { return FRepertoireTemp; }
    const TContexteAssistance& Contexte() const { return FContexte; }

protected:
    IPtr<IProgression> CreerPatience(const QString& ATitre, TSXPatienceOptions AOptions);

    TContexteAssistance FContexte;
    Possede<QTemporaryDir> FDossierTemp;
    QString FRepertoireTemp;
};

// "Texte" cut into lines of at most AMax characters: each longer line is cut at its last blank
// within the limit (the blank gives way to the break), or at the limit when it has none.
QString CouperLignesLongues(const QString& ATexte, int32_t AMax);

// One row of the mail's tables: the label, then the value in bold with & < > escaped.
QString LigneTableau(const QString& ALibelle, const QString& AValeur);

} // namespace orv
