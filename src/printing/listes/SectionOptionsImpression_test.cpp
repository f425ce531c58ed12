// The print section of the user's settings file over the catalogue and the user's print format of
// a test base: the common options written and read back, what else the file's tree holds kept,
// the dialogs' trees taken from the base (and its format made when the user has none), a 6.x file
// moving its trees into the base, an older one reading nothing of its own, a format the base holds
// for a key nobody declared kept through a save, failures journalled with the user and the step
// and told once, and a dialog's settings saved only when it changed them.

#include "printing/listes/SectionOptionsImpression.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurTLV.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/FicheImpressionEssai.h"
#include "runtime/testing/JournauxEssai.h"

#include <QBuffer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The three versions take three paths. 8.0.99 goes through Lire; the two others through
// LireAncien, where 6.0.5 is not before 5.0.99 and has its tree read, while 3.0.0 is and has its
// bytes left alone.
const TypeVersionParametres VersionCourante{8, 0, 99, 0};
const TypeVersionParametres Version6{6, 0, 5, 0};
const TypeVersionParametres Version3{3, 0, 0, 0};

// Builds the content of a settings section by hand, so that a test can feed in trees that the
// section itself would not write.
QByteArray TLV(const TProprietes& AArbre)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    TSauvegardeurTLV::EcrireTLV(&AArbre, &tampon);
    return tampon.data();
}

// Puts a section between a catalogue and the formats of an empty test base, for one user. Tests
// look at the result from three sides: the catalogue's trees, the bytes of the file and the format
// kept in the base.
class SectionOptionsImpressionEssai : public ::testing::Test
{
protected:
    // Built in the constructor's body, once the members its callbacks and context point to exist.
    SectionOptionsImpressionEssai() { Catalogue = NouveauCatalogue(); }

    // The callbacks capture the fixture, and each catalogue made here shares its dialogs, window
    // and message list. A second catalogue thus starts without settings, while what it tells the
    // user still lands in Messages.
    IPtr<TDefinitionImpressionOV> NouveauCatalogue()
    {
        TContexteDefinitionImpression c;
        c.Informer = [this](const QString& AMessage, const QString&) { Messages << AMessage; };
        c.Fiches = &Fiches;
        c.Fenetre = [this] { return &Fenetre; };
        // The program's entries, "SALLES.LISTE" under "ImpSalleListe" among them.
        return CreerPartage<TDefinitionImpressionClientOV>(std::move(c));
    }
    // Uses the fixture's catalogue when none is given. The context is that of Formats, user 42
    // included, so both see the same personal format.
    Possede<TSectionOptionsImpression> Section(IPtr<TDefinitionImpressionOV> ACatalogue = {})
    {
        return FairePossede<TSectionOptionsImpression>(ACatalogue ? ACatalogue : Catalogue, Service->Contexte(1, 42));
    }
    // The result is the bare type-length-value tree, with nothing before or after it: it can be
    // read straight back by Lire or by TSauvegardeurTLV.
    QByteArray Ecrire(TSectionOptionsImpression& ASection)
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        ASection.Ecrire(&f);
        return flux.Donnees();
    }
    // Before 8.0.0 the stream is handed over directly, otherwise through a formatter. For a 6.x
    // file and a current one both ways end in the same reading of the tree.
    bool Lire(TSectionOptionsImpression& ASection, const QByteArray& AOctets,
              const TypeVersionParametres& AVersion = VersionCourante)
    {
        TMemoryStream flux(AOctets);
        if (AVersion.Avant(8, 0, 0))
            return ASection.LireAncien(&flux, AVersion);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        return ASection.Lire(&f, AVersion);
    }
    // The user's personal format in the base, read as a tree.
    Possede<TProprietes> FormatPerso() { return Formats.LireProprietesFormatPerso(); }
    // A refused write fails the test, but the ASSERT returns from this helper only.
    void EcrireFormatPerso(const TProprietes& AArbre) { ASSERT_TRUE(Formats.EcrireProprietesFormatPerso(AArbre)); }

    // The order of the members counts: the service is built on this base, and Formats on the
    // service's context. The catalogue comes last, so it is destroyed before what its callbacks
    // use.
    test::TBaseEssaiVide F;
    IPtr<test::TServiceFormatsEssai> Service = CreerPartage<test::TServiceFormatsEssai>(*F.Base);
    TFormatsImpression Formats{Service->Contexte(1, 42)};
    TRegistreFichesImpression Fiches;
    QWidget Fenetre;
    QStringList Messages;
    IPtr<TDefinitionImpressionOV> Catalogue;
};

} // namespace

TEST_F(SectionOptionsImpressionEssai, OptionsCommunesDuFichierReglagesDeLaBase)
{
    TProprietes format;
    // Orientation is 2 in the base and 9 in the catalogue that writes the file; the 2 read at the
    // end shows which of them was used.
    format.Affecter(QStringLiteral("ImpSalleListe.Orientation"), TypeValeurProp::DepuisInteger(2));
    EcrireFormatPerso(format);
    Catalogue->OptionsImpressionCommunOV().DeclencherAlerteImpression = true;
    // Away from the default of 100, so that a limit that was not read would show.
    Catalogue->OptionsImpressionCommunOV().LimiteAlerteImpression = 250;
    // A tree for the key in the file too: a current file's trees are not read from it.
    Catalogue->GetProprietes(QStringLiteral("ImpSalleListe"))->Affecter(QStringLiteral("Orientation"),
                                                                        TypeValeurProp::DepuisInteger(9));
    const Possede<TSectionOptionsImpression> section = Section();
    const QByteArray octets = Ecrire(*section);
    // Property names stand as plain text in the tree, so searching the bytes tells whether a
    // setting was written.
    EXPECT_FALSE(octets.contains("RepertoirePDF"));
    EXPECT_FALSE(octets.contains("Orientation"));

    const IPtr<TDefinitionImpressionOV> autre = NouveauCatalogue();
    const Possede<TSectionOptionsImpression> lecture = Section(autre);
    // Follows the order of a real loading: the reset clears the mark that settings were read, then
    // Lire sets it again.
    lecture->Reinitialiser();
    ASSERT_TRUE(Lire(*lecture, octets));
    EXPECT_TRUE(autre->OptionsImpressionCommunOV().DeclencherAlerteImpression);
    EXPECT_EQ(autre->OptionsImpressionCommunOV().LimiteAlerteImpression, 250);
    EXPECT_EQ(autre->GetProprietes(QStringLiteral("ImpSalleListe"))->Get(QStringLiteral("Orientation"), int32_t(0)), 2);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(SectionOptionsImpressionEssai, SansFormatPersonnelLeFormatEstCree)
{
    const Possede<TSectionOptionsImpression> section = Section();
    section->Reinitialiser();
    // 0 stands for no personal format; reading an empty file section is what creates it.
    ASSERT_EQ(Formats.NumeroFormatPersoUtilisateur(), 0u);
    ASSERT_TRUE(Lire(*section, Ecrire(*section)));
    EXPECT_NE(Formats.NumeroFormatPersoUtilisateur(), 0u);
    EXPECT_TRUE(Formats.EtatFormat(Formats.NumeroFormatPersoUtilisateur()));
    // With a format, reading writes nothing.
    Service->Journal.clear();
    // The service's journal notes what is written to the base. Now that the format exists, a
    // second reading must leave the journal empty.
    section->Reinitialiser();
    ASSERT_TRUE(Lire(*section, Ecrire(*section)));
    EXPECT_TRUE(Service->Journal.isEmpty()) << Service->Journal.join(u'|').toStdString();
}

TEST_F(SectionOptionsImpressionEssai, UnFichier6DeplaceSesReglagesDansLaBase)
{
    TProprietes arbre;
    // The common options belong to the file in every version that has them: this 40 goes to the
    // catalogue's options, not into the base.
    arbre.Affecter(QStringLiteral("PropsImpression.PropsImpressionCommunes.AlerteImpression.Limite"),
                   TypeValeurProp::DepuisInteger(40));
    arbre.Affecter(QStringLiteral("PropsImpression.ImpSalleListe.Orientation"), TypeValeurProp::DepuisInteger(2));
    // A print of another version: kept, into the base too.
    arbre.Affecter(QStringLiteral("PropsImpression.ImpAutreVersion.Marge"), TypeValeurProp::DepuisInteger(5));
    const Possede<TSectionOptionsImpression> section = Section();
    section->Reinitialiser();
    // Version 6.0.5 is what makes the catalogue move the trees; the same bytes read as a current
    // file would not have their dialogs' trees taken.
    ASSERT_TRUE(Lire(*section, TLV(arbre), Version6));
    EXPECT_EQ(Catalogue->OptionsImpressionCommunOV().LimiteAlerteImpression, 40);
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpSalleListe"))->Get(QStringLiteral("Orientation"), int32_t(0)), 2);
    // The base's format has no "PropsImpression" level:
    // "PropsImpression.ImpSalleListe.Orientation" in the file becomes "ImpSalleListe.Orientation"
    // here.
    const Possede<TProprietes> format = FormatPerso();
    EXPECT_EQ(format->Get(QStringLiteral("ImpSalleListe.Orientation"), int32_t(0)), 2);
    EXPECT_EQ(format->Get(QStringLiteral("ImpAutreVersion.Marge"), int32_t(0)), 5);
    // They left the file: written again, it holds the common options only.
    const QByteArray octets = Ecrire(*section);
    // Ecrire starts from a copy of the tree kept at the reading. The catalogue must therefore have
    // removed the moved trees from that very tree, or they would come back into the file at each
    // save.
    EXPECT_FALSE(octets.contains("ImpSalleListe"));
    EXPECT_FALSE(octets.contains("ImpAutreVersion"));
    EXPECT_TRUE(octets.contains("PropsImpressionCommunes"));
}

TEST_F(SectionOptionsImpressionEssai, UnFichier3NeLitRienEtGardeLaBase)
{
    const Possede<TSectionOptionsImpression> section = Section();
    // Without a format the base gets one, empty.
    section->Reinitialiser();
    // These bytes are no tree at all. Lire still succeeds because a version before 5.0.99 never
    // has its stream read.
    ASSERT_TRUE(Lire(*section, QByteArray("données sans rapport"), Version3));
    EXPECT_NE(Formats.NumeroFormatPersoUtilisateur(), 0u);
    EXPECT_EQ(FormatPerso()->NbProprietes(), 0);
    // With one, its trees are read and it is not written over.
    TProprietes format;
    format.Affecter(QStringLiteral("ImpEnseignantOZM.Titre"), TypeValeurProp::DepuisChaine(QStringLiteral("Profs")));
    EcrireFormatPerso(format);
    section->Reinitialiser();
    ASSERT_TRUE(Lire(*section, QByteArray(), Version3));
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpEnseignantOZM"))->Get(QStringLiteral("Titre"), QString()),
              QStringLiteral("Profs"));
    EXPECT_EQ(FormatPerso()->Get(QStringLiteral("ImpEnseignantOZM.Titre"), QString()), QStringLiteral("Profs"));
}

TEST_F(SectionOptionsImpressionEssai, UnFormatDUneAutreVersionEstGarde)
{
    TProprietes format;
    format.Affecter(QStringLiteral("ImpSalleListe.Orientation"), TypeValeurProp::DepuisInteger(2));
    format.Affecter(QStringLiteral("ImpAutreVersion.Marge"), TypeValeurProp::DepuisInteger(5));
    EcrireFormatPerso(format);
    const Possede<TSectionOptionsImpression> section = Section();
    section->Reinitialiser();
    // An empty section is valid: with no bytes left nothing is parsed, and the catalogue is filled
    // from the base alone.
    ASSERT_TRUE(Lire(*section, QByteArray()));
    Catalogue->GetProprietes(QStringLiteral("ImpSalleListe"))->Affecter(QStringLiteral("Orientation"),
                                                                        TypeValeurProp::DepuisInteger(1));
    // The save puts the trees of the declared keys over the format: Orientation goes from 2 to 1,
    // while the undeclared "ImpAutreVersion" keeps its 5.
    ASSERT_TRUE(Catalogue->SauverProprietes(section->Formats()));
    const Possede<TProprietes> relu = FormatPerso();
    EXPECT_EQ(relu->Get(QStringLiteral("ImpSalleListe.Orientation"), int32_t(0)), 1);
    EXPECT_EQ(relu->Get(QStringLiteral("ImpAutreVersion.Marge"), int32_t(0)), 5);
    // A key declared later takes its tree.
    ASSERT_TRUE(Catalogue->DeclarerCleProprietes(QStringLiteral("ImpAutreVersion")));
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpAutreVersion"))->Get(QStringLiteral("Marge"), int32_t(0)), 5);
}

TEST_F(SectionOptionsImpressionEssai, EchecsJournalisesEtDitsUneFois)
{
    // Installed before the first failure, so that the traces counted below start from none.
    test::TJournauxInstallesEssai journaux;
    // A document whose root is not the expected one: the format exists in the base but cannot be
    // read.
    const uint32_t perso = Service->Format(TFormatsImpression::NomFormatPerso(1, 42), QByteArray("<Autre/>"),
                                           TypeGenreFormatImpression::GFI_FormatPerso);
    // Taken beforehand from the same check, so that the test compares reasons without repeating
    // their text.
    const QString raison = Formats.EtatFormat(perso).Message();
    ASSERT_FALSE(raison.isEmpty());
    const Possede<TSectionOptionsImpression> section = Section();
    section->Reinitialiser();
    // True in spite of the unreadable format: a failure on the base's side doesn't refuse the
    // file's section.
    ASSERT_TRUE(Lire(*section, QByteArray()));
    ASSERT_EQ(journaux->Traces.size(), 1);
    // The user appears as "01_0000002A": 1 on two digits, then 42 in hexadecimal on eight.
    EXPECT_TRUE(journaux->Traces[0].contains(QStringLiteral("01_0000002A"))) << journaux->Traces[0].toStdString();
    EXPECT_TRUE(journaux->Traces[0].contains(QStringLiteral("lecture du format")));
    EXPECT_TRUE(journaux->Traces[0].contains(raison));
    // The unreadable format is not written over at the reading.
    EXPECT_EQ(Service->Fichiers[perso], QByteArray("<Autre/>"));

    // A save the service refuses: journalled again, told once.
    Service->Refus = true;
    EXPECT_FALSE(Catalogue->SauverProprietes(section->Formats()));
    EXPECT_EQ(journaux->Traces.size(), 2);
    EXPECT_TRUE(journaux->Traces[1].contains(QStringLiteral("enregistrement")));
    // Two failures, two traces, one message. It holds the reason of the first failure, so the
    // refused save added a trace without telling the user again.
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(raison));
    // Without a base the save says so.
    EXPECT_FALSE(Catalogue->SauverProprietes());

    // A damaged file section: refused, journalled.
    QByteArray abimee = TLV(TProprietes());
    abimee.append("\x07\x00\x00", 3);
    TProprietes arbre;
    arbre.Affecter(QStringLiteral("PropsImpression.PropsImpressionCommunes.AlerteImpression.Limite"),
                   TypeValeurProp::DepuisInteger(40));
    abimee = TLV(arbre);
    // Half the bytes are gone, so the reader runs out of data and throws; the section turns that
    // into a journalled failure and returns false.
    abimee.truncate(abimee.size() / 2);
    section->Reinitialiser();
    EXPECT_FALSE(Lire(*section, abimee));
    // 100 is the default put back by Reinitialiser. The 40 never reaches the catalogue, as the
    // section gives up before handing it any tree.
    EXPECT_EQ(Catalogue->OptionsImpressionCommunOV().LimiteAlerteImpression, 100);
    EXPECT_TRUE(journaux->Traces.last().contains(QStringLiteral("fichier des paramètres")));
}

TEST_F(SectionOptionsImpressionEssai, SansFichierLesReglagesViennentDeLaBase)
{
    TProprietes format;
    format.Affecter(QStringLiteral("ImpSalleListe.Orientation"), TypeValeurProp::DepuisInteger(2));
    EcrireFormatPerso(format);
    // A leftover of an earlier reading. The base has nothing for this key, so the count of 0 below
    // shows that the catalogue was reset before the base was read.
    Catalogue->GetProprietes(QStringLiteral("ImpEnseignantOZM"))->Affecter(QStringLiteral("Reste"),
                                                                           TypeValeurProp::DepuisInteger(1));
    const Possede<TSectionOptionsImpression> section = Section();
    // Called without any Lire before it, as on a first opening: the section finds that no settings
    // were read and goes to the base itself.
    section->ApresChargement(false);
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpSalleListe"))->Get(QStringLiteral("Orientation"), int32_t(0)), 2);
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpEnseignantOZM"))->NbProprietes(), 0);
    // Read from a file, the loading takes nothing more.
    section->Reinitialiser();
    ASSERT_TRUE(Lire(*section, QByteArray()));
    Catalogue->GetProprietes(QStringLiteral("ImpSalleListe"))->Affecter(QStringLiteral("Orientation"),
                                                                        TypeValeurProp::DepuisInteger(3));
    // The 3 set by hand is not in the base, which holds 2. It stays because the successful Lire
    // marked the settings as read, and a second reading here would bring the 2 back.
    section->ApresChargement(true);
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpSalleListe"))->Get(QStringLiteral("Orientation"), int32_t(0)), 3);
}

TEST_F(SectionOptionsImpressionEssai, ReglagesDUneFicheEnregistresSeulementChanges)
{
    // The dialog's factory captures this by reference, so it must outlive the prints, and a change
    // to it between two prints reaches the next dialog.
    test::TFicheImpressionEssai::TComportement comportement;
    // The test's dialog in place of the rooms' list dialog.
    Fiches.Enregistrer(QStringLiteral("TFicheImpSalleListe"), [&](QWidget* AProprietaire) {
        return FairePossede<test::TFicheImpressionEssai>(AProprietaire, comportement).release();
    });
    const Possede<TSectionOptionsImpression> section = Section();
    section->Reinitialiser();
    ASSERT_TRUE(Lire(*section, QByteArray()));
    // Hands the catalogue the address of the section's formats, which is where Imprimer saves. It
    // must be closed while the section still lives, hence FermerBase at the end of the test.
    Catalogue->OuvrirBase(&section->Formats(), nullptr);
    const QStringList salles{QStringLiteral("SALLES"), QStringLiteral("LISTE")};
    Service->Journal.clear();
    ASSERT_TRUE(Catalogue->Imprimer(salles, nullptr));
    EXPECT_EQ(FormatPerso()->Get(QStringLiteral("ImpSalleListe.Essai.Valeur"), int32_t(0)), 1);
    // The first print changed the dialog's settings and cost one write to the base.
    EXPECT_EQ(Service->Journal.size(), 1);
    comportement.Valeur = 0;
    ASSERT_TRUE(Catalogue->Imprimer(salles, nullptr));
    // Still one entry: the second print left the settings as they were, so the base was not
    // written again.
    EXPECT_EQ(Service->Journal.size(), 1) << Service->Journal.join(u'|').toStdString();
    Catalogue->FermerBase();
}

TEST_F(SectionOptionsImpressionEssai, CeQueLArbreTientDAutreEstGarde)
{
    TProprietes arbre;
    arbre.Affecter(QStringLiteral("PropsImpression.PropsImpressionCommunes.AlerteImpression.Declencher"),
                   TypeValeurProp::DepuisBoolean(true));
    // Outside "PropsImpression", so the catalogue never sees it; only the tree kept by the section
    // can carry it to the next save.
    arbre.Affecter(QStringLiteral("Autre.Valeur"), TypeValeurProp::DepuisInteger(2));
    const Possede<TSectionOptionsImpression> section = Section();
    section->Reinitialiser();
    ASSERT_TRUE(Lire(*section, TLV(arbre)));
    EXPECT_TRUE(Catalogue->OptionsImpressionCommunOV().DeclencherAlerteImpression);
    TProprietes relu;
    QBuffer tampon;
    tampon.setData(Ecrire(*section));
    tampon.open(QIODevice::ReadOnly);
    (void)TSauvegardeurTLV::LireTLV(relu, &tampon);
    // The tree read at the start was kept whole, and Ecrire replaced only the common options in a
    // copy of it.
    EXPECT_EQ(relu.Get(QStringLiteral("Autre.Valeur"), int32_t(0)), 2);
    // Put back to the defaults, nothing of it is written any more.
    section->Reinitialiser();
    EXPECT_FALSE(Catalogue->OptionsImpressionCommunOV().DeclencherAlerteImpression);
    // Reinitialiser also drops the kept tree, so one user's unknown entries cannot pass into the
    // file written after a reset.
    EXPECT_FALSE(Ecrire(*section).contains("Autre"));
}
