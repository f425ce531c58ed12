#include "app/infosdyn/ClientSoapInfos.h"

#include "app/infosdyn/Messages.h"
#include "app/testing/ServeurSoapEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TServeurSoapEssai;

QByteArray Enveloppe(const char* ACorps)
{
    return QByteArray("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>")
           + ACorps + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// What a call answers for each envelope the service sends back: the answer; a SOAP fault's text,
// also under an HTTP error status; the status for an unreadable error answer; "unreadable" for an
// unreadable success, a document nested deep enough to exhaust the stack included; and nothing to
// tell for a fault that says nothing.
TEST(ClientSoapInfos, UnAppelRepondLaReponseOuLaRaisonDeSonEchec)
{
    TServeurSoapEssai serveur;
    ASSERT_TRUE(serveur.Demarrer());
    const QString illisible = infosdyn::MsgEnveloppeInvalide();
    const QByteArray profond = QByteArray("<Reponse>").repeated(100000) + QByteArray("</Reponse>").repeated(100000);
    const struct
    {
        const char* Nom;
        TServeurSoapEssai::Reponse Envoi;
        QString Reponse, Erreur;
        bool Faute;
    } cas[] = {
        {"answer", TServeurSoapEssai::ReponseInfos(QStringLiteral("<infos/>")), QStringLiteral("<infos/>"), {}, false},
        {"fault under HTTP 500", TServeurSoapEssai::Faute(QStringLiteral("produit inconnu")), {},
         QStringLiteral("produit inconnu"), true},
        {"fault without faultstring", {200, Enveloppe("<SOAP-ENV:Fault>panne</SOAP-ENV:Fault>")}, {},
         QStringLiteral("panne"), true},
        {"fault without text", {200, Enveloppe("<SOAP-ENV:Fault/>")}, {}, {}, false},
        {"fault without text under HTTP 500", {500, Enveloppe("<SOAP-ENV:Fault/>")}, {}, QStringLiteral("HTTP 500"),
         false},
        {"not XML under HTTP 500", {500, "pas du XML"}, {}, QStringLiteral("HTTP 500"), false},
        {"not XML", {200, "pas du XML"}, {}, illisible, false},
        {"no answer", {200, Enveloppe("<Autre/>")}, {}, illisible, false},
        {"answer nested 100,000 levels deep", {200, Enveloppe(profond.constData())}, {}, illisible, false},
    };
    TReglagesServiceEditeur reglages;
    reglages.Adresse = serveur.Adresse();
    reglages.DelaiMs = 5000;
    for (const auto& c : cas) {
        serveur.DefinirTraitement([&c](const auto&) { return c.Envoi; });
        const TResultatSoap r =
            AppelerServiceInfos(reglages, QString(), QStringLiteral("DemanderInfosDynamiques"), QStringLiteral("<d/>"));
        EXPECT_EQ(r.Succes, !c.Reponse.isEmpty()) << c.Nom;
        EXPECT_EQ(r.Reponse, c.Reponse) << c.Nom;
        EXPECT_EQ(r.Erreur, c.Erreur) << c.Nom;
        EXPECT_EQ(r.FauteSoap, c.Faute) << c.Nom;
    }
    EXPECT_EQ(serveur.NombreRequetes(), int(std::size(cas)));
}

} // namespace
} // namespace orv
