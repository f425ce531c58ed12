/*
 * Checks the parameter section of a timetable base by writing it from one test base, FA, and
 * reading the bytes into another, FB or a fresh one made for the case. The bytes are compared
 * whole, altered at known offsets, cut short or built by hand for old layouts, so the tests pin
 * the stored form as well as the values. Lire on a test base gives the number of bytes left
 * unread, hence the zeros expected of it. The grid conversion is state shared by the whole
 * process, which the fixture resets before and after each test.
 */
#include "storage/parametres/NetFichierParametresOV.h"

#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "data/base/NetParametresBase.h"
#include "domain/temps/JourOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "storage/parametres/NetParametresOV.h"
#include "storage/testing/BaseParametresEssai.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace orv;
using namespace orv::test;

namespace {

TypeVersion VersionSection(uint32_t V, uint32_t SV, uint32_t R, uint32_t SR = 0)
{
    return TypeVersion::FaireVersion(V, SV, R, SR);
}

// FA carries values chosen to differ from the defaults, so a field that reading skips shows up in
// FB. FB stays at its defaults until a test reads into it.
class NetFichierParametresOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The conversion record outlives a test. Left filled in, it would hand its target grid to
        // the next base that reads while converting.
        ConversionGrilleHoraire().Reinitialiser();
        FA = FairePossede<TBaseParametresEssai>();
        FB = FairePossede<TBaseParametresEssai>();
        const TBlocsParametresOV& a = FA->Blocs();
        // The grid is set before the labels, which are laid out over it: 40 places in 10 hours
        // make 4 places an hour, a quarter of an hour each. Starting at 7h30, place 39 then ends
        // at 17h30, the value the reading tests look for.
        a.Temps->FPlacesParJour = 40;
        a.Temps->FHeuresParJour = 10;
        a.LibelleHeure->RemplirLibelleHeures(0, QStringLiteral("7h30"));
        // These are places of the 40-place day, not hours: 16 is four hours after its start, 24
        // six hours, and the service lasts 4 places, one hour.
        a.DemiPension->FDebut = 16;
        a.DemiPension->FFin = 24;
        a.DemiPension->FDuree = 4;
        a.Site->FMaxChangementProf = 7;
        a.StatutProfesseur->FCycleT1 = 9;
        a.Configuration->FConserverTrace = true;
        a.ParametresTaches->FArchivageServeur.NombreArchives = 4;
        a.EtablissementEntete->FTexte[0] = QStringLiteral("Collège des Lilas");
        (*a.ModificationTraduction->FTraductions)[QStringLiteral("Salle")] = QStringLiteral("Local");
    }
    void TearDown() override
    {
        FB.reset();
        FA.reset();
        // Tests that fill in the conversion don't undo it themselves, so it is cleared here,
        // whatever the outcome of the test.
        ConversionGrilleHoraire().Reinitialiser();
    }

    // The section written by A with its first eight bytes (the version) replaced.
    QByteArray AvecEnTete(uint16_t V, uint16_t SV, uint16_t R, uint16_t SR)
    {
        // The body stays in the current layout whatever version the header then claims. This suits
        // headers that are refused before the blocks are reached, and versions that share the
        // current layout.
        QByteArray octets = FA->Ecrire(VersionCouranteParametres());
        const uint16_t mots[4] = {V, SV, R, SR};
        for (int i = 0; i < 4; ++i) {
            // Low byte first, as the section stores its u16 numbers: 10 becomes 0A 00.
            octets[2 * i] = char(mots[i] & 0xFF);
            octets[2 * i + 1] = char(mots[i] >> 8);
        }
        return octets;
    }
    // Turns the cause carried by an abandoned reading into a value that can be compared. Other
    // exceptions pass through, so a damaged section is not mistaken for an abandoned one.
    static TypeCauseAbandonLecture CauseAbandon(const std::function<void()>& ALecture)
    {
        try {
            ALecture();
        } catch (const EExceptionAbandonLecture& e) {
            return e.FCause;
        }
        // Reached when the reading ended normally.
        return TypeCauseAbandonLecture::PasDErreur;
    }

    Possede<TBaseParametresEssai> FA;
    Possede<TBaseParametresEssai> FB;
};

} // namespace

TEST_F(NetFichierParametresOV, SectionRelueALIdentique)
{
    const QByteArray octets = FA->Ecrire(VersionCouranteParametres());
    EXPECT_EQ(octets.left(24), QByteArray::fromHex("0900000002000000") + QByteArray(16, '\0'));
    EXPECT_EQ(octets.right(8), QByteArray::fromHex("040000000346494E"));
    // Zero bytes left over: the reader has consumed the end marker too.
    EXPECT_EQ(FB->Lire(octets), 0);
    EXPECT_FALSE(FB->Net->EtatActif(TypeEtatBase::ebEnConversion));
    // Writing FB back and comparing the bytes covers the fields that have no expectation of their
    // own below.
    EXPECT_EQ(FB->Ecrire(VersionCouranteParametres()), octets);

    const TBlocsParametresOV& b = FB->Blocs();
    EXPECT_EQ(b.Temps->PlacesParJour(), 40u);
    // A label is found by its place, counted from 0, so 39 is the last of the 40 places.
    EXPECT_EQ(b.LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Fin, 39), QStringLiteral("17h30"));
    EXPECT_EQ(b.DemiPension->Debut(), 16u);
    EXPECT_EQ(b.Site->MaxChangementsProf(), 7u);
    EXPECT_EQ(b.StatutProfesseur->CycleT1(), 9);
    EXPECT_TRUE(b.Configuration->FConserverTrace);
    EXPECT_EQ(b.ParametresTaches->ArchivageServeur().NombreArchives, 4u);
    // GetTexte counts lines from 1 where FTexte counts from 0, so this is the line SetUp filled.
    EXPECT_EQ(b.EtablissementEntete->GetTexte(1), QStringLiteral("Collège des Lilas"));
    EXPECT_EQ(b.EtablissementEntete->BitmapLogo().height(), 84);
    EXPECT_EQ(b.ModificationTraduction->GetTraduction(QStringLiteral("Salle")), QStringLiteral("Local"));
}

// Every version branch of the current layout reads back what it wrote, byte for byte.
TEST_F(NetFichierParametresOV, ChaqueBrancheRelueALIdentique)
{
    // The versions fall on either side of the layout changes. 7.0.1 has no SMS prefix while 7.0.2
    // has one; 8.0.1 stores the older list of resource kinds and 8.0.3 the newer; 8.0.50 comes
    // before the label customisation and 8.5.0 after it. 9.0.1 has the current layout but still
    // counts as old enough to convert.
    const TypeVersion versions[] = {VersionSection(7, 0, 1), VersionSection(7, 0, 2), VersionSection(8, 0, 1),
                                    VersionSection(8, 0, 3), VersionSection(8, 0, 50), VersionSection(8, 5, 0),
                                    VersionSection(9, 0, 1)};
    for (const TypeVersion& v : versions) {
        const QByteArray octets = FA->Ecrire(v);
        // A fresh base each time, since the state of conversion expected below would otherwise
        // remain from the previous version.
        TBaseParametresEssai b;
        EXPECT_EQ(b.Lire(octets), 0) << v.EnChaine(false, 3, QString()).toStdString();
        // FB's counterpart is written in version v, not in the current one: the current layout
        // would differ in length and header.
        EXPECT_EQ(b.Ecrire(v), octets) << v.EnChaine(false, 3, QString()).toStdString();
        EXPECT_TRUE(b.Net->EtatActif(TypeEtatBase::ebEnConversion));
        EXPECT_EQ(b.Blocs().Temps->PlacesParJour(), 40u);
        EXPECT_EQ(b.Blocs().DemiPension->Fin(), 24u);
    }
}

TEST_F(NetFichierParametresOV, FormesSelonLaVersion)
{
    // Before 8.0.0 the grid's places and hours per day come first.
    const QByteArray v7 = FA->Ecrire(VersionSection(7, 0, 5));
    // Offset 24 is the first byte after the header: 0x28 is 40 places, 0x0A is 10 hours.
    EXPECT_EQ(v7.mid(24, 8), QByteArray::fromHex("280000000A000000"));
    // Before 8.0.99: an obsolete block and a second canary, no label customisation.
    const QByteArray v8050 = FA->Ecrire(VersionSection(8, 0, 50));
    const QByteArray v8099 = FA->Ecrire(VersionSection(8, 0, 99));
    // The canary 0xFFEFCDAB is stored low byte first, hence the search for AB CD EF FF. Counting
    // it in both sections and comparing the difference avoids tying the test to the number of
    // canaries inside the blocks.
    EXPECT_EQ(v8050.count(QByteArray::fromHex("ABCDEFFF")), v8099.count(QByteArray::fromHex("ABCDEFFF")) + 1);
    EXPECT_FALSE(v8050.contains("ModifTraduction"));
    EXPECT_TRUE(v8099.contains("ModifTraduction"));
    FB->Lire(v8050);
    // FA holds a translation for "Salle", but a section of 8.0.50 has no place for it, so nothing
    // of it reaches FB.
    EXPECT_TRUE(FB->Blocs().ModificationTraduction->Traductions().empty());
}

TEST_F(NetFichierParametresOV, VersionsRefusees)
{
    using C = TypeCauseAbandonLecture;
    // 9.0.3 is refused although it differs from the current version by its release alone. The last
    // case has ten bytes of 09: read as a version it would be a later one, yet the silent cause is
    // expected, so the length of the header is checked before its numbers.
    const struct
    {
        QByteArray Octets;
        C Cause;
    } cas[] = {{AvecEnTete(10, 0, 0, 0), C::VersionUlterieure},
               {AvecEnTete(9, 0, 3, 0), C::VersionUlterieure},
               {AvecEnTete(1, 5, 0, 0), C::VersionTropAncienne},
               {QByteArray(), C::ErreurInconnue},
               {QByteArray(10, '\x09'), C::ResterSilencieux}};
    for (const auto& c : cas) {
        TBaseParametresEssai b;
        EXPECT_EQ(CauseAbandon([&] { b.Lire(c.Octets); }), c.Cause) << c.Octets.left(8).toHex().toStdString();
    }
    // 9.0.2 is read as it is, 9.0.1 is converted.
    EXPECT_EQ(CauseAbandon([&] { FB->Lire(AvecEnTete(9, 0, 2, 7)); }), C::PasDErreur);
    // The sub-release 7 makes the section neither later nor older: the version is judged on its
    // first three numbers.
    EXPECT_FALSE(FB->Net->EtatActif(TypeEtatBase::ebEnConversion));
}

TEST_F(NetFichierParametresOV, GrilleTropGrandeRefusee)
{
    // Where the places and hours per day lie: after the header before 8.0.0, in the time block
    // (after its name, two dates, the locked weeks, the switch and the working days) since.
    const struct
    {
        TypeVersion Version;
        // Counted from the start of the section. For the current version it comes to 24 + 7 + 29 =
        // 60, where 7 is the block name with its length.
        qsizetype Position;
    } cas[] = {{VersionSection(7, 0, 5), 24}, {VersionCouranteParametres(), 24 + 7 + 8 + 8 + 1 + 4 + 8}};
    // The same grid is tried in both of its positions, since two different parts of the reader
    // take it in.
    for (const auto& c : cas) {
        QByteArray octets = FA->Ecrire(c.Version);
        // Makes sure the offset really points at 40 places and 10 hours. After a change of layout
        // the test stops here instead of damaging some other field.
        ASSERT_EQ(octets.mid(c.Position, 8), QByteArray::fromHex("280000000A000000"));
        // 0x91 is 145 places, over 5 hours. That is a whole 29 places an hour, so the refusal
        // comes from the size of the grid and not from a remainder.
        octets.replace(c.Position, 8, QByteArray::fromHex("9100000005000000"));
        TBaseParametresEssai b;
        EXPECT_THROW(b.Lire(octets), EExceptionLectureFichier) << c.Version.NoVersion;
        // Still the default label and not FA's 7h30: the grid was refused before a label was
        // stored.
        EXPECT_EQ(b.Blocs().LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, 0), QStringLiteral("08h00"));
    }
    // Nor is such a grid written.
    FA->Blocs().Temps->FPlacesParJour = 145;
    FA->Blocs().Temps->FHeuresParJour = 5;
    EXPECT_THROW(FA->Ecrire(VersionCouranteParametres()), EExceptionEcritureFichier);
}

// Cut anywhere, a section is refused by an exception, never read past its end.
TEST_F(NetFichierParametresOV, SectionTronqueeRefusee)
{
    // Without the logo and with 4 places instead of 40 the section is much shorter. The loop below
    // reads it once for each possible length, so its cost grows with the square of the size.
    FA->Blocs().EtablissementEntete->FBitmapLogo = QImage();
    FA->Blocs().Temps->FPlacesParJour = 4;
    FA->Blocs().Temps->FHeuresParJour = 2;
    const QByteArray octets = FA->Ecrire(VersionCouranteParametres());
    // Starts at 1, as the empty section has a test of its own, and ends one byte short of the
    // whole, which checks that the end marker is required to its last byte.
    for (qsizetype n = 1; n < octets.size(); ++n) {
        TBaseParametresEssai b;
        bool refusee = false;
        try {
            b.Lire(octets.left(n));
        } catch (const Exception&) {
            // The kind of exception depends on where the cut falls: a short header abandons the
            // reading, a cut further on reports damage. Both count as a refusal here.
            refusee = true;
        }
        EXPECT_TRUE(refusee) << n;
    }
}

// Read while converted to another grid: the former grid is recorded, the time grid takes the new
// one, the lunch break and the labels follow.
TEST_F(NetFichierParametresOV, LectureEnConversionDeGrille)
{
    TConversionGrilleHoraire& c = ConversionGrilleHoraire();
    // The target is 20 places in 10 hours, 2 an hour against FA's 4, so places are halved.
    c.NouvellesPlacesParJour = 20;
    c.NouvellesHeuresParJour = 10;
    c.NouveauxJoursOuvres = JoursLundiAVendredi;
    // The state has to be set before reading, as the blocks look at it while they are read.
    FB->Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    FB->Lire(FA->Ecrire(VersionCouranteParametres()));

    EXPECT_EQ(c.AnciennesPlacesParJour, 40u);
    // Derived from the grid in the section: 40 places over 10 hours.
    EXPECT_EQ(c.AnciennesPlacesParHeure, 4u);
    EXPECT_EQ(c.AnciensJoursOuvres.Valeur(), JoursLundiASamedi);
    const TBlocsParametresOV& b = FB->Blocs();
    EXPECT_EQ(b.Temps->PlacesParJour(), 20u);
    EXPECT_EQ(b.Temps->JoursOuvres().Valeur(), JoursLundiAVendredi);
    // Lunch keeps its time of day: 16 to 24 at 4 places an hour becomes 8 to 12 at 2, and the
    // service of 4 places becomes 2.
    EXPECT_EQ(b.DemiPension->Debut(), 8u);
    EXPECT_EQ(b.DemiPension->Fin(), 12u);
    EXPECT_EQ(b.DemiPension->DureeService(), 2u);
    // New place 1 starts where old place 2 did, half an hour after 7h30. The last new place, 19,
    // takes the end of old place 39.
    EXPECT_EQ(b.LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, 1), QStringLiteral("08h00"));
    EXPECT_EQ(b.LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Fin, 19), QStringLiteral("17h30"));

    // A target grid without whole places an hour is refused.
    c.NouvellesPlacesParJour = 5;
    TBaseParametresEssai autre;
    autre.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    EXPECT_THROW(autre.Lire(FA->Ecrire(VersionCouranteParametres())), EExceptionLectureFichier);
}

TEST_F(NetFichierParametresOV, ValeursParDefautDUneBase)
{
    // Nothing has been read into FB, so these are the values a base is created with.
    const TBlocsParametresOV& b = FB->Blocs();
    EXPECT_EQ(b.Temps->PlacesParJour(), 20u);
    EXPECT_EQ(b.DemiPension->Debut(), 8u);
    // Noon is where the labels put it: place 8 at 2 places an hour from 8h.
    EXPECT_EQ(b.DemiPension->PlaceDemiJournee(), 8u);
    EXPECT_EQ(b.Site->Pause2Position(), 10u);
    EXPECT_EQ(b.LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, 0), QStringLiteral("08h00"));
    EXPECT_EQ(b.ParametresTaches->SauvegardeAutomatique().Repertoire, QStringLiteral("/Bases/"));
    EXPECT_TRUE(b.ModificationTraduction->AvecRemplacement());

    TConversionGrilleHoraire& c = ConversionGrilleHoraire();
    c.NouvellesPlacesParJour = 24;
    c.NouvellesHeuresParJour = 12;
    c.NouveauxJoursOuvres = JoursLundiAVendredi;
    // The flag is given as an argument, so the state of the base is not touched. The new grid
    // comes from the shared conversion record filled in just above.
    InitialiserParametresBase(b, true);
    EXPECT_EQ(b.Temps->PlacesParJour(), 24u);
    EXPECT_EQ(b.Temps->JoursOuvres().Valeur(), JoursLundiAVendredi);
    // 24 places over 12 hours are still 2 an hour, so noon stays at place 8 although the day is
    // longer.
    EXPECT_EQ(b.DemiPension->PlaceDemiJournee(), 8u);
    EXPECT_EQ(b.DemiPension->Fin(), 14u);
    // The last place of the 24-place day.
    EXPECT_EQ(b.Site->Pause3Position(), 23u);
}

TEST_F(NetFichierParametresOV, BlocManquantRefuse)
{
    TBaseParametresEssai b;
    b.Net->SetVersion(TypeVersion(), false);
    EXPECT_THROW(b.Lire(FA->Ecrire(VersionCouranteParametres())), EExceptionLectureFichier);
}

// After a section of an older version is read, the blocks' rollback copies (their stored form)
// are whole again: a rollback gives every value back, the grid and the logo included.
TEST_F(NetFichierParametresOV, AnnulationApresLectureDUneAncienneVersion)
{
    // In 7.0.5 the places and hours lie outside the TPS block, so a rollback copy kept in that
    // version's form would have no grid to give back. Reading such a section is what puts the
    // copies to the test.
    FB->Lire(FA->Ecrire(VersionSection(7, 0, 5)));
    FB->Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    const TBlocsParametresOV& b = FB->Blocs();
    // The changes below are made inside a transaction, after the reading. What Rollback must
    // return is therefore what the section held, not the defaults.
    IPtr<ITransactionBase> t = FB->Net->CreerTransaction(false);
    b.Temps->SetPlacesParJour(30);
    b.Site->SetMaxChangementsProf(1);
    QImage logo(3, 3, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 0));
    b.EtablissementEntete->SetBitmapLogo(logo);
    t->Rollback();
    EXPECT_EQ(b.Temps->PlacesParJour(), 40u);
    EXPECT_EQ(b.Site->MaxChangementsProf(), 7u);
    EXPECT_EQ(b.EtablissementEntete->BitmapLogo().height(), 84);
}

namespace {

// A section in the layout of versions 2 to 6, built field by field; the hour labels and the
// sites are written by their own blocks in the layout of that version.
class SectionAvant7
{
public:
    // Keeps a reference to the source base, which must outlive this object.
    SectionAvant7(TBaseParametresEssai& ASource, const TypeVersion& AVersion) : FSource(ASource), FVersion(AVersion) {}

    // The 24 bytes of the header and the 40 of the buffer after it, as u16 words. Each test fills
    // in the slots it needs and the rest stay zero.
    uint16_t Entete[12] = {};
    uint16_t Tampon[20] = {};

    // Writes the fields in the one order the old reader expects. The layout has no field names or
    // lengths to resynchronise on, so a field added, dropped or moved here shifts everything
    // behind it.
    QByteArray Octets()
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        for (uint16_t m : Entete)
            f.WriteWord(m);
        for (uint16_t m : Tampon)
            f.WriteWord(m);
        // Seven values that are all different, so that two fields exchanged by the reader would be
        // noticed: the test finds 3 in the default contribution, 11 in SeuilHSS and 15 in CycleT1.
        for (int32_t v : {3, 11, 12, 13, 14, 15, 16})
            f.WriteInteger(v);
        const double date = 45170.0;
        f.WriteBuffer(&date, 8);
        const uint8_t semaines[7] = {0x03, 0, 0, 0, 0, 0, 0x80};
        f.WriteBuffer(semaines, 7);
        const uint8_t obsolete[20] = {};
        f.WriteBuffer(obsolete, 20);
        // The labels come without a count. The block writes as many as FSource's grid has places,
        // so that grid must agree with the places per day given in Entete[3].
        Bloc(QStringLiteral("LIBH"))->Ecrire(&f);
        if (FVersion.EstInferieureANumeros(6, 0, 99, 0, 3)) {
            const uint8_t ignore[168] = {};
            f.WriteBuffer(ignore, 168);
        }
        // The resource kinds fit one byte here, a bit for each kind, and not the u32 of the later
        // layout.
        f.WriteByte(uint8_t(1u << uint8_t(TypeGenreRessource::Classe) | 1u << uint8_t(TypeGenreRessource::Salle)));
        f.WriteString(QStringLiteral("  "));
        f.WriteBool(true);
        // A fixed field of 256 bytes: the length first, then the text in a one-byte encoding,
        // where E9 is é. The literal is split after \xe9 because the following e is a hexadecimal
        // digit and would be taken into the escape.
        uint8_t nom[256] = {};
        nom[0] = 6;
        std::memcpy(nom + 1, "Lyc\xe9" "e ", 6);
        f.WriteBuffer(nom, 256);
        // Server backup, then archiving, each closed by a canary.
        f.WriteBool(true);
        // A frequency of 0 is stored on purpose: the test expects it to be read as 1. The blanks
        // around the directory are likewise expected to be removed.
        f.WriteCardinal(0);
        f.WriteString(QStringLiteral(" /sauve "));
        f.WriteDouble(45171.0);
        TNetParametresBase::EcrireCanary(&f);
        f.WriteBool(false);
        f.WriteDouble(0.5);
        f.WriteCardinal(6);
        f.WriteString(QStringLiteral("/archives"));
        f.WriteDouble(45172.0);
        TNetParametresBase::EcrireCanary(&f);
        f.WriteBool(true);    // automatic closing
        f.WriteBool(true);    // keep a trace
        f.WriteCardinal(9);   // days the journals are kept
        Bloc(QStringLiteral("SIT"))->Ecrire(&f);
        f.WriteBool(true);
        f.WriteString(QStringLiteral("/auto"));
        f.WriteCardinal(2);
        f.WriteDouble(45173.0);
        f.WriteByte(1);       // link according to other classes
        f.WriteString(QStringLiteral("/lumerel"));
        f.WriteBool(true);
        f.WriteByte(0);
        f.WriteDouble(0.25);
        f.WriteInteger(30);
        // The last three fields came with different versions, so the section ends sooner in older
        // ones: 5.0.3 has none of them and 6.0.5 has all three.
        if (!FVersion.EstInferieureANumeros(6, 0, 5, 0, 3))
            f.WriteByte(0);
        if (!FVersion.EstInferieureANumeros(5, 0, 6, 0, 3))
            f.WriteBool(true);
        if (!FVersion.EstInferieureANumeros(5, 0, 99, 0, 3))
            f.WriteBool(true);
        return flux.Donnees();
    }

private:
    // Finds a block of the source base by its stored name and sets it to the old version, so that
    // its own Ecrire produces the old layout. The block belongs to the base and keeps that version
    // after the call.
    TNetParametresBaseOV* Bloc(const QString& ANom)
    {
        auto* donnee = dynamic_cast<TNetDonneeParametresBase*>(FSource.Net->ChercherNetDonnee(QStringLiteral("PARAMBASE")));
        auto* bloc = dynamic_cast<TNetParametresBaseOV*>(donnee->Dictionnaire().GetParametre(ANom));
        bloc->SetVersionFormat(FVersion);
        return bloc;
    }

    TBaseParametresEssai& FSource;
    TypeVersion FVersion;
};

} // namespace

TEST_F(NetFichierParametresOV, AncienneDispositionDesVersions2A6)
{
    for (const TypeVersion& v : {VersionSection(5, 0, 3), VersionSection(6, 0, 5)}) {
        SCOPED_TRACE(v.EnChaine(false, 3, QString()).toStdString());
        // The grid of FA must match the 20 places and 10 hours put in the header below, because it
        // decides how many labels the LIBH block writes.
        FA->Blocs().Temps->FPlacesParJour = 20;
        FA->Blocs().Temps->FHeuresParJour = 10;
        SectionAvant7 s(*FA, v);
        s.Entete[0] = uint16_t(v.NoVersion);
        s.Entete[1] = uint16_t(v.NoSousVersion);
        s.Entete[2] = uint16_t(v.NoRelease);
        s.Entete[3] = 20;   // places per day
        s.Entete[5] = 10;   // hours per day
        s.Entete[6] = 0x1F; // working days
        s.Entete[7] = 24;   // half day, beyond the day: halved to 10
        s.Entete[9] = 2;    // minimum spacing of classes
        s.Entete[10] = 3;   // of teachers
        s.Entete[11] = 4;   // sub-release
        s.Tampon[2] = 1;    // contributions counted yearly
        s.Tampon[4] = 10;   // default months
        s.Tampon[5] = 1;    // half-board active
        s.Tampon[6] = 8;
        s.Tampon[7] = 12;
        s.Tampon[8] = 2;
        s.Tampon[9] = 1;    // head-counts entered
        s.Tampon[12] = 0;   // management by students off
        s.Tampon[13] = 1;   // management of head-counts on
        // This layout has no end marker to show where it stops, so five foreign bytes are added.
        // They must be left unread.
        const QByteArray octets = s.Octets() + QByteArray("suite");

        TBaseParametresEssai b;
        EXPECT_EQ(b.Lire(octets), 5) << "la section s'arrête à sa fin";
        EXPECT_TRUE(b.Net->EtatActif(TypeEtatBase::ebEnConversion));
        const TBlocsParametresOV& r = b.Blocs();
        EXPECT_EQ(r.Temps->PlacesParJour(), 20u);
        EXPECT_EQ(r.Temps->JoursOuvres().Valeur(), TJourOV::CardinalEnEnsembleJoursOV(0x1F));
        EXPECT_EQ(r.Temps->PremiereDate().Valeur(), 45170.0);
        EXPECT_TRUE(r.Temps->ClotureAutomatique());
        // The stored 24 lies beyond the 20 places of the day, so the middle of the day is taken:
        // 20 / 2 = 10.
        EXPECT_EQ(r.DemiPension->PlaceDemiJournee(), 10u);
        EXPECT_EQ(r.DemiPension->EspacementMinimumClasse(), 2u);
        EXPECT_EQ(r.DemiPension->EspacementMinimumProfesseur(), 3u);
        EXPECT_TRUE(r.DemiPension->Activation());
        EXPECT_EQ(r.DemiPension->Debut(), 8u);
        EXPECT_EQ(r.DemiPension->Fin(), 12u);
        EXPECT_TRUE(r.DemiPension->GenresRessources().Contient(TypeGenreRessourceEx::SalleEx));
        // The byte written held the class and room kinds without the teacher kind.
        EXPECT_FALSE(r.DemiPension->GenresRessources().Contient(TypeGenreRessourceEx::ProfesseurEx));
        EXPECT_TRUE(r.StatutProfesseur->AncienApportEnAnnuel());
        EXPECT_EQ(r.StatutProfesseur->NbMoisParDefaut(), 10);
        EXPECT_EQ(r.StatutProfesseur->AncienApportParDefautProfesseur(), 3);
        EXPECT_EQ(r.StatutProfesseur->SeuilHSS(), 11);
        EXPECT_EQ(r.StatutProfesseur->CycleT1(), 15);
        EXPECT_FALSE(r.Configuration->FGestionParEleves);
        EXPECT_TRUE(r.Configuration->FGestionEffectifSaisi);
        EXPECT_FALSE(r.Configuration->FOldEffectifDesCoursCalcule);
        // The trailing blank is kept: the length byte said 6 characters, the blank included.
        EXPECT_EQ(r.Configuration->FNomEtablissementZIR, QString::fromUtf8("Lycée "));
        EXPECT_FALSE(r.Configuration->FNomFichierCompletHTML->FNomComplet.trimmed().isEmpty());
        EXPECT_TRUE(r.Configuration->FSuiviModificationPageHTML);
        EXPECT_TRUE(r.Configuration->FConserverTrace);
        EXPECT_EQ(r.Configuration->FJoursConservationJournaux, 9u);
        EXPECT_TRUE(r.Configuration->FLienSelonAutresClasses);
        EXPECT_EQ(r.ParametresTaches->SauvegardeServeur().FrequenceSauvegarde, 1u);
        EXPECT_EQ(r.ParametresTaches->SauvegardeServeur().RepertoireSauvegarde, QStringLiteral("/sauve"));
        EXPECT_EQ(r.ParametresTaches->ArchivageServeur().NombreArchives, 6u);
        EXPECT_EQ(r.ParametresTaches->SauvegardeAutomatique().Repertoire, QStringLiteral("/auto"));
        EXPECT_EQ(r.Site->MaxChangementsProf(), 7u);
        EXPECT_EQ(r.LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, 0),
                  FA->Blocs().LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, 0));
        // Before 5.0.99 the apprenticeship centre is off whatever was stored.
        EXPECT_EQ(r.Configuration->FActivationCFA, !v.EstInferieureANumeros(5, 0, 99, 0, 3));
        EXPECT_EQ(r.Configuration->FModulesEtCursusActives, !v.EstInferieureANumeros(5, 0, 6, 0, 3));
    }
}

TEST_F(NetFichierParametresOV, AncienneDispositionTronqueeOuGrilleNulle)
{
    SectionAvant7 s(*FA, VersionSection(6, 0, 5));
    s.Entete[0] = 6;
    s.Entete[2] = 5;
    s.Entete[3] = 20;
    s.Entete[5] = 10;
    const QByteArray octets = s.Octets();
    // The 40-byte buffer cut short: abandoned silently.
    {
        TBaseParametresEssai b;
        // 50 bytes are the whole 24-byte header and 26 of the buffer's 40, so the cut falls inside
        // the buffer.
        EXPECT_EQ(CauseAbandon([&] { b.Lire(octets.left(50)); }), TypeCauseAbandonLecture::ResterSilencieux);
    }
    // No hours per day: refused before anything is divided by it.
    s.Entete[5] = 0;
    TBaseParametresEssai b;
    EXPECT_THROW(b.Lire(s.Octets()), EExceptionLectureFichier);
}

// The parameters file reads its section with the base being loaded, and gives the state back.
TEST_F(NetFichierParametresOV, LectureDuFichierEnEtatDeChargement)
{
    const QByteArray octets = FA->Ecrire(VersionCouranteParametres());
    auto* fichier = dynamic_cast<INetFichierParametres*>(FB->Net->GetNetFichier(0));
    ASSERT_TRUE(fichier);
    // The second round starts with the state already active. The reader must then leave it active,
    // not simply switch it off when done.
    for (const bool dejaEnChargement : {false, true}) {
        if (dejaEnChargement)
            FB->Net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
        TMemoryStream flux(octets);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        EXPECT_FALSE(fichier->LireParametres(&f));
        EXPECT_EQ(FB->Net->EtatActif(TypeEtatBase::ebEnChargement), dejaEnChargement);
        // A failed reading gives the state back too.
        TMemoryStream vide;
        TBinaryFormatter g(TEncodage::UTF8(), true, &vide);
        // The abandoned reading comes out as an exception, not as a returned error, so the state
        // must be given back on that way out as well.
        EXPECT_THROW((void)fichier->LireParametres(&g), EExceptionAbandonLecture);
        EXPECT_EQ(FB->Net->EtatActif(TypeEtatBase::ebEnChargement), dejaEnChargement);
    }
}
