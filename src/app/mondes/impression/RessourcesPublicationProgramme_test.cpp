// The resources of a web publication over a read base, the reference base and the base of school
// size: the scans find the teacher, class and room of a file by ident with their display names
// HTML-encoded, a file whose ident names no resource is skipped, the modified test follows the
// resource's modified weeks (a month period by the weeks of its months from the base's first
// date), and the period labels are the weeks as dates or the last month and its year.
#include "app/mondes/impression/RessourcesPublicationProgramme.h"

#include "business/testing/BaseEcoleEssai.h"
#include "data/testing/BaseFichierEssai.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "values/temps/MethodesCalendrier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

using G = TypeGenreRessource;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

QString CheminBaseReference()
{
    return QDir(qEnvironmentVariable("ORV_TEST_DATA"))
        .filePath(QStringLiteral("../../../storage/baseov/testdata/base_courante.orv"));
}

// A base file read into memory (the tests change the copy, never the file), with a publication
// folder beside it.
class RessourcesPublicationProgrammeEssai : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        InitialiserModule_storage_baseov();
        ASSERT_TRUE(FDossier.isValid());
        const QString chemin = GetParam() ? test::CheminBaseEcole() : CheminBaseReference();
        ASSERT_FALSE(chemin.isEmpty()) << "ORV_BASE_ECOLE is not set";
        const QByteArray image = test::LireFichierEssai(chemin);
        ASSERT_FALSE(image.isEmpty()) << chemin.toStdString();
        const IPtr<IErreur> e = FBase.LireImage(image);
        ASSERT_FALSE(e) << MessageErreurComplet(e.get(), QStringLiteral(" / ")).toStdString();
        FRepertoire = std::make_unique<TRepertoirePublication>(FDossier.filePath(QStringLiteral("site/index.htm")));
        for (const G g : GenresPublies())
            ASSERT_TRUE(QDir().mkpath(FRepertoire->RepertoireGenre(g)));
        // The first resource of each published kind that has an ident.
        TXiRessource& table = *FBase.BaseXi->XiRessource();
        for (auto it = table.Numeros(); it.Suivant();) {
            const TypeRessource r = table.Get(it.Courant());
            if (r.Ident != 0 && !FPremiers.contains(r.Genre))
                FPremiers[r.Genre] = it.Courant();
        }
        for (const G g : GenresPublies())
            ASSERT_TRUE(FPremiers.contains(g)) << int(g);
    }

    TypeRessource Ressource(G AGenre) const { return FBase.BaseXi->XiRessource()->Get(FPremiers.at(AGenre)); }
    void Modifier(G AGenre, const TypeDomaine& ADomaineModifie)
    {
        TypeRessource r = Ressource(AGenre);
        r.DomaineModifie = ADomaineModifie;
        ASSERT_TRUE(FBase.BaseXi->XiRessource()->ModifierArticle(FPremiers.at(AGenre), r));
    }
    void Creer(G AGenre, const QString& ANom)
    {
        QFile f(QDir(FRepertoire->RepertoireGenre(AGenre)).filePath(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    uint32_t PlusGrandIdent() const
    {
        uint32_t plus = 0;
        const TXiRessource& table = *FBase.BaseXi->XiRessource();
        for (auto it = table.Numeros(); it.Suivant();)
            plus = std::max(plus, table.Get(it.Courant()).Ident);
        return plus;
    }

    test::TGlobalesBaseOVEssai FGlobales;
    test::TBaseOVNetEssai FBase;
    QTemporaryDir FDossier;
    std::unique_ptr<TRepertoirePublication> FRepertoire;
    std::map<G, uint32_t> FPremiers;
};

} // namespace

// Each kind's file is found with its resource's number and display name; a teacher by name then
// first name; a file of an ident no resource holds is not counted.
TEST_P(RessourcesPublicationProgrammeEssai, LesParcoursTrouventLesRessourcesDeLaBase)
{
    const TRessourcesPublicationProgramme ressources(*FBase.BaseXi);
    for (const G g : GenresPublies()) {
        SCOPED_TRACE(int(g));
        const TypeRessource r = Ressource(g);
        Creer(g, NomFichierSemaines(g, r.Ident, Semaines(1, 3)) + QStringLiteral(".png"));
        Creer(g, NomFichierSemaines(g, PlusGrandIdent() + 1, Semaines(1, 3)) + QStringLiteral(".png"));
        TXiFichierWebImage images;
        EXPECT_EQ(ChargerFichiersImage(*FRepertoire, g, ressources, images), 1u);
        ASSERT_EQ(images.Articles().size(), 1u);
        EXPECT_EQ(images.Articles()[0].NumeroRessource, FPremiers.at(g));
        QString nom = r.Nom;
        if (g == G::Professeur && !r.Prenom.isEmpty())
            nom += QStringLiteral(" - ") + r.Prenom;
        EXPECT_EQ(images.Articles()[0].NomHTML, EncoderNomHTML(nom));
        EXPECT_EQ(images.Articles()[0].DomaineSemaine, Semaines(1, 3));
    }
    EXPECT_FALSE(ressources.RessourceParIdent(G::Professeur, 0));
}

// A name that needs escaping reaches the pages encoded.
TEST_P(RessourcesPublicationProgrammeEssai, LeNomAfficheEstEncodePourLaPage)
{
    TypeRessource r = Ressource(G::Salle);
    r.Nom = QStringLiteral("Labo <\"A\" & B>");
    ASSERT_TRUE(FBase.BaseXi->XiRessource()->ModifierArticle(FPremiers.at(G::Salle), r));
    const std::optional<TypeRessourcePubliee> p =
        TRessourcesPublicationProgramme(*FBase.BaseXi).RessourceParIdent(G::Salle, r.Ident);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->NomHTML, QStringLiteral("Labo &lt;&quot;A&quot; &amp; B&gt;"));
    EXPECT_EQ(p->Numero, FPremiers.at(G::Salle));
}

// The parameter file of weeks 10 to 12 is modified when the teacher's modified weeks meet them;
// a month period is tested over the weeks its months cover from the base's first date.
TEST_P(RessourcesPublicationProgrammeEssai, LeTestModifieSuitLesSemainesModifieesDeLaBase)
{
    const TRessourcesPublicationProgramme ressources(*FBase.BaseXi);
    const uint32_t ident = Ressource(G::Professeur).Ident;
    // The eighth month (April for a year starting in September) lies well after weeks 10 to 15.
    TypeDomaineMensuel mois;
    mois.Inclure(8);
    const TypeDomaine semainesMois = ressources.SemainesDesMois(mois);
    ASSERT_FALSE(semainesMois.EstVide());
    ASSERT_TRUE((semainesMois & Semaines(10, 15)).EstVide()) << semainesMois.EnChaine().toStdString();
    EXPECT_EQ(semainesMois, TypeDomaine::DepuisMois(mois, FBase.BaseXi->ParametresTemps()->PremiereDate()));
    Creer(G::Professeur, NomFichierSemaines(G::Professeur, ident, Semaines(10, 12)) + QStringLiteral(".xml"));
    Creer(G::Professeur, NomFichierMois(G::Professeur, ident, mois) + QStringLiteral(".xml"));

    const uint32_t dansLeMois = semainesMois.PremiereSemaine();
    TypeDomaine lesDeux = Semaines(12, 12);
    lesDeux.Ajouter(dansLeMois);
    struct Cas
    {
        TypeDomaine Modifie;
        uint32_t Modifies;
    };
    const Cas cas[] = {
        {{}, 0u},
        {Semaines(14, 15), 0u},
        {Semaines(12, 12), 1u},
        {Semaines(dansLeMois, dansLeMois), 1u},
        {lesDeux, 2u},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Modifie.EnChaine().toStdString());
        Modifier(G::Professeur, c.Modifie);
        EXPECT_EQ(NombreFichiersParametresModifies(*FRepertoire, G::Professeur, ressources), c.Modifies);
    }
}

// Weeks as dates between the base's working days; a month set by its last month and year.
TEST_P(RessourcesPublicationProgrammeEssai, LesLibellesDePeriode)
{
    const TRessourcesPublicationProgramme ressources(*FBase.BaseXi);
    EXPECT_EQ(ressources.SemainesAnnee(), DomainePlein);
    const QString semaines = ressources.LibellePeriode(Semaines(1, 1), {});
    EXPECT_TRUE(semaines.startsWith(QStringLiteral("du "))) << semaines.toStdString();
    uint16_t annee = 0;
    uint16_t numero = 0;
    TMethodesCalendrier::AnalyserMois(3, FBase.BaseXi->ParametresTemps()->PremiereDate(), annee, numero);
    TypeDomaineMensuel mois;
    mois.Inclure(1);
    mois.Inclure(3);
    const QString libelle = ressources.LibellePeriode({}, mois);
    EXPECT_TRUE(libelle.endsWith(QLatin1Char(' ') + QString::number(annee))) << libelle.toStdString();
    EXPECT_FALSE(libelle.at(0).isDigit()) << libelle.toStdString();
    EXPECT_EQ(ressources.LibellePeriode({}, {}), QString());
}

INSTANTIATE_TEST_SUITE_P(Bases, RessourcesPublicationProgrammeEssai, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& AInfo) {
                             return AInfo.param ? std::string("BaseEcole") : std::string("BaseReference");
                         });

} // namespace orv
