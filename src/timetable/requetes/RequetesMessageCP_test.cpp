/*
 * Checks the message texts on a small set of tables holding one external file, one letter model,
 * one sent letter and one SMS model. The tables are fully prepared before the first article is
 * created. The queries are then run on the numbers that creation returned, and again on 999, which
 * stands for a missing article.
 */
#include "timetable/requetes/RequetesMessageCP.h"

#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/Module.h"
#include "domain/messages/SMSType.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

TEST(TextesDesMessages, LibellesEtFichiers)
{
    InitialiserModule_domain_messages();
    TTablesRessourcesEssai r;
    TAssocParGenreValeurEtTable genres;
    // The three genre values all lead to the same resource table, where the recipient of the sent
    // letter is created below.
    for (uint32_t g : {0u, 1u, 2u})
        genres.Declarer(TypeInfoGenreIndividuMessage(), g, r.Ressources.get());
    TXiFichierExterne fichiers;
    // Each table takes the address of those declared before it, so the order matters; destruction
    // runs in reverse and the tables pointed to go last.
    TXiLettreType lettres{&fichiers};
    TXiLettreEnvoyee envoyees{&fichiers, &lettres};
    TXiSMSType sms;
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&fichiers, &lettres, &envoyees, &sms}) {
        NumeroterIdents(*t);
        t->DefinirInfoParGenre(&genres);
        t->InitialiserReferencement();
    }
    TRequetesMessageCP q{&fichiers, &lettres, &envoyees, &sms};

    // The stored path has a folder, and the queries are expected to give the last part alone:
    // Lettres/Convocation.cou becomes Convocation.cou.
    TypeFichierExterne f{0, 1, QStringLiteral("Lettres/Convocation.cou"), 1, QString()};
    const uint32_t fichier = fichiers.CreerCS(f);
    TypeLettreType l;
    l.Libelle = QStringLiteral("Convocation");
    l.NumeroFichierExterne = fichier;
    const uint32_t lettre = lettres.CreerCS(l);
    TypeLettreEnvoyee e;
    e.NumeroDestinataire = r.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    e.NumeroCible = e.NumeroDestinataire;
    e.NumeroFichierExterne = fichier;
    // The text differs on purpose from the model's "Convocation", so the check below shows which
    // record the label came from.
    e.LibelleLettreType = QStringLiteral("Convocation de juin");
    const uint32_t envoyee = envoyees.CreerCS(e);
    TypeSMSType s;
    s.Libelle = QStringLiteral("Rappel");
    const uint32_t modeleSMS = sms.CreerCS(s);

    EXPECT_EQ(q.NomFichierFichierExterneNumero(fichier), QStringLiteral("Convocation.cou"));
    EXPECT_EQ(q.NomFichierLettreTypeNumero(lettre), QStringLiteral("Convocation.cou"));
    EXPECT_EQ(q.LibelleLettreTypeNumero(lettre, true), QStringLiteral("Convocation"));
    EXPECT_EQ(q.LibelleLettreEnvoyeeNumero(envoyee), QStringLiteral("Convocation de juin"));
    EXPECT_EQ(q.LibelleSMSTypeNumero(modeleSMS), QStringLiteral("Rappel"));

    // Missing articles: the text asked for, "Supprimé" only when asked, otherwise empty.
    EXPECT_EQ(q.LibelleLettreTypeNumero(999, QStringLiteral("(aucun)")), QStringLiteral("(aucun)"));
    EXPECT_EQ(q.LibelleLettreTypeNumero(999, true), QStringLiteral("Supprimé"));
    // The same missing number gives three answers depending on the fallback asked for.
    EXPECT_EQ(q.LibelleLettreTypeNumero(999, false), QString());
    EXPECT_EQ(q.NomFichierLettreTypeNumero(999), QString());
    EXPECT_EQ(q.NomFichierFichierExterneNumero(999), QString());
    EXPECT_EQ(q.LibelleLettreEnvoyeeNumero(999), QString());
    EXPECT_EQ(q.LibelleSMSTypeNumero(999), QString());
}
