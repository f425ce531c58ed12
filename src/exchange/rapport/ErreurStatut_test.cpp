/*
 * Checks error statuses through their interfaces: the flags given at construction drive the
 * answers to the queries, and the flag set converts to and from one byte. The later tests reach a
 * status from a plain error, either by asking for the other interface on the same object or by
 * having the factory put a new status above it.
 */
#include "exchange/rapport/ErreurStatut.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ErreurStatut, FlagsAnswerTheirQueries)
{
    struct Cas
    {
        TypeErreurStatuts Statuts;
        bool Erreur, Avertissement, Trace, TraceUtilisateur, Arret, Annulation;
    };
    // Either trace flag makes EstTrace true, but EstTraceUtilisateur needs TS_TRACEUSER: the first
    // two rows differ only there.
    const Cas cas[] = {
        {{TS_ERREUR, TS_TRACEUSER}, true, false, true, true, false, false},
        {{TS_ERREUR, TS_TRACEDEBUG}, true, false, true, false, false, false},
        {{TS_WARNING}, false, true, false, false, false, false},
        {{TS_ANNULATION}, false, false, false, false, false, true},
        {{TS_STOP, TS_OK}, false, false, false, false, true, false},
        {{}, false, false, false, false, false, false},
    };
    for (const Cas& c : cas) {
        IPtr<IErreurStatut> s = CreerPartage<TErreurStatut>(QStringLiteral("Échec"), c.Statuts);
        const int octet = c.Statuts.Octet();
        EXPECT_EQ(s->EstErreur(), c.Erreur) << octet;
        EXPECT_EQ(s->EstAvertissement(), c.Avertissement) << octet;
        EXPECT_EQ(s->EstTrace(), c.Trace) << octet;
        EXPECT_EQ(s->EstTraceUtilisateur(), c.TraceUtilisateur) << octet;
        EXPECT_EQ(s->EstArret(), c.Arret) << octet;
        EXPECT_EQ(s->GetEstAnnulation(), c.Annulation) << octet;
        // Holds for every row, even the one without flags: being an error object does not depend
        // on TS_ERREUR, which EstErreur reports.
        EXPECT_TRUE(s->GetEstUneErreur());
        EXPECT_EQ(s->GetStrMessage(), QStringLiteral("Échec"));
    }
}

TEST(ErreurStatut, OneBitPerFlagInDeclarationOrder)
{
    EXPECT_EQ(TypeErreurStatuts({TS_AUCUN}).Octet(), 0x01);
    // 0x84 is 0x80 + 0x04, one bit for each of the two flags.
    EXPECT_EQ(TypeErreurStatuts({TS_ERREUR, TS_TRACEUSER}).Octet(), 0x84);
    EXPECT_TRUE(TypeErreurStatuts::DepuisOctet(0x40).Contient(TS_TRACEDEBUG));
}

TEST(ErreurStatut, AnErrorStatusIsFoundThroughTheErrorInterface)
{
    IPtr<IErreur> erreur = CreerPartage<TErreurStatut>(QStringLiteral("x"), TypeErreurStatuts{TS_WARNING});
    IPtr<IErreurStatut> statut = Supports<IErreurStatut>(erreur);
    ASSERT_TRUE(statut);
    EXPECT_TRUE(statut->EstAvertissement());
}

TEST(ErreurStatut, FactoryFromIErreurKeepsTheErrorUnderTheStatus)
{
    // A null error gives a null status, whatever the flags.
    EXPECT_FALSE(TErreurStatut::FactoryFromIErreur(nullptr, {TS_ERREUR}));
    IPtr<IErreur> base = CreerPartage<TErreur>(QStringLiteral("Table verrouillée"));
    IPtr<IErreurStatut> statut = TErreurStatut::FactoryFromIErreur(base.get(), {TS_ERREUR, TS_TRACEDEBUG});
    ASSERT_TRUE(statut);
    EXPECT_TRUE(statut->EstErreur());
    EXPECT_TRUE(statut->EstTrace());
    EXPECT_FALSE(statut->EstTraceUtilisateur());
    EXPECT_FALSE(statut->GetStrMessage().isEmpty());
    // Stops the test here if the child is absent, since the next line indexes it.
    ASSERT_EQ(statut->NombreFils(), 1);
    EXPECT_EQ(statut->Fils()[0]->GetStrMessage(), QStringLiteral("Table verrouillée"));
}

} // namespace
} // namespace orv
