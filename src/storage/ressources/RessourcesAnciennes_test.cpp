// Resources of bases older than 8.0.99 and what their reading leaves to convert.

#include "timetable/grille/ConversionGrille.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Partition.h"
#include "domain/temps/ParametresTemps.h"
#include "storage/testing/OctetsStockesEssai.h"
#include "storage/testing/BaseRessourcesEssai.h"
#include "storage/ressources/Module.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orv;
using namespace orv::test;

namespace {

// Feeds hand-built records of old bases to a test base and checks what their reading yields:
// logins, phone codes, partitions, calendars, cursus links and hour limits. TRecordBrut lays the
// bytes out, Ressource6_0 and Ressource7_0 start a record for one layout, and LireArticles reads
// the joined records with their count. RessourceAncienne then finds a result by its ident. The
// version given to the base has to match the layout of the records, since the same offset can hold
// different fields. The grid conversion settings are shared by all tests, so the fixture resets
// them before and after each one.
TypeVersion VersionAncienne(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

// A raw record written field by field at its offsets.
class TRecordBrut
{
public:
    // The buffer starts filled with zeros, so a field that a test does not write reads as 0 or as
    // an empty short string.
    explicit TRecordBrut(int ATaille) : FOctets(ATaille, '\0') {}

    // Returns the record itself so that writes can be chained. The caller must keep AOffset + 4
    // within the record size.
    TRecordBrut& U32(int AOffset, uint32_t AValeur)
    {
        // memcpy also works at odd offsets such as 133 or 155, where writing through a uint32_t
        // pointer would be misaligned. The bytes follow the machine's own order.
        std::memcpy(FOctets.data() + AOffset, &AValeur, 4);
        return *this;
    }
    TRecordBrut& Octet(int AOffset, uint8_t AValeur)
    {
        FOctets[AOffset] = char(AValeur);
        return *this;
    }
    // A short string: its length byte, then its characters (8-bit).
    TRecordBrut& Chaine(int AOffset, const QByteArray& ATexte)
    {
        // The length has one byte, so a text may not exceed 255 characters. "Jean Dupont" at
        // offset 85 puts 11 at 85 and its first letter at 86.
        FOctets[AOffset] = char(ATexte.size());
        std::memcpy(FOctets.data() + AOffset + 1, ATexte.constData(), size_t(ATexte.size()));
        return *this;
    }
    // The reference lives no longer than the record. The tests often call this on a temporary, so
    // they copy or join the bytes within the same expression.
    const QByteArray& Octets() const { return FOctets; }

private:
    QByteArray FOctets;
};

// Records of 6.0 (560 bytes), 7.0.1 (656) and 7.0.50 (678).
TRecordBrut Ressource6_0(uint32_t AIdent, TypeGenreRessource AGenre, const QByteArray& ANom)
{
    TRecordBrut r(560);
    // In this layout the ident comes after the name, at 176, with the genre right behind it at
    // 180.
    r.Chaine(81, ANom).U32(176, AIdent).Octet(180, uint8_t(AGenre));
    return r;
}

// The size is a parameter because 656 and 678 byte records share the offsets of these three
// fields; they differ further on, in the phone fields.
TRecordBrut Ressource7_0(int ATaille, uint32_t AIdent, TypeGenreRessource AGenre, const QByteArray& ANom)
{
    TRecordBrut r(ATaille);
    r.U32(0, AIdent).Chaine(85, ANom).Octet(207, uint8_t(AGenre));
    return r;
}

// Goes through IdentEnNumero because records carry idents while the table is read by number. A
// missing resource fails the test without stopping it, and the default value is returned.
TypeRessource RessourceAncienne(TBaseRessourcesEssai& ABase, uint32_t AIdent)
{
    TXiRessource* t = ABase.BaseXi->XiRessource();
    TypeRessource r;
    EXPECT_TRUE(t->TryGet(t->IdentEnNumero(AIdent), r)) << AIdent;
    return r;
}

QString TexteErreurAncienne(const IPtr<IErreur>& AErreur)
{
    return TexteErreur(AErreur.get());
}

class RessourcesAnciennes : public ::testing::Test
{
protected:
    RessourcesAnciennes()
    {
        // gtest builds a new fixture for each test, so this runs before every one of them.
        InitialiserModule_storage_ressources();
        ConversionGrilleHoraire().Reinitialiser();
    }
    // Resetting here as well keeps settings such as AnciennesPlacesParHeure = 2 from reaching the
    // next test, even when an ASSERT leaves the body early.
    ~RessourcesAnciennes() override { ConversionGrilleHoraire().Reinitialiser(); }
};

} // namespace

// Teachers of bases without logins get their name without blanks, then 2, 3...; a 7.0.1 base
// had no mobile country code ("+33"), a 7.0.50 one loses the "+" of its code.
TEST_F(RessourcesAnciennes, LesLoginsEtLesIndicatifs)
{
    {
        TBaseRessourcesEssai b(VersionAncienne(7, 0, 1));
        QByteArray octets;
        // Three teachers with the same name force the login to be made unique twice.
        for (uint32_t i = 1; i <= 3; ++i)
            octets += Ressource7_0(656, i, TypeGenreRessource::Professeur, "Jean Dupont")
                          .Chaine(546, "0612")
                          .Octets();
        // The room shows that the genre decides: it has a name too, but must end up without a
        // login.
        octets += Ressource7_0(656, 4, TypeGenreRessource::Salle, "Salle A").Octets();
        IPtr<IErreur> e = b.LireArticles(QStringLiteral("RESSOURCE"), octets, 4);
        // The room has no site: reported, kept.
        EXPECT_TRUE(TexteErreurAncienne(e).contains(QStringLiteral("TXiSite"))) << TexteErreurAncienne(e).toStdString();
        EXPECT_EQ(RessourceAncienne(b, 1).IdentifiantConnexion, QStringLiteral("JeanDupont"));
        EXPECT_EQ(RessourceAncienne(b, 2).IdentifiantConnexion, QStringLiteral("JeanDupont2"));
        EXPECT_EQ(RessourceAncienne(b, 3).IdentifiantConnexion, QStringLiteral("JeanDupont3"));
        EXPECT_EQ(RessourceAncienne(b, 4).IdentifiantConnexion, QString());
        // The record holds only "0612"; the code is added by the reading.
        EXPECT_EQ(RessourceAncienne(b, 1).Telephone.Portable.Indicatif, QStringLiteral("+33"));
        EXPECT_EQ(RessourceAncienne(b, 1).Telephone.Portable.Numero, QStringLiteral("0612"));
        EXPECT_EQ(RessourceAncienne(b, 1).Nom, QStringLiteral("Jean Dupont"));
    }
    {
        // From here offset 546 holds the country code and the number sits at 567, whereas in the
        // 7.0.1 record above 546 held the number.
        TBaseRessourcesEssai b(VersionAncienne(7, 0, 50));
        const QByteArray octets = Ressource7_0(678, 1, TypeGenreRessource::Professeur, "Martin")
                                      .Chaine(546, "+32")
                                      .Chaine(567, "0470")
                                      .Octet(677, 1)
                                      .Octets();
        IPtr<IErreur> e = b.LireArticles(QStringLiteral("RESSOURCE"), octets, 1);
        EXPECT_FALSE(e) << TexteErreurAncienne(e).toStdString();
        const TypeRessource r = RessourceAncienne(b, 1);
        EXPECT_EQ(r.Telephone.Portable.Indicatif, QStringLiteral("32"));
        EXPECT_EQ(r.Telephone.Portable.Numero, QStringLiteral("0470"));
        // Comes from the byte at 677, the last of the 678.
        EXPECT_TRUE(r.AvecReceptionSMS);
        EXPECT_FALSE(r.AvecReceptionEMAIL);
    }
}

// A 6.0 base records the partitions above 0 only (-1 meant none); a 7.0.1 base every partition
// that is not 0. Once the base is read, they go to the resource service as numbers.
TEST_F(RessourcesAnciennes, LesPartitionsDesParties)
{
    {
        // The partition is at 132 in this layout. -1 is stored as four 0xFF bytes, so it counts as
        // below 0 only when read as signed.
        TBaseRessourcesEssai b(VersionAncienne(6, 0, 0));
        const QByteArray octets =
            Ressource6_0(1, TypeGenreRessource::TD, "TD1").U32(132, uint32_t(-1)).Octets() +
            Ressource6_0(2, TypeGenreRessource::TD, "TD2").U32(132, 7).Octets() +
            Ressource6_0(3, TypeGenreRessource::TD, "TD3").Octets();
        (void)b.LireArticles(QStringLiteral("RESSOURCE"), octets, 3);
        // The links are reached through a second interface of the table; the ASSERT below stops
        // the test before a null pointer could be used.
        auto* porteur = dynamic_cast<TPorteurInfosConversionAvant8*>(b.NetXi(QStringLiteral("RESSOURCE")));
        ASSERT_TRUE(porteur && porteur->InfosConversionExistantes());
        // Maps resource ident to partition: TD1 (-1) and TD3 (0) leave no entry.
        EXPECT_EQ(porteur->InfosConversionExistantes()->Liens(), (std::map<uint32_t, uint32_t>{{2, 7}}));
    }
    {
        TBaseRessourcesEssai b(VersionAncienne(7, 0, 1));
        TXiRessource* ressources = b.BaseXi->XiRessource();
        TypeRessource classe;
        ressources->InitialiserRessource(classe, TypeGenreRessource::Classe);
        classe.Nom = QStringLiteral("5A");
        classe.Ident = 100;
        // The class is created first because the partition refers to it by number.
        const uint32_t numeroClasse = ressources->CreerCS(classe);
        TXiPartition* partitions = b.BaseXi->XiPartition();
        TypePartition p;
        partitions->InitialiserArticle(p);
        p.NumeroClasse = numeroClasse;
        p.Nom = QStringLiteral("Groupes");
        const uint32_t partition = partitions->CreerCS(p);
        // Both forms are needed: the records name the partition by ident, the service receives its
        // number.
        const uint32_t identPartition = partitions->NumeroEnIdent(partition);
        // The idents come in the order 5, 3, 4 so that the sorting shows. 99999 matches no
        // partition, and the class 6A, left at 0, must not be sent.
        const QByteArray octets =
            Ressource7_0(656, 5, TypeGenreRessource::TD, "TD1").U32(133, identPartition).Octets() +
            Ressource7_0(656, 3, TypeGenreRessource::Option, "Opt").U32(133, 99999).Octets() +
            Ressource7_0(656, 4, TypeGenreRessource::Classe, "6A").Octets();
        (void)b.LireArticles(QStringLiteral("RESSOURCE"), octets, 3);
        IPtr<IErreur> e = ConvertirPartitionsRessourcesAnciennes(*b.Net);
        EXPECT_FALSE(e) << TexteErreurAncienne(e).toStdString();
        TXiRessource* t = b.BaseXi->XiRessource();
        // In increasing resource ident; an ident without article gives 0.
        EXPECT_EQ(b.Service->Ressources, (TTableauNumeros{t->IdentEnNumero(3), t->IdentEnNumero(5)}));
        // The two lists run in parallel: resource 3 goes with 0 and resource 5 with the created
        // partition.
        EXPECT_EQ(b.Service->Partitions, (TTableauNumeros{0, partition}));

        // A refusal by the service must come back as the error of the conversion.
        b.Service->RefuserPartitions = true;
        e = ConvertirPartitionsRessourcesAnciennes(*b.Net);
        ASSERT_TRUE(e);
        EXPECT_TRUE(TexteErreurAncienne(e).contains(QStringLiteral("partitions refusées")));
    }
    {
        // A current base has nothing to convert.
        TBaseRessourcesEssai b(VersionAncienne(9, 0, 0));
        EXPECT_FALSE(ConvertirPartitionsRessourcesAnciennes(*b.Net));
        EXPECT_TRUE(b.Service->Ressources.empty());
    }
}

// A class of a 5.0 base with a cursus gets one resource-cursus article on its calendar; one
// without cursus none, and a group never.
TEST_F(RessourcesAnciennes, LesCursusDesClassesDUneBase5_0)
{
    TBaseRessourcesEssai b(VersionAncienne(5, 0, 0));
    TXiCalendrier* calendriers = b.BaseXi->XiCalendrier();
    TypeCalendrier c;
    calendriers->InitialiserArticle(c);
    c.Libelle = QStringLiteral("Année");
    // A class whose record names no calendar falls back on this one.
    c.EstParDefaut = true;
    const uint32_t defaut = calendriers->CreerCS(c);
    c.Libelle = QStringLiteral("Semestre");
    c.EstParDefaut = false;
    const uint32_t semestre = calendriers->CreerCS(c);
    // These records name calendars and cursus by position, so each one they use must be noted
    // before the reading. No record names the default calendar by position, so it needs none.
    b.NoterPosition(calendriers, semestre, 2);
    TXiCursus* cursus = b.BaseXi->XiCursus();
    TypeCursus cu;
    cursus->InitialiserArticle(cu);
    cu.Libelle = QStringLiteral("Bac pro");
    const uint32_t numeroCursus = cursus->CreerCS(cu);
    b.NoterPosition(cursus, numeroCursus, 1);

    // Offset 184 holds the calendar position and 188 the cursus position. 6A has both, 6B only a
    // cursus, 6C neither, and the group has a cursus that must be ignored.
    const QByteArray octets = Ressource6_0(1, TypeGenreRessource::Classe, "6A").U32(184, 2).U32(188, 1).Octets() +
                              Ressource6_0(2, TypeGenreRessource::Classe, "6B").U32(188, 1).Octets() +
                              Ressource6_0(3, TypeGenreRessource::Classe, "6C").Octets() +
                              Ressource6_0(4, TypeGenreRessource::Groupe, "G").U32(188, 1).Octets();
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("RESSOURCE"), octets, 4);
    EXPECT_FALSE(e) << TexteErreurAncienne(e).toStdString();
    EXPECT_EQ(RessourceAncienne(b, 1).NumeroCalendrier, semestre);
    EXPECT_EQ(RessourceAncienne(b, 2).NumeroCalendrier, defaut);

    TXiRessourceCursus* liens = b.BaseXi->XiRessourceCursus();
    ASSERT_EQ(liens->NombreArticles(), 2u);
    TXiRessource* t = b.BaseXi->XiRessource();
    // Keyed by resource ident so that the check does not depend on the order of the links.
    std::map<uint32_t, uint32_t> calendrierDeRessource;
    for (uint32_t n : liens->ListeArticlesParIdent()) {
        const TypeRessourceCursus l = liens->Get(n);
        EXPECT_EQ(l.NumeroCursus, numeroCursus);
        EXPECT_EQ(l.PeriodeCalendrier, 0u);
        calendrierDeRessource[t->NumeroEnIdent(l.NumeroRessource)] = l.NumeroCalendrier;
    }
    EXPECT_EQ(calendrierDeRessource, (std::map<uint32_t, uint32_t>{{1, semestre}, {2, defaut}}));
}

// A base older than 6.0.99 keeps its hour limits during a time-grid conversion; a 7.0 base has
// them rescaled.
TEST_F(RessourcesAnciennes, LesLimitesDUneBase6_0NeSontPasConverties)
{
    for (const bool base6 : {true, false}) {
        SCOPED_TRACE(base6 ? "6.0" : "7.0.1");
        ConversionGrilleHoraire().Reinitialiser();
        // The old grid has 2 places per hour; the new one below has 40 / 10 = 4.
        ConversionGrilleHoraire().AnciennesPlacesParHeure = 2;
        TBaseRessourcesEssai b(base6 ? VersionAncienne(6, 0, 0) : VersionAncienne(7, 0, 1));
        TParametresTemps* grille = b.BaseXi->ParametresTemps();
        grille->FPlacesParJour = 40;
        grille->FHeuresParJour = 10;
        // The limits are rescaled while the articles are read, so the state must be active around
        // LireArticles and the grid filled in before it.
        b.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
        const QByteArray octets = base6 ? Ressource6_0(1, TypeGenreRessource::Classe, "6A").U32(156, 6).Octets()
                                        : Ressource7_0(656, 1, TypeGenreRessource::Classe, "6A").U32(155, 6).Octets();
        (void)b.LireArticles(QStringLiteral("RESSOURCE"), octets, 1);
        b.Net->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
        // 6 old places are 3 hours, which make 6 * 4 / 2 = 12 new places; the 6.0 base keeps the
        // stored 6.
        EXPECT_EQ(RessourceAncienne(b, 1).MaxHeuresJour, base6 ? 6u : 12u);
    }
}
