/*
 * Writes a property tree to a QIODevice as nested binary blocks and reads it back. A block is a
 * six-byte signature, an entry count and the entries, each made of a name, a kind and then either
 * a size with its data or, for a sub-tree, another block. Numbers are little-endian, through two
 * small adapters that turn short reads and writes into exceptions. Reading checks lengths, counts
 * and depth before acting on them, steps over entries it cannot use, and returns how many had an
 * unknown kind. Both directions start at the device's current position, so reading back what was
 * just written needs a Rewind first.
 */
#include "core/proprietes/SauvegardeurTLV.h"

#include "platform/rtl/Extended.h"

#include "core/proprietes/Messages.h"
#include "platform/rtl/Possede.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>

namespace orv {

namespace {

constexpr char KEntete[] = "TLVtlv";
// Leaves out the terminating zero of KEntete, which is neither written nor compared.
constexpr int KTailleEntete = 6;
// The smallest entry: name length, one name byte, the kind and a size.
constexpr int64_t KTailleMinEntree = 4 + 1 + 1 + 4;

// Size written and expected for each fixed-size kind; -1 for kinds of variable size.
constexpr int KTailles[NbTypesProp] = {4, 4, 8, 10, -1, 1, -1, 32, -1, 8};

// Being noreturn, it lets the checks below stand as plain guards with no return after them.
[[noreturn]] void LeverCorruption(const QString& AMessage)
{
    throw EExceptionSauvegardeurTLV(AMessage);
}

class TEcrivain
{
public:
    explicit TEcrivain(QIODevice& AFlux) : FFlux(AFlux) {}

    // A size of zero touches nothing, so empty strings and blobs need no special case. A partial
    // write counts as a failure.
    void Octets(const void* ADonnees, qint64 ATaille)
    {
        if (ATaille > 0 && FFlux.write(static_cast<const char*>(ADonnees), ATaille) != ATaille)
            throw EWriteError(QString::fromUtf8(MessagesProprietes::EcritureFlux));
    }
    // T alone fixes the width in the stream, which is why callers spell it out. As int32_t, 300 is
    // written as the bytes 2C 01 00 00.
    template <class T> void Nombre(T AValeur)
    {
        T le = qToLittleEndian(AValeur);
        Octets(&le, sizeof le);
    }

private:
    QIODevice& FFlux;
};

class TLecteur
{
public:
    explicit TLecteur(QIODevice& AFlux) : FFlux(AFlux) {}

    // A sequential device has no usable size or position, so the count is what it has ready to
    // read now. Elsewhere, a position past the end counts as 0 rather than as a negative number.
    int64_t Restant() const
    {
        if (FFlux.isSequential())
            return FFlux.bytesAvailable();
        return std::max<int64_t>(0, FFlux.size() - FFlux.pos());
    }

    // Refuses a length the stream cannot hold before anything is allocated for it.
    void VerifierRestant(int64_t ATaille) const
    {
        const int64_t restant = Restant();
        if (ATaille > restant)
            LeverCorruption(QString::asprintf(MessagesProprietes::TLVCorruptionDepassement,
                                              static_cast<long long>(ATaille),
                                              static_cast<long long>(restant)));
    }

    // A stream that ends too early raises EReadError here, whereas a declared length larger than
    // what remains is reported as corruption by VerifierRestant.
    void Octets(void* ADestination, qint64 ATaille)
    {
        if (ATaille > 0 && FFlux.read(static_cast<char*>(ADestination), ATaille) != ATaille)
            throw EReadError(QString::fromUtf8(MessagesProprietes::LectureFlux));
    }
    // The check comes before the allocation: a declared length of two billion in a short stream is
    // refused without reserving memory. The buffer may start uninitialized because Octets fills it
    // entirely or throws.
    QByteArray Tampon(int32_t ATaille)
    {
        VerifierRestant(ATaille);
        QByteArray b(ATaille, Qt::Uninitialized);
        Octets(b.data(), ATaille);
        return b;
    }
    // The length is checked first because a seek can succeed past the end of a file. ATaille must
    // not be negative, since that would pass the check and move backwards.
    void Sauter(int32_t ATaille)
    {
        VerifierRestant(ATaille);
        if (FFlux.isSequential()) {
            if (FFlux.skip(ATaille) != ATaille)
                throw EReadError(QString::fromUtf8(MessagesProprietes::LectureFlux));
        } else if (!FFlux.seek(FFlux.pos() + ATaille)) {
            throw EReadError(QString::fromUtf8(MessagesProprietes::LectureFlux));
        }
    }
    template <class T> T Nombre()
    {
        T v;
        Octets(&v, sizeof v);
        return qFromLittleEndian(v);
    }

private:
    QIODevice& FFlux;
};

} // namespace

// A null tree or a null stream writes nothing and raises no error. The depth of the whole tree is
// checked once, before the first byte, so a refused tree leaves the stream untouched.
void TSauvegardeurTLV::Ecrire(const TProprietes* AProps)
{
    if (!AProps || !FSTream)
        return;
    // The rule of the readers: a tree they would refuse is not written.
    VerifierProfondeurEcriture(*AProps);
    EcrireBloc(AProps);
}

// Writes one level and calls itself for sub-trees. A tree holding only the integer "n" takes 24
// bytes: 6 of signature, 4 of count, 4 + 1 of name, 1 of kind, 4 of size and 4 of value.
void TSauvegardeurTLV::EcrireBloc(const TProprietes* AProps)
{
    TEcrivain e(*FSTream);
    e.Octets(KEntete, KTailleEntete);
    e.Nombre<int32_t>(AProps->NbProprietes());
    for (int i = 0; i < AProps->NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp v;
        AProps->GetPropNumero(i, nom, v);
        const QByteArray nomUtf8 = nom.toUtf8();
        // The reader treats a name length below 1 as corruption, so an empty name is refused here
        // too.
        if (nomUtf8.isEmpty())
            throw EExceptionSauvegardeurTLV(QString::fromUtf8(MessagesProprietes::TLVNomVide));
        const int genre = int(v.TypeProp);
        if (genre < 0 || genre >= NbTypesProp)
            throw EExceptionSauvegardeurTLV(QString::asprintf(MessagesProprietes::TLVTagInconnu, genre));
        // The length is in UTF-8 bytes, not characters: "été" counts 5.
        e.Nombre<int32_t>(int32_t(nomUtf8.size()));
        e.Octets(nomUtf8.constData(), nomUtf8.size());
        e.Nombre<uint8_t>(uint8_t(genre));
        switch (v.TypeProp) {
        case TypeTypeProp::tvInteger: e.Nombre<int32_t>(4); e.Nombre<int32_t>(v.VInteger); break;
        case TypeTypeProp::tvCardinal: e.Nombre<int32_t>(4); e.Nombre<uint32_t>(v.VCardinal); break;
        case TypeTypeProp::tvInt64: e.Nombre<int32_t>(8); e.Nombre<int64_t>(v.VInt64); break;
        case TypeTypeProp::tvExtended: {
            uint8_t image[10];
            EncoderExtended(v.VExtended, image);
            e.Nombre<int32_t>(10);
            e.Octets(image, 10);
            break;
        }
        case TypeTypeProp::tvString:
            e.Nombre<int32_t>(int32_t(v.VString.size()));
            e.Octets(v.VString.constData(), v.VString.size());
            break;
        case TypeTypeProp::tvBoolean:
            e.Nombre<int32_t>(1);
            e.Nombre<uint8_t>(v.VBoolean ? 1 : 0);
            break;
        case TypeTypeProp::tvProprietes:
            if (v.VProprietes)
                EcrireBloc(v.VProprietes);
            break;
        case TypeTypeProp::tvSet:
            // All 32 bytes go out, even for a smaller set, because the reader accepts this kind
            // only at that size.
            e.Nombre<int32_t>(32);
            e.Octets(v.VSet.Octets.data(), 32);
            break;
        case TypeTypeProp::tvBlob:
            e.Nombre<int32_t>(int32_t(v.VBuffer.size()));
            e.Octets(v.VBuffer.constData(), v.VBuffer.size());
            break;
        case TypeTypeProp::tvTDateTime: {
            e.Nombre<int32_t>(8);
            quint64 bits;
            // Copies the bit pattern of the double into an integer of the same width, on which the
            // byte order can be converted without altering the value.
            std::memcpy(&bits, &v.VTDateTime, 8);
            e.Nombre<quint64>(bits);
            break;
        }
        }
    }
}

// The depth starts at 0 for the outermost block; the result adds up the unknown kinds of all
// levels.
int TSauvegardeurTLV::Lire(TProprietes& AProps)
{
    return LireBloc(AProps, 0);
}

// Empties AProps first, so its former content is lost even if the read then fails, and entries
// read before a failure remain. Unlike Ecrire, a null stream is an error here.
int TSauvegardeurTLV::LireBloc(TProprietes& AProps, int AProfondeur)
{
    AProps.Vider();
    if (!FSTream)
        throw EReadError(QString::fromUtf8(MessagesProprietes::LectureFlux));
    TLecteur l(*FSTream);
    char entete[KTailleEntete];
    l.Octets(entete, KTailleEntete);
    // The message shows the bytes found in hexadecimal, since they may not be printable.
    if (std::memcmp(entete, KEntete, KTailleEntete) != 0)
        LeverCorruption(QString::asprintf(MessagesProprietes::TLVHeader, KEntete,
                                          QByteArray(entete, KTailleEntete).toHex().toUpper().constData()));
    const int32_t nombre = l.Nombre<int32_t>();
    // Must precede the next check: a negative count would give a negative total, pass it, and make
    // the block look empty.
    if (nombre < 0)
        LeverCorruption(QString::asprintf(MessagesProprietes::TLVCorruptionNombre, nombre));
    // Bounds the loop by the stream: 1000 entries need at least 10000 bytes. The product is
    // computed in 64 bits, as ten times a large count overflows an int32_t.
    l.VerifierRestant(int64_t(nombre) * KTailleMinEntree);

    int inconnus = 0;
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t longueurNom = l.Nombre<int32_t>();
        if (longueurNom < 1)
            LeverCorruption(QString::fromUtf8(MessagesProprietes::TLVCorruptionNom));
        const QString nom = QString::fromUtf8(l.Tampon(longueurNom));
        // A dotted name creates one level per segment: it counts with the nesting.
        const int profondeur = AProfondeur + NiveauxDuNom(nom);
        // With AProfondeur at 2, a name of two segments gives 4. Checking before anything is added
        // bounds both the tree and the recursion of LireBloc; a depth equal to the maximum is
        // accepted.
        if (profondeur > ProfondeurMaximale)
            LeverCorruption(QString::asprintf(MessagesProprietes::TLVCorruptionProfondeur, ProfondeurMaximale));
        const uint8_t genre = l.Nombre<uint8_t>();
        // A sub-tree is followed by its own block, not by a size, so it must be handled before the
        // size is read.
        if (genre == uint8_t(TypeTypeProp::tvProprietes)) {
            auto sous = FairePossede<TProprietes>();
            TProprietes* cible = sous.get();
            // Stored before it is read, so that what a failure leaves behind stays reachable;
            // the tree takes the sub-tree over, the pointer stays valid.
            AProps.Ajouter(nom, TypeValeurProp::DepuisProprietes(std::move(sous)));
            inconnus += LireBloc(*cible, profondeur);
            continue;
        }
        const int32_t taille = l.Nombre<int32_t>();
        // Without this, Sauter would seek backwards and the same bytes could be read again.
        if (taille < 0)
            LeverCorruption(QString::fromUtf8(MessagesProprietes::TLVCorruptionTaille));
        // The size field makes it possible to step over a kind this reader does not know and still
        // land on the next entry.
        if (genre >= NbTypesProp) {
            ++inconnus;
            l.Sauter(taille);
            continue;
        }
        const int attendu = KTailles[genre];
        // A tvInteger entry of size 8 is passed over whole, which keeps the following entry
        // aligned; it does not add to inconnus. Kinds marked -1 accept any size.
        if (attendu >= 0 && taille != attendu) {
            l.Sauter(taille);
            continue;
        }
        // From here a fixed-size kind has exactly its expected size, so the cases read constant
        // widths. Ajouter refuses a name already present, case ignored, so a repeated name ends
        // the read with an exception instead of replacing the first value.
        switch (TypeTypeProp(genre)) {
        case TypeTypeProp::tvInteger: AProps.Ajouter(nom, TypeValeurProp::DepuisInteger(l.Nombre<int32_t>())); break;
        case TypeTypeProp::tvCardinal: AProps.Ajouter(nom, TypeValeurProp::DepuisCardinal(l.Nombre<uint32_t>())); break;
        case TypeTypeProp::tvInt64: AProps.Ajouter(nom, TypeValeurProp::DepuisInt64(l.Nombre<int64_t>())); break;
        case TypeTypeProp::tvExtended: {
            uint8_t image[10];
            l.Octets(image, 10);
            AProps.Ajouter(nom, TypeValeurProp::DepuisExtended(DecoderExtended(image)));
            break;
        }
        case TypeTypeProp::tvString:
            AProps.Ajouter(nom, TypeValeurProp::DepuisChaine(QString::fromUtf8(l.Tampon(taille))));
            break;
        case TypeTypeProp::tvBoolean: AProps.Ajouter(nom, TypeValeurProp::DepuisBoolean(l.Nombre<uint8_t>() != 0)); break;
        case TypeTypeProp::tvSet: {
            const QByteArray octets = l.Tampon(32);
            AProps.AjouterSet(nom, octets.constData(), 32);
            break;
        }
        case TypeTypeProp::tvBlob: {
            const QByteArray octets = l.Tampon(taille);
            AProps.AjouterBlob(nom, octets.constData(), taille);
            break;
        }
        case TypeTypeProp::tvTDateTime: {
            // Reverses the writer's copy: byte order is restored on the integer, then the bits
            // become a double again.
            const quint64 bits = l.Nombre<quint64>();
            double d;
            std::memcpy(&d, &bits, 8);
            AProps.Ajouter(nom, TypeValeurProp::DepuisTDateTime(d));
            break;
        }
        case TypeTypeProp::tvProprietes: break; // handled above
        }
    }
    return inconnus;
}

// Goes to the start of the device, whatever position the block was written at.
void TSauvegardeurTLV::Rewind()
{
    if (FSTream)
        FSTream->seek(0);
}

// The temporary saver lasts for this one call; the caller opens the device and sets its position.
void TSauvegardeurTLV::EcrireTLV(const TProprietes* AProps, QIODevice* AStream)
{
    TSauvegardeurTLV(AStream).Ecrire(AProps);
}

int TSauvegardeurTLV::LireTLV(TProprietes& AProps, QIODevice* AStream)
{
    return TSauvegardeurTLV(AStream).Lire(AProps);
}

// The merge is inherited from TSauvegardeur: APropsRef keeps its own set of paths, and stored
// paths it lacks go to APropsInconnues.
int TSauvegardeurTLV::MettreAJourTLV(TProprietes& APropsRef, QIODevice* AStream,
                                     TProprietes* APropsInconnues)
{
    return TSauvegardeurTLV(AStream).MettreAJour(APropsRef, APropsInconnues);
}

} // namespace orv
