#include "storage/testing/BaseReferentielEssai.h"
#include "domain/referentiel/NomCopie.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The stored bytes of a status in the current layout.
QByteArray StatutCourant(uint32_t AIdent, const QString& ANom, uint64_t ADomaine)
{
    return U32(AIdent) + TypeChaineCourte<30>(ANom).Image() + U32(143500) + U32(84000) + U32(1000) + U32(18450)
           + Octet(1) + U32(3500) + U32(0) + U32(0) + U64(ADomaine);
}

TypeDomaine Semaines1A41()
{
    TypeDomaine d;
    d.AjouterIntervalle(1, 41);
    return d;
}

} // namespace

// Statuses of every layout: a week set without any week of the school year reads as weeks 1 to
// 41, a real one is kept.
TEST(LectureReferentiel, LeDomaineDUnStatutSansSemaineValideDevient1A41)
{
    TypeDomaine reel;
    reel.AjouterIntervalle(5, 9);
    const uint64_t horsAnnee = (uint64_t(1) << 0) | (uint64_t(1) << 60);
    for (uint64_t stocke : {uint64_t(0), horsAnnee, reel.FValeur}) {
        const TypeDomaine attendu = stocke == reel.FValeur ? reel : Semaines1A41();
        SCOPED_TRACE(stocke);
        {
            TBaseReferentielEssai b(V(9, 0, 0));
            const IPtr<IErreur> e =
                b.LireArticles("STATUTPROFESSEUR", Canary + StatutCourant(7, QStringLiteral("PEG"), stocke), 1);
            EXPECT_FALSE(e) << TexteErreur(e).toStdString();
            const uint32_t n = b.BaseXi->Statuts->IdentEnNumero(7);
            ASSERT_NE(n, 0u);
            const TypeStatutProfesseur s = b.BaseXi->Statuts->Get(n);
            EXPECT_EQ(s.DomaineApplication, attendu);
            EXPECT_EQ(s.Quotite, 143500);
            EXPECT_EQ(s.T2Forfait, 1000);
            EXPECT_TRUE(s.Defaut);
        }
        {
            TBaseReferentielEssai b(V(7, 0, 5));
            TypeNetStatutProfesseurAvant8_0_0 n{};
            n.Ident = 4;
            n.Nom = QStringLiteral("PETT");
            n.Quotite = 100;
            n.DomaineApplication = stocke;
            EXPECT_FALSE(b.LireArticles("STATUTPROFESSEUR", Image(n), 1));
            const TypeStatutProfesseur s = b.BaseXi->Statuts->Get(b.BaseXi->Statuts->IdentEnNumero(4));
            EXPECT_EQ(s.Nom.EnChaine(), QStringLiteral("PETT"));
            EXPECT_EQ(s.Quotite, 100);
            EXPECT_EQ(s.DomaineApplication, attendu);
        }
        {
            TBaseReferentielEssai b(V(6, 0, 0));
            TypeNetStatutProfesseurAvant7_0_0 n{};
            n.Nom = QStringLiteral("PEG");
            n.QuotiteHebdomadaire = 35;
            std::memcpy(n.DomaineApplication, &stocke, 7);
            EXPECT_FALSE(b.LireArticles("STATUTPROFESSEUR", Image(n), 1, 20));
            ASSERT_EQ(b.BaseXi->Statuts->NombreArticles(), 1u);
            const TypeStatutProfesseur s = b.BaseXi->Statuts->Get(b.BaseXi->Statuts->NumerosArticles().front());
            EXPECT_EQ(s.Ident, 21u) << "a fresh ident";
            EXPECT_EQ(s.QuotiteHebdomadaire, 35);
            // The 7-byte form holds weeks 0 to 55 only: bit 60 is lost on the way.
            EXPECT_EQ(s.DomaineApplication, attendu);
        }
    }
}

// A diploma whose resource is missing is read with 0 and a conversion error; written back with
// the idents of the resources.
TEST(LectureReferentiel, UnDiplomeSansRessourceEstLuAvecUneErreur)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("DUPONT"));
    const uint32_t classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t identProf = b.Ident(b.BaseXi->Ressources, prof);
    const uint32_t identClasse = b.Ident(b.BaseXi->Ressources, classe);
    const IPtr<IErreur> e = b.LireArticles("RELPROFDIPLOME",
                                           Canary + U32(1) + U32(identProf) + U32(identClasse) + Canary + U32(2)
                                               + U32(identProf) + U32(9999),
                                           2);
    ASSERT_TRUE(e);
    EXPECT_EQ(b.BaseXi->Diplomes->NombreArticles(), 2u);
    const TypeRelationProfesseurDiplome d = b.BaseXi->Diplomes->Get(b.BaseXi->Diplomes->IdentEnNumero(2));
    EXPECT_EQ(d.NumeroProfesseur, prof);
    EXPECT_EQ(d.NumeroDiplome, 0u);
    EXPECT_EQ(b.BaseXi->Diplomes->NumeroArticleDeProfesseurDiplome(prof, classe),
              b.BaseXi->Diplomes->IdentEnNumero(1));
}

// Labels: a class at position 0 in a 5.0 base is 0 with an error; 73 characters survive the 7.0
// layout; a stored length above 73 stops the reading.
TEST(LectureReferentiel, LesLibellesDeClasseDesAnciennesBases)
{
    {
        TBaseReferentielEssai b(V(5, 0, 0));
        const uint32_t classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        b.Position(b.BaseXi->Ressources, classe, 3);
        TypeNetLibelleClasseAvant7_0_0 ok{};
        ok.PositionClasse = 3;
        ok.NomComplet = QStringLiteral("Sixième A");
        TypeNetLibelleClasseAvant7_0_0 zero{};
        zero.NomComplet = QStringLiteral("Sans classe");
        const IPtr<IErreur> e = b.LireArticles("LIBELLECLASSE", Image(ok) + Image(zero), 2, 10);
        ASSERT_TRUE(e);
        ASSERT_EQ(b.BaseXi->LibellesClasses->NombreArticles(), 2u);
        EXPECT_EQ(b.BaseXi->LibellesClasses->NomCompletDeClasseNumero(classe), QStringLiteral("Sixième A"));
        EXPECT_EQ(b.BaseXi->LibellesClasses->NumerosArticlesDeClasseNumero(0).size(), 1u);
    }
    {
        TBaseReferentielEssai b(V(7, 0, 5));
        const uint32_t salle = b.Ressource(TypeGenreRessource::Salle, QStringLiteral("S1"));
        const QString long73(73, QChar(u'é'));
        TypeNetLibelleSalleAvant8_0_0 n{};
        n.Ident = 5;
        n.IdentSalle = b.Ident(b.BaseXi->Ressources, salle);
        n.NomComplet = long73;
        EXPECT_FALSE(b.LireArticles("LIBELLESALLE", Image(n), 1));
        EXPECT_EQ(b.BaseXi->LibellesSalles->NomCompletDeSalleNumero(salle), long73);

        QByteArray trop = Image(n);
        trop[8] = char(80);
        TBaseReferentielEssai c(V(7, 0, 5));
        const IPtr<IErreur> ec = c.LireArticles("LIBELLESALLE", trop, 1);
        EXPECT_TRUE(TexteErreur(ec).contains(QStringLiteral("80"))) << TexteErreur(ec).toStdString();
        EXPECT_EQ(c.BaseXi->LibellesSalles->NombreArticles(), 0u);
    }
}

// Partitions made from the file start extracted and deployed, whatever their layout.
TEST(LectureReferentiel, LesPartitionsLuesSontExtraitesEtDeployees)
{
    {
        TBaseReferentielEssai b(V(9, 0, 0));
        const uint32_t classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        EXPECT_FALSE(b.LireArticles("PARTITION",
                                    Canary + U32(3) + Texte(QStringLiteral("Langues")) +
                                        U32(b.Ident(b.BaseXi->Ressources, classe)) + U32(0xFF00),
                                    1));
        const TypePartition p = b.BaseXi->Partitions->Get(b.BaseXi->Partitions->IdentEnNumero(3));
        EXPECT_EQ(p.NumeroClasse, classe);
        EXPECT_EQ(p.CouleurParties, TColor(0xFF00));
        EXPECT_TRUE(p.EstExtrait);
        EXPECT_TRUE(p.EstDeployee);
    }
    for (const TypeVersion& v : {V(6, 0, 0), V(7, 0, 5)}) {
        TBaseReferentielEssai b(v);
        const uint32_t classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        b.Position(b.BaseXi->Ressources, classe, 1);
        QByteArray octets;
        if (v.EstInferieureANumeros(6, 0, 99, 0, 3)) {
            TypeNetPartitionAvant7_0_0 n{};
            n.Nom = QStringLiteral("Langues");
            n.Ident = 3;
            n.PositionClasse = 1;
            octets = Image(n);
        } else {
            TypeNetPartitionAvant8_0_0 n{};
            n.Ident = 3;
            n.Nom = QStringLiteral("Langues");
            n.IdentClasse = b.Ident(b.BaseXi->Ressources, classe);
            octets = Image(n);
        }
        EXPECT_FALSE(b.LireArticles("PARTITION", octets, 1));
        const TypePartition p = b.BaseXi->Partitions->Get(b.BaseXi->Partitions->IdentEnNumero(3));
        EXPECT_EQ(p.Nom, QStringLiteral("Langues"));
        EXPECT_EQ(p.NumeroClasse, classe);
        EXPECT_TRUE(p.EstExtrait && p.EstDeployee);
    }
}

// A site of an 8.0.5 base named with the default-site text is the default site.
TEST(LectureReferentiel, LeSiteParDefautDesAnciennesBasesSeReconnaitASonNom)
{
    TBaseReferentielEssai b(V(8, 0, 5));
    const QByteArray octets = Canary + U32(1) + TypeChaineCourte<30>(QStringLiteral("Nord")).Image() + U32(12) +
                              Canary + U32(2) + TypeChaineCourte<30>(NomSiteParDefaut()).Image() + U32(13);
    EXPECT_FALSE(b.LireArticles("SITE", octets, 2));
    EXPECT_FALSE(b.BaseXi->Sites->Get(b.BaseXi->Sites->IdentEnNumero(1)).EstParDefaut);
    EXPECT_TRUE(b.BaseXi->Sites->Get(b.BaseXi->Sites->IdentEnNumero(2)).EstParDefaut);
    EXPECT_EQ(b.BaseXi->Sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site),
              b.BaseXi->Sites->IdentEnNumero(2));
}

// Calendars: in the layouts without the flag, the one without a label is the default one.
TEST(LectureReferentiel, LeCalendrierSansLibelleDevientLeCalendrierParDefaut)
{
    TBaseReferentielEssai b(V(6, 0, 0));
    TypeNetCalendrierAvant7_0_0 vide{};
    vide.Calendrier[0][0] = 0x06; // weeks 1 and 2
    vide.LibPeriode[0] = QStringLiteral("T1");
    TypeNetCalendrierAvant7_0_0 annuel{};
    annuel.Libelle = QStringLiteral("Annuel");
    EXPECT_FALSE(b.LireArticles("CALENDRIER", Image(vide) + Image(annuel), 2, 40));
    const uint32_t defaut = b.BaseXi->Calendriers->NumeroDuCalendrierParDefaut();
    ASSERT_NE(defaut, 0u);
    const TypeCalendrier c = b.BaseXi->Calendriers->Get(defaut);
    EXPECT_EQ(c.Libelle, LibelleCalendrierParDefaut());
    EXPECT_EQ(c.Calendrier[0].EnTableau(), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(c.LibPeriodes[0], QStringLiteral("T1"));
    EXPECT_GT(c.Ident, 40u);
    const uint32_t autre = b.BaseXi->Calendriers->NumeroArticleDeLibelle(QStringLiteral("Annuel"));
    ASSERT_NE(autre, 0u);
    EXPECT_FALSE(b.BaseXi->Calendriers->Get(autre).EstParDefaut);

    // The initial articles find it: no second default calendar.
    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(&TXiCalendrier::MetaClasse(), false));
    EXPECT_EQ(b.BaseXi->Calendriers->NombreArticles(), 2u);
}

// A calendar of an 8.0.3 base: each period's weeks then its label, in alternation.
TEST(LectureReferentiel, UnCalendrierDe8_0_3EstLuALaMain)
{
    TBaseReferentielEssai b(V(8, 0, 3));
    QByteArray octets = Canary + U32(9) + Texte(QStringLiteral("Semestres"));
    for (uint32_t p = 0; p < 5; ++p)
        octets += U64(uint64_t(1) << (p + 1)) + Texte(QStringLiteral("P%1").arg(p));
    const IPtr<IErreur> e = b.LireArticles("CALENDRIER", octets, 1);
    EXPECT_FALSE(e) << TexteErreur(e).toStdString();
    const TypeCalendrier c = b.BaseXi->Calendriers->Get(b.BaseXi->Calendriers->IdentEnNumero(9));
    EXPECT_EQ(c.Libelle, QStringLiteral("Semestres"));
    EXPECT_FALSE(c.EstParDefaut);
    for (uint32_t p = 0; p < 5; ++p) {
        EXPECT_EQ(c.Calendrier[p].EnTableau(), (std::vector<uint32_t>{p + 1}));
        EXPECT_EQ(c.LibPeriodes[p], QStringLiteral("P%1").arg(p));
    }
}

// A public holiday of a 6.0 base receives a fresh ident and keeps its dates.
TEST(LectureReferentiel, UnJourFerieDe6_0RecoitUnIdent)
{
    TBaseReferentielEssai b(V(6, 0, 0));
    TypeNetJourFerieAvant7_0_0 n{45000.0, 45002.5};
    EXPECT_FALSE(b.LireArticles("JOURFERIE", Image(n), 1, 7));
    const TypeJourFerie j = b.BaseXi->JoursFeries->Get(b.BaseXi->JoursFeries->NumerosArticles().front());
    EXPECT_EQ(j.Ident, 8u);
    EXPECT_EQ(j.DateDebut.Valeur(), 45000.0);
    EXPECT_EQ(j.DateFin.Valeur(), 45002.5);
}

// Families of a 5.0 base with the same name: the second takes " (1)", the third " (2)".
TEST(LectureReferentiel, LesFamillesHomonymesDUneBase5_0SontRenommees)
{
    TBaseReferentielEssai b(V(5, 0, 0));
    QByteArray octets;
    for (int i = 0; i < 3; ++i) {
        TypeNetFamilleAvant7_0_0 n{};
        n.Genre = uint8_t(TypeGenreFamilles::GF_Professeurs);
        n.Nom = QStringLiteral("Langues");
        octets += Image(n);
    }
    EXPECT_FALSE(b.LireArticles("FAMILLE", octets, 3, 0));
    for (const char* nom : {"Langues", "Langues (1)", "Langues (2)"}) {
        const uint32_t f = b.BaseXi->Familles->NumeroArticleDeNom(QString::fromUtf8(nom));
        ASSERT_NE(f, 0u) << nom;
        const TypeFamille famille = b.BaseXi->Familles->Get(f);
        EXPECT_TRUE(famille.EstPublie);
        EXPECT_TRUE(famille.Genres.Contient(TypeGenreFamilles::GF_Professeurs));
        EXPECT_EQ(famille.Genres.Compter(), 1u);
    }
}

// A name of 13 characters taken: the candidate is shortened to fit 30 characters only when it
// has to, so " (1)" follows the whole name here.
TEST(LectureReferentiel, LesNomsDeCopieRestentDans30Caracteres)
{
    TNomCopie n;
    n.InitialiserNomCopie(QString(28, QChar(u'a')), QString(), QString(), 30, 100, true);
    QString candidat;
    n.NomCopieSuivant(candidat);
    EXPECT_EQ(candidat, QString(26, QChar(u'a')) + QStringLiteral(" (1)"));
    for (int i = 2; i <= 10; ++i)
        n.NomCopieSuivant(candidat);
    EXPECT_EQ(candidat, QString(25, QChar(u'a')) + QStringLiteral(" (10)"));
    EXPECT_FALSE(n.NomCopieEssaisEpuises());

    TNomCopie m;
    m.InitialiserNomCopie(QStringLiteral("Cours "), QString(), QString(), 30, 2, true);
    m.NomCopieSuivant(candidat);
    EXPECT_EQ(candidat, QStringLiteral("Cours  (1)"));
    m.NomCopieSuivant(candidat);
    EXPECT_TRUE(m.NomCopieEssaisEpuises());
}

// A family of an 8.0.50 base is published and has no owner.
TEST(LectureReferentiel, UneFamilleDe8_0_50EstPublieeSansProprietaire)
{
    TBaseReferentielEssai b(V(8, 0, 50));
    const uint8_t genres = (1u << uint8_t(TypeGenreFamilles::GF_Matieres)) | (1u << uint8_t(TypeGenreFamilles::GF_Salles));
    EXPECT_FALSE(b.LireArticles("FAMILLE", Canary + U32(4) + Octet(genres) + Texte(QStringLiteral("Options")), 1));
    const TypeFamille f = b.BaseXi->Familles->Get(b.BaseXi->Familles->IdentEnNumero(4));
    EXPECT_TRUE(f.EstPublie);
    EXPECT_EQ(f.Proprietaire, 0u);
    EXPECT_TRUE(f.Genres.Contient(TypeGenreFamilles::GF_Matieres));
    EXPECT_TRUE(f.Genres.Contient(TypeGenreFamilles::GF_Salles));
}

// A membership of a 5.0 base takes its genre from its family: a family of classes and rooms
// gives rooms, the element found among the resources; one of subjects finds a subject.
TEST(LectureReferentiel, LeGenreDesAppartenancesDe5_0VientDeLaFamille)
{
    TBaseReferentielEssai b(V(5, 0, 0));
    const uint32_t salles = b.Famille(QStringLiteral("Bâtiments"), {TypeGenreFamilles::GF_Classes, TypeGenreFamilles::GF_Salles});
    TypeSousFamille sf;
    b.BaseXi->SousFamilles->InitialiserArticle(sf);
    sf.NumeroFamille = salles;
    sf.Nom = QStringLiteral("A");
    const uint32_t sousFamille = b.BaseXi->SousFamilles->CreerCS(sf);
    const uint32_t salle = b.Ressource(TypeGenreRessource::Salle, QStringLiteral("S1"));
    b.Position(b.BaseXi->Familles, salles, 1);
    b.Position(b.BaseXi->SousFamilles, sousFamille, 1);
    b.Position(b.BaseXi->Ressources, salle, 4);

    TypeNetRelationFamilleAvant7_0_0 n{4, 1, 1};
    TypeNetRelationFamilleAvant7_0_0 sansFamille{4, 2, 1};
    const IPtr<IErreur> e = b.LireArticles("RELATIONFAMILLE", Image(n) + Image(sansFamille), 2, 0);
    ASSERT_TRUE(e) << "the second names no family";
    ASSERT_EQ(b.BaseXi->Appartenances->NombreArticles(), 2u);
    const std::vector<uint32_t> r =
        b.BaseXi->Appartenances->NumerosArticlesDElementNumeroEtGenre(salle, TypeGenreFamilles::GF_Salles);
    ASSERT_EQ(r.size(), 1u);
    const TypeRelationFamille a = b.BaseXi->Appartenances->Get(r.front());
    EXPECT_EQ(a.NumeroFamille, salles);
    EXPECT_EQ(a.NumeroSousFamille, sousFamille);
}

// "CCCA" of an older base becomes "CFA" once, whatever the apprenticeship setting, when the base
// is opened for work; never while only searching, never onto an existing "CFA", never in a
// base of the current layouts.
TEST(LectureReferentiel, LaFamilleCCCADesAnciennesBasesDevientCFAUneFois)
{
    const auto famille = [](uint32_t AIdent, const QString& ANom) {
        TypeNetFamilleAvant8_0_0 n{};
        n.Ident = AIdent;
        n.Genres = 1u << uint8_t(TypeGenreFamilles::GF_Matieres);
        n.Nom = ANom;
        return Image(n);
    };
    {
        TBaseReferentielEssai b(V(7, 0, 5));
        EXPECT_FALSE(b.LireArticles("FAMILLE", famille(1, QStringLiteral("CCCA")), 1));
        EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(&TXiFamille::MetaClasse(), true));
        EXPECT_NE(b.BaseXi->Familles->NumeroArticleDeNom(QStringLiteral("CCCA")), 0u) << "searching only";
        EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(&TXiFamille::MetaClasse(), false));
        const uint32_t cfa = b.BaseXi->Familles->NumeroArticleDeNom(QStringLiteral("CFA"));
        ASSERT_NE(cfa, 0u);
        EXPECT_EQ(b.BaseXi->Familles->Get(cfa).Ident, 1u);
        EXPECT_EQ(b.BaseXi->Familles->FNumeroFamilleCFA, cfa);
        EXPECT_EQ(b.BaseXi->Familles->NombreArticles(), 1u) << "the mode is off: nothing else made";
        // A family named "CCCA" again later is a user's choice: left alone.
        b.Famille(QStringLiteral("CCCA"), {TypeGenreFamilles::GF_Matieres});
        EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(&TXiFamille::MetaClasse(), false));
        EXPECT_NE(b.BaseXi->Familles->NumeroArticleDeNom(QStringLiteral("CCCA")), 0u);
    }
    {
        TBaseReferentielEssai b(V(7, 0, 5));
        EXPECT_FALSE(b.LireArticles("FAMILLE", famille(1, QStringLiteral("CCCA")) + famille(2, QStringLiteral("CFA")), 2));
        EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(&TXiFamille::MetaClasse(), false));
        EXPECT_NE(b.BaseXi->Familles->NumeroArticleDeNom(QStringLiteral("CCCA")), 0u) << "CFA exists";
        EXPECT_EQ(b.BaseXi->Familles->NombreArticles(), 2u);
    }
    {
        TBaseReferentielEssai b(V(9, 0, 0));
        const uint8_t matieres = 1u << uint8_t(TypeGenreFamilles::GF_Matieres);
        EXPECT_FALSE(b.LireArticles(
            "FAMILLE", Canary + U32(1) + Octet(matieres) + Texte(QStringLiteral("CCCA")) + Octet(1) + U32(0), 1));
        EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(&TXiFamille::MetaClasse(), false));
        EXPECT_NE(b.BaseXi->Familles->NumeroArticleDeNom(QStringLiteral("CCCA")), 0u) << "a current base";
    }
}

// Establishments of a 7.0 base: names of 255 characters, no hosting number; a kind ident 0 is
// no kind and no error.
TEST(LectureReferentiel, LesEtablissementsDUneBase7_0)
{
    TBaseReferentielEssai b(V(7, 0, 5));
    TypeNetGenreEtablissementAvant8_0_0 g{};
    g.Ident = 3;
    g.Libelle = QStringLiteral("Lycée");
    EXPECT_FALSE(b.LireArticles("GENREETABLISSEMENT", Image(g), 1));
    const QString nom(255, QChar(u'x'));
    TypeNetEtablissementAvant8_0_0 avecGenre{};
    avecGenre.Ident = 1;
    avecGenre.Nom = nom;
    avecGenre.IdentGenreEtablissement = 3;
    avecGenre.NumeroRNE = QStringLiteral("0751234A");
    avecGenre.OrigineConstruction = 1;
    avecGenre.Sensible = 1;
    TypeNetEtablissementAvant8_0_0 sansGenre{};
    sansGenre.Ident = 2;
    sansGenre.RangEtablissement = 1;
    sansGenre.NumeroRNE = QStringLiteral("0751234B");
    const IPtr<IErreur> e = b.LireArticles("ETABLISSEMENT", Image(avecGenre) + Image(sansGenre), 2);
    EXPECT_FALSE(e) << TexteErreur(e).toStdString();
    const TypeEtablissement un = b.BaseXi->Etablissements->Get(b.BaseXi->Etablissements->IdentEnNumero(1));
    EXPECT_EQ(un.Nom, nom);
    EXPECT_EQ(un.NumeroGenreEtablissement, b.BaseXi->Genres->IdentEnNumero(3));
    EXPECT_TRUE(un.NumeroHebergement.isEmpty());
    EXPECT_TRUE(un.Sensible);
    EXPECT_EQ(un.OrigineConstruction, TypeOrigineConstruction::OC_AUTRE);
    const TypeEtablissement deux = b.BaseXi->Etablissements->Get(b.BaseXi->Etablissements->IdentEnNumero(2));
    EXPECT_EQ(deux.NumeroGenreEtablissement, 0u);
    EXPECT_EQ(deux.RangEtablissement, 1u);
}

// A new base written in the current layouts and read back into another: the same articles.
TEST(LectureReferentiel, UneNouvelleBaseEcriteSeRelitALIdentique)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    b.BaseXi->Configuration->FActivationCFA = true;
    const uint32_t nord = b.Site(QStringLiteral("Nord"));
    ASSERT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));

    TBaseReferentielEssai relue(V(9, 0, 0));
    for (const char* table : {"CALENDRIER", "FAMILLE", "SOUSFAMILLE", "STATUTPROFESSEUR", "SITE", "TRAJETSITE",
                              "GENREETABLISSEMENT", "ETABLISSEMENT"}) {
        SCOPED_TRACE(table);
        const QByteArray octets = b.EcrireTable(QString::fromLatin1(table));
        const IPtr<IErreur> e = relue.RelireTable(QString::fromLatin1(table), octets);
        EXPECT_FALSE(e) << TexteErreur(e).toStdString();
        EXPECT_EQ(relue.EcrireTable(QString::fromLatin1(table)), octets);
    }
    EXPECT_EQ(relue.BaseXi->Statuts->NombreArticles(), 6u);
    EXPECT_NE(relue.BaseXi->Statuts->NumeroDefaut(), 0u);
    EXPECT_EQ(relue.BaseXi->Trajets->NombreArticles(), 2u);
    EXPECT_EQ(relue.BaseXi->Sites->Get(relue.BaseXi->Sites->IdentEnNumero(b.Ident(b.BaseXi->Sites, nord)))
                  .Nom.EnChaine(),
              QStringLiteral("Nord"));
    EXPECT_EQ(relue.BaseXi->SousFamilles->NombreArticles(), 5u);
    const uint32_t principal = b.BaseXi->Etablissements->FNumeroEtablissementPrincipal;
    EXPECT_EQ(relue.BaseXi->Etablissements->Get(relue.BaseXi->Etablissements->IdentEnNumero(
                                                    b.Ident(b.BaseXi->Etablissements, principal)))
                  .NumeroGenreEtablissement,
              relue.BaseXi->Genres->NumeroArticleDeLibelle(TypeChaineCourte<25>(QString())));
}

// The SQL export's texts of an establishment.
TEST(LectureReferentiel, LesTextesDExportDesEtablissements)
{
    EXPECT_EQ(TexteRangEtablissement(0), QStringLiteral("Principal"));
    EXPECT_EQ(TexteRangEtablissement(1), QStringLiteral("Secondaire"));
    EXPECT_EQ(TexteRangEtablissement(2), QString());
    EXPECT_EQ(TexteOrigineConstruction(0), QStringLiteral("NouvelleBase"));
    EXPECT_EQ(TexteOrigineConstruction(1), QStringLiteral("Autre"));
}
