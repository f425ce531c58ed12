#pragma once
// TSourceImportLDAP: the import source that reads its rows from a directory: every entry under
// the root that matches the filter is one row, and the attributes of the chosen object classes
// are its columns (selectable pairs of class and attribute). Every value reaches the engine as text: the first value of an attribute, a Boolean
// as "VRAI" or "FAUX", an integer whole (64 bits and more, as the directory writes it), binary
// values as "Chaine d'octets.", a time as its date in the user's short date format.
//
//   TSourceImportLDAP source(login, mdp, "LDAP://annuaire:389/", "dc=lycee,dc=fr", "(objectclass=*)");
//   source.ListerObjectClasses(classes);              // the classes found under the root
//   source.InitialiserListeChamps({"inetOrgPerson"});  // columns: its attributes
//   source.SetNombreLignes(10);                        // a preview; 0: every entry
//   import.LancerImport(source, correspondance, handler);
//
// The schema is read through the session bound with the credentials given (not anonymously
// unless the connection is), so a directory that hides its schema from anonymous readers still
// gives its classes' attributes.

#include "exchange/ldap/ConnexionLDAP.h"
#include "exchange/ldap/SchemaLDAP.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/rapport/SourceImportAvecSelection.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TOptionsFormatImportExport;

// A connection or search failure of the directory source, with its message.
ORV_DECLARER_EXCEPTION(EErreurRechercheLDAP, EExceptionImportExport)

class TSourceImportLDAP : public TSourceImportAvecSelection
{
public:
    // AURL: "LDAP://server[:port]/" or "LDAPS://…/"; the searched object is AURL then ARacine.
    TSourceImportLDAP(const QString& ALogin, const QString& APassword, const QString& AURL, const QString& ARacine,
                      const QString& AFiltreRequete, TParametresConnexionLDAP AParametres = {});
    ~TSourceImportLDAP() override;

    bool ConnexionAnonyme() const { return FConnexionAnonyme; }
    void SetConnexionAnonyme(bool AValeur) { FConnexionAnonyme = AValeur; }
    // The most entries read; 0 or less: all of them.
    void SetNombreLignes(int32_t AValeur) { FNombreLignes = AValeur; }
    int32_t NombreLignes() const { return FNombreLignes; }
    void SetFiltre(const QString& AFiltre) { FFiltreRequete = AFiltre; }
    const QString& Filtre() const { return FFiltreRequete; }
    void SetObjet(const QString& AObjet) { FObjetRequete = AObjet; }
    const QString& Objet() const { return FObjetRequete; }
    const QString& URL() const { return FURL; }

    // Adds to AListe (without doubles) every object class of the entries under the root. A
    // failed bind raises EErreurRechercheLDAP "Connexion impossible, …"; a failed search
    // "Execution de la recherche interrompue." (or the server's limit, when it cut the search).
    void ListerObjectClasses(QStringList& AListe);
    // The selectable pairs and the columns become the attributes of the classes, in their
    // order, mandatory ones first, each attribute once (with the first class declaring it).
    void InitialiserListeChamps(const QStringList& AClasses);

    void InitialiserSource() override;
    bool ProchainTupleImport() override;
    void ImporterTuple(TCorrespondanceImport& ACorrespondance) override;
    void FinaliserSource() override;
    TOptionsFormatImportExport* GetOptionsFormat() const override;

    // The text a value of that syntax becomes (empty for no value).
    QString TexteValeur(TypeSyntaxeLDAP ASyntaxe, const QByteArray& AValeur) const;

private:
    // Opens the session when it is not; a failed bind raises EErreurRechercheLDAP with
    // AMessageEchec, or with the library's message when it is empty.
    void Connecter(const QString& AMessageEchec);
    // Runs ASearch, turning its failures into the source's messages.
    void LancerRecherche(TRechercheLDAP& ARecherche, const QString& AFiltre, const QStringList& AAttributs,
                         int32_t ALimite);

    QString FURL;
    QString FRacine;
    QString FLogin;
    QString FPassword;
    bool FConnexionAnonyme = false;
    QString FObjetRequete;
    QString FFiltreRequete;
    int32_t FNombreLignes = 0;
    bool FDonneesEnCours = false;
    int32_t FNoLigne = 0;
    TParametresConnexionLDAP FParametres;
    Possede<TConnexionLDAP> FConnexion;
    Possede<TSchemaLDAP> FSchema;
    Possede<TRechercheLDAP> FRecherche;
    Possede<TOptionsFormatImportExport> FOptionsPropres;
};

} // namespace orv
