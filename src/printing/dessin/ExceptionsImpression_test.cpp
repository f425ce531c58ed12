/*
 * Checks, through a table of throwing functions, which exceptions Traiter reports as handled and
 * what it shows for each. Every case throws, catches as std::exception as a print command does,
 * then compares the return value and the recorded message box.
 */
#include "printing/dessin/ExceptionsImpression.h"

#include "controls/testing/MessagesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {

namespace {

TEST(ExceptionsImpression, TraiterSelonLaFamilleDeLException)
{
    const struct
    {
        const char* Nom;
        // Throws the concrete class rather than storing an exception, since a copy held as
        // std::exception would lose the derived type Traiter looks for.
        std::function<void()> Lever;
        bool Traitee;
        // Empty when nothing is shown.
        QString Message;
        // Compared only when Message is set; empty stands for a box shown without a title of its
        // own.
        QString Titre;
    } cas[] = {
        {"interruption", [] { throw EExceptionImpressionInterruption(QStringLiteral("Arrêt")); }, true, {}, {}},
        {"aucune donnée", [] { throw EExceptionImpressionAucuneDonnee(); }, true,
         QStringLiteral("Aucune donnée à imprimer !"), QString()},
        {"espace sans message", [] { throw EExceptionImpressionImpossibleEspace(QString()); }, true,
         QStringLiteral("Espace trop restreint sur la page."), QStringLiteral("Impression impossible !")},
        {"espace avec message", [] { throw EExceptionImpressionImpossibleEspace(QStringLiteral("Grille trop haute")); },
         true, QStringLiteral("Espace trop restreint sur la page.\r\nGrille trop haute"),
         QStringLiteral("Impression impossible !")},
        {"élément sauté", [] { throw EExceptionImpressionErreur(QStringLiteral("Cours illisible")); }, true, {}, {}},
        {"annoncée", [] { throw EExceptionImpressionAnnoncee(QStringLiteral("Imprimante hors ligne")); }, true,
         QStringLiteral("Imprimante hors ligne"), QString()},
        {"erreur interne", [] { throw EExceptionImpression(QStringLiteral("Bloc déjà réservé")); }, false, {}, {}},
        {"abandon", [] { throw EAbortImpression(); }, false, {}, {}},
        {"autre famille", [] { throw EFOpenError(QStringLiteral("Fichier introuvable")); }, false, {}, {}},
    };
    for (const auto& k : cas) {
        // Made anew on each pass, so the count of one checked below covers this case alone.
        test::TEnregistreurMessages messages;
        bool traitee = false;
        try {
            k.Lever();
        } catch (const std::exception& e) {
            traitee = TExceptionImpression::Traiter(e);
        }
        EXPECT_EQ(traitee, k.Traitee) << k.Nom;
        if (k.Message.isEmpty()) {
            EXPECT_TRUE(messages.Messages.isEmpty()) << k.Nom;
            continue;
        }
        // An assertion, not an expectation: first() must not be reached on an empty list, and a
        // failure here ends the whole table.
        ASSERT_EQ(messages.Messages.size(), 1) << k.Nom;
        const test::TMessageEnregistre& m = messages.Messages.first();
        EXPECT_EQ(m.Message, k.Message) << k.Nom;
        EXPECT_EQ(m.Titre, k.Titre) << k.Nom;
        EXPECT_EQ(m.Type, TOzMMsgDlgType::MDTInformation) << k.Nom;
        EXPECT_EQ(m.Boutons, MDBOK) << k.Nom;
    }
}

} // namespace

} // namespace orv
