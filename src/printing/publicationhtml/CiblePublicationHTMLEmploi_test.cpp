// The publication target over a copy of the reference base, offscreen, into a temporary
// destination: the pictures and parameter file of a teacher named after the period, the
// pictures of an earlier publication deleted first, the grids listed in page order, the month
// layout, the modified weeks cleared only once written, an older publication converted and a
// foreign site left alone, and the failures of the destination and of a genre folder.
#include "printing/publicationhtml/CiblePublicationHTMLEmploi.h"

#include "printing/publicationhtml/MondePublicationHTML.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/publication/FichiersWeb.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"
#include "printing/testing/ImprimantesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"
#include <QStringList>
#include <utility>
#include <vector>

#include "business/parcours/Parcours.h"
#include "business/testing/BaseEcoleEssai.h"
#include "data/testing/BaseFichierEssai.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/publication/ImagesFichierParametre.h"
#include "printing/rapport/RapportOV.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "runtime/application/ProceduresAttente.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/testing/GlobalesEssai.h"
#include "values/conteneurs/TableauIndices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The publication's world over the base read: the resources found by ident in its table, the
// messages recorded, no printer, and the removal of modified weeks written straight into the
// resources table, or refused with a reason when asked to.
namespace orv::test {

class TRessourcesPublicationEssai : public IRessourcesPublication
{
public:
    explicit TRessourcesPublicationEssai(const TBaseXiOV& ABase) : FBase(ABase) {}

    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource, uint32_t AIdent) const override
    {
        const TXiRessource* table = FBase.XiRessource();
        const uint32_t numero = table && AIdent != 0 ? table->IdentEnNumero(AIdent) : 0;
        TypeRessource r;
        if (numero == 0 || !table->TryGet(numero, r))
            return std::nullopt;
        return TypeRessourcePubliee{numero, EncoderNomHTML(r.Nom), r.DomaineModifie};
    }
    TypeDomaine SemainesAnnee() const override { return DomainePlein; }
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel& AMois) const override
    {
        const TParametresTemps* temps = FBase.ParametresTemps();
        return temps ? TypeDomaine::DepuisMois(AMois, temps->PremiereDate()) : TypeDomaine{};
    }
    QString LibellePeriode(const TypeDomaine&, const TypeDomaineMensuel&) const override { return QStringLiteral("période"); }

private:
    const TBaseXiOV& FBase;
};

class TDialoguesPublicationEssai : public IDialoguesPublication
{
public:
    void Alerter(const QString& ATitre, const QString& ATexte) override { Alertes << ATitre + QStringLiteral(" | ") + ATexte; }
    void ModifierRepertoireDestination() override { ++Destinations; }

    QStringList Alertes;
    int Destinations = 0;
};

class TMondePublicationHTMLEssai : public IMondePublicationHTML
{
public:
    TMondePublicationHTMLEssai(TBaseXiOV& ABase, const QString& AFichierRacine)
        : FBase(ABase), FRepertoire(AFichierRacine), FRessources(ABase)
    {
    }

    const TRepertoirePublication& Repertoire() const override { return FRepertoire; }
    const IRessourcesPublication& Ressources() const override { return FRessources; }
    IDialoguesPublication& DialoguesPublication() override { return Dialogues; }
    TypeParametresBasePublication ParametresBase() const override
    {
        TypeParametresBasePublication p;
        p.JoursOuvres = {1, 2, 3, 4, 5};
        p.PlacesParJour = 20;
        p.PlacesParHeure = 2;
        p.Version = QStringLiteral("9.0.0.1");
        return p;
    }
    TIdentiteRapportOV IdentiteRapport() const override
    {
        return TIdentiteRapportOV{QStringLiteral("Lycée d'essai"), QStringLiteral("Essai.2026.orv"), false};
    }
    const IImprimantes& Imprimantes() const override { return FImprimantes; }
    TStatut RetirerSemainesModifiees(uint32_t ANumeroRessource, const TypeDomaine& ASemaines) override
    {
        Retraits.emplace_back(ANumeroRessource, ASemaines);
        if (!RaisonRefus.isEmpty())
            return TStatut::Echec(RaisonRefus);
        TypeRessource r;
        if (!FBase.XiRessource()->TryGet(ANumeroRessource, r))
            return TStatut::Echec(QStringLiteral("ressource inconnue"));
        r.DomaineModifie = TypeDomaine(r.DomaineModifie.Masquee() & ~ASemaines.Masquee());
        (void)FBase.XiRessource()->ModifierArticle(ANumeroRessource, r);
        return TStatut::Succes();
    }

    void ChangerRacine(const QString& AFichierRacine) { FRepertoire = TRepertoirePublication(AFichierRacine); }

    TDialoguesPublicationEssai Dialogues;
    std::vector<std::pair<uint32_t, TypeDomaine>> Retraits;
    QString RaisonRefus;

private:
    TBaseXiOV& FBase;
    TRepertoirePublication FRepertoire;
    TRessourcesPublicationEssai FRessources;
    TImprimantesEssai FImprimantes;
};

} // namespace orv::test

namespace orv {

namespace {

using G = TypeGenreRessource;
using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

QString CheminBaseReference()
{
    return QDir(qEnvironmentVariable("ORV_TEST_DATA"))
        .filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv"));
}

void Ecrire(const QString& AChemin, const QByteArray& AOctets)
{
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << AChemin.toStdString();
    f.write(AOctets);
}

QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CiblePublicationHTMLEmploiEssai : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ReinitialiserProceduresAttente();
        InitialiserModule_storage_baseov();
        ASSERT_TRUE(FDossier.isValid());
        const QString chemin = GetParam() ? test::CheminBaseEcole() : CheminBaseReference();
        ASSERT_FALSE(chemin.isEmpty()) << "ORV_BASE_ECOLE is not set";
        const QByteArray image = test::LireFichierEssai(chemin);
        ASSERT_FALSE(image.isEmpty());
        const IPtr<IErreur> e = FBase.LireImage(image);
        ASSERT_FALSE(e) << MessageErreurComplet(e.get(), QStringLiteral(" / ")).toStdString();
        // The base read becomes the open one, as the program's list of bases makes it.
        FGlobalesBase = CreerPartage<TMajGlobalesTablesXiOV>();
        FGlobalesBase->MettreAJourGlobales(0, FBase.BaseXi.get());
        FMonde = std::make_unique<test::TMondePublicationHTMLEssai>(*FBase.BaseXi, Chemin(QStringLiteral("site/index.htm")));
        // A teacher, one with courses when the base has one.
        TXiRessource& table = *FBase.BaseXi->XiRessource();
        for (auto it = table.Numeros(); it.Suivant();) {
            const TypeRessource r = table.Get(it.Courant());
            if (r.Genre != G::Professeur || r.Ident == 0)
                continue;
            const bool cours = !ListerCoursDeRessourceSurDomaine(*FBase.BaseXi, it.Courant(), false, false, false, 0,
                                                                 false, DomainePlein)
                                    .empty();
            if (FProfesseur == 0 || (cours && !FAvecCours)) {
                FProfesseur = it.Courant();
                FAvecCours = cours;
            }
        }
        ASSERT_NE(FProfesseur, 0u);
        // The reference base lists its teachers without rows of their own: give him one, as the
        // teachers' list makes it.
        if (!AUneLigne(FProfesseur))
            DonnerUneLigne(FProfesseur);
        ASSERT_TRUE(AUneLigne(FProfesseur));
    }

    // The teacher has a row of his own in the lists, which a print names him by.
    bool AUneLigne(uint32_t ARessource) const
    {
        TTableauIndices rangs(16);
        AjouterRangLigneRessource(*FBase.BaseXi, G::Professeur, ARessource, rangs);
        return rangs.NombreElements() == 1;
    }

    void DonnerUneLigne(uint32_t ARessource)
    {
        const TypeRessource p = FBase.BaseXi->XiRessource()->Get(ARessource);
        TXiRelationRessources& relations = *FBase.BaseXi->XiRelationRessources();
        TypeRelationRessources r;
        relations.InitialiserArticle(r);
        r.GenreRessource1 = r.GenreRessource2 = p.Genre;
        r.NumeroRessource1 = r.NumeroRessource2 = ARessource;
        r.CodeRessource1 = r.CodeRessource2 = p.Code;
        r.NomRessource1 = r.NomRessource2 = p.Nom;
        r.EstVisualisable = true;
        (void)relations.CreerCS(r);
    }

    void TearDown() override
    {
        ReinitialiserProceduresAttente();
        if (FGlobalesBase)
            FGlobalesBase->MettreAJourGlobales(0, nullptr);
    }

    QString Chemin(const QString& ANom) const { return FDossier.filePath(ANom); }
    TypeRessource Professeur() const { return FBase.BaseXi->XiRessource()->Get(FProfesseur); }
    QString Dossier() const { return FMonde->Repertoire().RepertoireGenre(G::Professeur); }
    QString Nom(const TypeDomaine& ASemaines) const { return NomFichierSemaines(G::Professeur, Professeur().Ident, ASemaines); }

    // A report of the teacher's timetable with the target made current.
    struct TPublication
    {
        TPublication(TBaseXiOV& ABase, test::TMondePublicationHTMLEssai& AMonde, uint32_t ARessource)
            : Contexte(ABase), Rapport(AMonde.IdentiteRapport())
        {
            auto sources = FairePossede<TRessourcesGrilles>(Contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
            TTableauIndices rangs(16);
            AjouterRangLigneRessource(ABase, G::Professeur, ARessource, rangs);
            sources->SetInfosSources(rangs);
            Emploi = &Rapport.CreerImprimable<TImprimableEmploi>(std::move(sources), Contexte);
            Cible = std::make_unique<TCiblePublicationHTMLEmploi>(Rapport, ABase, AMonde);
            Rapport.SetCibleRapport(Cible.get(), TypeCibleRapport::impCiblePublication);
            Rapport.Options().AvecDate = false;
            TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
            o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
            o.NbGrillesMaxParPage = 1;
            o.SetDomaineActif(Semaines(1, 3));
        }
        ~TPublication() { Rapport.SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune); }
        TOptionsImprimableEmploi& Options() const { return Emploi->OptionsEmploi(); }

        TContexteGrillesImp Contexte;
        TRapportOV Rapport;
        TImprimableEmploi* Emploi = nullptr;
        std::unique_ptr<TCiblePublicationHTMLEmploi> Cible;
    };

    QStringList Images(const QString& ANomParametre) const
    {
        const TStatutOu<TypeImagesListees> images =
            LireImagesListees(Lire(QDir(Dossier()).filePath(ANomParametre + QStringLiteral(".xml"))));
        EXPECT_TRUE(images) << images.Message().toStdString();
        return images.ValeurOu({}).Png;
    }

    test::TGlobalesBaseOVEssai FGlobales;
    test::TBaseOVNetEssai FBase;
    IPtr<TMajGlobalesTablesXiOV> FGlobalesBase;
    QTemporaryDir FDossier;
    std::unique_ptr<test::TMondePublicationHTMLEssai> FMonde;
    uint32_t FProfesseur = 0;
    bool FAvecCours = false;
};

} // namespace

// One page for weeks 1 to 3: one picture and one parameter file named after those weeks, the
// picture of the size the picture options give, the shared pages written, the weeks published.
TEST_P(CiblePublicationHTMLEmploiEssai, UnePageDonneUneImageEtUnFichierDeParametres)
{
    TypeRessource r = Professeur();
    r.DomaineModifie = Semaines(1, 6);
    ASSERT_TRUE(FBase.BaseXi->XiRessource()->ModifierArticle(FProfesseur, r));
    TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
    p.Options().GrilleAImprimer = TypeGrille::impUneGrillePourPeriode;
    ASSERT_TRUE(p.Cible->Lancer());

    const QString nom = Nom(Semaines(1, 3));
    EXPECT_TRUE(nom.endsWith(QStringLiteral("S0000000000007")));
    const QStringList fichiers = QDir(Dossier()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(fichiers, QStringList({nom + QStringLiteral(".png"), nom + QStringLiteral(".xml")}));
    const QImage image(QDir(Dossier()).filePath(nom + QStringLiteral(".png")));
    ASSERT_FALSE(image.isNull());
    // The options' size, in the page's orientation.
    const QSize attendue = p.Cible->OptionsImage().RenduImage.TailleDocumentPixel();
    EXPECT_TRUE(image.size() == attendue || image.size() == attendue.transposed()) << image.width() << "x" << image.height();
    EXPECT_EQ(Images(nom), QStringList({nom}));
    EXPECT_TRUE(QFileInfo::exists(FMonde->Repertoire().FichierRacine()));
    EXPECT_TRUE(QFileInfo::exists(FMonde->Repertoire().Fichier(QStringLiteral("enseignants.htm"))));
    EXPECT_EQ(Professeur().DomaineModifie, Semaines(4, 6));
    ASSERT_EQ(FMonde->Retraits.size(), 1u);
    EXPECT_FALSE(p.Emploi->Options()->RenvoisSontDelegues);
}

// Several teachers in one publication, one grid a page: each gets its picture and its parameter
// file, the walk from page to teacher losing none and giving none another's, and each is listed
// once in the shared resources script.
TEST_P(CiblePublicationHTMLEmploiEssai, PlusieursEnseignantsChacunSesFichiers)
{
    std::vector<uint32_t> profs{FProfesseur};
    TXiRessource& table = *FBase.BaseXi->XiRessource();
    for (auto it = table.Numeros(); it.Suivant() && profs.size() < 5;) {
        const TypeRessource r = table.Get(it.Courant());
        if (r.Genre != G::Professeur || r.Ident == 0 || it.Courant() == FProfesseur)
            continue;
        if (!AUneLigne(it.Courant()))
            DonnerUneLigne(it.Courant());
        if (AUneLigne(it.Courant()))
            profs.push_back(it.Courant());
    }
    ASSERT_GE(profs.size(), 2u);
    TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
    TTableauIndices rangs(16);
    for (const uint32_t prof : profs)
        AjouterRangLigneRessource(*FBase.BaseXi, G::Professeur, prof, rangs);
    ASSERT_EQ(rangs.NombreElements(), int32_t(profs.size()));
    p.Emploi->RessourcesGrilles().SetInfosSources(rangs);
    p.Options().GrilleAImprimer = TypeGrille::impUneGrillePourPeriode;
    p.Options().IgnorerGrillesVides = false;
    p.Options().AutoriserSautPageAnticipe = true;
    ASSERT_TRUE(p.Cible->Lancer());

    const QString script = QString::fromUtf8(Lire(FMonde->Repertoire().Fichier(QStringLiteral("_ressource.js"))));
    for (const uint32_t prof : profs) {
        const QString nom = NomFichierSemaines(G::Professeur, table.Get(prof).Ident, Semaines(1, 3));
        EXPECT_TRUE(QFileInfo::exists(QDir(Dossier()).filePath(nom + QStringLiteral(".png")))) << nom.toStdString();
        EXPECT_EQ(Images(nom), QStringList({nom})) << nom.toStdString();
        EXPECT_EQ(script.count(u'"' + nom.left(11) + u'"'), 1) << nom.toStdString();
    }
    EXPECT_EQ(QDir(Dossier()).entryList({QStringLiteral("*.png")}, QDir::Files).size(), qsizetype(profs.size()));
}

// Three pages: three pictures listed in page order in one parameter file, written once; a second
// publication of the whole period deletes the pictures the file listed before writing its own.
TEST_P(CiblePublicationHTMLEmploiEssai, TroisPagesPuisRepublicationSupprimeLesAnciennesImages)
{
    {
        TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
        p.Options().GrilleAImprimer = TypeGrille::impUneGrilleParSemaine;
        ASSERT_TRUE(p.Cible->Lancer());
    }
    const QStringList semaines = {Nom(Semaines(1, 1)), Nom(Semaines(2, 2)), Nom(Semaines(3, 3))};
    EXPECT_EQ(Images(Nom(Semaines(1, 3))), semaines);
    for (const QString& n : semaines)
        EXPECT_TRUE(QFileInfo::exists(QDir(Dossier()).filePath(n + QStringLiteral(".png")))) << n.toStdString();
    EXPECT_EQ(FMonde->Retraits.size(), 1u);

    {
        TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
        p.Options().GrilleAImprimer = TypeGrille::impUneGrillePourPeriode;
        ASSERT_TRUE(p.Cible->Lancer());
    }
    for (const QString& n : semaines)
        EXPECT_FALSE(QFileInfo::exists(QDir(Dossier()).filePath(n + QStringLiteral(".png")))) << n.toStdString();
    EXPECT_EQ(Images(Nom(Semaines(1, 3))), QStringList({Nom(Semaines(1, 3))}));
}

// The month layout names each picture after its month and the parameter file after the months
// chosen.
TEST_P(CiblePublicationHTMLEmploiEssai, DispositionMensuelle)
{
    TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
    p.Options().GrilleAImprimer = TypeGrille::impUneGrilleParMois;
    TypeDomaineMensuel mois;
    mois.Inclure(1);
    mois.Inclure(2);
    p.Options().MoisActifs = mois;
    p.Options().SetDomaineActif(FMonde->Ressources().SemainesDesMois(mois));
    ASSERT_TRUE(p.Cible->Lancer());
    const uint32_t ident = Professeur().Ident;
    TypeDomaineMensuel un, deux;
    un.Inclure(1);
    deux.Inclure(2);
    const QString nom = NomFichierMois(G::Professeur, ident, mois);
    EXPECT_EQ(Images(nom), QStringList({NomFichierMois(G::Professeur, ident, un), NomFichierMois(G::Professeur, ident, deux)}));
}

// A resource that has no course in the weeks is published as an empty grid.
TEST_P(CiblePublicationHTMLEmploiEssai, RessourceSansCoursDonneUneGrilleVide)
{
    TXiRessource& table = *FBase.BaseXi->XiRessource();
    const std::optional<uint32_t> vide = [&]() -> std::optional<uint32_t> {
        for (auto it = table.Numeros(); it.Suivant();) {
            const TypeRessource r = table.Get(it.Courant());
            if (r.Genre == G::Professeur && r.Ident != 0
                && ListerCoursDeRessourceSurDomaine(*FBase.BaseXi, it.Courant(), false, false, false, 0, false,
                                                    DomainePlein)
                       .empty())
                return it.Courant();
        }
        return std::nullopt;
    }();
    if (!vide)
        GTEST_SKIP() << "every teacher of the base has courses";
    if (!AUneLigne(*vide))
        DonnerUneLigne(*vide);
    const TypeRessource r = table.Get(*vide);
    // Regenerated from a parameter file of weeks 1 to 3, as the supervision does.
    {
        TPublication modele(*FBase.BaseXi, *FMonde, FProfesseur);
        ASSERT_TRUE(modele.Cible->Lancer());
    }
    const QByteArray fichier = Lire(QDir(Dossier()).filePath(Nom(Semaines(1, 3)) + QStringLiteral(".xml")));
    ASSERT_FALSE(fichier.isEmpty());
    TCiblePublicationHTMLEmploi::ReGenerePagesEmploi(*FBase.BaseXi, *FMonde, G::Professeur, *vide, fichier, {}, Semaines(1, 3));
    const QString nom = NomFichierSemaines(G::Professeur, r.Ident, Semaines(1, 3));
    EXPECT_TRUE(QFileInfo::exists(QDir(Dossier()).filePath(nom + QStringLiteral(".png"))));
    EXPECT_EQ(Images(nom).size(), 1);
}

// A refused removal of the modified weeks is not a failed publication; a picture that cannot be
// written leaves the weeks flagged.
TEST_P(CiblePublicationHTMLEmploiEssai, SemainesModifieesRetireesSeulementApresEcriture)
{
    TypeRessource r = Professeur();
    r.DomaineModifie = Semaines(1, 6);
    ASSERT_TRUE(FBase.BaseXi->XiRessource()->ModifierArticle(FProfesseur, r));
    // The picture's name is taken by a folder: it cannot be written.
    ASSERT_TRUE(QDir().mkpath(QDir(Dossier()).filePath(Nom(Semaines(1, 3)) + QStringLiteral(".png"))));
    TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
    EXPECT_THROW((void)p.Cible->Lancer(), EExceptionImpressionAnnoncee);
    EXPECT_TRUE(FMonde->Retraits.empty());
    EXPECT_EQ(Professeur().DomaineModifie, Semaines(1, 6));
    EXPECT_FALSE(QFileInfo::exists(QDir(Dossier()).filePath(Nom(Semaines(1, 3)) + QStringLiteral(".xml"))));
    // The shared pages are written all the same.
    EXPECT_TRUE(QFileInfo::exists(FMonde->Repertoire().FichierRacine()));

    ASSERT_TRUE(QDir(QDir(Dossier()).filePath(Nom(Semaines(1, 3)) + QStringLiteral(".png"))).removeRecursively());
    FMonde->RaisonRefus = QStringLiteral("refusé");
    EXPECT_TRUE(p.Cible->Lancer());
    EXPECT_EQ(FMonde->Retraits.size(), 1u);
    EXPECT_EQ(Professeur().DomaineModifie, Semaines(1, 6));
}

// A genre folder that cannot be made raises the announced message naming the HTML folder; the
// shared pages are still written. A destination that cannot be made: false, nothing written.
TEST_P(CiblePublicationHTMLEmploiEssai, EchecsDeDestination)
{
    Ecrire(Dossier(), "pas un dossier");
    {
        TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
        try {
            (void)p.Cible->Lancer();
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionImpressionAnnoncee& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QDir::toNativeSeparators(FMonde->Repertoire().RepertoireHTML())))
                << e.what();
        }
        // The shared pages were asked for: their producer says why it could not write them.
        ASSERT_EQ(FMonde->Dialogues.Alertes.size(), 1);
        EXPECT_TRUE(FMonde->Dialogues.Alertes[0].contains(QStringLiteral("enseignants")));
    }

    FMonde->Dialogues.Alertes.clear();
    Ecrire(Chemin(QStringLiteral("fichier")), "x");
    FMonde->ChangerRacine(Chemin(QStringLiteral("fichier/site/index.htm")));
    TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
    EXPECT_FALSE(p.Cible->Lancer());
    EXPECT_EQ(FMonde->Dialogues.Alertes.size(), 1);
    EXPECT_EQ(FMonde->Dialogues.Destinations, 1);
    EXPECT_TRUE(FMonde->Retraits.empty());
}

// The version of an existing publication decides: below 6 it is converted (its pages deleted,
// every parameter file republished), 8 and 10 are left, and without version only the files of
// the publication's own names go, another site's stay.
TEST_P(CiblePublicationHTMLEmploiEssai, ConversionSelonLaVersion)
{
    {
        TPublication p(*FBase.BaseXi, *FMonde, FProfesseur);
        ASSERT_TRUE(p.Cible->Lancer());
    }
    const QString image = QDir(Dossier()).filePath(Nom(Semaines(1, 3)) + QStringLiteral(".png"));
    const QString ancienne = QDir(Dossier()).filePath(Nom(Semaines(1, 3)) + QStringLiteral(".htm"));
    const QString etrangere = QDir(Dossier()).filePath(QStringLiteral("photo.png"));
    const QString pageEtrangere = FMonde->Repertoire().Fichier(QStringLiteral("contact.htm"));
    struct TCas
    {
        const char* Version;
        bool Convertie;
    };
    // The waiting box of the conversion, as the program shows it.
    IPtr<test::TProgressionEssai> boite = CreerPartage<test::TProgressionEssai>();
    ProceduresAttente().Attente = [&](const TTravailAttente& ATravail) {
        boite->Titre.clear();
        ProgressionCourante() = IPtr<IProgression>(boite.get());
        ATravail();
        ProgressionCourante() = {};
    };
    for (const TCas& c : {TCas{"5.2.0.1", true}, TCas{"8.1.0.0", false}, TCas{"10.0.0.3", false}, TCas{nullptr, true}}) {
        SCOPED_TRACE(c.Version ? c.Version : "sans version");
        boite->Titre.clear();
        const QByteArray meta =
            c.Version ? QByteArray("<meta name=\"versionov\" content=\"") + c.Version + "\" />" : QByteArray();
        Ecrire(FMonde->Repertoire().FichierRacine(), "<html><head>" + meta + "</head></html>");
        Ecrire(ancienne, "ancienne page");
        Ecrire(etrangere, "x");
        Ecrire(pageEtrangere, "x");
        QFile::remove(image);
        EXPECT_EQ(ConvertirPagesObsoletes(*FBase.BaseXi, *FMonde), c.Convertie);
        EXPECT_TRUE(QFileInfo::exists(etrangere));
        EXPECT_TRUE(QFileInfo::exists(pageEtrangere));
        EXPECT_EQ(QFileInfo::exists(ancienne), !c.Convertie);
        EXPECT_EQ(!boite->Titre.isEmpty(), c.Convertie);
        if (c.Version && c.Convertie) {
            EXPECT_TRUE(boite->Titre.endsWith(QStringLiteral(" 5.2.0.1"))) << boite->Titre.toStdString();
            // Republished from its parameter file.
            EXPECT_TRUE(QFileInfo::exists(image));
            EXPECT_TRUE(QFileInfo::exists(QDir(Dossier()).filePath(Nom(Semaines(1, 3)) + QStringLiteral(".xml"))));
        }
        if (!c.Version) {
            EXPECT_FALSE(QFileInfo::exists(QDir(Dossier()).filePath(Nom(Semaines(1, 3)) + QStringLiteral(".xml"))));
            EXPECT_FALSE(QFileInfo::exists(FMonde->Repertoire().FichierRacine()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bases, CiblePublicationHTMLEmploiEssai, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& AInfo) { return AInfo.param ? "Ecole" : "Reference"; });

TEST(NumeroMajeurVersion, NombreAvantLePremierPoint)
{
    EXPECT_EQ(NumeroMajeurVersion(QStringLiteral("5.2")), 5);
    EXPECT_EQ(NumeroMajeurVersion(QStringLiteral("10.0.1")), 10);
    EXPECT_EQ(NumeroMajeurVersion(QStringLiteral(" 8")), 8);
    EXPECT_EQ(NumeroMajeurVersion(QStringLiteral("v5")), -1);
    EXPECT_EQ(NumeroMajeurVersion(QString()), -1);
}

} // namespace orv
