// The "InfoBase" element: read, written and read again gives the same bytes; what a base without
// half-board and sites writes; pauses and travel units; the numbers outside their bounds that
// reading refuses; dates that read the same under another locale.

#include "selftest/basexml/InfoBaseOVXML.h"

#include "platform/rtl/Exception.h"
#include "selftest/basexml/DocumentBaseXML.h"

#include <QDomDocument>
#include <QLocale>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The gaps are part of the test: the half-board has no spacing for teachers, site 2 gives no time
// to site 3, and site 3 gives none at all. What is absent must read as 0 or Abs_Aucune.
const char* const KComplet =
    "<InfoOV><InfoBase joursouvres=\"1..5\" placesparheure=\"2\" heuresparjour=\"10\" premieredate=\"01/09/2026\""
    " dernieredate=\"31/08/2027\" cfa=\"true\">"
    "<JourFerie debut=\"01/11/2026\" fin=\"01/11/2026\"/><JourFerie debut=\"19/12/2026\" fin=\"03/01/2027\"/>"
    "<DemiPension debut=\"6\" fin=\"9\" duree=\"2\" regroupementdp=\"true\" genre=\"ProfesseurEx, ClasseEx\""
    " espacementclasse=\"1\" placedemijournee=\"8\"/>"
    "<Sites><Pause id=\"2\" place=\"7\"/>"
    "<Site id=\"1\" nom=\"Centre\"><TrajetSites ref=\"2\" unite=\"place\" duree=\"3\"/>"
    "<TrajetSites ref=\"3\" unite=\"jours\" duree=\"2\"/></Site>"
    "<Site id=\"2\" nom=\"Annexe\"><TrajetSites ref=\"1\" unite=\"semaines\" duree=\"1\"/></Site>"
    "<Site id=\"3\" nom=\"Ferme\"/></Sites></InfoBase></InfoOV>";

// Parses the text and returns its InfoBase element. The document is handed to the caller so that
// it lives as long as the element is used.
QDomElement Element(QDomDocument& ADocument, const QString& ATexte)
{
    const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(ATexte.toUtf8());
    EXPECT_TRUE(lu) << lu.Message().toStdString();
    // After a failed parse the expectation has already reported the error; the empty document then
    // yields a null element instead of stopping the test here.
    ADocument = lu.ValeurOu(QDomDocument());
    return ADocument.documentElement().firstChildElement(QStringLiteral("InfoBase"));
}

// The bytes serve as a comparison of everything the element carries.
QByteArray Ecrire(TInfoBaseOVXML& AInfo)
{
    QDomDocument d = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
    QDomElement racine = d.documentElement();
    QDomElement e = d.createElement(QStringLiteral("InfoBase"));
    racine.appendChild(e);
    AInfo.EcrireXML(e);
    return EcrireDocumentBaseXML(d);
}

// One test changes the default locale of the whole process; the fixture puts it back after each
// test so that the others do not depend on the running order.
class InfoBase : public ::testing::Test
{
protected:
    void TearDown() override { QLocale::setDefault(FLocale); }

private:
    // A default-constructed QLocale takes the default in force when the fixture is built, before
    // the test body can change it.
    QLocale FLocale;
};

TEST_F(InfoBase, LireEcrireLireDonneLeMemeElement)
{
    QDomDocument d;
    TInfoBaseOVXML info;
    info.LireXML(Element(d, QString::fromUtf8(KComplet)));
    const QByteArray premier = Ecrire(info);
    TInfoBaseOVXML relue;
    QDomDocument d2;
    relue.LireXML(Element(d2, QString::fromUtf8(premier)));
    // The second writing is compared with the first, not with KComplet, whose layout and attribute
    // order need not be those of the writer.
    EXPECT_EQ(Ecrire(relue), premier);
    EXPECT_TRUE(premier.contains("<InfoBase joursouvres=\"1..5\" placesparheure=\"2\" heuresparjour=\"10\" "
                                 "premieredate=\"01/09/2026\" dernieredate=\"31/08/2027\" cfa=\"true\">"))
        << premier.toStdString();
    EXPECT_TRUE(premier.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    // The range "1..5" includes both ends.
    EXPECT_EQ(info.FJoursOuvres, (TypeEnsembleJoursOV{1, 2, 3, 4, 5}));
    ASSERT_EQ(info.FJoursFeries.size(), 2u);
    EXPECT_EQ(info.FJoursFeries[1].DateFin.VersQDate(), QDate(2027, 1, 3));
    EXPECT_TRUE(info.FActivation);
    // The attribute is missing from the half-board element, which reads as 0 and not as an error.
    EXPECT_EQ(info.FEspacementMinimumProfesseur, 0u);
    EXPECT_TRUE(info.FGenresRessources.Contient(TypeGenreRessourceEx::ClasseEx));
    EXPECT_FALSE(info.FGenresRessources.Contient(TypeGenreRessourceEx::GroupeEx));
    const TypeParametresSiteAbs& s = info.FParamSites;
    // No attribute states this mode; it follows from the content. A Sites element with a pause
    // gives SurPauses, one without a pause gives ToutMoment, and no Sites element gives Aucune.
    EXPECT_EQ(s.GenreActivation, TypeGenreActivation::SurPauses);
    // Pause ids start at 1 and the array at 0, so id 2 lands at index 1.
    EXPECT_EQ(s.PausesActivees, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(s.PausesSites[1], 7u);
    EXPECT_EQ(s.NomSites, (QStringList{QStringLiteral("Centre"), QStringLiteral("Annexe"), QStringLiteral("Ferme")}));
    // Indexes are site ids less one, origin first: [0][1] is the trip from site 1 to site 2.
    EXPECT_EQ(s.InfoTrajet[0][1].Unite, TypeUniteAbs::Abs_Places);
    EXPECT_EQ(s.InfoTrajet[0][2].Unite, TypeUniteAbs::Abs_Jours);
    EXPECT_EQ(s.InfoTrajet[0][2].Duree, 2);
    EXPECT_EQ(s.InfoTrajet[1][0].Unite, TypeUniteAbs::Abs_Semaines);
    // Site 3 has no TrajetSites, yet its row exists and holds the default, so it can be indexed.
    EXPECT_EQ(s.InfoTrajet[2][0].Unite, TypeUniteAbs::Abs_Aucune);
}

TEST_F(InfoBase, SansDemiPensionNiSitesNiPause)
{
    TInfoBaseOVXML vide;
    vide.FPlacesParHeure = 4;
    vide.FHeuresParJour = 12;
    vide.FPremiereDate = EncodeDate(2026, 8, 31);
    vide.FDerniereDate = EncodeDate(2027, 8, 30);
    const QByteArray octets = Ecrire(vide);
    // Parts left at their defaults are omitted altogether, not written empty or as false.
    EXPECT_FALSE(octets.contains("DemiPension"));
    EXPECT_FALSE(octets.contains("Sites"));
    EXPECT_FALSE(octets.contains("cfa"));
    QDomDocument d;
    TInfoBaseOVXML lue;
    // Set beforehand so that the check below proves reading turns it off when the element has no
    // half-board, instead of keeping an earlier value.
    lue.FActivation = true;
    lue.LireXML(Element(d, QString::fromUtf8(octets)));
    EXPECT_FALSE(lue.FActivation);
    EXPECT_EQ(lue.FParamSites.GenreActivation, TypeGenreActivation::Aucune);
    EXPECT_EQ(lue.FPremiereDate.VersQDate(), QDate(2026, 8, 31));

    QDomDocument d2;
    TInfoBaseOVXML sansPause;
    sansPause.LireXML(Element(d2, QStringLiteral("<InfoOV><InfoBase placesparheure=\"2\" heuresparjour=\"10\" "
                                                 "premieredate=\"01/09/2026\" dernieredate=\"31/08/2027\"><Sites>"
                                                 "<Site id=\"1\" nom=\"A\"/></Sites></InfoBase></InfoOV>")));
    EXPECT_EQ(sansPause.FParamSites.GenreActivation, TypeGenreActivation::ToutMoment);
}

TEST_F(InfoBase, LesNumerosHorsBornesEtLesValeursMalFormeesSontRefuses)
{
    // The InfoBase tag is left open, so a case can either add an attribute to it or close it and
    // go on with child elements.
    const QString tete = QStringLiteral("<InfoOV><InfoBase placesparheure=\"2\" heuresparjour=\"10\" "
                                        "premieredate=\"01/09/2026\" dernieredate=\"31/08/2027\"");
    struct TCas
    {
        const char* Contenu;
        const char* Message;
    };
    // The pause cases sit just outside 1 to 3 on either side. The site cases declare a single
    // site, so id 2 and ref 9 are both beyond the count. A missing id is not skipped: it is
    // converted as an empty text and refused.
    const TCas cas[] = {
        {"><Sites><Pause id=\"4\" place=\"1\"/></Sites>",
         "Élément \"Pause\" : l'attribut \"id\" vaut 4, hors des bornes du document"},
        {"><Sites><Pause id=\"0\"/></Sites>", "Élément \"Pause\" : l'attribut \"id\" vaut 0, hors des bornes du document"},
        {"><Sites><Site id=\"2\" nom=\"A\"/></Sites>",
         "Élément \"Site\" : l'attribut \"id\" vaut 2, hors des bornes du document"},
        {"><Sites><Site id=\"1\"><TrajetSites ref=\"9\" unite=\"jours\" duree=\"1\"/></Site></Sites>",
         "Élément \"TrajetSites\" : l'attribut \"ref\" vaut 9, hors des bornes du document"},
        {"><Sites><Site nom=\"A\"/></Sites>", "'' n'est pas une valeur entière valide"},
        {" cfa=\"oui\">", "'oui' n'est pas une valeur booléenne"},
        {"><JourFerie debut=\"2026-11-01\" fin=\"01/11/2026\"/>", "'2026-11-01' n'est pas une date valide"},
    };
    // Failures in the loop are non-fatal, so one wrong case does not hide the next ones.
    for (const TCas& c : cas) {
        QDomDocument d;
        TInfoBaseOVXML info;
        QString contenu = QString::fromUtf8(c.Contenu);
        if (!contenu.startsWith(QLatin1Char('>')))
            contenu = contenu.chopped(1) + QLatin1Char('>');
        const QString texte = tete + contenu + QStringLiteral("</InfoBase></InfoOV>");
        try {
            info.LireXML(Element(d, texte));
            // Reached only when LireXML threw nothing, which means a bad value was accepted.
            ADD_FAILURE() << c.Contenu << " was read";
        } catch (const EConvertError& e) {
            // The whole text is compared, so the element, the attribute and the refused value must
            // all be named as expected.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message)) << c.Contenu;
        }
    }
}

TEST_F(InfoBase, LesDatesSeLisentPareilSousUnAutreOrdreDesDates)
{
    QDomDocument d;
    TInfoBaseOVXML francais;
    francais.LireXML(Element(d, QString::fromUtf8(KComplet)));
    // This locale puts the month first. Read that way, 01/09/2026 would become 9 January, and
    // 19/12/2026 would have no valid month.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QDomDocument d2;
    TInfoBaseOVXML americain;
    americain.LireXML(Element(d2, QString::fromUtf8(KComplet)));
    EXPECT_EQ(americain.FPremiereDate.Valeur(), francais.FPremiereDate.Valeur());
    EXPECT_EQ(americain.FPremiereDate.VersQDate(), QDate(2026, 9, 1));
    EXPECT_EQ(americain.FJoursFeries[1].DateDebut.VersQDate(), QDate(2026, 12, 19));
    // Both are written under the American locale, and the same bytes show that the two objects
    // carry the same content.
    EXPECT_EQ(Ecrire(americain), Ecrire(francais));
}

} // namespace
} // namespace orv
