/*
 * Decodes the old users file from a block of bytes into plain vectors, without touching the users
 * base. A cursor hands out whole records, a record view picks fields by fixed offset, and one
 * function per table turns the view into an article according to the section's format. The
 * sections carry no index, so each one must be consumed to its end marker before the next can be
 * found. A refusal is an exception, and the content being built is then dropped: the caller gets
 * the whole file or nothing.
 */
#include "users/fichier/LecteurAncienFichierUtilisateurs.h"

#include "core/serialisation/NetException.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Cp1252.h"
#include "users/base/InterventionsBaseUtilisateurs.h"
#include "users/fichier/Messages.h"

#include <QtEndian>

namespace orv {

namespace {

namespace msg = utilisateursfichier;

// Two values serve four sections, so a marker proves that the records ended where expected but
// does not identify the section.
constexpr uint32_t FinProfils = 555;
constexpr uint32_t FinUtilisateurs = 666;
constexpr uint32_t FinGroupes = 666;
constexpr uint32_t FinAffectations = 555;

// Being noreturn, it lets the callers go on after a failed check without a return of their own.
[[noreturn]] void Refuser(const QString& AMessage)
{
    base::LeverAvecErreur<EExceptionLectureStream>(AMessage);
}

// The bytes of the file with a position that never passes their end.
class TCurseur
{
public:
    // Only a view is kept: the caller's bytes must outlive the cursor and every block taken from
    // it.
    explicit TCurseur(QByteArrayView AOctets) : FOctets(AOctets) {}

    qsizetype Reste() const { return FOctets.size() - FPosition; }
    uint32_t LireU32()
    {
        const QByteArrayView b = Prendre(4);
        return qFromLittleEndian<uint32_t>(b.data());
    }
    int32_t LireI32() { return int32_t(LireU32()); }
    QByteArrayView Prendre(qsizetype ANombre)
    {
        // The size is compared with what is left rather than added to the position, so a huge
        // value cannot overflow the sum. The position moves only after the check.
        if (ANombre < 0 || ANombre > Reste())
            Refuser(msg::MsgFichierTronque());
        const QByteArrayView b = FOctets.sliced(FPosition, ANombre);
        FPosition += ANombre;
        return b;
    }

private:
    QByteArrayView FOctets;
    qsizetype FPosition = 0;
};

// Fields of one fixed record, by offset from its start (the record was taken whole).
class TEnregistrement
{
public:
    explicit TEnregistrement(QByteArrayView AOctets) : FOctets(AOctets) {}

    // These readers check nothing against the record's size: each offset used must fit the size
    // given by the Taille function for that format. Offsets need not be aligned, as with the delay
    // at 71 in groups of format 8, which qFromLittleEndian accepts.
    uint32_t U32(qsizetype A) const { return qFromLittleEndian<uint32_t>(FOctets.data() + A); }
    uint16_t U16(qsizetype A) const { return qFromLittleEndian<uint16_t>(FOctets.data() + A); }
    uint8_t Octet(qsizetype A) const { return uint8_t(FOctets[A]); }
    bool Booleen(qsizetype A) const { return Octet(A) != 0; }
    QByteArrayView Bloc(qsizetype A, qsizetype ANombre) const { return FOctets.sliced(A, ANombre); }
    // A length byte then K Windows-1252 characters; a length above K is cut to K.
    QString Ansi(qsizetype A, int K) const
    {
        // The field always occupies K + 1 bytes whatever the length says: Ansi(4, 32) covers 4 to
        // 36, so the next field starts at 37. A length byte of 40 there gives 32 characters.
        const int l = qMin(int(Octet(A)), K);
        return DepuisCp1252(FOctets.sliced(A + 1, l).toByteArray());
    }
    // A 16-bit length then K UTF-16 code units; a length above K is cut to K.
    QString Utf16(qsizetype A, int K) const
    {
        // The field occupies 2 + 2 * K bytes: Utf16(4, 32) covers 4 to 69, and the next field
        // starts at 70.
        const int l = qMin(int(U16(A)), K);
        // The string starts uninitialized because the loop fills each of its l units.
        QString s(l, Qt::Uninitialized);
        for (int i = 0; i < l; ++i)
            s[i] = QChar(U16(A + 2 + 2 * i));
        return s;
    }

private:
    QByteArrayView FOctets;
};

// The head of a section: format, count (checked against the bytes left for records of that
// size) and next ident.
struct TypeEnteteSection
{
    uint32_t Format = 0;
    int32_t Nombre = 0;
    uint32_t IdentSuivant = 0;
};

TypeEnteteSection LireEntete(TCurseur& AC)
{
    TypeEnteteSection e;
    // The three reads must stay in this order, since each one moves the cursor.
    e.Format = AC.LireU32();
    e.Nombre = AC.LireI32();
    e.IdentSuivant = AC.LireU32();
    return e;
}

// Must run before the record loop and with a size other than 0, as it divides by it. With 100
// bytes left and records of 16, (100 - 4) / 16 allows 6 records. With fewer than 4 bytes left the
// quotient is 0, so an empty section passes here and LireFin refuses it with the section's own
// message.
void VerifierNombre(const TCurseur& AC, int32_t ANombre, qsizetype ATaille)
{
    // The records and the end marker must fit in what is left.
    if (ANombre < 0 || qsizetype(ANombre) > (AC.Reste() - 4) / ATaille)
        Refuser(msg::MsgFichierTronque());
}

void LireFin(TCurseur& AC, uint32_t AAttendu, const QString& AMessage)
{
    // The length is tested first so that a missing marker raises the section's message, not the
    // truncation one that LireU32 would raise.
    if (AC.Reste() < 4 || AC.LireU32() != AAttendu)
        Refuser(AMessage);
}

// The section's format becomes the fourth number, so format 3 is presented to the interventions as
// 1.0.0.3.
TypeVersion VersionSection(uint32_t AFormat)
{
    return TypeVersion::FaireVersion(1, 0, 0, AFormat);
}

// --- server profiles --------------------------------------------------------------------------

qsizetype TailleProfil(uint32_t t)
{
    // The size is also the step from one record to the next, so it counts padding and fields that
    // are not read. 0 means an unknown format, which the caller must refuse before using it.
    switch (t) {
    case 1: return 372;
    case 2: return 420;
    case 3: return 448;
    case 4: return 456;
    case 5: return 808;
    default: return 0;
    }
}

TypeProfilServeur LireProfil(const TEnregistrement& R, uint32_t t)
{
    TypeProfilServeur p;
    const qsizetype taille = TailleProfil(t);
    // Format 5 stores UTF-16 texts, which moves every offset: the name ends at 70, the port at
    // 132, the base at 644 and the host at 706, with the address at 708.
    if (t == 5) {
        p.Ident = R.U32(0);
        p.Nom = R.Utf16(4, 32);
        p.PortTcpEcoute = R.Utf16(70, 30);
        p.BaseAssociee = R.Utf16(132, 255);
        p.PosteHote = R.Utf16(644, 30);
        const QByteArrayView a = R.Bloc(708, 16);
        p.AdresseHote.assign(a.begin(), a.end());
    } else {
        // Formats 1 to 4: a record without ident or name leaves the profile as it starts.
        const uint32_t ident = R.U32(0);
        const QString nom = R.Ansi(4, 32);
        if (ident != 0 && !nom.isEmpty()) {
            p.Ident = ident;
            p.Nom = nom;
            // From format 3 the port is a text of 31 bytes at 37 instead of a 16-bit number at 38,
            // so what follows moves by 28: the associated base goes from 40 to 68 and the address
            // from 328 to 356.
            const qsizetype decalage = t <= 2 ? 0 : 28;
            if (t <= 2)
                p.PortTcpEcoute = QString::number(R.U16(38));
            else
                p.PortTcpEcoute = R.Ansi(37, 30);
            p.BaseAssociee = R.Ansi(40 + decalage, 255);
            p.PosteHote = R.Ansi(296 + decalage, 30);
            const QByteArrayView a = R.Bloc(328 + decalage, 16);
            p.AdresseHote.assign(a.begin(), a.end());
        }
    }
    // Format 1 ends with reserved bytes after its two flags.
    const qsizetype drapeaux = t == 1 ? 368 : taille - 2;
    // The flags are read even when the ident or the name is missing. They are at 368 and 369 in
    // format 1, and are the last two bytes in the others, such as 418 and 419 in format 2.
    p.Iconifier = R.Booleen(drapeaux);
    p.DemarrerEnService = R.Booleen(drapeaux + 1);
    return p;
}

// --- users ------------------------------------------------------------------------------------

qsizetype TailleUtilisateur(uint32_t t)
{
    switch (t) {
    case 1: return 80;
    case 2:
    case 7: return 112;
    case 9: return 91;
    case 10: return 168;
    default: return 0;
    }
}

TypeUtilisateur LireUtilisateur(const TEnregistrement& R, uint32_t t)
{
    TypeUtilisateur u;
    u.Ident = R.U32(0);
    QString login;
    // Format 10 keeps login and password as stored images, while the earlier formats go through
    // DepuisAncienneForme or a plain text login.
    if (t == 10) {
        u.NomUtilisateur = R.Utf16(4, 32);
        u.LoginUtilisateur.DepuisImage(R.Bloc(70, 68));
        u.MotDePasse.DepuisImage(R.Bloc(138, 28));
        login = u.LoginUtilisateur.EnChaine();
        u.MDPModifiable = R.Booleen(166);
        u.AdminPotentiel = R.Booleen(167);
    } else {
        u.NomUtilisateur = R.Ansi(4, 32);
        qsizetype motDePasse = 0;
        if (t == 9) {
            u.LoginUtilisateur.DepuisAncienneForme(R.Bloc(37, 36));
            login = u.LoginUtilisateur.EnChaine();
            motDePasse = 73;
            u.MDPModifiable = R.Booleen(89);
            u.AdminPotentiel = R.Booleen(90);
        } else {
            login = R.Ansi(37, 3);
            u.LoginUtilisateur.Affecter(login);
            // The login is read back from the object, so the tests below see the text as it holds
            // it rather than the raw field.
            login = u.LoginUtilisateur.EnChaine();
            // Format 1 packs the password at 41 to 56 with its flag at 57; formats 2 and 7 have
            // them at 72 to 87 and 88.
            motDePasse = t == 1 ? 41 : 72;
            u.MDPModifiable = R.Booleen(t == 1 ? 57 : 88);
            u.AdminPotentiel = R.Booleen(t == 1 ? 79 : 110);
        }
        // The single sign-on accounts of these formats kept their password's case.
        const bool garderCasse = t != 9 && (login == QLatin1String("ENT") || login == QLatin1String("SSO"));
        u.MotDePasse.DepuisAncienneForme(R.Bloc(motDePasse, 16), garderCasse);
    }
    if (u.NomUtilisateur.isEmpty())
        u.NomUtilisateur = login;
    // The kind is not read from the record: it follows from the login alone, which must therefore
    // be decoded first.
    u.GenreUtilisateur = GenreDeLogin(login);
    return u;
}

// --- user groups ------------------------------------------------------------------------------

qsizetype TailleGroupe(uint32_t t)
{
    if (t >= 1 && t <= 6)
        return 72;
    switch (t) {
    case 7: return 76;
    case 8:
    case 9: return 75;
    case 10: return 108;
    default: return 0;
    }
}

// Formats 1 and 2 use another scale: 0 and 1 give administrator, 2 modification, anything higher
// consultation. Later formats store the enumeration's own value, and one above GA_Consult becomes
// GA_Modif, so the cast never receives a value beyond that bound.
TypeGenreAutorisation GenreLu(uint8_t AValeur, uint32_t t)
{
    using G = TypeGenreAutorisation;
    if (t <= 2)
        return AValeur <= 1 ? G::GA_Admin : (AValeur == 2 ? G::GA_Modif : G::GA_Consult);
    if (AValeur > uint8_t(G::GA_Consult))
        return G::GA_Modif;
    return G(AValeur);
}

TypeGroupeUtilisateurs LireGroupe(const TEnregistrement& R, uint32_t t)
{
    using G = TypeGenreAutorisation;
    TypeGroupeUtilisateurs g;
    g.Ident = R.U32(0);
    const bool utf16 = t == 10;
    g.Nom = utf16 ? R.Utf16(4, 32) : R.Ansi(4, 32);
    // The kind is the byte just before the 32 bytes of rights: 37 then 38 to 69 in the Ansi
    // formats, 70 then 71 to 102 in format 10.
    const qsizetype droits = utf16 ? 71 : 38;
    g.Autorisations = GenreLu(R.Octet(droits - 1), t);
    // Formats before 9 knew no restricted modification.
    if (t <= 8 && g.Autorisations == G::GA_ModifRestreinte)
        g.Autorisations = G::GA_Modif;
    const QByteArrayView d = R.Bloc(droits, 32);
    g.Droits.assign(d.begin(), d.end());
    // Formats 1 to 6 have no automatic disconnection fields, so fixed values take their place.
    if (t <= 6) {
        g.DeconnexionAuto = false;
        g.DelaiDeconnexion = 900;
    } else {
        const qsizetype deconnexion = utf16 ? 103 : 70;
        g.DeconnexionAuto = R.Booleen(deconnexion);
        // Format 7 aligns the delay at 72, leaving a gap after the flag at 70. The later formats
        // put it right after the flag: 71 in formats 8 and 9, 104 in format 10.
        g.DelaiDeconnexion = R.U32(t == 7 ? 72 : deconnexion + 1);
    }
    return g;
}

} // namespace

// The comparison is exact and case-sensitive, so "inv" gives a standard user.
TypeGenreUtilisateur GenreDeLogin(const QString& ALogin)
{
    using G = TypeGenreUtilisateur;
    if (ALogin == QLatin1String("ZIR"))
        return G::GU_SuperUtilisateur;
    if (ALogin == QLatin1String("INV"))
        return G::GU_Invite;
    if (ALogin == QLatin1String("ENT"))
        return G::GU_ENT;
    if (ALogin == QLatin1String("SSO"))
        return G::GU_SSO;
    return G::GU_Standard;
}

TContenuAncienFichierUtilisateurs LireAncienFichierUtilisateurs(QByteArrayView AOctets,
                                                                IInterventionsBaseUtilisateurs* AInterventions)
{
    TContenuAncienFichierUtilisateurs c;
    TCurseur curseur(AOctets);

    // Server profiles.
    TypeEnteteSection e = LireEntete(curseur);
    qsizetype taille = TailleProfil(e.Format);
    // This test must precede VerifierNombre, which would otherwise divide by 0.
    if (!taille)
        Refuser(msg::MsgVersionProfilInconnue());
    VerifierNombre(curseur, e.Nombre, taille);
    // Stored before the next sections are read, because formatReel looks at it to choose the
    // format of users and groups.
    c.FormatProfils = e.Format;
    c.IdentSuivantProfils = e.IdentSuivant;
    for (int32_t i = 0; i < e.Nombre; ++i) {
        TypeProfilServeur p = LireProfil(TEnregistrement(curseur.Prendre(taille)), e.Format);
        if (AInterventions)
            AInterventions->AdapterProfilServeurLu(VersionSection(e.Format), p);
        c.Profils.push_back(std::move(p));
    }
    LireFin(curseur, FinProfils, msg::MsgLectureProfils());

    // A version wrote format 9 over records of format 10 beside profiles of format 5.
    const auto formatReel = [&](uint32_t t) { return c.FormatProfils == 5 && t == 9 ? 10u : t; };

    // Users.
    e = LireEntete(curseur);
    // The corrected format is what is kept, so record size and field offsets agree: beside
    // profiles of format 5, users marked 9 are read as records of 168 bytes instead of 91.
    c.FormatUtilisateurs = formatReel(e.Format);
    taille = TailleUtilisateur(c.FormatUtilisateurs);
    if (!taille)
        Refuser(msg::MsgVersionUtilisateursInconnue());
    VerifierNombre(curseur, e.Nombre, taille);
    c.IdentSuivantUtilisateurs = e.IdentSuivant;
    for (int32_t i = 0; i < e.Nombre; ++i)
        c.Utilisateurs.push_back(LireUtilisateur(TEnregistrement(curseur.Prendre(taille)), c.FormatUtilisateurs));
    LireFin(curseur, FinUtilisateurs, msg::MsgLectureUtilisateurs());

    // User groups.
    e = LireEntete(curseur);
    c.FormatGroupes = formatReel(e.Format);
    taille = TailleGroupe(c.FormatGroupes);
    if (!taille)
        Refuser(msg::MsgVersionGroupeInconnue());
    VerifierNombre(curseur, e.Nombre, taille);
    c.IdentSuivantGroupes = e.IdentSuivant;
    for (int32_t i = 0; i < e.Nombre; ++i) {
        TypeGroupeUtilisateurs g = LireGroupe(TEnregistrement(curseur.Prendre(taille)), c.FormatGroupes);
        // The record is already consumed, so skipping an empty group keeps the cursor in step. The
        // number of groups kept can thus be lower than the stored count.
        if (g.Ident == 0 || g.Nom.isEmpty())
            continue;
        if (AInterventions)
            AInterventions->AdapterDroitsGroupeLu(VersionSection(c.FormatGroupes), g, g.Droits);
        c.Groupes.push_back(std::move(g));
    }
    LireFin(curseur, FinGroupes, msg::MsgLectureGroupes());

    // Assignments, whatever their format.
    e = LireEntete(curseur);
    // The format is not tested here: each record is taken as four 32-bit idents, 16 bytes in all.
    VerifierNombre(curseur, e.Nombre, 16);
    c.IdentSuivantAffectations = e.IdentSuivant;
    for (int32_t i = 0; i < e.Nombre; ++i) {
        const TEnregistrement r(curseur.Prendre(16));
        c.Affectations.push_back({r.U32(0), r.U32(4), r.U32(8), r.U32(12)});
    }
    LireFin(curseur, FinAffectations, msg::MsgLectureAffectations());
    return c;
}

} // namespace orv
