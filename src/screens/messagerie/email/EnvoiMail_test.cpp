// The sending of the e-mail window against a real SMTP server (aiosmtpd on the loopback): who goes
// in hidden copy, who gets nothing, the attachments as a reader sees them, the confirmation of an
// empty subject and the result told once with the counts of people with an address.
#include "screens/messagerie/email/EnvoiMail.h"
#include "screens/messagerie/email/testing/EnvoiEmailEssai.h"

#include "mail/publipostage/ListeDestinataires.h"
#include "mail/testing/CourrierLuEssai.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TGenreDestinataire;
using R = TypeReponseEmail;

// Besides the students, a teacher whose address is padded with blanks and a room's manager.
class EnvoiMailEssai : public test::TEnvoiEmailEssai
{
protected:
    void SetUp() override
    {
        TEnvoiEmailEssai::SetUp();
        Monde.Personnes[{G::DestProfesseur, 10}] = {true, QStringLiteral("Martin"), QStringLiteral("Paul"),
                                                    QStringLiteral(" paul.martin@ecole.fr ")};
        Monde.Personnes[{G::DestResponsableSalle, 20}] = {true, QString(), QString(), QStringLiteral("salle@ecole.fr")};
    }

    static TListeDestinataires Eleves(const std::vector<uint32_t>& ANumeros)
    {
        TListeDestinataires l(G::DestEleve);
        l.AjouterListeDestinataires(ANumeros);
        return l;
    }
};

TEST_F(EnvoiMailEssai, CopieCacheeSelonLeNombreDeDestinataires)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Eleves;
        bool CopieCachee;
        QStringList Enveloppe;
        int NombreEnA;
    };
    const std::vector<Cas> cas = {
        {"trois en copie cachée", {1, 2, 3}, true,
         {"eleve1@ecole.fr", "eleve2@ecole.fr", "eleve3@ecole.fr"}, 0},
        {"un seul en direct", {2}, true, {"eleve2@ecole.fr"}, 1},
        {"sans la copie cachée", {1, 3}, false, {"eleve1@ecole.fr", "eleve3@ecole.fr"}, 2},
        // The student without an address gets nothing and does not make the mail a hidden copy.
        {"l'étudiant sans adresse", {3, 4}, true, {"eleve3@ecole.fr"}, 1},
    };
    int attendus = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Parametres.TousEnCopieCachee = c.CopieCachee;
        const TListeDestinataires eleves = Eleves(c.Eleves);
        ASSERT_TRUE(TEnvoiMail::EnvoyerTout(Monde, nullptr, &eleves, false, {}, QStringLiteral("Bonjour"),
                                            QStringLiteral("Réunion")));
        ASSERT_EQ(Recus().size(), ++attendus);
        const test::TMessageAiosmtpd recu = Recus().back();
        QStringList pour = recu.Pour;
        pour.sort();
        EXPECT_EQ(pour, c.Enveloppe);
        const QJsonObject lu = test::LireCourrierAvecPython(recu.Contenu);
        ASSERT_TRUE(lu.value("erreur").toString().isEmpty()) << lu.value("erreur").toString().toStdString();
        EXPECT_EQ(lu["sujet"].toString(), QStringLiteral("Réunion"));
        EXPECT_EQ(lu["a"].toArray().size(), c.NombreEnA);
        EXPECT_FALSE(recu.Contenu.contains("Bcc"));
    }
    // One result told per sending, never an alert.
    EXPECT_EQ(Monde.Informations.size(), int(cas.size()));
    EXPECT_TRUE(Monde.Alertes.isEmpty());
    EXPECT_EQ(Monde.Progressions.size(), Monde.Masquages);
}

TEST_F(EnvoiMailEssai, PiecesJointesEtCorps)
{
    const QString chemin = FDossier.filePath(QStringLiteral("Programme été.pdf"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 contenu");
    }
    const TListeDestinataires eleves = Eleves({1});
    ASSERT_TRUE(TEnvoiMail::EnvoyerTout(Monde, nullptr, &eleves, false,
                                        {chemin, FDossier.filePath(QStringLiteral("absent.pdf"))},
                                        QStringLiteral("Ligne <1> & suite\nLigne 2"), QStringLiteral("Objet")));
    ASSERT_EQ(Recus().size(), 1);
    const QJsonObject lu = test::LireCourrierAvecPython(Recus().front().Contenu);
    int pieces = 0;
    for (const QJsonValue p : lu["parties"].toArray()) {
        const QJsonObject partie = p.toObject();
        if (!partie["nom"].toString().isEmpty()) {
            ++pieces;
            EXPECT_EQ(QByteArray::fromBase64(partie["octets"].toString().toLatin1()), QByteArray("%PDF-1.4 contenu"));
        }
    }
    // The missing file is left out.
    EXPECT_EQ(pieces, 1);
    EXPECT_TRUE(lu["html"].toObject()["texte"].toString().contains(QStringLiteral("Ligne <1> & suite")));
    EXPECT_EQ(TEnvoiMail::IntroductionHtml(QStringLiteral("a<b>&c\r\nd\ne")),
              QStringLiteral("a&lt;b&gt;&amp;c<br>\r\nd<br>\r\ne"));
}

TEST_F(EnvoiMailEssai, ObjetVide)
{
    struct Cas
    {
        const char* Nom;
        bool Avertir;
        R Reponse;
        bool Coche;
        bool Envoye;
        int Questions;
        bool AvertirApres;
    };
    const std::vector<Cas> cas = {
        {"oui avec la case cochée", true, R::Oui, true, true, 1, false},
        {"oui sans la case", true, R::Oui, false, true, 1, true},
        {"non avec la case cochée", true, R::Non, true, false, 1, true},
        {"avertissement coupé", false, R::Non, false, true, 0, false},
    };
    const TListeDestinataires eleves = Eleves({1});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const int avant = int(Recus().size());
        Monde.TestObjetVide = c.Avertir;
        Monde.Reponses = {c.Reponse};
        Monde.CocherCase = c.Coche;
        Monde.Confirmations.clear();
        EXPECT_EQ(TEnvoiMail::EnvoyerTout(Monde, nullptr, &eleves, false, {}, QStringLiteral("Corps"), QString()), c.Envoye);
        EXPECT_EQ(int(Recus().size()) - avant, c.Envoye ? 1 : 0);
        EXPECT_EQ(Monde.Confirmations.size(), c.Questions);
        EXPECT_EQ(Monde.TestObjetVide, c.AvertirApres);
    }
}

TEST_F(EnvoiMailEssai, ResultatAvecLesNombresDAdresses)
{
    TListeDestinataires autres(G::DestProfesseur);
    autres.AjouterDestinataire(10);
    autres.AjouterDestinataire(11); // no such teacher
    autres.AjouterDestinataire(G::DestResponsableSalle, 20);
    const TListeDestinataires eleves = Eleves({1, 4});
    ASSERT_TRUE(TEnvoiMail::EnvoyerTout(Monde, &autres, &eleves, false, {}, QStringLiteral("Corps"), QStringLiteral("Objet")));
    ASSERT_EQ(Recus().size(), 1);
    QStringList pour = Recus().front().Pour;
    pour.sort();
    EXPECT_EQ(pour, (QStringList{"eleve1@ecole.fr", "paul.martin@ecole.fr", "salle@ecole.fr"}));
    ASSERT_EQ(Monde.Informations.size(), 1);
    const QString texte = Monde.Informations.front();
    // Room managers, then teachers, then students.
    const int salles = int(texte.indexOf(QStringLiteral(" : 1 / 1")));
    const int professeurs = int(texte.indexOf(QStringLiteral(" : 1 / 2")));
    const int etudiants = int(texte.lastIndexOf(QStringLiteral(" : 1 / 2")));
    EXPECT_GE(salles, 0);
    EXPECT_GT(professeurs, salles);
    EXPECT_GT(etudiants, professeurs);
    // Only on error: nothing shown after a success.
    Monde.Informations.clear();
    ASSERT_TRUE(TEnvoiMail::EnvoyerTout(Monde, &autres, nullptr, true, {}, QStringLiteral("Corps"), QStringLiteral("Objet")));
    EXPECT_TRUE(Monde.Informations.isEmpty());
}

TEST_F(EnvoiMailEssai, ReglagesAbandonnesOuServeurAbsent)
{
    const TListeDestinataires eleves = Eleves({1});
    Monde.AvecParametres = false;
    EXPECT_FALSE(TEnvoiMail::EnvoyerTout(Monde, nullptr, &eleves, false, {}, QStringLiteral("Corps"), QStringLiteral("O")));
    EXPECT_TRUE(Monde.Informations.isEmpty());
    EXPECT_TRUE(Monde.Alertes.isEmpty());
    EXPECT_EQ(Monde.Progressions.size(), Monde.Masquages);
    // A server that does not answer: the error is told as an alert, once.
    Monde.AvecParametres = true;
    Monde.Parametres.PortIpServeur = 1;
    Monde.Parametres.TimeOut = 2000;
    EXPECT_FALSE(TEnvoiMail::EnvoyerTout(Monde, nullptr, &eleves, true, {}, QStringLiteral("Corps"), QStringLiteral("O")));
    EXPECT_EQ(Monde.Alertes.size(), 1);
    EXPECT_TRUE(Monde.Informations.isEmpty());
    EXPECT_TRUE(Recus().isEmpty());
}

} // namespace
} // namespace orv
