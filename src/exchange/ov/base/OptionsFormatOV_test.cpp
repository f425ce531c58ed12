// The timetable's export and import options: the defaults of a new object against those of an
// empty tree, enumerations stored out of their range, a key written over once, the export period
// never saved, and every key through a tree and its XML form.

#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"

#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurXML.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

namespace orv {
namespace {

using L = TypeFormatExportListe;

// Collects the names by index and sorts them, so that comparisons don't depend on the order the
// tree keeps. Duplicates stay in the list, which lets a test notice a key stored twice.
QStringList Noms(const TProprietes& AArbre)
{
    QStringList noms;
    for (int i = 0; i < AArbre.NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp valeur;
        AArbre.GetPropNumero(i, nom, valeur);
        noms << nom;
    }
    noms.sort();
    return noms;
}

// The tree written into an XML element and read back from it.
Possede<TProprietes> ParXML(const TProprietes& AArbre)
{
    // The document is turned into text and parsed again into a second one, so the values pass
    // through real XML text and not just through the nodes in memory.
    QDomDocument document;
    QDomElement racine = document.createElement(QStringLiteral("EXPORT"));
    document.appendChild(racine);
    TSauvegardeurXML::EcrireXML(&AArbre, racine);
    QDomDocument relu;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with a
    // result can't do. After a parse failure the helper therefore goes on and reads whatever root
    // is there.
    EXPECT_TRUE(relu.setContent(document.toString()));
    Possede<TProprietes> arbre = FairePossede<TProprietes>();
    TSauvegardeurXML::LireXML(*arbre, relu.documentElement());
    return arbre;
}

// The constructor and a read of an empty tree disagree on one point by design: a new export object
// has tfelEnListe, while an absent MODEDEPLOIEMENTLISTE reads as ordinal 0, tfelValeurUnique.
TEST(OptionsFormatExportOV, ANewObjectDeploysListsAnEmptyTreeGivesSingleValues)
{
    TOptionsFormatExportOV options;
    EXPECT_EQ(options.OptionListe(), L::tfelEnListe);
    EXPECT_EQ(options.SeparateurListe(), QLatin1Char(','));
    EXPECT_EQ(options.TypeFormat(), TypeFormatImportExport::ieFormatString);
    EXPECT_TRUE(options.AvecUniquementPromotion());
    EXPECT_TRUE(options.ProfPersoAvecNom());
    EXPECT_FALSE(options.ProfPersoAvecCivilite());
    EXPECT_TRUE(options.ConserverDuree());
    EXPECT_EQ(options.DureeSequenceEnMn(), 60);

    // Every option away from its default, then read back from a tree without any key.
    options.SetAvecUniquementPromotion(false);
    options.SetProfPersoAvecNom(false);
    options.SetConserverDuree(false);
    options.SetDureeSequenceEnMn(15);
    options.SetDeployerLesRessources(true);
    options.SetSeparateurListe(QLatin1Char(';'));
    const TProprietes vide;
    // An absent key must put its default back and not leave the field as it was: the separator
    // goes from ';' to ',' and the sequence from 15 to 60 minutes.
    options.LireOptions(vide);
    EXPECT_EQ(options.OptionListe(), L::tfelValeurUnique);
    EXPECT_EQ(options.SeparateurListe(), QLatin1Char(','));
    EXPECT_FALSE(options.DeployerLesRessources());
    EXPECT_EQ(options.DureeSequenceEnMn(), 60);

    TProprietes arbre;
    options.EcrireOptions(arbre);
    // The fallback passed to Get differs from the value expected, here -1 against 0, so a key that
    // was not written fails the check. The lines below do the same with false against true and 0
    // against 44.
    EXPECT_EQ(arbre.Get(QStringLiteral("MODEDEPLOIEMENTLISTE"), int32_t(-1)), 0);
    EXPECT_TRUE(arbre.Get(QStringLiteral("UNIQUEMENTPROMO"), false));
    EXPECT_TRUE(arbre.Get(QStringLiteral("PROFPERSOACEVNOM"), false));
    EXPECT_TRUE(arbre.Get(QStringLiteral("CONSERVERDUREE"), false));
    EXPECT_EQ(arbre.Get(QStringLiteral("SEPARATEURLISTE"), int32_t(0)), 44);
}

// Each row stores one key in a fresh tree and reads it with both an export and an import object.
// The columns the key doesn't concern must show their defaults, which also proves that the other
// options are unaffected.
TEST(OptionsFormatOV, StoredValuesOutOfTheirRangeFallBack)
{
    // One row: the key and the integer stored under it, then the format, layout, creation mode and
    // separator expected after the read.
    struct Cas
    {
        const char* Cle;
        int32_t Valeur;
        TypeFormatImportExport Format;
        L Liste;
        TypeModeCreationImport Mode;
        QChar Separateur;
    };
    // Short names for the values an absent key gives, so that in the table a longer name marks a
    // stored value that was accepted.
    const auto F = TypeFormatImportExport::ieFormatString;
    const auto U = L::tfelValeurUnique;
    const auto A = TypeModeCreationImport::mciAjout;
    const QChar v = QLatin1Char(',');
    // The rows sit on both sides of each bound. The last format is ordinal 2, so 2 is kept while 3
    // and -1 fall back to 0; the last layout is 3, so 3 is kept and 4 falls back.
    const Cas cas[] = {
        {"FORMATCIBLE", 3, F, U, A, v},
        {"FORMATCIBLE", -1, F, U, A, v},
        {"FORMATCIBLE", 2, TypeFormatImportExport::ieFormatXML, U, A, v},
        {"MODEDEPLOIEMENTLISTE", 4, F, U, A, v},
        {"MODEDEPLOIEMENTLISTE", 3, F, L::tfelEnListe, A, v},
        {"MODECREATIONIMPORT", 5, F, U, A, v},
        {"MODECREATIONIMPORT", -2, F, U, A, v},
        {"MODECREATIONIMPORT", 2, F, U, TypeModeCreationImport::mciRemplacementTotal, v},
        {"SEPARATEURLISTE", 59, F, U, A, QLatin1Char(';')},
        // No character has these codes: the comma, as for an absent key.
        {"SEPARATEURLISTE", 0, F, U, A, v},
        {"SEPARATEURLISTE", 70000, F, U, A, v},
    };
    for (const Cas& c : cas) {
        // Names the row in a failure message, since the assertions below are the same lines for
        // each of them.
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(QString::fromUtf8(c.Cle)).arg(c.Valeur).toStdString());
        TProprietes arbre;
        arbre.Ajouter(QString::fromUtf8(c.Cle), TypeValeurProp::DepuisInteger(c.Valeur));
        TOptionsFormatExportOV exp;
        exp.LireOptions(arbre);
        TOptionsFormatImportOV imp;
        // No row expects mciRemplacementPartiel, so a read that left the mode untouched would fail
        // on each row, those without the mode key included.
        imp.SetModeCreationImport(TypeModeCreationImport::mciRemplacementPartiel);
        imp.LireOptions(arbre);
        EXPECT_EQ(exp.TypeFormat(), c.Format);
        EXPECT_EQ(imp.TypeFormat(), c.Format);
        EXPECT_EQ(exp.OptionListe(), c.Liste);
        EXPECT_EQ(imp.OptionListe(), c.Liste);
        EXPECT_EQ(imp.ModeCreationImport(), c.Mode);
        EXPECT_EQ(exp.SeparateurListe(), c.Separateur);
        EXPECT_EQ(imp.SeparateurListe(), c.Separateur);
    }
}

// Writing has to replace a key whatever its case, and has to leave alone the keys that are not
// options.
TEST(OptionsFormatOV, WritingReplacesAKeyAlreadyInTheTree)
{
    TProprietes arbre;
    // Stored in lower case on purpose: the options write the upper-case name, and the two must
    // count as the same key.
    arbre.Ajouter(QStringLiteral("separateurliste"), TypeValeurProp::DepuisInteger(59));
    arbre.Ajouter(QStringLiteral("TYPECIBLE"), TypeValeurProp::DepuisInteger(1));
    TOptionsFormatImportOV options;
    options.SetSeparateurListe(QLatin1Char('|'));
    options.EcrireOptions(arbre);
    // The second write meets the keys the first one left, and must replace them too.
    options.EcrireOptions(arbre);
    // Counts the names without regard to case, so a second entry differing only by its case would
    // give 2.
    EXPECT_EQ(Noms(arbre).filter(QStringLiteral("SEPARATEURLISTE"), Qt::CaseInsensitive).size(), 1);
    EXPECT_EQ(arbre.Get(QStringLiteral("SEPARATEURLISTE"), int32_t(0)), int32_t(u'|'));
    // The target's own settings stay beside the options.
    EXPECT_EQ(arbre.Get(QStringLiteral("TYPECIBLE"), int32_t(0)), 1);
}

// The period is a domain and two dates. Writing must create no key for them, and reading must not
// reset them, unlike the other options, which an absent key returns to their defaults.
TEST(OptionsFormatExportOV, ThePeriodIsNeverSavedAndSurvivesARead)
{
    TOptionsFormatExportOV options;
    TypeDomaine semaines;
    semaines.AjouterIntervalle(3, 7);
    options.SetDomaine(semaines);
    options.SetJourDebut(TDateTime(46266.0));
    options.SetJourFin(TDateTime(46300.0));

    TProprietes arbre;
    options.EcrireOptions(arbre);
    // In alphabetical order because Noms sorts; a new key has to be inserted at its sorted place.
    // The comparison is exact, so a renamed, missing or additional key fails, and the spelling
    // here is the one saved trees are read by.
    const QStringList attendues = {
        QStringLiteral("AVECNOMGROUPESALLE"),  QStringLiteral("CONSERVERDUREE"),
        QStringLiteral("DEPLOYERRESSOURCES"),  QStringLiteral("DETAILPARSEANCE"),
        QStringLiteral("DUREEENDECIMAL"),      QStringLiteral("DUREESEQUENCEENMN"),
        QStringLiteral("EXPORTCAPVALLEY"),     QStringLiteral("FERMERAPRESACTION"),
        QStringLiteral("FORMATCIBLE"),         QStringLiteral("MODEDEPLOIEMENTLISTE"),
        QStringLiteral("NOMCOMPLETTDOPTIONS"), QStringLiteral("PROFPERSOACEVCIVILITE"),
        QStringLiteral("PROFPERSOACEVNOM"),    QStringLiteral("PROFPERSOACEVPRENOM"),
        QStringLiteral("SEPARATEURLISTE"),     QStringLiteral("UNIQUEMENTPROMO"),
    };
    EXPECT_EQ(Noms(arbre), attendues);

    // The period is set before the read, on a second object, so the checks below show that
    // LireOptions leaves it in place.
    TOptionsFormatExportOV autre;
    autre.SetDomaine(semaines);
    autre.SetJourDebut(TDateTime(46266.0));
    autre.SetJourFin(TDateTime(46300.0));
    autre.LireOptions(arbre);
    EXPECT_EQ(autre.Domaine(), semaines);
    EXPECT_EQ(autre.JourDebut().Valeur(), 46266.0);
    EXPECT_EQ(autre.JourFin().Valeur(), 46300.0);
}

// The options are set to values other than the known defaults, such as 45 minutes against 60 or
// the name switched off, because a key lost on the way would otherwise read back as a default and
// pass unnoticed.
TEST(OptionsFormatExportOV, EveryKeyGoesThroughATreeAndItsXML)
{
    TOptionsFormatExportOV options;
    options.SetTypeFormat(TypeFormatImportExport::ieFormatNatif);
    options.SetDureeEnDecimal(true);
    options.SetOptionListe(L::tfelUneParColonne);
    // A separator outside ASCII: its code, 167, is what the tree stores, and it must come back as
    // the same character.
    options.SetSeparateurListe(QChar(u'§'));
    options.SetDeployerLesRessources(true);
    options.SetAvecNomCompletTDOptions(true);
    options.SetAvecNomGroupeSalle(true);
    options.SetAvecUniquementPromotion(false);
    options.SetAvecDetailParSeance(true);
    options.SetAvecExportCapValley(true);
    options.SetProfPersoAvecCivilite(true);
    options.SetProfPersoAvecNom(false);
    options.SetProfPersoAvecPrenom(true);
    options.SetFermerApresAction(true);
    options.SetConserverDuree(false);
    options.SetDureeSequenceEnMn(45);
    TProprietes arbre;
    options.EcrireOptions(arbre);

    TOptionsFormatExportOV relue;
    // The tree ParXML returns is a temporary that lives until the end of this statement, long
    // enough for the read, which copies the values into the object.
    relue.LireOptions(*ParXML(arbre));
    EXPECT_EQ(relue.TypeFormat(), TypeFormatImportExport::ieFormatNatif);
    EXPECT_TRUE(relue.DureeEnDecimal());
    EXPECT_EQ(relue.OptionListe(), L::tfelUneParColonne);
    EXPECT_EQ(relue.SeparateurListe(), QChar(u'§'));
    EXPECT_TRUE(relue.DeployerLesRessources());
    EXPECT_TRUE(relue.AvecNomCompletTDOptions());
    EXPECT_TRUE(relue.AvecNomGroupeSalle());
    EXPECT_FALSE(relue.AvecUniquementPromotion());
    EXPECT_TRUE(relue.AvecDetailParSeance());
    EXPECT_TRUE(relue.AvecExportCapValley());
    EXPECT_TRUE(relue.ProfPersoAvecCivilite());
    EXPECT_FALSE(relue.ProfPersoAvecNom());
    EXPECT_TRUE(relue.ProfPersoAvecPrenom());
    EXPECT_TRUE(relue.FermerApresAction());
    EXPECT_FALSE(relue.ConserverDuree());
    EXPECT_EQ(relue.DureeSequenceEnMn(), 45);
    // Each kind of value stored as the saved formats hold it.
    EXPECT_EQ(arbre.GetAvecException(QStringLiteral("FORMATCIBLE")).TypeProp, TypeTypeProp::tvInteger);
    EXPECT_EQ(arbre.GetAvecException(QStringLiteral("SEPARATEURLISTE")).TypeProp, TypeTypeProp::tvInteger);
    EXPECT_EQ(arbre.GetAvecException(QStringLiteral("DUREESEQUENCEENMN")).TypeProp, TypeTypeProp::tvInteger);
    EXPECT_EQ(arbre.GetAvecException(QStringLiteral("CONSERVERDUREE")).TypeProp, TypeTypeProp::tvBoolean);
}

// Checks the defaults of a new import object first, then takes its seven keys through the tree and
// the XML with each option changed.
TEST(OptionsFormatImportOV, EveryKeyGoesThroughATreeAndItsXML)
{
    TOptionsFormatImportOV options;
    EXPECT_EQ(options.OptionListe(), L::tfelValeurUnique);
    EXPECT_EQ(options.SeparateurListe(), QLatin1Char(','));
    EXPECT_EQ(options.ModeCreationImport(), TypeModeCreationImport::mciAjout);
    EXPECT_FALSE(options.DetruireAffectationEtudiant());

    options.SetTypeFormat(TypeFormatImportExport::ieFormatXML);
    options.SetDureeEnDecimal(true);
    options.SetOptionListe(L::tfelUneParLigne);
    options.SetSeparateurListe(QLatin1Char('/'));
    options.SetFermerApresAction(true);
    // Ordinal 1, the middle value: neither the default that a lost key gives nor the upper bound
    // of the range.
    options.SetModeCreationImport(TypeModeCreationImport::mciRemplacementPartiel);
    options.SetDetruireAffectationEtudiant(true);
    TProprietes arbre;
    options.EcrireOptions(arbre);
    // The parentheses around the list are needed: without them the preprocessor would take the
    // commas between the braces as separators of macro arguments. The names are in sorted order,
    // as Noms returns them.
    EXPECT_EQ(Noms(arbre), (QStringList{QStringLiteral("DETRUIREAFFECTATIONETUDIANT"), QStringLiteral("DUREEENDECIMAL"),
                                        QStringLiteral("FERMERAPRESACTION"), QStringLiteral("FORMATCIBLE"),
                                        QStringLiteral("MODECREATIONIMPORT"), QStringLiteral("MODEDEPLOIEMENTLISTE"),
                                        QStringLiteral("SEPARATEURLISTE")}));

    TOptionsFormatImportOV relue;
    relue.LireOptions(*ParXML(arbre));
    EXPECT_EQ(relue.TypeFormat(), TypeFormatImportExport::ieFormatXML);
    EXPECT_TRUE(relue.DureeEnDecimal());
    EXPECT_EQ(relue.OptionListe(), L::tfelUneParLigne);
    EXPECT_EQ(relue.SeparateurListe(), QLatin1Char('/'));
    EXPECT_TRUE(relue.FermerApresAction());
    EXPECT_EQ(relue.ModeCreationImport(), TypeModeCreationImport::mciRemplacementPartiel);
    EXPECT_TRUE(relue.DetruireAffectationEtudiant());
}

} // namespace
} // namespace orv
