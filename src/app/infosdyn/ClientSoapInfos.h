#pragma once
// The SOAP 1.1 client of the maker's information service (port type InfosDynamiquesPortType):
// one operation taking the request's XML text as the "Demande" of a TDemandeInfos and answering
// the "Reponse" of a TReponseInfos. The call blocks its caller in a local event loop over a
// network manager of the calling thread, so the news worker and the user-interface thread can
// both use it; only http and https addresses are called.
//
//   TResultatSoap r = AppelerServiceInfos(reglages, adresse, QStringLiteral("DemanderInfosDynamiques"), xml);
//   if (r.Succes) ... r.Reponse ...
//
// Threads: any thread; each call uses its own network manager.

#include "app/infosdyn/ReglagesServiceEditeur.h"
#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QString>

namespace orv {

struct TResultatSoap
{
    bool Succes = false;
    QString Reponse;
    // What went wrong: the network's text, "HTTP <code>", or the fault's text.
    QString Erreur;
    bool FauteSoap = false;
    int32_t CodeHttp = 0;
};

// The envelope of AOperation with ADemande as the request's text.
QByteArray EnveloppeSoapInfos(const QString& AEspaceDeNoms, const QString& AOperation, const QString& ADemande);
// What an envelope says: the answer's text ("Reponse"), or a SOAP fault's text (its
// "faultstring", else the whole fault's); a fault without any text reads as an empty answer.
struct TEnveloppeSoapLue
{
    QString Texte;
    bool Faute = false;
};
// An envelope that is neither answer nor fault (not XML, no answer, deeper than
// ProfondeurMaxDocumentXML) is the failure MsgEnveloppeInvalide().
TStatutOu<TEnveloppeSoapLue> LireEnveloppeSoapInfos(const QByteArray& AEnveloppe);

// AAdresse empty: the settings' address; neither: nothing is sent.
TResultatSoap AppelerServiceInfos(const TReglagesServiceEditeur& AReglages, const QString& AAdresse,
                                  const QString& AOperation, const QString& ADemande);

} // namespace orv
