#include "mail/smtp/ReponseSmtp.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(ReponseSmtp, UneReponseFinitASaDerniereLigne)
{
    struct Cas
    {
        QByteArray Recu;
        qsizetype Longueur;
    };
    const Cas cas[] = {
        {"", -1},
        {"220 mx ESMTP", -1},
        {"220 mx ESMTP\r\n", 14},
        {"220-mx ESMTP\r\n", -1},
        {"220-mx ESMTP\r\n220 bienvenue\r\n", 29},
        // The rest of a read belongs to the next reply.
        {"220 proxy\r\n220 mx ESMTP\r\n", 11},
        {"250-mx\r\n250-SIZE 1000\r\n250 8BITMIME\r\n354 go\r\n", 37},
        {"250-mx\r\n250-SIZE", -1},
        // A final line without text, and a bare LF as the line end.
        {"250\r\n", 5},
        {"250-a\n250 b\n", 12},
        // A line that is no reply line ends the reply: it is read as it is and refused by its code.
        {"bonjour\r\n", 9},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LongueurReponseSmtp(c.Recu), c.Longueur) << c.Recu.constData();
}

TEST(ReponseSmtp, StartTlsOffert)
{
    EXPECT_TRUE(ProposeStartTls("250-mx.essai\r\n250-STARTTLS\r\n250 8BITMIME\r\n"));
    EXPECT_TRUE(ProposeStartTls("250-mx.essai\r\n250 starttls\r\n"));
    EXPECT_FALSE(ProposeStartTls("250-mx.essai\r\n250-PIPELINING\r\n250 8BITMIME\r\n"));
    // A name that merely holds the word is no offer.
    EXPECT_FALSE(ProposeStartTls("250 STARTTLS-less.essai Hello\r\n250-XSTARTTLS\r\n"));
    EXPECT_FALSE(ProposeStartTls(""));
}

TEST(ReponseSmtp, DonneesPointees)
{
    struct Cas
    {
        const char* Texte;
        const char* Envoye;
    };
    const Cas cas[] = {
        {"A: b\r\n\r\ncorps\r\n", "A: b\r\n\r\ncorps\r\n"},
        // Dot-stuffing, the first line included.
        {".un\r\n.\r\ndeux\r\n..trois\r\n", "..un\r\n..\r\ndeux\r\n...trois\r\n"},
        // Bare LF and bare CR become CR LF, before the lines are stuffed.
        {"un\n.deux\ntrois\r.quatre\r\n", "un\r\n..deux\r\ntrois\r\n..quatre\r\n"},
        // A last line without its end gets one, so the final "." stands on a line of its own.
        {"fin", "fin\r\n"},
        {"", ""},
        {"a.b\r\n", "a.b\r\n"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DonneesPointees(QString::fromLatin1(c.Texte)).toStdString(), c.Envoye) << c.Texte;
}
