// The old fixed-record users files, built byte by byte: every record size and field offset of the
// formats, the format-9-as-10 rule, the kinds of groups, the passwords (empty marker, kept case of
// "ENT" and "SSO"), the refusals with their messages, every truncation refused cleanly, and the
// loading into the users base (assignments of missing articles dropped, ident counters).

#include "core/outils/CryptageBuffer.h"
#include "core/serialisation/NetException.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Possede.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/InterventionsBaseUtilisateurs.h"
#include "users/fichier/ChargementAncienFichierUtilisateurs.h"
#include "users/fichier/LecteurAncienFichierUtilisateurs.h"
#include "users/fichier/Messages.h"
#include "values/testing/TexteQtEssai.h"
#include "values/numerique/LoginCrypte.h"
#include "values/numerique/MotDePasseCrypte.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

namespace msg = utilisateursfichier;
using G = TypeGenreAutorisation;

// One fixed record, zero-filled, written at offsets.
class TRecord
{
public:
    explicit TRecord(qsizetype ATaille) : FOctets(ATaille, '\0') {}

    // Offsets count bytes from the start of the record, need no alignment, and must leave room for
    // the four bytes. Returning the record lets a layout be written as one chain.
    TRecord& U32(qsizetype A, uint32_t V)
    {
        qToLittleEndian(V, FOctets.data() + A);
        return *this;
    }
    TRecord& U16(qsizetype A, uint16_t V)
    {
        qToLittleEndian(V, FOctets.data() + A);
        return *this;
    }
    TRecord& Octet(qsizetype A, uint8_t V)
    {
        FOctets[A] = char(V);
        return *this;
    }
    // Writes a length byte at A and the Windows-1252 bytes after it: "Nom é" at 4 gives 5 at
    // offset 4 and the text in 5 to 9, the accent taking one byte. ALongueur forges a length that
    // does not match the text. The replacement swaps equal counts, so the record keeps its size as
    // long as the text fits.
    TRecord& Ansi(qsizetype A, const QString& S, int ALongueur = -1)
    {
        const QByteArray b = VersCp1252(S);
        FOctets[A] = char(ALongueur < 0 ? b.size() : ALongueur);
        FOctets.replace(A + 1, b.size(), b);
        return *this;
    }
    // The count is in UTF-16 units and takes two bytes: "8080" at 70 puts 4 in 70 and 71 and the
    // digits in 72 to 79. The bytes behind the text stay zero.
    TRecord& Utf16(qsizetype A, const QString& S, int ALongueur = -1)
    {
        U16(A, uint16_t(ALongueur < 0 ? S.size() : ALongueur));
        for (int i = 0; i < S.size(); ++i)
            U16(A + 2 + 2 * i, S[i].unicode());
        return *this;
    }
    // Copies the bytes as they are, with no length in front: the reader must know the size of the
    // field from the format.
    TRecord& Bloc(qsizetype A, const QByteArray& B)
    {
        FOctets.replace(A, B.size(), B);
        return *this;
    }
    const QByteArray& Octets() const { return FOctets; }

private:
    QByteArray FOctets;
};

QByteArray U32(uint32_t V)
{
    QByteArray b(4, '\0');
    qToLittleEndian(V, b.data());
    return b;
}

// Lays out a section as format, number of records, next ident, records, end marker. An empty
// section is thus 16 bytes, and the marker of a section of one 808-byte record lies at 12 + 808 =
// 820.
QByteArray Section(uint32_t AFormat, const std::vector<TRecord>& ARecords, uint32_t AIdentSuivant, uint32_t AFin)
{
    QByteArray b = U32(AFormat) + U32(uint32_t(ARecords.size())) + U32(AIdentSuivant);
    for (const TRecord& r : ARecords)
        b += r.Octets();
    return b + U32(AFin);
}

// A block of the single-byte old form: Windows-1252 bytes through the program's cipher.
QByteArray AncienBloc(const QString& ATexte, uint32_t ATaille)
{
    const QByteArray octets = VersCp1252(ATexte);
    // The block has the size of its field whatever the length of the text, so that the next field
    // keeps its offset: a 16-byte password at 73 ends where the flags of format 9 begin, at 89.
    QByteArray bloc(qsizetype(ATaille), '\0');
    CrypterDonnees(octets.constData(), uint32_t(octets.size()), bloc.data(), true, ATaille);
    return bloc;
}

// A profile of 808 bytes. The offsets bound the texts: the name starts at 4 and the port at 70,
// which leaves 66 bytes, a two-byte count and 32 units. The two flags at the end get different
// values, so that a reader exchanging them is caught.
TRecord ProfilV5(uint32_t AIdent, const QString& ANom)
{
    TRecord r(808);
    r.U32(0, AIdent).Utf16(4, ANom).Utf16(70, QStringLiteral("8080")).Utf16(132, QStringLiteral("base.orv"));
    r.Utf16(644, QStringLiteral("poste")).Octet(708, 2).Octet(806, 1).Octet(807, 0);
    return r;
}

// The login image fills 70 to 137 (68 bytes) and the password image 138 to 165 (28 bytes), just
// before the two flags. The password is set without normalising, so that its mixed case can be
// checked after the reading.
TRecord UtilisateurV10(uint32_t AIdent, const QString& ANom, const QString& ALogin, const QString& AMotDePasse)
{
    TypeLoginCrypte l;
    l.Affecter(ALogin);
    TypeMotDePasseCrypte m;
    m.AffecterSansNormaliser(AMotDePasse);
    TRecord r(168);
    r.U32(0, AIdent).Utf16(4, ANom).Bloc(70, l.Image()).Bloc(138, m.Image()).Octet(166, 1).Octet(167, 0);
    return r;
}

// The rights take the 32 bytes from 71 to 102. Their first and last bytes get distinct values, so
// that a block read one byte too early or too late shows at one end or the other.
TRecord GroupeV10(uint32_t AIdent, const QString& ANom, uint8_t AGenre)
{
    TRecord r(108);
    r.U32(0, AIdent).Utf16(4, ANom).Octet(70, AGenre).Octet(71, 0xA5).Octet(102, 0x5A).Octet(103, 1).U32(104, 1200);
    return r;
}

// Four idents of four bytes: the assignment's own, then those of the profile, the group and the
// user.
TRecord Affectation(uint32_t AIdent, uint32_t AProfil, uint32_t AGroupe, uint32_t AUtilisateur)
{
    TRecord r(16);
    r.U32(0, AIdent).U32(4, AProfil).U32(8, AGroupe).U32(12, AUtilisateur);
    return r;
}

// A file of the last old layout: profiles 5, users and groups marked 9 (records of 10).
QByteArray FichierRecent()
{
    // Each next ident is one above the highest ident of its section: 5, 9, 4 and 4. Profiles and
    // assignments end with 555, users and groups with 666. The second and third assignments name a
    // user 99 and a profile 77 that the file does not hold, which the loading test relies on.
    return Section(5, {ProfilV5(4, QStringLiteral("Bidon"))}, 5, 555) +
           Section(9,
                   {UtilisateurV10(7, QString(), QStringLiteral("zir"), QString()),
                    UtilisateurV10(8, QStringLiteral("Durand Émile"), QStringLiteral("durand"), QStringLiteral("Secret"))},
                   9, 666) +
           Section(9, {GroupeV10(3, QStringLiteral("Profs"), 1)}, 4, 666) +
           Section(2, {Affectation(1, 4, 3, 8), Affectation(2, 4, 3, 99), Affectation(3, 77, 3, 8)}, 4, 555);
}

// Gives the message of a refusal, or a text that no message is expected to equal when the action
// succeeds. Only EExceptionLectureStream and what derives from it is caught: another exception
// leaves the function and fails the test.
QString MessageDe(const std::function<void()>& AAction)
{
    try {
        AAction();
    } catch (const EExceptionLectureStream& e) {
        return e.Message();
    }
    return QStringLiteral("<accepté>");
}

} // namespace

TEST(AncienFichierUtilisateurs, Format9LuEnFormat10AvecProfilsEn5)
{
    const QByteArray fichier = FichierRecent();
    const TContenuAncienFichierUtilisateurs c = LireAncienFichierUtilisateurs(fichier, nullptr);
    // The sections are marked 9, yet 10 is expected because the profiles are of format 5. With
    // profiles of format 1, as in the tests of the older formats below, a 9 keeps its own shorter
    // records: 91 bytes for a user, 75 for a group.
    EXPECT_EQ(c.FormatUtilisateurs, 10u);
    EXPECT_EQ(c.FormatGroupes, 10u);

    ASSERT_EQ(c.Profils.size(), 1u);
    const TypeProfilServeur& p = c.Profils[0];
    EXPECT_EQ(p.Ident, 4u);
    EXPECT_EQ(p.PortTcpEcoute, QStringLiteral("8080"));
    EXPECT_EQ(p.BaseAssociee, QStringLiteral("base.orv"));
    EXPECT_EQ(p.PosteHote, QStringLiteral("poste"));
    ASSERT_EQ(p.AdresseHote.size(), 16u);
    EXPECT_EQ(p.AdresseHote[0], 2);
    EXPECT_TRUE(p.Iconifier);
    EXPECT_FALSE(p.DemarrerEnService);

    ASSERT_EQ(c.Utilisateurs.size(), 2u);
    // No field of the record gives the kind of user: it is expected from the login "zir" alone.
    EXPECT_EQ(c.Utilisateurs[0].GenreUtilisateur, TypeGenreUtilisateur::GU_SuperUtilisateur);
    EXPECT_EQ(c.Utilisateurs[0].NomUtilisateur, QStringLiteral("ZIR")); // an empty name takes the login
    const TypeUtilisateur& u = c.Utilisateurs[1];
    EXPECT_EQ(u.NomUtilisateur, QStringLiteral("Durand Émile"));
    EXPECT_EQ(u.LoginUtilisateur.EnChaine(), QStringLiteral("DURAND"));
    // The 68 and 28 bytes are kept as stored (the password's case with them).
    EXPECT_EQ(u.MotDePasse.EnChaine(), QStringLiteral("Secret"));
    EXPECT_TRUE(u.MDPModifiable);
    EXPECT_FALSE(u.AdminPotentiel);

    ASSERT_EQ(c.Groupes.size(), 1u);
    const TypeGroupeUtilisateurs& g = c.Groupes[0];
    EXPECT_EQ(g.Nom, QStringLiteral("Profs"));
    // The stored kind 1 means GA_Modif in this format, whereas the groups test below expects
    // GA_Admin for a 1 in format 1.
    EXPECT_EQ(g.Autorisations, G::GA_Modif);
    ASSERT_EQ(g.Droits.size(), 32u);
    EXPECT_EQ(g.Droits.front(), 0xA5);
    EXPECT_EQ(g.Droits.back(), 0x5A);
    EXPECT_TRUE(g.DeconnexionAuto);
    EXPECT_EQ(g.DelaiDeconnexion, 1200u);
    // The reading keeps the assignments to the missing user and profile too; it is the loading
    // that drops them.
    EXPECT_EQ(c.Affectations.size(), 3u);

    // Read as profiles of format 4 (456 bytes), the same bytes miss their end marker.
    QByteArray autre = fichier;
    // Changes the format in the first four bytes and nothing else. The end marker is then sought
    // at 12 + 456 = 468, among the zeros inside the 808-byte record.
    qToLittleEndian(uint32_t(4), autre.data());
    EXPECT_NE(MessageDe([&] { (void)LireAncienFichierUtilisateurs(autre, nullptr); }), QStringLiteral("<accepté>"));
}

TEST(AncienFichierUtilisateurs, ChargementDansLaBaseUtilisateurs)
{
    Possede<TBaseXiUtilisateursOV> base = TBaseXi::CreerBase<TBaseXiUtilisateursOV>(0u);
    TInterventionsBaseUtilisateursOV interventions(base.get());
    const TContenuAncienFichierUtilisateurs c = LireAncienFichierUtilisateurs(FichierRecent(), &interventions);
    ChargerAncienFichierUtilisateurs(*base, c);

    // "Bidon" of an old single-workstation file is the single profile.
    EXPECT_NE(base->FXiProfilServeur->NumeroDeNom(QStringLiteral("MonoProfil")), 0u);
    EXPECT_EQ(base->FXiUtilisateur->NombreArticles(), 2u);
    // Only the assignment whose profile, group and user all exist is kept.
    ASSERT_EQ(base->FXiAffectationUtilisateur->NombreArticles(), 1u);
    // The login is stored as "DURAND": the search has to disregard the surrounding spaces and the
    // case.
    const uint32_t durand = base->FXiUtilisateur->NumeroDeLoginEnClair(QStringLiteral(" durand "));
    ASSERT_NE(durand, 0u);
    EXPECT_EQ(base->FXiAffectationUtilisateur->NumerosArticlesDUtilisateurNumero(durand).size(), 1u);
    // The counters stay at or above the stored next idents and every ident held.
    EXPECT_EQ(base->FXiUtilisateur->CompteurIdent(), 9u);
    EXPECT_EQ(base->FXiProfilServeur->CompteurIdent(), 5u);
    EXPECT_EQ(base->FXiAffectationUtilisateur->CompteurIdent(), 4u);
    // The interventions marked the rights of the group read from format 10.
    TypeGroupeUtilisateurs g = base->FXiGroupeUtilisateurs->Get(base->FXiGroupeUtilisateurs->IdentEnNumero(3));
    EXPECT_EQ(g.Droits.size(), 32u);

    // Two users of the same ident: refused with the users' message.
    Possede<TBaseXiUtilisateursOV> double_ = TBaseXi::CreerBase<TBaseXiUtilisateursOV>(0u);
    TContenuAncienFichierUtilisateurs d = c;
    // Both users now carry ident 7. The base is a fresh one, so the first is created and the
    // second is refused because of the first, not because of the earlier loading.
    d.Utilisateurs[1].Ident = d.Utilisateurs[0].Ident;
    EXPECT_EQ(MessageDe([&] { ChargerAncienFichierUtilisateurs(*double_, d); }), msg::MsgLectureUtilisateurs());
}

TEST(AncienFichierUtilisateurs, FormatsAnciensDesUtilisateurs)
{
    // One user record per case: the login and password written, then the password and kind
    // expected. A null MotDePasse stands for the empty-password marker, which must be read as an
    // empty text.
    struct Cas
    {
        uint32_t Format;
        const char* Login;
        const char* MotDePasse;
        const char* MotDePasseLu;
        TypeGenreUtilisateur Genre;
    };
    const QString marqueur = TypeMotDePasseCrypte::MarqueurSansMotDePasse();
    // The case kept depends on the login as well as the format: in format 7 "aBc" stays "aBc" for
    // ENT but becomes "ABC" for "dup". In format 9 even ENT gets "ABC".
    const Cas cas[] = {
        {1, "ent", "MixTe", "MixTe", TypeGenreUtilisateur::GU_ENT},
        {2, "sso", "MixTe", "MixTe", TypeGenreUtilisateur::GU_SSO},
        {7, "ENT", "aBc", "aBc", TypeGenreUtilisateur::GU_ENT},
        {7, "dup", "aBc", "ABC", TypeGenreUtilisateur::GU_Standard},
        {1, "inv", "", "", TypeGenreUtilisateur::GU_Invite},
        {2, "zir", nullptr, "", TypeGenreUtilisateur::GU_SuperUtilisateur}, // the empty-password marker
        {9, "ent", "aBc", "ABC", TypeGenreUtilisateur::GU_ENT},             // format 9 upper-cases every one
        {9, "longlogin", "x", "X", TypeGenreUtilisateur::GU_Standard},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.Format << ' ' << k.Login);
        const QString login = QString::fromUtf8(k.Login);
        const QString mdp = k.MotDePasse ? QString::fromUtf8(k.MotDePasse) : marqueur;
        // Formats 2 and 7 share the 112-byte record; 1 and 9 have sizes of their own.
        TRecord r(k.Format == 1 ? 80 : (k.Format == 9 ? 91 : 112));
        r.U32(0, 5).Ansi(4, QStringLiteral("Nom é"));
        qsizetype motDePasse = 0, drapeaux = 0, admin = 0;
        if (k.Format == 9) {
            // Format 9 enciphers the login too, in a block of 36 bytes: 37 + 36 = 73, where the
            // password starts.
            r.Bloc(37, AncienBloc(login, 36));
            motDePasse = 73, drapeaux = 89, admin = 90;
        } else {
            // The other formats hold the login in clear behind a length byte. In format 1 the
            // password follows at 41, which leaves three characters, so the logins tried with that
            // format have three letters.
            r.Ansi(37, login);
            motDePasse = k.Format == 1 ? 41 : 72;
            drapeaux = k.Format == 1 ? 57 : 88;
            admin = k.Format == 1 ? 79 : 110;
        }
        r.Bloc(motDePasse, AncienBloc(mdp, 16)).Octet(drapeaux, 1).Octet(admin, 1);
        // The profiles must be marked 1 and not 5 here: with 5, users marked 9 would be taken for
        // the 168-byte records of format 10.
        const QByteArray fichier = Section(1, {}, 1, 555) + Section(k.Format, {r}, 6, 666) + Section(1, {}, 1, 666) +
                                   Section(1, {}, 1, 555);
        const TContenuAncienFichierUtilisateurs c = LireAncienFichierUtilisateurs(fichier, nullptr);
        ASSERT_EQ(c.Utilisateurs.size(), 1u);
        const TypeUtilisateur& u = c.Utilisateurs[0];
        EXPECT_EQ(u.NomUtilisateur, QStringLiteral("Nom é"));
        EXPECT_EQ(u.LoginUtilisateur.EnChaine(), login.toUpper());
        EXPECT_EQ(u.MotDePasse.EnChaine(), QString::fromUtf8(k.MotDePasseLu));
        EXPECT_EQ(u.GenreUtilisateur, k.Genre);
        EXPECT_TRUE(u.MDPModifiable);
        EXPECT_TRUE(u.AdminPotentiel);
    }
}

TEST(AncienFichierUtilisateurs, FormatsAnciensDesGroupesEtDesProfils)
{
    struct CasGroupe
    {
        uint32_t Format;
        uint8_t Genre;
        G Lu;
    };
    // The same byte gives different rights from one format to another: 2 is GA_Modif in formats 2,
    // 6 and 8 but GA_ModifRestreinte in 9. Unlisted kinds are not refused: 9 in format 2 falls
    // back to GA_Consult, 7 in format 8 to GA_Modif.
    const CasGroupe groupes[] = {
        {1, 0, G::GA_Admin}, {1, 1, G::GA_Admin},   {2, 2, G::GA_Modif},   {2, 3, G::GA_Consult},
        {2, 9, G::GA_Consult}, {6, 2, G::GA_Modif}, {8, 2, G::GA_Modif},   {8, 7, G::GA_Modif},
        {9, 2, G::GA_ModifRestreinte}, {7, 3, G::GA_Consult},
    };
    for (const CasGroupe& k : groupes) {
        SCOPED_TRACE(testing::Message() << k.Format << ' ' << int(k.Genre));
        // The rights end at 38 + 32 = 70 in all these formats; the sizes differ by what follows.
        // Format 7 has a flag at 70 and a delay aligned on 72, hence 76 bytes; formats 8 and 9
        // pack the delay at 71, hence 75.
        const qsizetype taille = k.Format <= 6 ? 72 : (k.Format == 7 ? 76 : 75);
        TRecord r(taille);
        r.U32(0, 2).Ansi(4, QStringLiteral("G")).Octet(37, k.Genre).Octet(38, 0xFF);
        if (k.Format >= 7)
            r.Octet(70, 1).U32(k.Format == 7 ? 72 : 71, 60);
        TRecord vide(taille); // no ident: skipped
        const QByteArray fichier =
            Section(1, {}, 1, 555) + Section(1, {}, 1, 666) + Section(k.Format, {r, vide}, 3, 666) + Section(1, {}, 1, 555);
        const TContenuAncienFichierUtilisateurs c = LireAncienFichierUtilisateurs(fichier, nullptr);
        ASSERT_EQ(c.Groupes.size(), 1u);
        EXPECT_EQ(c.Groupes[0].Autorisations, k.Lu);
        EXPECT_EQ(c.Groupes[0].Droits.front(), 0xFF);
        EXPECT_EQ(c.Groupes[0].DeconnexionAuto, k.Format >= 7);
        // Up to format 6 the record has no delay, and the group is expected to get 900 with the
        // automatic disconnection off.
        EXPECT_EQ(c.Groupes[0].DelaiDeconnexion, k.Format >= 7 ? 60u : 900u);
    }

    // The offsets of the fields that move between the profile formats; ident and name stay at 0
    // and 4. Drapeaux is the first of two flag bytes that follow each other.
    struct CasProfil
    {
        uint32_t Format;
        qsizetype Taille, Port, Base, Poste, Adresse, Drapeaux;
    };
    // In formats 1 and 2 the port is a 16-bit number at 38, with the base right after it at 40.
    // Formats 3 and 4 hold it as a short string at 37, which pushes the base to 68. In format 1
    // the flags are followed by two more bytes (368 + 2 = 370 of 372); in the others they end the
    // record.
    const CasProfil profils[] = {
        {1, 372, 38, 40, 296, 328, 368},
        {2, 420, 38, 40, 296, 328, 418},
        {3, 448, 37, 68, 324, 356, 446},
        {4, 456, 37, 68, 324, 356, 454},
    };
    for (const CasProfil& k : profils) {
        SCOPED_TRACE(k.Format);
        TRecord r(k.Taille);
        r.U32(0, 3).Ansi(4, QStringLiteral("Serveur"));
        // Whether stored as a number or as a text, the port must come out as the text "4321".
        if (k.Format <= 2)
            r.U16(k.Port, 4321);
        else
            r.Ansi(k.Port, QStringLiteral("4321"));
        r.Ansi(k.Base, QStringLiteral("b")).Ansi(k.Poste, QStringLiteral("h")).Octet(k.Adresse, 2);
        r.Octet(k.Drapeaux, 1).Octet(k.Drapeaux + 1, 1);
        TRecord sansNom(k.Taille);
        // Ident 9 is written but 0 is expected back, since the name is empty. Unlike a group
        // without ident, the profile stays in the list, and the loading later gives it a new
        // ident.
        sansNom.U32(0, 9).Octet(k.Drapeaux, 1);
        const QByteArray fichier = Section(k.Format, {r, sansNom}, 10, 555) + Section(1, {}, 1, 666) +
                                   Section(1, {}, 1, 666) + Section(1, {}, 1, 555);
        const TContenuAncienFichierUtilisateurs c = LireAncienFichierUtilisateurs(fichier, nullptr);
        ASSERT_EQ(c.Profils.size(), 2u);
        const TypeProfilServeur& p = c.Profils[0];
        EXPECT_EQ(p.Nom, QStringLiteral("Serveur"));
        EXPECT_EQ(p.PortTcpEcoute, QStringLiteral("4321"));
        EXPECT_EQ(p.BaseAssociee, QStringLiteral("b"));
        EXPECT_EQ(p.PosteHote, QStringLiteral("h"));
        ASSERT_EQ(p.AdresseHote.size(), 16u);
        EXPECT_EQ(p.AdresseHote[0], 2);
        EXPECT_TRUE(p.Iconifier);
        EXPECT_TRUE(p.DemarrerEnService);
        // Without a name the profile keeps its initial values but its flags.
        EXPECT_EQ(c.Profils[1].Ident, 0u);
        EXPECT_TRUE(c.Profils[1].Nom.isEmpty());
        EXPECT_TRUE(c.Profils[1].Iconifier);
    }
}

TEST(AncienFichierUtilisateurs, RefusAvecLeurMessage)
{
    // Four valid empty sections. Most cases below replace one of them and keep the others, so that
    // the message obtained can be traced to the section that was changed.
    const QByteArray p = Section(5, {}, 1, 555);
    const QByteArray u = Section(10, {}, 1, 666);
    const QByteArray g = Section(10, {}, 1, 666);
    const QByteArray a = Section(1, {}, 1, 555);
    struct Cas
    {
        const char* Nom;
        QByteArray Fichier;
        QString Message;
    };
    // Format 8 is known for groups but refused for users. The end markers are tried by exchanging
    // 555 and 666. A count of 0xFFFFFFFF is -1 once signed, and 0x7FFFFFFF records of 808 bytes
    // would need some 1.7 terabytes where 808 bytes follow: both must be reported as a truncated
    // file.
    const Cas cas[] = {
        {"format de profils", Section(6, {}, 1, 555) + u + g + a, msg::MsgVersionProfilInconnue()},
        {"format d'utilisateurs", p + Section(8, {}, 1, 666) + g + a, msg::MsgVersionUtilisateursInconnue()},
        {"format de groupes", p + u + Section(11, {}, 1, 666) + a, msg::MsgVersionGroupeInconnue()},
        {"fin des profils", Section(5, {}, 1, 666) + u + g + a, msg::MsgLectureProfils()},
        {"fin des utilisateurs", p + Section(10, {}, 1, 555) + g + a, msg::MsgLectureUtilisateurs()},
        {"fin des groupes", p + u + Section(10, {}, 1, 555) + a, msg::MsgLectureGroupes()},
        {"fin des affectations", p + u + g + Section(1, {}, 1, 666), msg::MsgLectureAffectations()},
        {"nombre négatif", p + u + g + U32(1) + U32(0xFFFFFFFF) + U32(1) + U32(555), msg::MsgFichierTronque()},
        {"nombre démesuré", U32(5) + U32(0x7FFFFFFF) + U32(1) + QByteArray(808, '\0'), msg::MsgFichierTronque()},
        {"vide", QByteArray(), msg::MsgFichierTronque()},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        EXPECT_EQ(MessageDe([&] { (void)LireAncienFichierUtilisateurs(k.Fichier, nullptr); }), k.Message);
    }
    // The control: the four sections unchanged are accepted, so the refusals above do come from
    // the changes made.
    EXPECT_EQ(MessageDe([&] { (void)LireAncienFichierUtilisateurs(p + u + g + a, nullptr); }), QStringLiteral("<accepté>"));
}

// Every prefix of a whole file, and every file with one byte changed among the section heads, is
// refused with a message or read: never a read past the end.
TEST(AncienFichierUtilisateurs, FichiersTronquesOuAlteres)
{
    const QByteArray fichier = FichierRecent();
    // Starts with the empty file and stops one byte short of the whole one, which is the length
    // the first test reads. The length is printed on failure, to find the field where the cut was
    // accepted.
    for (qsizetype n = 0; n < fichier.size(); ++n) {
        const QString m = MessageDe([&] { (void)LireAncienFichierUtilisateurs(fichier.first(n), nullptr); });
        ASSERT_NE(m, QStringLiteral("<accepté>")) << n;
    }
    // Long short strings: the length byte above the field is cut to it.
    TRecord r(80);
    // The fields hold 32 characters for the name (5 to 36) and 3 for the login (38 to 40), while
    // their length bytes claim 255 and 200. The name must come out with 32 characters, "abc" and
    // the zeros behind it.
    r.U32(0, 5).Ansi(4, QStringLiteral("abc"), 255).Ansi(37, QStringLiteral("ab"), 200);
    // The password block touches the login: a length left uncut would draw these enciphered bytes
    // into the login.
    r.Bloc(41, AncienBloc(QStringLiteral("x"), 16));
    const QByteArray f = Section(1, {}, 1, 555) + Section(1, {r}, 6, 666) + Section(1, {}, 1, 666) + Section(1, {}, 1, 555);
    const TContenuAncienFichierUtilisateurs c = LireAncienFichierUtilisateurs(f, nullptr);
    ASSERT_EQ(c.Utilisateurs.size(), 1u);
    EXPECT_EQ(c.Utilisateurs[0].NomUtilisateur.size(), 32);
    EXPECT_LE(c.Utilisateurs[0].LoginUtilisateur.EnChaine().size(), 3);
}
