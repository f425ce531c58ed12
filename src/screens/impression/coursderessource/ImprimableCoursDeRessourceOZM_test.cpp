// The timetable printed as a list on paper: the columns each order prints, the head-count
// texts, and a teacher's listing with a course continued on a second page over a recording
// target (its title, page numbers, day, hours, counterparts, the continuation heading, and the
// continued page against its reference picture).

#include "screens/impression/coursderessource/ImprimableCoursDeRessourceOZM.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/PageEnregistree.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// Rows built on the band's own lines a page, as the report measures them before a print.
class TImprimableOZMEssai : public TImprimableCoursDeRessourceOZM
{
public:
    using TImprimableCoursDeRessourceOZM::TImprimableCoursDeRessourceOZM;

    // The number of lines a page is not known until a block is given, so the rows are first built
    // with 1 line a page, to give the base class sources to start from. ImprimerBloc rebuilds them
    // with the measured number.
    void DebuterImpression() override
    {
        PrepareImpression();
        Configurer(TypeCibleEmail::impCiblePourImpression);
        Construire(1);
        FMesure = false;
        TImprimableCoursDeRessourceOZM::DebuterImpression();
    }
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override
    {
        // Only the first block is measured. A block 1000 high with lines of 20 and 6 fixed lines
        // gives 1000 / 20 - 6 = 44 rows; the integer division drops a line that would fit only in
        // part. The flag goes up before the rebuild, so later blocks keep the rows already built.
        if (!FMesure) {
            FMesure = true;
            Construire(ABloc.Rect().Hauteur() / OptionsOldListe().HauteurLigneListe() - OptionsOldListe().NombreLignesFixes);
        }
        return TImprimableCoursDeRessourceOZM::ImprimerBloc(ABloc, AEstNouvellePage);
    }
    int32_t LignesParPage = 0;

private:
    // Runs twice in a print, with 1 and then with the measured number. The number of rows is read
    // back from the constructor once it has built them, so InitSourcesListes must stay last.
    void Construire(int32_t ALignes)
    {
        LignesParPage = ALignes;
        OptionsOldListe().NombreLignesParPage = ALignes;
        Constructeur()->OuvrirPointeurImpression();
        ConstruireImpression(TypeCibleEmail::impCiblePourImpression);
        InitSourcesListes(int32_t(Constructeur()->NombreLignesImpression()));
    }
    bool FMesure = false;
};

// A teacher's two courses on Tuesdays 9h-10h, weeks 3 and 4; the second with ACorrespondants
// counterparts.
TSourceImpressionOZM SourceImprimableOZM(uint32_t ACorrespondants)
{
    TSourceImpressionOZM s;
    TSourceListeCoursOZM& l = s.Liste;
    l.PremiereDate = EncodeDate(2026, 8, 31);
    // Ten hours a day, two places an hour: place 22 below is place 2 of the second day. The year
    // starts on a Monday, so that day is a Tuesday.
    l.PlacesParJour = 20;
    l.PlacesParHeure = 2;
    l.RessourcesAssociees = [](TypeGenreListe, uint32_t r, const TOptionsOZM&) { return std::vector<uint32_t>{r}; };
    // The resource and the weeks asked for are ignored: whichever resource is printed has the same
    // two courses at the same place, told apart by their numbers.
    l.CoursDeRessource = [](uint32_t, const TypeDomaine&) {
        std::vector<TypeCoursTrouveOZM> cours;
        for (uint32_t n : {1u, 2u}) {
            TypeCoursTrouveOZM c;
            c.NumeroCours = n;
            c.Place = 20 + 2;
            c.Duree = 2;
            c.DomaineRessource.AjouterIntervalle(3, 4);
            cours.push_back(c);
        }
        return cours;
    };
    l.Matiere = [](const TypeCoursTrouveOZM& c, uint32_t, bool, const TypeDomaine&) { return c.NumeroCours; };
    l.LibelleMatiere = [](uint32_t m, TypeRenduMatiere) { return m == 1 ? QStringLiteral("Algèbre") : QStringLiteral("Chimie"); };
    // The count is captured by value because the lambda is called after this function has
    // returned. Counterparts are numbered from 0: with 90, course 2 has Promo0 to Promo89 and
    // course 1 has Promo0 alone.
    l.RessourcesDuCours = [ACorrespondants](const TypeCoursTrouveOZM& c, uint32_t, const TypeDomaine&) {
        TypeRessourcesLigneOZM r;
        for (uint32_t i = 0; i < (c.NumeroCours == 2 ? ACorrespondants : 1); ++i)
            r.Ressources.push_back(i);
        return r;
    };
    s.TexteRessource = [](uint32_t r) { return QStringLiteral("Promo%1").arg(r); };
    // Place 2 of the day gives 8 + 2 / 2, so 9h00. The end label adds one place before halving:
    // the course's last place, 3, gives 8 + 4 / 2, so 10h00.
    s.LibelleDebut = [](uint32_t p) { return QStringLiteral("%1h00").arg(8 + p / 2); };
    s.LibelleFin = [](uint32_t p) { return QStringLiteral("%1h00").arg(8 + (p + 1) / 2); };
    s.TexteDates = [](const TypeDomaine& d, TypeJourOV, const QString&) {
        return QStringLiteral("S%1-S%2").arg(d.PremiereSemaine()).arg(d.DerniereSemaine());
    };
    s.TitreRessource = [](uint32_t r) { return QStringLiteral("M. Durand %1").arg(r); };
    return s;
}

} // namespace

TEST(ImprimableCoursDeRessourceOZM, ColonnesSelonOrdreEtItems)
{
    test::TRapportEssai e;
    const TSourceImpressionOZM source = SourceImprimableOZM(1);
    TAnneeCalendrier annee;
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Genre;
        TypeTriCours Tri;
        bool ParSeance;
        std::vector<uint32_t> Attendu;
    };
    // The default items: subject, teacher, diploma, room.
    const TCas cas[] = {
        {"professeur par matiere", TypeGenreListe::GL_Professeur, TypeTriCours::Tri_Matiere, false, {1, 2, 9, 10}},
        {"professeur par place", TypeGenreListe::GL_Professeur, TypeTriCours::Tri_Place, false, {2, 8, 9, 10}},
        {"classe par seance", TypeGenreListe::GL_Classe, TypeTriCours::Tri_Matiere, true, {1, 2, 4, 9, 10}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto& imp = e.Rapport.CreerImprimable<TImprimableCoursDeRessourceOZM>(c.Genre, nullptr, annee, source);
        imp.OptionsOZM().TriCours = c.Tri;
        imp.OptionsOZM().BParSeanceEnseignement = c.ParSeance;
        EXPECT_EQ(imp.ColonnesChoisies(), c.Attendu);
    }
    auto& imp = e.Rapport.CreerImprimable<TImprimableCoursDeRessourceOZM>(TypeGenreListe::GL_Professeur, nullptr, annee,
                                                                         source);
    TRenduCoursOV& r = imp.OptionsOZM().FRendu;
    // Five items turned on add five kinds to 1, 2, 9 and 10: 3, 6, 7, 11 and 5. Kind 4 stays out
    // although the listing is by séance, since this is a teacher's; the class case above has it.
    r.NumeroSeance.Actif = r.Ponderation.Actif = r.Typologie.Actif = r.Site.Actif = r.Effectif.Actif = true;
    imp.OptionsOZM().BParSeanceEnseignement = true;
    // The head count comes last.
    EXPECT_EQ(imp.ColonnesChoisies(), (std::vector<uint32_t>{1, 2, 3, 6, 7, 9, 10, 11, 5}));
}

TEST(ImprimableCoursDeRessourceOZM, TexteEffectif)
{
    // A character counts as 1, so the cases do not depend on a font: "12 étudiants" is 12 wide and
    // fits in 40 but not in 8, where the short text of 7 is taken. "1 étu." is 6 wide and is still
    // expected in a place of 5, as the short text is the last resort.
    const auto largeur = [](const QString& t) { return int32_t(t.size()); };
    struct TCas
    {
        const char* Effectif;
        int32_t Place;
        const char* Attendu;
    };
    const TCas cas[] = {
        {"1", 40, "1 étudiant"}, {"12", 40, "12 étudiants"}, {"12", 8, "12 étu."},
        {"1", 5, "1 étu."},      {"-", 40, ""},              {"", 40, ""},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(TImprimableCoursDeRessourceOZM::TexteEffectif(QString::fromUtf8(c.Effectif), largeur, c.Place),
                  QString::fromUtf8(c.Attendu))
            << c.Effectif << " " << c.Place;
    }
}

TEST(ImprimableCoursDeRessourceOZM, ListeSurPagesEnregistrees)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TAnneeCalendrier annee;
    annee.PremiereDate = EncodeDate(2026, 8, 31);
    // Far more counterparts than a page holds: the second course goes on on the next page.
    const TSourceImpressionOZM source = SourceImprimableOZM(90);
    test::TRapportEssai e;
    auto& imp = e.Rapport.CreerImprimable<TImprimableOZMEssai>(TypeGenreListe::GL_Professeur, nullptr, annee, source);
    imp.NommerDocument = [](const TypeRessourceImp& R) { return QStringLiteral("P%1").arg(R.Numero); };
    imp.OptionsOZM().Domaine.AjouterIntervalle(1, 52);
    const std::vector<uint32_t> ressources{7};
    imp.SetRessources(&ressources);
    ASSERT_TRUE(e.Cible.Lancer());
    // Stops the test here on failure, because Pages[1] is read below.
    ASSERT_GE(e.Cible.Pages.size(), 2u) << imp.LignesParPage;
    const size_t pages = e.Cible.Pages.size();
    QStringList tout;
    for (size_t i = 0; i < pages; ++i) {
        const QStringList textes = test::TextesPage(e.Cible.Pages[i]);
        SCOPED_TRACE(i);
        EXPECT_TRUE(textes.contains(QStringLiteral("M. Durand 7"))) << textes.join(u'|').toStdString();
        EXPECT_TRUE(textes.contains(QStringLiteral("%1/%2").arg(i + 1).arg(pages))) << textes.join(u'|').toStdString();
        // Course 2 is the one that runs over, so each page after the first must carry its subject
        // marked as continued.
        if (i > 0) {
            EXPECT_TRUE(textes.contains(QStringLiteral("Chimie - (Suite)"))) << textes.join(u'|').toStdString();
        }
        tout << textes;
    }
    // Promo0 and Promo89 are the first and last of the 90 counterparts: finding both shows that
    // the split reached the end of the list.
    for (const QString& t : {QStringLiteral("Algèbre"), QStringLiteral("Chimie"), QStringLiteral("S3-S4"),
                             QStringLiteral("Promo0"), QStringLiteral("Promo89")}) {
        EXPECT_TRUE(tout.contains(t)) << t.toStdString() << "\n" << tout.join(u'|').toStdString();
    }
    // The day's name (from the language module, absent here) comes before the hours.
    EXPECT_EQ(tout.filter(QStringLiteral("de 9h00 à 10h00")).size(), 2) << tout.join(u'|').toStdString();
    // The page the continued course goes on, as a person sees it: its heading, its frame drawn
    // again around the counterparts left.
    EXPECT_TRUE(test::ComparerAvecReference(test::ImagePage(e.Cible.Pages[1], e.Cible.PapierPortrait), test::DossierReferencesEssai(),
                                            QStringLiteral("emploi-en-liste-cours-continue")));
}

} // namespace orv
