/*
 * Checks the single-file base format against stored reference files, in both directions: a base
 * built in memory must give the reference bytes, and the reference bytes must give back the same
 * content. RemplirBaseReference builds the base that the reference file holds, and Reference loads
 * the expected bytes. The damage tests alter a copy of those bytes at a fixed offset or beside a
 * searched name, then look for a part of the resulting message. The last test locates the parts of
 * a file through a skeleton and copies them selectively, again comparing bytes.
 */
#include "data/testing/BaseFichierEssai.h"

#include "data/monofichier/Messages.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The content of the reference base, in memory (no command is made: the base is not loaded).
void RemplirBaseReference(TBaseFichierEssai& ABase)
{
    // The order of creation matters: idents are given in sequence in each table, so Français gets
    // 1, Maths 2 and room B12 1. The tests expect those idents, and the image depends on them.
    ABase.Initialiser();
    ABase.CreerMatiere(QStringLiteral("Français"), 120);
    ABase.CreerMatiere(QStringLiteral("Maths"), 90);
    ABase.CreerSalle(QStringLiteral("B12"), 2);
    ABase.BaseXi->ParamA->Duree = 55;
    ABase.BaseXi->ParamA->Titre = QStringLiteral("Lycée");
    ABase.BaseXi->ParamB->Actif = true;
}

// An absent or empty file is recorded as a failure under its name, but the caller goes on with an
// empty array.
QByteArray Reference(const QString& ANom)
{
    const QByteArray octets = LireFichierEssai(CheminDonneesEssai(ANom));
    EXPECT_FALSE(octets.isEmpty()) << ANom.toStdString();
    return octets;
}

// Gives the four bytes of an integer as the file stores them, lowest byte first: 26 becomes 1A 00
// 00 00. The cast to unsigned makes the shifts work on the bit pattern, so a negative value would
// come out in two's complement.
QByteArray Entier(int32_t AValeur)
{
    QByteArray r(4, '\0');
    for (int i = 0; i < 4; ++i)
        r[i] = char((uint32_t(AValeur) >> (8 * i)) & 0xFF);
    return r;
}

// The message of the error carried by a read failure, with every descendant.
template <class E>
QString MessageLecture(TBaseFichierEssai& ABase, const QByteArray& AImage)
{
    // Only E is caught, so the exception type is part of the check: another type leaves this
    // function and fails the test by itself.
    try {
        (void)ABase.LireImage(AImage);
    } catch (const E& e) {
        // The exception may carry no result, in which case its own message is the whole text.
        // Otherwise each descendant's message is appended, since the text a case waits for may sit
        // below the top error.
        IPtr<IResultat> r = const_cast<E&>(e).GetResultat();
        QString texte = e.Message();
        if (r)
            for (const IPtr<IResultat>& d : r->Descendants())
                texte += QStringLiteral(" | ") + d->GetStrMessage();
        return texte;
    }
    // Reached when the read succeeds. The empty text returned then also fails the caller's search
    // for the expected message.
    ADD_FAILURE() << "la lecture n'a pas échoué";
    return QString();
}

// Offsets in the reference file (see testdata/fabriquer.py).
constexpr int KOffsetNombreDonnees = 276;
// Comes to 329. Both offsets are counted from the start of the file, so they hold only while
// everything stored before them keeps its length.
constexpr int KOffsetTailleParametres = 276 + 44 + 9;

// Gives the first occurrence, so the motif must be long enough to hit the intended place; a length
// prefix before a name helps with that. A missing motif is recorded as a failure and gives -1,
// without stopping the caller.
int32_t PositionDe(const QByteArray& AImage, const QByteArray& AMotif)
{
    const qsizetype i = AImage.indexOf(AMotif);
    EXPECT_GE(i, 0);
    return int32_t(i);
}

} // namespace

TEST(NetDatabaseFormatter, EcritureConformeAuFichierDeReference)
{
    TBaseFichierEssai b;
    RemplirBaseReference(b);
    // Compared in hexadecimal so that a difference can be read in the failure output.
    EXPECT_EQ(b.Image().toHex(), Reference(QStringLiteral("base_essai.orv")).toHex());

    // On disk too, through the whole write of the base.
    QTemporaryDir dir;
    TBaseFichierEssai surDisque;
    RemplirBaseReference(surDisque);
    // Success is a null error here, hence ASSERT_FALSE; without the file the comparisons below
    // would mean nothing.
    ASSERT_FALSE(surDisque.CreerDansFichier(dir.filePath(QStringLiteral("lycee.orv"))));
    EXPECT_EQ(LireFichierEssai(dir.filePath(QStringLiteral("lycee.orv"))), Reference(QStringLiteral("base_essai.orv")));
    // The base must be the one visible file in the directory: the write may leave no working file
    // under a visible name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lycee.orv")});
}

TEST(NetDatabaseFormatter, LectureDuFichierDeReference)
{
    TBaseFichierEssai b;
    IPtr<IErreur> e = b.Ouvrir(CheminDonneesEssai(QStringLiteral("base_essai.orv")), TypeModeOuvertureFichier::GOF_LectureSeule);
    // The streamed message is built only when the assertion fails, so MessageErreurComplet is not
    // called with a null error.
    ASSERT_FALSE(e) << MessageErreurComplet(e.get(), "\n").toStdString();
    EXPECT_EQ(b.Matieres(), (QStringList{"1:Français:120", "2:Maths:90"}));
    EXPECT_EQ(b.Salles(), QStringList{"1:B12:2"});
    EXPECT_EQ(b.BaseXi->ParamA->Duree, 55);
    EXPECT_EQ(b.BaseXi->ParamA->Titre, QStringLiteral("Lycée"));
    EXPECT_TRUE(b.BaseXi->ParamB->Actif);
    EXPECT_EQ(b.Net->GetIdentifiantBase(), IdentifiantEssai);
    EXPECT_EQ(b.Net->GetVersionLue(), VersionEcritureEssai());
    // The counter holds the last ident given, here 2 for two subjects, so the next subject created
    // would get 3.
    EXPECT_EQ(b.BaseXi->Matieres->CompteurIdent(), 2u);
    EXPECT_TRUE(b.Net->GetEstChargee());
    // Filling the tables and parameters from a file must not count as a change to the base.
    EXPECT_FALSE(b.Net->GetEstModifiee());
    // Read and written again, the base gives the same bytes.
    EXPECT_EQ(b.Image(), Reference(QStringLiteral("base_essai.orv")));
}

TEST(NetDatabaseFormatter, LesCommandesSontRejoueesALaLecture)
{
    TBaseFichierEssai b;
    IPtr<IErreur> e = b.Ouvrir(CheminDonneesEssai(QStringLiteral("base_essai_commandes.orv")), TypeModeOuvertureFichier::GOF_LectureSeule);
    ASSERT_FALSE(e) << MessageErreurComplet(e.get(), "\n").toStdString();
    // The commands stored after the base change it as they are replayed: subject 1 goes from 120
    // to 130, Physique is added with ident 3, room 1 is removed and Duree goes from 55 to 60.
    EXPECT_EQ(b.Matieres(), (QStringList{"1:Français:130", "2:Maths:90", "3:Physique:60"}));
    EXPECT_TRUE(b.Salles().isEmpty());
    EXPECT_EQ(b.BaseXi->ParamA->Duree, 60);
    EXPECT_EQ(b.BaseXi->Matieres->CompteurIdent(), 3u);
    // Replaying made no new command: the file is as it was.
    EXPECT_EQ(LireFichierEssai(CheminDonneesEssai(QStringLiteral("base_essai_commandes.orv"))),
              Reference(QStringLiteral("base_essai_commandes.orv")));
    // A whole save leaves the commands out.
    TBaseFichierEssai attendu;
    // Builds the same final state by direct changes. Physique must come after the two reference
    // subjects to receive ident 3.
    RemplirBaseReference(attendu);
    attendu.CreerMatiere(QStringLiteral("Physique"), 60);
    TypeMatiereEssai m{};
    // The article is read first so that only Volume differs when it is written back.
    attendu.BaseXi->Matieres->TryGet(1, m);
    m.Volume = 130;
    attendu.BaseXi->Matieres->ModifierCS(1, m);
    attendu.BaseXi->Salles->DetruireCS(1);
    attendu.BaseXi->ParamA->Duree = 60;
    // Comparing images also covers the ident counters in the table headers, including that of the
    // room table now empty.
    EXPECT_EQ(b.Image(), attendu.Image());
}

TEST(NetDatabaseFormatter, Disposition10AvecEnteteDeBaseReduit)
{
    TBaseFichierEssai b;
    IPtr<IErreur> e = b.LireImage(Reference(QStringLiteral("base_essai_1_0.orv")));
    // The older layout must load without even a reported error, not merely without an exception.
    EXPECT_FALSE(e);
    EXPECT_EQ(b.Matieres(), (QStringList{"1:Français:120", "2:Maths:90"}));
    // No identifier in that layout.
    EXPECT_TRUE(b.Net->GetIdentifiantBase().isEmpty());
}

TEST(NetDatabaseFormatter, ArticleNonEcritSignaleEtSuivantLu)
{
    TBaseFichierEssai b;
    IPtr<IErreur> e = b.LireImage(Reference(QStringLiteral("base_essai_anec.orv")));
    // An article marked as not written is a reported error, not an exception: LireImage returns it
    // after going on, so both subjects and the room table are still there.
    ASSERT_TRUE(e);
    EXPECT_TRUE(MessageErreurComplet(e.get(), "\n").contains(QStringLiteral("MATIERE - Article non écrit")))
        << MessageErreurComplet(e.get(), "\n").toStdString();
    EXPECT_EQ(b.Matieres(), (QStringList{"1:Français:120", "2:Maths:90"}));
    EXPECT_EQ(b.Salles(), QStringList{"1:B12:2"});
}

// Damaged files: each is refused with its message, and the read stops there.
TEST(NetDatabaseFormatter, FichiersEndommages)
{
    const QByteArray reference = Reference(QStringLiteral("base_essai.orv"));
    struct TCas
    {
        // Nom labels the case in failure output. Alterer takes its array by value, so each case
        // damages its own copy and the shared reference stays intact. Attendu is only a part of
        // the message, searched with contains.
        const char* Nom;
        std::function<QByteArray(QByteArray)> Alterer;
        QString Attendu;
    };
    // Each case changes one field and leaves the rest of the file alone. The reference holds three
    // data items, so a count of 4 announces too many and 2 too few. The identifier case sets a
    // length byte of 39, one above the 38 characters the format holds.
    const std::vector<TCas> cas = {
        {"un article lu de travers tombe sur le canary suivant",
         [](QByteArray o) {
             // "Français" read one byte short: the next canary is read one byte early.
             const int32_t p = PositionDe(o, QByteArray("\x09\x00\x00\x00" "Fran", 8));
             return o.replace(p, 4, Entier(8));
         },
         QStringLiteral("MATIERE - Canary article non vérifié (décalage ?)")},
        {"plus de données annoncées que de sections",
         [](QByteArray o) { return o.replace(KOffsetNombreDonnees, 4, Entier(4)); },
         monofichier::MsgNombreTablesLues},
        {"moins de données annoncées que de sections",
         [](QByteArray o) { return o.replace(KOffsetNombreDonnees, 4, Entier(2)); },
         monofichier::MsgNombreTablesLues},
        {"une section plus courte que son contenu",
         [](QByteArray o) {
             // The class name is 14 characters long, so the sum lands on the section size stored
             // right after it.
             const int32_t p = PositionDe(o, QByteArray("TNetSalleEssai")) + 14;
             return o.replace(p, 4, Entier(26));
         },
         QStringLiteral("Différence de taille écrite et lue de la netdonnee SALLE")},
        {"une taille de section au-delà du fichier",
         [](QByteArray o) { return o.replace(KOffsetTailleParametres, 4, Entier(0x7FFFFFF0)); },
         QStringLiteral("ne peut pas être lu")},
        {"un nombre d'articles au-delà de la section",
         [](QByteArray o) {
             // Skips the 16 characters of the class name, the 4 bytes of the section size and the
             // 4 bytes of the ident counter, and lands on the number of articles.
             const int32_t p = PositionDe(o, QByteArray("TNetMatiereEssai")) + 16 + 4 + 4;
             return o.replace(p, 4, Entier(100000000));
         },
         QStringLiteral("MATIERE : le nombre d'articles annoncé (100000000) dépasse")},
        {"un identifiant de base trop long",
         [](QByteArray o) { return o.replace(KOffsetNombreDonnees + 4, 1, QByteArray(1, char(39))); },
         QStringLiteral("ne peut pas être lu")},
        {"un bloc de paramètres mal nommé",
         [](QByteArray o) { return o.replace(PositionDe(o, QByteArray("PARAMESSAIB")), 1, "X"); },
         QStringLiteral("Nom de paramètres de base incorrect (décalage ?)")},
        {"une valeur de contrôle fausse entre deux blocs",
         [](QByteArray o) { return o.replace(PositionDe(o, QByteArray("\xAB\xCD\xEF\xFF", 4)), 1, "\xAC"); },
         QStringLiteral("Canary non vérifié (décalage ?)")},
    };
    for (const TCas& c : cas) {
        // Names the current case in any failure below, as all the cases share the same assertions.
        SCOPED_TRACE(c.Nom);
        TBaseFichierEssai b;
        const QString message = MessageLecture<EExceptionLectureFichier>(b, c.Alterer(reference));
        EXPECT_TRUE(message.contains(c.Attendu)) << message.toStdString();
    }
}

TEST(NetDatabaseFormatter, FormatInconnuEtImageVide)
{
    // None of these images starts like a known format, and the second has a single byte. The sizes
    // are given explicitly so that the zero bytes of the last one count.
    for (const QByteArray& image : {QByteArray("\x49\x08 rien", 7), QByteArray(1, '\x48'), QByteArray(2, '\0')}) {
        TBaseFichierEssai b;
        const QString message = MessageLecture<EExceptionFormatFichierInconnu>(b, image);
        EXPECT_TRUE(message.contains(QStringLiteral("Format de fichier inconnu")))
            << message.toStdString();
    }
    // An empty image read through a formatter reads nothing and is no error.
    TBaseFichierEssai b;
    EXPECT_FALSE(b.LireImage(QByteArray()));
    EXPECT_TRUE(b.Matieres().isEmpty());
}

TEST(NetDatabaseFormatter, DonneeInconnueSauteeAvecUneErreur)
{
    QByteArray o = Reference(QStringLiteral("base_essai.orv"));
    // The new name keeps five letters, so no size or later position in the file changes and only
    // the lookup of the name fails.
    o.replace(PositionDe(o, QByteArray("\x05\x00\x00\x00SALLE", 9)), 9, QByteArray("\x05\x00\x00\x00SALLX", 9));
    TBaseFichierEssai b;
    IPtr<IErreur> e = b.LireImage(o);
    ASSERT_TRUE(e);
    EXPECT_TRUE(MessageErreurComplet(e.get(), "\n")
                    .contains(QStringLiteral("La netdonnee SALLX est écrite dans le fichier mais n'est plus connue "
                                             "(peut-être normal)")));
    // The unknown section is passed over while the subjects are kept; the room table, whose
    // section was renamed, stays empty.
    EXPECT_EQ(b.Matieres().size(), 2);
    EXPECT_TRUE(b.Salles().isEmpty());
}

TEST(NetDatabaseFormatter, IdentifiantCoupeA38Caracteres)
{
    TBaseFichierEssai b;
    RemplirBaseReference(b);
    b.Net->SetIdentifiantBase(IdentifiantEssai + QStringLiteral("-et-la-suite"));
    const QByteArray image = b.Image();
    // After the 4 bytes of the count come one length byte, 38, and the 38 characters: 39 bytes in
    // all, with the suffix gone.
    EXPECT_EQ(image.mid(KOffsetNombreDonnees + 4, 39), QByteArray(1, char(38)) + IdentifiantEssai.toLatin1());
    TBaseFichierEssai relue;
    ASSERT_FALSE(relue.LireImage(image));
    EXPECT_EQ(relue.Net->GetIdentifiantBase(), IdentifiantEssai);
}

TEST(NetDatabaseFormatter, InfosDeVersionDuFichier)
{
    TBaseFichierEssai b;
    TNetFormatterClass classe = nullptr;
    // Starts from a value other than the expected one, so the check below proves that the call
    // filled it in.
    TypeProduitSarvex produit = TypeProduitSarvex::PSX_NONASSIGNE;
    TypeVersion version;
    // The result is a code: 1 when the file is recognised, with the class, product and version
    // set, and -3 for the absent path tried below.
    EXPECT_EQ(b.Net->ListeNetFormatterClass()->LireInfosVersionFichier(
                  CheminDonneesEssai(QStringLiteral("base_essai.orv")), classe, produit, version),
              1);
    EXPECT_EQ(classe, TClasseNetFormatterDe<TFormatterEssai2120>::Classe());
    EXPECT_EQ(produit, TypeProduitSarvex::PSX_OV);
    EXPECT_EQ(version, VersionEcritureEssai());
    EXPECT_EQ(b.Net->ListeNetFormatterClass()->LireInfosVersionFichier(QStringLiteral("/absent/base.orv"), classe,
                                                                       produit, version),
              -3);
}

// The skeleton locates each part without decoding it; a copy can leave data items out.
TEST(NetDatabaseFormatter, SqueletteEtCopieFiltree)
{
    const QByteArray avecCommandes = Reference(QStringLiteral("base_essai_commandes.orv"));
    const QByteArray sansCommandes = Reference(QStringLiteral("base_essai.orv"));
    // Returns the formatter together with the skeleton, because the copies further down are made
    // by that same formatter. The stream belongs to the caller.
    const auto squelette = [](const QByteArray& AImage, TMemoryStream& AFlux) {
        AFlux.SetDonnees(AImage);
        TBinaryFormatter f(TEncodage::UTF8(), true, &AFlux, false);
        Possede<TNetFormatter> formatter = TClasseNetFormatterDe<TFormatterEssai2120>::Classe()->CreerDepuisStream(&f);
        Possede<TSqueletteNetFichier> s = dynamic_cast<TNetDatabaseFormatter*>(formatter.get())->CreerSquelette(nullptr);
        return std::make_pair(std::move(formatter), std::move(s));
    };

    // Declared before the formatter and the skeleton, so it is destroyed after them.
    TMemoryStream flux;
    auto [formatter, s] = squelette(avecCommandes, flux);
    auto* mono = dynamic_cast<TNetDatabaseFormatter*>(formatter.get());
    // A mask of 0 filters nothing. The five elements are the parameters, three data items and the
    // commands.
    ASSERT_EQ(s->GetNombreElements(0), 5);
    EXPECT_EQ(s->GetElement(0)->FNom, QStringLiteral("PARAMETRES"));
    EXPECT_EQ(s->GetElement(1)->FNom, QStringLiteral("PARAMBASE"));
    EXPECT_EQ(s->GetElement(3)->FNom, QStringLiteral("SALLE"));
    EXPECT_EQ(s->GetElement(4)->FNom, QStringLiteral("COMMANDES"));
    // The commands are the tail of the file: they begin where the base without commands ends and
    // run to the last byte.
    EXPECT_EQ(s->GetElement(4)->FDebut, sansCommandes.size());
    EXPECT_EQ(s->GetElement(4)->FDebut + s->GetElement(4)->FTaille, avecCommandes.size());
    EXPECT_EQ(s->GetNombreElements(GenreElement(TypeGenreElementSquelette::GES_NetDonnee)), 3);
    // Locating the parts must leave the stream at its start.
    EXPECT_EQ(flux.GetPosition(), 0);

    TMemoryStream flux2;
    auto [formatter2, s2] = squelette(sansCommandes, flux2);
    EXPECT_EQ(s2->GetNombreElements(GenreElement(TypeGenreElementSquelette::GES_Commandes)), 0);

    // Everything copied gives the file back; commands left out give the base saved whole.
    TSqueletteNetFichier* squeletteLu = s.get();
    // Uses the plain pointers mono and squeletteLu because a lambda cannot capture a structured
    // binding in C++17.
    const auto copier = [&](TypeGenresElementSquelette AMasque, const QStringList& AExclus) {
        TBinaryFormatter cible(TEncodage::UTF8(), true);
        mono->EcrireSquelette(squeletteLu, &cible, AMasque, AExclus);
        // No stream was given to this formatter, so it writes to a memory stream of its own. The
        // bytes are returned by value and so outlive it.
        return static_cast<TMemoryStream*>(cible.GetStream())->Donnees();
    };
    EXPECT_EQ(copier(0, {}), avecCommandes);
    // GES_Commandes is left out of this mask; the headers, the parameters and the data items are
    // kept.
    const TypeGenresElementSquelette sansCmd =
        GenreElement(TypeGenreElementSquelette::GES_EnteteNetFichier) | GenreElement(TypeGenreElementSquelette::GES_EnteteNetBase)
        | GenreElement(TypeGenreElementSquelette::GES_ParametresBase) | GenreElement(TypeGenreElementSquelette::GES_NetDonnee);
    EXPECT_EQ(copier(sansCmd, {}), sansCommandes);

    // Two data items left out: the copy counts one data item and reads.
    const QByteArray filtree = copier(sansCmd, {QStringLiteral("MATIERE"), QStringLiteral("SALLE")});
    // The count is rewritten for the copy, 3 - 2 = 1. Keeping 3 would make the read fail on the
    // number of tables.
    EXPECT_EQ(filtree.mid(KOffsetNombreDonnees, 4), Entier(1));
    TBaseFichierEssai relue;
    EXPECT_FALSE(relue.LireImage(filtree));
    EXPECT_TRUE(relue.Matieres().isEmpty());
    EXPECT_EQ(relue.BaseXi->ParamA->Duree, 55);

    // A name the file lacks changes nothing: the copy still reads.
    const QByteArray avecAbsent = copier(sansCmd, {QStringLiteral("SALLE"), QStringLiteral("ABSENTE")});
    // Only the name found lowers the count: 3 - 1 = 2.
    EXPECT_EQ(avecAbsent.mid(KOffsetNombreDonnees, 4), Entier(2));
    TBaseFichierEssai relue2;
    EXPECT_FALSE(relue2.LireImage(avecAbsent));
    EXPECT_EQ(relue2.Matieres().size(), 2);
    EXPECT_TRUE(relue2.Salles().isEmpty());
}
