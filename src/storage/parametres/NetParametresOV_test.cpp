/*
 * Checks the stored parameter blocks by writing them from one in-memory base and reading the bytes
 * into another, in the layout of a chosen version. The fixture fills base FA with recognisable
 * values and leaves FB at its defaults, so a value that arrives in FB must have come through the
 * stream, and a default left there shows what a layout does not store. Further tests patch bytes
 * at computed offsets to provoke refusals, and the last one converts hour labels directly between
 * grids, without a stream.
 */
#include "storage/parametres/NetParametresOV.h"

#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "storage/testing/BaseParametresEssai.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The fourth number is fixed at 0, since the layouts tested here are chosen by the first three.
TypeVersion VersionBloc(uint32_t V, uint32_t SV, uint32_t R)
{
    return TypeVersion::FaireVersion(V, SV, R, 0);
}

// These are the stored names, used as lookup keys in the dictionary of blocks. TPS comes before
// LIBH because, from 8.0.0, reading TPS is what gives the target base the grid that the labels
// need.
const char* const NomsBlocsOV[] = {"TPS", "DP", "LIBH", "SIT", "STPR", "CFG", "PT", "ETAB", "ModifTraduction"};

// FA is the source and FB the target. A test that needs clean defaults again after a read has to
// replace FB, because reads change its blocks in place.
class NetParametresOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The grid conversion state is reached through a global accessor and outlives a test, so
        // it is reset before the bases are built and again after they are released. Otherwise a
        // conversion left by one test could change how another reads its labels.
        ConversionGrilleHoraire().Reinitialiser();
        FA = FairePossede<TBaseParametresEssai>();
        FB = FairePossede<TBaseParametresEssai>();
        Remplir(FA->Blocs());
    }
    void TearDown() override
    {
        FB.reset();
        FA.reset();
        ConversionGrilleHoraire().Reinitialiser();
    }

    // Values other than the defaults in every block.
    static void Remplir(const TBlocsParametresOV& b)
    {
        // 40 places over 10 hours give 4 places an hour, so a place lasts 15 minutes. The expected
        // sizes and labels in the tests below rest on this grid.
        b.Temps->FPlacesParJour = 40;
        b.Temps->FHeuresParJour = 10;
        b.Temps->FPremiereDate = EncodeDate(2025, 9, 1);
        b.Temps->FDomaineVerrouillage = TypeDomaine(0x1E);
        b.Temps->FClotureAutomatique = true;
        b.Temps->JoursOuvres().SetValeur(JoursLundiAVendredi);
        // Starting at 7h45 instead of the default 08h00 makes FA's labels differ from FB's at each
        // place: place 0 runs from 7h45 to 08h00 here.
        b.LibelleHeure->RemplirLibelleHeures(0, QStringLiteral("7h45"));
        b.LibelleHeure->Info(TypePositionPlage::H_Debut, 5).VisibleImpression = true;
        // As every label read: consistent flags.
        b.LibelleHeure->VerifierCoherenceLibellesHeures();
        b.DemiPension->FActivation = true;
        b.DemiPension->FDebut = 14;
        // Groups and students are listed along with the class on purpose. The list used before
        // 8.0.2 adds them to a class on reading, so a set without them would not survive the round
        // trip in those layouts.
        b.DemiPension->FFin = 22;
        b.DemiPension->FDuree = 4;
        b.DemiPension->FGenresRessources = {TypeGenreRessourceEx::ProfesseurEx, TypeGenreRessourceEx::GroupeEx,
                                            TypeGenreRessourceEx::ClasseEx, TypeGenreRessourceEx::EleveEx};
        b.DemiPension->FEspacementMinimumClasse = 2;
        b.DemiPension->FPauseActive[2] = true;
        b.DemiPension->FPausePlace[2] = 9;
        b.Site->FActivation = TypeGenreActivation::SurPauses;
        b.Site->FPausePosition[1] = 17;
        b.Site->FMaxChangementEleves = 5;
        b.StatutProfesseur->FSeuilHSA = 1234;
        b.StatutProfesseur->FAncienApportEnAnnuel = false;
        b.Configuration->FActivationCFA = true;
        b.Configuration->FJoursConservationJournaux = 9;
        // Given without a "+", because reading drops that sign and the bytes written again would
        // then differ.
        b.Configuration->FIndicatifSMSDefaut = QStringLiteral("41");
        b.Configuration->FNomFichierCompletHTML->FNomComplet = QStringLiteral("/web/index.htm");
        // Each entry carries its own index, so an entry read into the wrong slot is noticed:
        // export 7 has "/exports/7" and import 11 has the interval 111.
        for (int32_t i = 0; i < NombreExportsAscii; ++i)
            b.ParametresTaches->FExportAutoASCII[i].Repertoire = QStringLiteral("/exports/%1").arg(i);
        for (int32_t i = 0; i < NombreImportsAscii; ++i)
            b.ParametresTaches->FImportAutoASCII[i].Intervalle = 100 + i;
        b.ParametresTaches->FExportAutoICAL[5].Actif = true;
        b.ParametresTaches->FExportationAutoLumerel.GestionGroupe = TypeGestionGroupeExportVersLumerel::GGEP_Suppression;
        b.ParametresTaches->FSauvegardeAutomatique.Frequence = 4;
        b.ParametresTaches->FExportAutoSQL.Format = TypeFormatSpecifiqueSQL::FSSQL_MySQL;
        b.EtablissementEntete->FTexte[1] = QStringLiteral("Lycée du Parc");
        b.EtablissementEntete->FCouleur[4] = 0x123456;
        b.EtablissementEntete->FPolice[1] = QStringLiteral("Verdana");
        b.EtablissementEntete->FAlignementTexte = TypeAlignementTexte::at_Centre;
        QImage logo(12, 6, QImage::Format_RGB32);
        logo.fill(QColor(10, 120, 30));
        b.EtablissementEntete->FBitmapLogo = logo;
        b.ModificationTraduction->FAvecRemplacement = false;
        (*b.ModificationTraduction->FTraductions)[QStringLiteral("Salle")] = QStringLiteral("Local");
        (*b.ModificationTraduction->FTraductions)[QStringLiteral("Classe")] = QStringLiteral("Division");
    }

    // Finds a block by its stored name through the base's "PARAMBASE" data. Answers nullptr when
    // that data is absent or when the entry found is not one of the versioned blocks.
    static TNetParametresBaseOV* Bloc(TBaseParametresEssai& ABase, const char* ANom)
    {
        auto* d = dynamic_cast<TNetDonneeParametresBase*>(ABase.Net->ChercherNetDonnee(QStringLiteral("PARAMBASE")));
        return d ? dynamic_cast<TNetParametresBaseOV*>(d->Dictionnaire().GetParametre(QLatin1String(ANom))) : nullptr;
    }
    // Writes one block alone, without the section around it. The version stays set on the block
    // afterwards, which is why each write and each read here sets its own first.
    static QByteArray EcrireBloc(TBaseParametresEssai& ABase, const char* ANom, const TypeVersion& AVersion)
    {
        TNetParametresBaseOV* bloc = Bloc(ABase, ANom);
        bloc->SetVersionFormat(AVersion);
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        bloc->Ecrire(&f);
        // An answer of 0 means the reader consumed exactly what was written, and a positive one
        // that it stopped short. A reading error passes through to the caller, which the refusal
        // tests rely on.
        return flux.Donnees();
    }
    // Reads the block; answers the bytes left.
    static int64_t LireBloc(TBaseParametresEssai& ABase, const char* ANom, const TypeVersion& AVersion,
                            const QByteArray& AOctets)
    {
        TNetParametresBaseOV* bloc = Bloc(ABase, ANom);
        bloc->SetVersionFormat(AVersion);
        TMemoryStream flux(AOctets);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        bloc->Lire(&f);
        return flux.GetSize() - flux.GetPosition();
    }
    // The time grid of B made the one of A (bases before 8.0.0 keep it outside the block).
    void MemeGrille()
    {
        FB->Blocs().Temps->FPlacesParJour = FA->Blocs().Temps->FPlacesParJour;
        FB->Blocs().Temps->FHeuresParJour = FA->Blocs().Temps->FHeuresParJour;
    }

    Possede<TBaseParametresEssai> FA;
    Possede<TBaseParametresEssai> FB;
};

// Versions lying on different sides of the layout changes: for instance 7.0.1 has no SMS prefix
// while 7.0.2 has one, and 8.0.1 still uses the older list of kinds. The single-block tests below
// go closer to some limits, such as 6.0.4 against 6.0.5.
const TypeVersion VersionsDesBranches[] = {VersionBloc(6, 0, 3), VersionBloc(7, 0, 1), VersionBloc(7, 0, 2),
                                           VersionBloc(8, 0, 1), VersionBloc(8, 0, 3), VersionBloc(8, 5, 0),
                                           VersionBloc(9, 0, 2)};

} // namespace

// Every block, in every version branch, reads back exactly what it wrote and writes it again
// byte for byte.
TEST_F(NetParametresOV, ChaqueBlocRelitCeQuIlAEcritDansChaqueBranche)
{
    // FB is kept from one version to the next, so it already holds earlier values when a block is
    // read. The grid is copied again for each version because the layouts before 8.0.0 do not
    // bring it with TPS.
    for (const TypeVersion& v : VersionsDesBranches) {
        MemeGrille();
        for (const char* nom : NomsBlocsOV) {
            const QByteArray octets = EcrireBloc(*FA, nom, v);
            // An empty block would satisfy both checks below without proving anything, so it ends
            // the test at once.
            ASSERT_FALSE(octets.isEmpty());
            EXPECT_EQ(LireBloc(*FB, nom, v, octets), 0) << nom << " " << v.EnChaine(false, 3, QString()).toStdString();
            // Comparing the bytes written again also covers fields that have no check of their
            // own: a value lost or altered on reading shows up as a difference here.
            EXPECT_EQ(EcrireBloc(*FB, nom, v), octets) << nom << " " << v.EnChaine(false, 3, QString()).toStdString();
        }
    }
}

TEST_F(NetParametresOV, BaseDeLaVersion6_0_3)
{
    const TypeVersion v = VersionBloc(6, 0, 3);
    MemeGrille();
    // Hour labels: no name, 9-byte labels.
    const QByteArray libelles = EcrireBloc(*FA, "LIBH", v);
    // 40 places, each with a start and an end label of 9 bytes, make 720 bytes. The exact size
    // also proves that no name precedes them.
    EXPECT_EQ(libelles.size(), 40 * 2 * 9);
    LireBloc(*FB, "LIBH", v, libelles);
    EXPECT_EQ(FB->Blocs().LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Fin, 0), QStringLiteral("08h00"));
    // Sites: one raw record of nine slots.
    const QByteArray sites = EcrireBloc(*FA, "SIT", v);
    // Nine slots of 4 bytes make 36. The activation kind is in the first byte of the first slot.
    EXPECT_EQ(sites.size(), 36);
    EXPECT_EQ(uint8_t(sites[0]), uint8_t(TypeGenreActivation::SurPauses));
    LireBloc(*FB, "SIT", v, sites);
    // The accessors count the breaks from 1 and the array from 0: FPausePosition[1], set to 17, is
    // the second break.
    EXPECT_EQ(FB->Blocs().Site->Pause2Position(), 17u);
    EXPECT_EQ(FB->Blocs().Site->MaxChangementsEleves(), 5u);
    // Teacher statuses: one more Boolean than from 8.0.0.
    EXPECT_EQ(EcrireBloc(*FA, "STPR", v).size(), EcrireBloc(*FA, "STPR", VersionBloc(8, 0, 0)).size() + 1);
    LireBloc(*FB, "STPR", v, EcrireBloc(*FA, "STPR", v));
    EXPECT_FALSE(FB->Blocs().StatutProfesseur->FAncienApportEnAnnuel);
    EXPECT_EQ(FB->Blocs().StatutProfesseur->FSeuilHSA, 1234);
    // Lunch break: no breaks.
    EXPECT_EQ(EcrireBloc(*FA, "DP", v).size(), EcrireBloc(*FA, "DP", VersionBloc(7, 0, 0)).size() - 8);
    LireBloc(*FB, "DP", v, EcrireBloc(*FA, "DP", v));
    // FA has this break active, but the 6.0.3 layout is 8 bytes shorter and does not carry it, so
    // FB keeps its inactive default.
    EXPECT_FALSE(FB->Blocs().DemiPension->FPauseActive[2]);
    EXPECT_EQ(FB->Blocs().DemiPension->FFin, 22u);
}

// The slots hold stray bits above the low byte, which must be ignored. 0x0101 has the low byte 1
// and gives ToutMoment, and 0xFF01 still means an active first break. 0x200 has the low byte 0, so
// it reads as false although the whole number is not zero.
TEST_F(NetParametresOV, SitesRawDesAnciennesBasesLusParOctetBas)
{
    QByteArray octets(36, '\0');
    const uint32_t emplacements[9] = {0x0101, 0xFF01, 5, 0, 6, 0x200, 7, 2, 3};
    // Lays each slot out with its lowest byte first, so 0x0101 becomes 01 01 00 00, whatever the
    // byte order of the machine running the test.
    for (int i = 0; i < 9; ++i)
        for (int o = 0; o < 4; ++o)
            octets[4 * i + o] = char((emplacements[i] >> (8 * o)) & 0xFF);
    LireBloc(*FB, "SIT", VersionBloc(6, 0, 3), octets);
    const TParametresSite& s = *FB->Blocs().Site;
    EXPECT_EQ(s.GenreActivation(), TypeGenreActivation::ToutMoment);
    EXPECT_TRUE(s.Pause1Activation());
    EXPECT_FALSE(s.Pause3Activation());
    EXPECT_EQ(s.Pause3Position(), 7u);
}

// Before 8.0.2 the kinds are the older list; the class kind brings the groups and students.
TEST_F(NetParametresOV, GenresDeLaDemiPensionAvant8_0_2)
{
    // The class stands alone here so that the kinds added by the older list can be told from those
    // written.
    FA->Blocs().DemiPension->FGenresRessources = TypeGenresRessourcesEx{TypeGenreRessourceEx::ClasseEx};
    MemeGrille();
    const struct
    {
        TypeVersion Version;
        TypeGenresRessourcesEx Attendus;
    } cas[] = {{VersionBloc(8, 0, 1),
                {TypeGenreRessourceEx::ClasseEx, TypeGenreRessourceEx::GroupeEx, TypeGenreRessourceEx::EleveEx}},
               {VersionBloc(8, 0, 2), {TypeGenreRessourceEx::ClasseEx}}};
    for (const auto& c : cas) {
        const QByteArray octets = EcrireBloc(*FA, "DP", c.Version);
        LireBloc(*FB, "DP", c.Version, octets);
        EXPECT_EQ(FB->Blocs().DemiPension->FGenresRessources, c.Attendus) << c.Version.NoRelease;
    }
    // The old list of a class is the byte 4.
    const QByteArray ancien = EcrireBloc(*FA, "DP", VersionBloc(8, 0, 1));
    // The offset 19 skips the name's length (4), "DP" (2), the activation switch (1) and three
    // 4-byte values (12). The list itself then takes 4 bytes, lowest first.
    EXPECT_EQ(ancien.mid(4 + 2 + 1 + 12, 4), QByteArray::fromHex("04000000"));
}

TEST_F(NetParametresOV, LibellesLusSansBlancsAutour)
{
    // The start label fills the six characters of the short string, blanks included. A tab and a
    // carriage return must go as well as spaces, in the older layout and in the later one.
    FA->Blocs().LibelleHeure->Info(TypePositionPlage::H_Debut, 2).StrHeure = TypeChaineCourte6(QStringLiteral(" 9h15 "));
    FA->Blocs().LibelleHeure->Info(TypePositionPlage::H_Fin, 2).StrHeure = TypeChaineCourte6(QStringLiteral("\t10h\r"));
    MemeGrille();
    for (const TypeVersion& v : {VersionBloc(7, 0, 5), VersionBloc(9, 0, 2)}) {
        LireBloc(*FB, "LIBH", v, EcrireBloc(*FA, "LIBH", v));
        EXPECT_EQ(FB->Blocs().LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, 2), QStringLiteral("9h15"));
        EXPECT_EQ(FB->Blocs().LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Fin, 2), QStringLiteral("10h"));
    }
}

TEST_F(NetParametresOV, ConfigurationSelonLaVersion)
{
    const int64_t taille701 = EcrireBloc(*FA, "CFG", VersionBloc(7, 0, 1)).size();
    // The prefix "41" costs 4 bytes of length and 2 of text from 7.0.2. The reserved byte adds one
    // more by 7.0.7.
    EXPECT_EQ(EcrireBloc(*FA, "CFG", VersionBloc(7, 0, 2)).size(), taille701 + 4 + 2);
    EXPECT_EQ(EcrireBloc(*FA, "CFG", VersionBloc(7, 0, 7)).size(), taille701 + 4 + 2 + 1);

    // The prefix is read without its "+"; the reserved values come back as they were.
    FA->Blocs().Configuration->FIndicatifSMSDefaut = QStringLiteral("+32");
    auto* cfg = static_cast<TNetParametresConfiguration*>(Bloc(*FA, "CFG"));
    cfg->FReserve1 = 77;
    cfg->FReserveOctet = true;
    const QByteArray octets = EcrireBloc(*FA, "CFG", VersionBloc(9, 0, 2));
    LireBloc(*FB, "CFG", VersionBloc(9, 0, 2), octets);
    EXPECT_EQ(FB->Blocs().Configuration->FIndicatifSMSDefaut, QStringLiteral("32"));
    EXPECT_EQ(static_cast<TNetParametresConfiguration*>(Bloc(*FB, "CFG"))->FReserve1, 77u);
    EXPECT_EQ(FB->Blocs().Configuration->FNomFichierCompletHTML->FNomComplet, QStringLiteral("/web/index.htm"));

    // 7.0.1: neither prefix nor reserved byte, the prefix kept.
    FB->Blocs().Configuration->FIndicatifSMSDefaut = QStringLiteral("33");
    EXPECT_EQ(LireBloc(*FB, "CFG", VersionBloc(7, 0, 1), EcrireBloc(*FA, "CFG", VersionBloc(7, 0, 1))), 0);
    EXPECT_EQ(FB->Blocs().Configuration->FIndicatifSMSDefaut, QStringLiteral("33"));
}

TEST_F(NetParametresOV, TachesSelonLaVersion)
{
    // This reference points into the present FB and ends with it: after FB is replaced below, the
    // checks go through c instead.
    const TParametresParametresTaches& b = *FB->Blocs().ParametresTaches;
    // 8.0.3: one text export (the courses'), one text import (the teachers'), no iCalendar.
    LireBloc(*FB, "PT", VersionBloc(8, 0, 3), EcrireBloc(*FA, "PT", VersionBloc(8, 0, 3)));
    // One export is stored in this layout, and it must land in slot 7 and not in the first slot.
    // The other slots keep the empty default directory.
    for (int32_t i = 0; i < NombreExportsAscii; ++i)
        EXPECT_EQ(b.GetExportAutoASCII(i).Repertoire, i == 7 ? QStringLiteral("/exports/7") : QString()) << i;
    // Likewise the one stored import goes to slot 1, with 100 + 1 = 101, while the others keep the
    // default interval of 12.
    for (int32_t i = 0; i < NombreImportsAscii; ++i)
        EXPECT_EQ(b.GetImportAutoASCII(i).Intervalle, i == 1 ? 101 : 12) << i;
    EXPECT_FALSE(b.GetExportAutoICAL(5).Actif);
    // Without its format name.
    EXPECT_EQ(b.GetExportAutoASCII(7).NomFormat, QStringLiteral("ExportAuto.xml"));

    // 8.5.0: 11 exports and 12 imports; writing gives 12 and 13.
    FB = FairePossede<TBaseParametresEssai>();
    const TParametresParametresTaches& c = *FB->Blocs().ParametresTaches;
    LireBloc(*FB, "PT", VersionBloc(8, 5, 0), EcrireBloc(*FA, "PT", VersionBloc(8, 5, 0)));
    EXPECT_EQ(c.GetExportAutoASCII(10).Repertoire, QStringLiteral("/exports/10"));
    // Slot 11 is the twelfth export, one past the 11 stored at 8.5.0, so it stays empty. In the
    // same way import 12 keeps its default interval, while import 11, the last one stored, has
    // 111.
    EXPECT_TRUE(c.GetExportAutoASCII(11).Repertoire.isEmpty());
    EXPECT_EQ(c.GetImportAutoASCII(11).Intervalle, 111);
    EXPECT_EQ(c.GetImportAutoASCII(12).Intervalle, 12);
    EXPECT_TRUE(c.GetExportAutoICAL(5).Actif);
    EXPECT_GT(EcrireBloc(*FB, "PT", VersionBloc(9, 0, 0)).size(), EcrireBloc(*FB, "PT", VersionBloc(8, 5, 0)).size());

    // 6.0.4: the Lumerel export without its group handling.
    LireBloc(*FB, "PT", VersionBloc(6, 0, 4), EcrireBloc(*FA, "PT", VersionBloc(6, 0, 4)));
    // FA holds GGEP_Suppression, but 6.0.4 does not carry it and reading gives the conservation
    // value instead. One release later, at 6.0.5, the written value comes through.
    EXPECT_EQ(c.ExportationAutoLumerel().GestionGroupe, TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe);
    LireBloc(*FB, "PT", VersionBloc(6, 0, 5), EcrireBloc(*FA, "PT", VersionBloc(6, 0, 5)));
    EXPECT_EQ(c.ExportationAutoLumerel().GestionGroupe, TypeGestionGroupeExportVersLumerel::GGEP_Suppression);

    // A server backup every 0 hours is read as every hour.
    FA->Blocs().ParametresTaches->FSauvegardeServeur.FrequenceSauvegarde = 0;
    LireBloc(*FB, "PT", VersionBloc(9, 0, 2), EcrireBloc(*FA, "PT", VersionBloc(9, 0, 2)));
    EXPECT_EQ(c.SauvegardeServeur().FrequenceSauvegarde, 1u);
}

TEST_F(NetParametresOV, NomOuCanaryDecalesRefuses)
{
    QByteArray octets = EcrireBloc(*FA, "PT", VersionBloc(9, 0, 2));
    const qsizetype canary = octets.indexOf(QByteArray::fromHex("ABCDEFFF"));
    ASSERT_GT(canary, 0);
    // Changing one byte of the marker is enough: the names and lengths before it are intact, so
    // the refusal comes from the canary check itself.
    octets[canary] = 0;
    EXPECT_THROW(LireBloc(*FB, "PT", VersionBloc(9, 0, 2), octets), EExceptionLectureFichier);
    // "CFG" and "SIT" are equally long, so the stored length agrees and it is the text of the name
    // that must be compared.
    EXPECT_THROW(LireBloc(*FB, "SIT", VersionBloc(9, 0, 2), EcrireBloc(*FA, "CFG", VersionBloc(9, 0, 2))),
                 EExceptionLectureFichier);
}

// The grid is checked before any label is read: the labels hold 145 places a day.
TEST_F(NetParametresOV, GrilleTropGrandeRefuseeAvantLesLibelles)
{
    const QByteArray libelles = EcrireBloc(*FA, "LIBH", VersionBloc(9, 0, 2));
    // 145 places are already refused, and 100000 are far beyond. 20 places over 30 hours leave
    // less than one place an hour, and 0 hours leave nothing to divide by.
    const struct
    {
        uint32_t Places, Heures;
    } grilles[] = {{145, 5}, {100000, 10}, {20, 30}, {20, 0}};
    for (const auto& g : grilles) {
        FB->Blocs().Temps->FPlacesParJour = g.Places;
        FB->Blocs().Temps->FHeuresParJour = g.Heures;
        EXPECT_THROW(LireBloc(*FB, "LIBH", VersionBloc(9, 0, 2), libelles), EExceptionLectureFichier) << g.Places;
        // FA's first label is 7h45, so finding the default 08h00 in FB shows that no label was
        // replaced before the refusal.
        EXPECT_EQ(FB->Blocs().LibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, 0), QStringLiteral("08h00"));
    }
    // From 8.0.0 the grid is in the time block, refused there.
    FA->Blocs().Temps->FPlacesParJour = 145;
    // 145 divides evenly by 5, giving 29 places an hour, so it is the number of places and not a
    // remainder that this grid is refused for.
    FA->Blocs().Temps->FHeuresParJour = 5;
    EXPECT_THROW(LireBloc(*FB, "TPS", VersionBloc(9, 0, 2), EcrireBloc(*FA, "TPS", VersionBloc(9, 0, 2))),
                 EExceptionLectureFichier);
}

TEST_F(NetParametresOV, TaillesAnnonceesAuDelaDesOctetsRestantsRefusees)
{
    // The logo size is overwritten with FF FF FF 7F, lowest byte first: 2147483647, the largest
    // signed 32-bit value, far more than the bytes that follow.
    QByteArray etab = EcrireBloc(*FA, "ETAB", VersionBloc(9, 0, 2));
    // The logo's size follows the name (4 + 4 bytes).
    etab.replace(8, 4, QByteArray::fromHex("FFFFFF7F"));
    EXPECT_THROW(LireBloc(*FB, "ETAB", VersionBloc(9, 0, 2), etab), EExceptionLectureFichier);

    // The count becomes 0x10000000, or 268435456 entries, at offset 4 + 15 + 1 = 20. The second
    // value, all bits set, is -1 as a signed number, so a check that compares signed values
    // against an upper limit alone would let it through.
    QByteArray traductions = EcrireBloc(*FA, "ModifTraduction", VersionBloc(9, 0, 2));
    // The count follows the name (4 + 15 bytes) and the switch.
    traductions.replace(20, 4, QByteArray::fromHex("00000010"));
    EXPECT_THROW(LireBloc(*FB, "ModifTraduction", VersionBloc(9, 0, 2), traductions), EExceptionLectureFichier);
    traductions.replace(20, 4, QByteArray::fromHex("FFFFFFFF"));
    EXPECT_THROW(LireBloc(*FB, "ModifTraduction", VersionBloc(9, 0, 2), traductions), EExceptionLectureFichier);
    // Neither refused count may leave an entry behind: the count is judged before the dictionary
    // is filled.
    EXPECT_TRUE(FB->Blocs().ModificationTraduction->Traductions().empty());
}

TEST_F(NetParametresOV, LogoAbsentOuIllisible)
{
    FA->Blocs().EtablissementEntete->FBitmapLogo = QImage();
    QByteArray etab = EcrireBloc(*FA, "ETAB", VersionBloc(9, 0, 2));
    // A missing logo is stored as a size of 0 with no image bytes, and the texts follow directly.
    // Reading them correctly below proves that the position was kept.
    EXPECT_EQ(etab.mid(8, 4), QByteArray(4, '\0'));
    LireBloc(*FB, "ETAB", VersionBloc(9, 0, 2), etab);
    EXPECT_TRUE(FB->Blocs().EtablissementEntete->BitmapLogo().isNull());
    // The getters count lines from 1, so GetTexte(2) is FTexte[1], and GetPolice follows the same
    // rule.
    EXPECT_EQ(FB->Blocs().EtablissementEntete->GetTexte(2), QStringLiteral("Lycée du Parc"));
    EXPECT_EQ(FB->Blocs().EtablissementEntete->GetPolice(2), QStringLiteral("Verdana"));

    etab.replace(8, 4, QByteArray::fromHex("04000000"));
    // The size of 4 matches the four bytes inserted, so the length check passes and the refusal
    // has to come from an image that cannot be decoded. Inserting rather than overwriting leaves
    // the rest of the block whole.
    etab.insert(12, QByteArray("BMxx"));
    EXPECT_THROW(LireBloc(*FB, "ETAB", VersionBloc(9, 0, 2), etab), EExceptionLectureFichier);
}

// A 2 to 4 places-an-hour conversion moves the labels hour by hour and half-hour by half-hour;
// and back.
TEST_F(NetParametresOV, ConversionDesLibellesEntreGrilles)
{
    // The label object takes its grid from the time parameters it is given, so the places and
    // hours are set before Initialiser fills the default labels, from 08h00 in steps of 30
    // minutes.
    TParametresTemps ancienne;
    ancienne.FPlacesParJour = 20;
    ancienne.FHeuresParJour = 10;
    TParametresLibelleHeure anciens(&ancienne);
    anciens.Initialiser();

    TParametresLibelleHeure& nouveaux = *FB->Blocs().LibelleHeure;
    FB->Blocs().Temps->FPlacesParJour = 40;
    FB->Blocs().Temps->FHeuresParJour = 10;
    ConvertirLibellesHeures(anciens.FLibelleHeures, 20, 2, nouveaux);
    using P = TypePositionPlage;
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Debut, 0), QStringLiteral("08h00"));
    // Each former half-hour now covers two places. Former place 1 (08h30 to 09h00) becomes places
    // 2 and 3, so its start label goes to place 2 and its end label to place 3.
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Debut, 2), QStringLiteral("08h30"));
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Fin, 1), QStringLiteral("08h30"));
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Fin, 3), QStringLiteral("09h00"));
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Debut, 38), QStringLiteral("17h30"));
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Fin, 39), QStringLiteral("18h00"));
    // Place 4 starts the second hour and place 2 a half-hour; the visibility on screen moves with
    // the labels, shown on the hour and hidden between.
    EXPECT_TRUE(nouveaux.GetVisibleEcran(P::H_Debut, 4));
    EXPECT_FALSE(nouveaux.GetVisibleEcran(P::H_Debut, 2));

    // And back to 2 places an hour.
    ancienne.FPlacesParJour = 20;
    TParametresLibelleHeure retour(&ancienne);
    retour.Initialiser();
    // Labels starting at 6h are put in first because the defaults would already equal the expected
    // result, and the checks would then pass without any conversion.
    retour.RemplirLibelleHeures(0, QStringLiteral("6h"));
    ConvertirLibellesHeures(nouveaux.FLibelleHeures, 40, 4, retour);
    EXPECT_EQ(retour.GetLibelleHeure(P::H_Debut, 1), QStringLiteral("08h30"));
    EXPECT_EQ(retour.GetLibelleHeure(P::H_Fin, 1), QStringLiteral("09h00"));
    EXPECT_EQ(retour.GetLibelleHeure(P::H_Fin, 19), QStringLiteral("18h00"));

    // A day of more hours is filled on from the former day's last label.
    FB->Blocs().Temps->FPlacesParJour = 24;
    FB->Blocs().Temps->FHeuresParJour = 12;
    ancienne.FPlacesParJour = 10;
    ancienne.FHeuresParJour = 10;
    TParametresLibelleHeure horaires(&ancienne);
    horaires.Initialiser();
    ConvertirLibellesHeures(horaires.FLibelleHeures, 10, 1, nouveaux);
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Fin, 19), QStringLiteral("18h00"));
    // The previous conversion had put 13h00 at place 20 (the sixth hour, at 4 places an hour), so
    // 18h00 here cannot be a leftover.
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Debut, 20), QStringLiteral("18h00"));
    EXPECT_EQ(nouveaux.GetLibelleHeure(P::H_Fin, 23), QStringLiteral("20h00"));

    // With 0 places an hour no hour can be located. Called directly, the conversion reports its
    // own exception type and not the file-reading error seen in the tests above.
    EXPECT_THROW(ConvertirLibellesHeures(horaires.FLibelleHeures, 10, 0, nouveaux), EExceptionParametresTemps);
}
